/*
 * Maps key paths in registry style onto QSettings, and keeps one process-wide current key through
 * which the ReadSetting and WriteSetting helpers go. OpenRegistryKey splits the path into
 * organisation, application and group, and opens QSettings in user or system scope. For read-write
 * use, it proves the file writable once per file by writing and deleting "_test". Each write syncs
 * at once and reports whether QSettings saw an error. One mutex guards the current key and is held
 * across whole reads and writes; another guards the set of proven files. An atomic flag turns
 * later read-write opens into read-only ones.
 */
#include "refdata/settingskey.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <atomic>

namespace {

// The registry is case-insensitive, QSettings files are not: known parts of
// our keys always map to one spelling.
QString canonicalPart(const QString &part)
{
    // Matches without case and returns the listed spelling, so "SETTINGS" becomes "Settings". Any
    // other part is returned unchanged.
    static const char *const known[] = { "Korvell", "Formtrak", "Assurix", "Settings" };
    for (const char *name : known) {
        if (part.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(name);
    }
    return part;
}

bool validValueName(const QString &name)
{
    // '/' or '\' in a name would reach into another group through the QSettings key, so such names
    // are refused, as is an empty name.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

QMutex &currentKeyMutex()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<TRegistryKey> &currentKey()
{
    // The key is owned here. Pointers handed out stay valid only until the next Open, Set or Close
    // replaces it.
    static std::unique_ptr<TRegistryKey> key;
    return key;
}

// Settings files a test write has gone through in this process. Each opening
// of a database table looks its folder up read-write, so without this every
// dictionary load rewrote the user's settings file six times, each rewrite
// flushed to disk.
struct TProvenFiles
{
    QMutex mutex; // not the current key's: that one is held while keys open
    QSet<QString> files;
};

TProvenFiles &provenWritable()
{
    static TProvenFiles proven;
    return proven;
}

std::atomic<bool> &settingsReadOnly()
{
    static std::atomic<bool> readOnly { false };
    return readOnly;
}

} // namespace

void SetSettingsReadOnly(bool readOnly)
{
    settingsReadOnly() = readOnly;
}

bool SettingsReadOnly()
{
    return settingsReadOnly();
}

TRegistryKey::TRegistryKey(
    std::unique_ptr<QSettings> settings, QString group, QString keyPath, RegistryRoot root, bool readOnly)
    : m_settings(std::move(settings))
    , m_group(std::move(group))
    , m_keyPath(std::move(keyPath))
    , m_root(root)
    , m_readOnly(readOnly)
{
}

TRegistryKey::~TRegistryKey() = default;

QString TRegistryKey::fullName(const QString &name) const
{
    // Group "Settings" and name "Policy" give "Settings/Policy".
    return m_group.isEmpty() ? name : m_group + u'/' + name;
}

bool TRegistryKey::commit()
{
    // sync writes pending changes now, and status reports any error from that write.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool TRegistryKey::ValueExists(const QString &name) const
{
    return validValueName(name) && m_settings->contains(fullName(name));
}

QString TRegistryKey::ReadString(const QString &name, const QString &fallback) const
{
    if (!ValueExists(name))
        return fallback;
    const QVariant v = m_settings->value(fullName(name));
    // Unquoted commas in a hand-written file read back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    // A value that cannot become a string gives the fallback.
    return v.canConvert<QString>() ? v.toString() : fallback;
}

int TRegistryKey::ReadInteger(const QString &name, int fallback) const
{
    if (!ValueExists(name))
        return fallback;
    const QVariant v = m_settings->value(fullName(name));
    bool ok = false;
    // The integer is read through text, so both a stored 12 and a hand-written " 12 " parse; "12a"
    // gives the fallback.
    const int r = v.toString().trimmed().toInt(&ok);
    return ok ? r : fallback;
}

bool TRegistryKey::WriteString(const QString &name, const QString &value)
{
    if (m_readOnly || !validValueName(name))
        return false;
    m_settings->setValue(fullName(name), value);
    return commit();
}

bool TRegistryKey::WriteInteger(const QString &name, int value)
{
    if (m_readOnly || !validValueName(name))
        return false;
    m_settings->setValue(fullName(name), value);
    return commit();
}

bool TRegistryKey::DeleteValue(const QString &name)
{
    if (m_readOnly || !validValueName(name))
        return false;
    m_settings->remove(fullName(name));
    return commit();
}

std::unique_ptr<TRegistryKey> OpenRegistryKey(const QString &key, bool readOnly, RegistryRoot root)
{
    // The process-wide read-only flag overrides the caller's choice.
    readOnly = readOnly || settingsReadOnly();
    // "Software/Org/App/Group/Sub" gives organisation "Org", application "App" and group
    // "Group/Sub". A leading "Software" is dropped whatever its case, and doubled separators leave
    // no empty parts.
    QStringList parts = QString(key).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // A path that is empty or only "Software" opens nothing.
    if (parts.isEmpty())
        return nullptr;
    for (QString &part : parts)
        part = canonicalPart(part);
    const QString organisation = parts.takeFirst();
    const QString application = parts.isEmpty() ? QString() : parts.takeFirst();
    const QString group = parts.join(u'/');

    const QSettings::Scope scope
        = root == RegistryRoot::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
    auto settings = std::make_unique<QSettings>(scope, organisation, application);
    // A current-user key never shows the machine's values.
    settings->setFallbacksEnabled(false);
    // An access error refuses the key even for read-only use.
    if (settings->status() == QSettings::AccessError)
        return nullptr;

    std::unique_ptr<TRegistryKey> result(new TRegistryKey(std::move(settings), group, key, root, readOnly));
    if (!readOnly) {
        // A key we cannot write to is no use for read-write work. The test
        // write (which also makes the file) is done once per file while the
        // file stays; whether it is writable is asked every time.
        const QString probe = QStringLiteral("_test");
        if (result->m_settings->status() != QSettings::NoError || !result->m_settings->isWritable())
            return nullptr;
        const QString file = result->m_settings->fileName();
        bool proven = false;
        {
            QMutexLocker lock(&provenWritable().mutex);
            proven = provenWritable().files.contains(file);
        }
        // The test runs again when the file is new or has vanished, since writing it recreates the
        // file.
        if (!proven || !QFileInfo::exists(file)) {
            if (!result->WriteInteger(probe, 1) || !result->DeleteValue(probe))
                return nullptr;
            QMutexLocker lock(&provenWritable().mutex);
            provenWritable().files.insert(file);
        }
    }
    return result;
}

TRegistryKey *OpenSettingsKey(const QString &key, RegistryRoot root)
{
    QMutexLocker lock(&currentKeyMutex());
    // The old key is freed before the new open, so a failed open leaves no current key at all
    // rather than the old one.
    currentKey().reset();
    currentKey() = OpenRegistryKey(key, false, root);
    return currentKey().get();
}

TRegistryKey *SetCurrentSettingsKey(std::unique_ptr<TRegistryKey> key)
{
    QMutexLocker lock(&currentKeyMutex());
    currentKey() = std::move(key);
    return currentKey().get();
}

TRegistryKey *CurrentSettingsKey()
{
    QMutexLocker lock(&currentKeyMutex());
    return currentKey().get();
}

void CloseSettingsKey()
{
    QMutexLocker lock(&currentKeyMutex());
    currentKey().reset();
}

QString ReadSettingString(const QString &name, const QString &fallback)
{
    QMutexLocker lock(&currentKeyMutex());
    // The lock is held across the read, so another thread cannot free the key while it is in use.
    return currentKey() ? currentKey()->ReadString(name, fallback) : fallback;
}

int ReadSettingInteger(const QString &name, int fallback)
{
    QMutexLocker lock(&currentKeyMutex());
    return currentKey() ? currentKey()->ReadInteger(name, fallback) : fallback;
}

void WriteSettingString(const QString &name, const QString &value)
{
    QMutexLocker lock(&currentKeyMutex());
    // The result of the write is dropped.
    if (currentKey())
        currentKey()->WriteString(name, value);
}

void WriteSettingInteger(const QString &name, int value)
{
    QMutexLocker lock(&currentKeyMutex());
    if (currentKey())
        currentKey()->WriteInteger(name, value);
}
