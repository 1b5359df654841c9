#pragma once

#include "refdata/certfields.h"
#include "refdata/funclist.h"
#include "refdata/graphreference.h"

// The four process-wide dictionaries, loaded once at start-up.
// LoadReferenceDictionaries creates the ones that do not exist yet (creating
// loads them) and is true when the reference books could be read; an empty
// policy-field dictionary does not make it fail.
bool LoadReferenceDictionaries();
void FreeReferenceDictionaries();

// None until loaded.
TCertFields *CertFields();
TGraphReference *GraphReference();
TFuncList *EvaluateFuncList();
TFuncList *ValidateFuncList();
