#pragma once

class QObject;

// Bindings of one element between the stored keys (DBField, DatasetID, RefID,
// RefField) and the display names (FieldName, Hint, RefName, RefFieldName),
// through named property access: any object with the right properties works,
// properties it lacks are skipped.
void ApplyDictionaryCaptions(QObject *element);
void ApplyDictionaryKeys(QObject *element);
