/*
 * Finds where a catalog entry's tables live by reading a folder value from the settings store,
 * preferring the current user's value and falling back to the local machine's.
 */
#include "refdata/dblocation.h"

#include "refdata/catalog.h"
#include "refdata/serverlocation.h"
#include "refdata/settingskey.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isFolder(const QString &path)
{
    // An empty path is never a folder.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString GetRegistryFolder(const QString &key, const QString &valueName)
{
    QString result;
    bool accepted = false;
    if (TRegistryKey *user = OpenSettingsKey(key, RegistryRoot::CurrentUser)) {
        if (user->ValueExists(valueName)) {
            result = ReadSettingString(valueName, QString());
            // The user's value is kept only when it is an existing folder or a server location;
            // otherwise the local machine's value replaces it.
            accepted = isFolder(result) || IsServerLocation(result);
        }
    }
    if (!accepted) {
        // The user's key is closed before the local machine's becomes current; that value is taken
        // without checking it.
        CloseSettingsKey();
        result.clear();
        if (SetCurrentSettingsKey(OpenRegistryKey(key, true, RegistryRoot::LocalMachine)))
            result = ReadSettingString(valueName, QString());
    }
    // Only an existing folder gets a trailing separator; a server location stays as read.
    if (isFolder(result) && !result.endsWith(u'/') && !result.endsWith(QDir::separator()))
        result += QDir::separator();
    CloseSettingsKey();
    return result;
}

TDBResInfo GetDBResInfo(int id)
{
    const QString entry = CatalogString(id);
    QString key = GetCatalogField(entry, 1);
    // Field 1 is the key path with one leading backslash dropped.
    if (key.startsWith(u'\\'))
        key.remove(0, 1);
    TDBResInfo info;
    info.Name = GetCatalogField(entry, 2);
    // An unknown id leaves Directory empty.
    if (!entry.isEmpty())
        info.Directory = GetRegistryFolder(key, info.Name);
    return info;
}
