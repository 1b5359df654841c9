/*
 * Caches the dictionary language in one process-wide state guarded by a mutex. The first
 * ReadDictionaryLanguage reads the integer from the settings key. Later calls return the stored
 * value until ResetDictionaryLanguage clears the flag. DictionaryLanguage and DictionaryTextPart
 * both go through the same cached read.
 */
#include "refdata/dictionarylanguage.h"

#include "refdata/bilingualtext.h"
#include "refdata/settingskey.h"

#include <QMutex>

namespace {

struct LanguageState
{
    QMutex mutex;
    bool read = false;
    int language = 0;
};

LanguageState &state()
{
    static LanguageState s;
    return s;
}

} // namespace

int ReadDictionaryLanguage()
{
    LanguageState &s = state();
    // The lock is held across the settings read, so threads racing on the first call read the key
    // only once and all see the same value.
    QMutexLocker lock(&s.mutex);
    if (!s.read) {
        s.read = true;
        s.language = 0;
        // Its own key object: the current settings key is left alone.
        if (auto key = OpenRegistryKey(
                QStringLiteral("\\SOFTWARE\\KORVELL\\Assurix\\Settings"), true, RegistryRoot::CurrentUser))
            s.language = key->ReadInteger(QStringLiteral("Language"), 0);
    }
    return s.language;
}

int DictionaryLanguage()
{
    return ReadDictionaryLanguage();
}

QString DictionaryTextPart(const QString &text)
{
    // Made once: this runs for every row of the dictionaries.
    static const QString separator = BilingualSeparator.toString();
    return GetTextPart(text, separator, ReadDictionaryLanguage());
}

void ResetDictionaryLanguage()
{
    LanguageState &s = state();
    QMutexLocker lock(&s.mutex);
    s.read = false;
    s.language = 0;
}
