#pragma once

#include <QString>

// The dictionary language: the integer "Language" of the insurance
// application's key "Software\Korvell\Assurix\Settings" under the current
// user, read once per process; 0 (Russian) when missing.
int ReadDictionaryLanguage();
int DictionaryLanguage();
// The part of a bilingual ("Russian||Ukrainian") text in the dictionary language.
QString DictionaryTextPart(const QString &text);
// Forgets the value read so the next call reads the settings again (tests).
void ResetDictionaryLanguage();
