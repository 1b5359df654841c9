#pragma once

#include <QString>

#include <memory>

class QSettings;

// Registry keys on QSettings. "Software\Korvell\Formtrak" is organisation
// "Korvell", application "Formtrak"; deeper parts of the path become groups
// ("Software\Korvell\Assurix\Settings" is the group "Settings" of "Assurix").
// The local machine is QSettings' system scope.
enum class RegistryRoot { CurrentUser, LocalMachine };

class TRegistryKey
{
public:
    ~TRegistryKey();
    TRegistryKey(const TRegistryKey &) = delete;
    TRegistryKey &operator=(const TRegistryKey &) = delete;

    QString KeyPath() const { return m_keyPath; }
    RegistryRoot Root() const { return m_root; }
    bool IsReadOnly() const { return m_readOnly; }

    bool ValueExists(const QString &name) const;
    QString ReadString(const QString &name, const QString &fallback = {}) const;
    int ReadInteger(const QString &name, int fallback = 0) const;
    // Writes report whether the value reached the backing store.
    bool WriteString(const QString &name, const QString &value);
    bool WriteInteger(const QString &name, int value);
    bool DeleteValue(const QString &name);

private:
    friend std::unique_ptr<TRegistryKey> OpenRegistryKey(const QString &, bool, RegistryRoot);
    TRegistryKey(std::unique_ptr<QSettings> settings, QString group, QString keyPath, RegistryRoot root,
        bool readOnly);
    QString fullName(const QString &name) const;
    bool commit();

    std::unique_ptr<QSettings> m_settings;
    QString m_group;
    QString m_keyPath;
    RegistryRoot m_root;
    bool m_readOnly;
};

// Tools that only read set this first: every read-write open becomes a
// read-only one, so nothing of the user's settings is created or changed.
void SetSettingsReadOnly(bool readOnly);
bool SettingsReadOnly();

// Opens (creating when missing) the key under the root. Read-write mode proves
// writability by writing and deleting the integer "_test"; a key that cannot
// be written counts as not opened. Returns none on failure.
std::unique_ptr<TRegistryKey> OpenRegistryKey(const QString &key, bool readOnly, RegistryRoot root);

// The one process-wide current settings key. OpenSettingsKey opens the key
// read-write and makes it current (none when the open failed) and returns it;
// the current key stays owned by this module.
TRegistryKey *OpenSettingsKey(const QString &key, RegistryRoot root = RegistryRoot::CurrentUser);
// Makes an already opened key the current one (replacing and freeing the old).
TRegistryKey *SetCurrentSettingsKey(std::unique_ptr<TRegistryKey> key);
TRegistryKey *CurrentSettingsKey();
void CloseSettingsKey();

// Without a current key, or when the value is missing or unreadable, reads
// give the default; writes do nothing and report nothing.
QString ReadSettingString(const QString &name, const QString &fallback);
int ReadSettingInteger(const QString &name, int fallback);
void WriteSettingString(const QString &name, const QString &value);
void WriteSettingInteger(const QString &name, int value);
