/*
 * Keeps the four dictionaries in one function-local static. LoadReferenceDictionaries creates only
 * the missing ones, so repeated calls do not reload. FreeReferenceDictionaries resets all of them,
 * so the next load rebuilds. The accessors return null before loading and after freeing.
 */
#include "refdata/referencedictionaries.h"

#include <memory>

namespace {

struct Dictionaries
{
    std::unique_ptr<TCertFields> certFields;
    std::unique_ptr<TGraphReference> graphReference;
    std::unique_ptr<TFuncList> evaluate;
    std::unique_ptr<TFuncList> validate;
    bool booksRead = false;
};

Dictionaries &dictionaries()
{
    static Dictionaries d;
    return d;
}

} // namespace

bool LoadReferenceDictionaries()
{
    Dictionaries &d = dictionaries();
    if (!d.certFields) {
        d.certFields = std::make_unique<TCertFields>();
        d.certFields->Load();
    }
    if (!d.graphReference) {
        d.graphReference = std::make_unique<TGraphReference>();
        // booksRead keeps the result of Load because the book object exists even when loading
        // failed; later calls keep returning false without retrying.
        d.booksRead = d.graphReference->Load();
    }
    if (!d.evaluate)
        d.evaluate = std::make_unique<TFuncList>(TFuncList::Kind::Evaluate);
    if (!d.validate)
        d.validate = std::make_unique<TFuncList>(TFuncList::Kind::Validate);
    // The policy-field Load result is ignored, so only the books decide the result.
    return d.certFields && d.graphReference && d.booksRead;
}

void FreeReferenceDictionaries()
{
    Dictionaries &d = dictionaries();
    d.certFields.reset();
    d.graphReference.reset();
    d.evaluate.reset();
    d.validate.reset();
    d.booksRead = false;
}

TCertFields *CertFields()
{
    return dictionaries().certFields.get();
}

TGraphReference *GraphReference()
{
    return dictionaries().graphReference.get();
}

TFuncList *EvaluateFuncList()
{
    return dictionaries().evaluate.get();
}

TFuncList *ValidateFuncList()
{
    return dictionaries().validate.get();
}
