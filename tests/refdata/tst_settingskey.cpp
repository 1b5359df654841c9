/*
 * Checks the settings-key layer, which maps registry-style key paths onto QSettings files. init
 * points the user and system scopes of both formats at a fresh temporary folder, so every file the
 * tests touch lives there. OpenSettingsKey sets one current key that the Read and Write functions
 * use, falling back to defaults when none is open; OpenRegistryKey returns separate key objects
 * for the user or machine root. cleanup closes the current key before removing the folder.
 */
#include "refdata/settingskey.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Every case works on settings roots inside a temporary folder.
class TestSettingsKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readWriteRoundTrip();
    void noCurrentKeyGivesDefaults();
    void keyPathMapping_data();
    void keyPathMapping();
    void probeLeavesNoTrace();
    void provenKeyIsNotRewritten();
    void unwritableKeyIsNotOpened();
    void readOnlyKeyRefusesWrites();
    void unreadableValuesGiveDefaults_data();
    void unreadableValuesGiveDefaults();

private:
    // Builds the user file for an application, e.g. "Assurix" gives
    // "<temp>/user/Korvell/Assurix.conf".
    QString userFile(const QString &application) const
    {
        return m_dir->path() + QStringLiteral("/user/Korvell/") + application + QStringLiteral(".conf");
    }
    // Recreated in init, so each test starts with empty user and system roots.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsKey::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Both formats are redirected, so whichever format the code uses writes inside the temporary
    // folder.
    for (auto format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_dir->path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, m_dir->path() + QStringLiteral("/system"));
    }
}

void TestSettingsKey::cleanup()
{
    // The key is closed before the folder it writes to is deleted.
    CloseSettingsKey();
    m_dir.reset();
}

void TestSettingsKey::readWriteRoundTrip()
{
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Formtrak")));
    QCOMPARE(CurrentSettingsKey()->KeyPath(), QStringLiteral("Software\\Korvell\\Formtrak"));
    // Cyrillic text and a comma must survive writing and reading back.
    WriteSettingString(QStringLiteral("LastVisit"), QStringLiteral("/home/user/шаблоны, 2024"));
    WriteSettingInteger(QStringLiteral("LeftPanel"), 245);
    QCOMPARE(ReadSettingString(QStringLiteral("LastVisit"), {}), QStringLiteral("/home/user/шаблоны, 2024"));
    QCOMPARE(ReadSettingInteger(QStringLiteral("LeftPanel"), -1), 245);
    CloseSettingsKey();

    // A fresh key sees what the first one stored.
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Formtrak")));
    QCOMPARE(ReadSettingString(QStringLiteral("LastVisit"), {}), QStringLiteral("/home/user/шаблоны, 2024"));
    QCOMPARE(ReadSettingInteger(QStringLiteral("LeftPanel"), -1), 245);
    // Names never written return the default each call passes.
    QCOMPARE(ReadSettingInteger(QStringLiteral("Missing"), 17), 17);
    QCOMPARE(ReadSettingString(QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));
}

void TestSettingsKey::noCurrentKeyGivesDefaults()
{
    QVERIFY(!CurrentSettingsKey());
    // With no key open, writes are dropped, reads give the defaults and no file is created.
    WriteSettingString(QStringLiteral("WndState"), QStringLiteral("x"));
    WriteSettingInteger(QStringLiteral("LeftPanel"), 3);
    QCOMPARE(ReadSettingString(QStringLiteral("WndState"), QStringLiteral("def")), QStringLiteral("def"));
    QCOMPARE(ReadSettingInteger(QStringLiteral("LeftPanel"), 9), 9);
    QVERIFY(!QFile::exists(userFile(QStringLiteral("Formtrak"))));
}

void TestSettingsKey::keyPathMapping_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("storedName");

    // The part after the organization names the application; any further parts become a group
    // prefix joined with "/".
    QTest::newRow("designer key") << "Software\\Korvell\\Formtrak"
                                  << "Formtrak"
                                  << "WndState";
    QTest::newRow("leading backslash") << "\\Software\\Korvell\\Assurix"
                                       << "Assurix"
                                       << "WndState";
    // Upper-case leading parts still map to the same organization and application, and Settings
    // becomes a group.
    QTest::newRow("upper-case subkey") << "\\SOFTWARE\\KORVELL\\Assurix\\Settings"
                                       << "Assurix"
                                       << "Settings/WndState";
    QTest::newRow("forward slashes") << "Software/Korvell/Assurix/Settings"
                                     << "Assurix"
                                     << "Settings/WndState";
}

void TestSettingsKey::keyPathMapping()
{
    QFETCH(QString, key);
    QFETCH(QString, application);
    QFETCH(QString, storedName);

    QVERIFY(OpenSettingsKey(key));
    WriteSettingString(QStringLiteral("WndState"), QStringLiteral("value"));
    CloseSettingsKey();
    // Reads through plain QSettings, so the expected name is checked on disk and not through the
    // layer under test.
    QSettings check(QSettings::UserScope, QStringLiteral("Korvell"), application);
    QCOMPARE(check.value(storedName).toString(), QStringLiteral("value"));
}

void TestSettingsKey::probeLeavesNoTrace()
{
    // Opening read-write creates the missing key and removes its probe value.
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Assurix")));
    CloseSettingsKey();
    QVERIFY(QFile::exists(userFile(QStringLiteral("Assurix"))));
    QSettings check(QSettings::UserScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
    // The probe value is gone; the file exists but holds no keys.
    QVERIFY(check.allKeys().isEmpty());
}

void TestSettingsKey::provenKeyIsNotRewritten()
{
    const QString file = userFile(QStringLiteral("Assurix"));
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Assurix")));
    CloseSettingsKey();
    // Spacing that a rewrite would not keep.
    const QByteArray handWritten = "[General]\nPolicy   =   /db\n";
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(handWritten);
    }
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Assurix")));
    QCOMPARE(ReadSettingString(QStringLiteral("Policy"), QString()), QStringLiteral("/db"));
    CloseSettingsKey();
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Identical bytes show that reopening an existing key read-write did not rewrite its file.
        QCOMPARE(f.readAll(), handWritten);
    }
    // A file gone since is made again.
    QVERIFY(QFile::remove(file));
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Assurix")));
    CloseSettingsKey();
    QVERIFY(QFile::exists(file));
}

void TestSettingsKey::unwritableKeyIsNotOpened()
{
    // A folder where the file should be cannot be written, even by root.
    QVERIFY(QDir().mkpath(userFile(QStringLiteral("Formtrak"))));
    // Another key is opened first; the failed open must not leave it current either.
    QVERIFY(OpenSettingsKey(QStringLiteral("Software\\Korvell\\Assurix")));
    QVERIFY(!OpenSettingsKey(QStringLiteral("Software\\Korvell\\Formtrak")));
    QVERIFY(!CurrentSettingsKey());
    QCOMPARE(ReadSettingInteger(QStringLiteral("LeftPanel"), 5), 5);
    // The write is dropped and the directory is left where it was.
    WriteSettingInteger(QStringLiteral("LeftPanel"), 7);
    QVERIFY(QFileInfo(userFile(QStringLiteral("Formtrak"))).isDir());
}

void TestSettingsKey::readOnlyKeyRefusesWrites()
{
    {
        // Scoped so the machine value is written to disk before the key opens it.
        QSettings machine(QSettings::SystemScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
        machine.setValue(QStringLiteral("Policy"), QStringLiteral("/srv/policy"));
    }
    auto key
        = OpenRegistryKey(QStringLiteral("Software\\Korvell\\Assurix"), true, RegistryRoot::LocalMachine);
    QVERIFY(key);
    // A key under the machine root is read-only here, yet its values can be read.
    QVERIFY(key->IsReadOnly());
    QCOMPARE(key->ReadString(QStringLiteral("Policy")), QStringLiteral("/srv/policy"));
    // Writing and deleting both return false, and the plain QSettings read below confirms the
    // value is unchanged.
    QVERIFY(!key->WriteString(QStringLiteral("Policy"), QStringLiteral("/elsewhere")));
    QVERIFY(!key->DeleteValue(QStringLiteral("Policy")));
    QSettings machine(QSettings::SystemScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
    QCOMPARE(machine.value(QStringLiteral("Policy")).toString(), QStringLiteral("/srv/policy"));
    // The user's key of the same name is a different file.
    auto user
        = OpenRegistryKey(QStringLiteral("Software\\Korvell\\Assurix"), true, RegistryRoot::CurrentUser);
    QVERIFY(user);
    // Opening the user root reaches a different file, which does not hold the machine's value.
    QVERIFY(!user->ValueExists(QStringLiteral("Policy")));
}

void TestSettingsKey::unreadableValuesGiveDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");

    // Blanks around a number are trimmed and a minus sign is kept; text, empty text and a number
    // too large for int all give the default 99.
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("number with blanks") << " 3 " << 3;
    QTest::newRow("negative") << "-4" << -4;
    QTest::newRow("text") << "Ukrainian" << 99;
    QTest::newRow("empty") << "" << 99;
    QTest::newRow("too large") << "99999999999" << 99;
}

void TestSettingsKey::unreadableValuesGiveDefaults()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/user/Korvell")));
    QFile file(userFile(QStringLiteral("Assurix")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The value is stored in the [Settings] group, which the key path ending in Settings reaches.
    file.write("[Settings]\nLanguage=" + stored.toUtf8() + "\n");
    file.close();
    auto key = OpenRegistryKey(
        QStringLiteral("Software\\Korvell\\Assurix\\Settings"), true, RegistryRoot::CurrentUser);
    QVERIFY(key);
    QCOMPARE(key->ReadInteger(QStringLiteral("Language"), 99), expected);
    QCOMPARE(key->ReadInteger(QStringLiteral("Absent"), 99), 99);
    // A name containing "/" gives the default rather than reaching another group.
    QCOMPARE(key->ReadInteger(QStringLiteral("bad/name"), 99), 99);
}

QTEST_GUILESS_MAIN(TestSettingsKey)
#include "tst_settingskey.moc"
