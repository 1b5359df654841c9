#pragma once

#include <QString>

#include <optional>

class QObject;

// The stored keys that an element's display names stand for. A key is absent
// where the translation leaves the element's own value (the element has no
// such property, or its book is not found).
struct TDictionaryKeys
{
    std::optional<QString> DBField;
    std::optional<qint64> DatasetID;
    std::optional<qint64> RefID;
    std::optional<QString> RefField;
};

// Bindings of one element between the stored keys (DBField, DatasetID, RefID,
// RefField) and the display names (FieldName, Hint, RefName, RefFieldName),
// through named property access: any object with the right properties works,
// properties it lacks are skipped.
void ApplyDictionaryCaptions(QObject *element);
// Reads the display names only; writes nothing.
TDictionaryKeys DictionaryKeysOf(const QObject *element);
// Writes DictionaryKeysOf(element) into the element.
void ApplyDictionaryKeys(QObject *element);
