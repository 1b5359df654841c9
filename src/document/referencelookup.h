#pragma once

#include <QString>

// What a template check asks of the shared database: whether the policy
// fields and reference books a template names exist there.
class TReferenceLookup
{
public:
    virtual ~TReferenceLookup() = default;
    virtual bool HasPolicyField(const QString &fieldName) const = 0;
    virtual bool HasBook(int id) const = 0;
    virtual bool HasBookField(int id, const QString &fieldName) const = 0;
};

// The lookup over the loaded reference dictionaries, or nullptr when they
// are not loaded (no database: nothing can be said about the names).
const TReferenceLookup *DictionaryLookup();
