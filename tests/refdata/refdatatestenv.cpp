/*
 * Builds a private world for each test. The constructor points both settings scopes, in both
 * formats, into the temporary folder and creates the database folder. Construction and destruction
 * both reset the engine's shared state (dictionaries, sessions, checked tables, language), so no
 * test sees another's. The table writers build SQLite table files in the database folder and then
 * call Publish. Once UseServer has set a schema, Publish recreates that schema on the test server
 * and imports the folder into it as the owner. The static helpers bypass the engine and reach
 * table files through SQLite or raw bytes, to inspect or damage them.
 */
#include "refdatatestenv.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dbsession.h"
#include "refdata/dictionarylanguage.h"
#include "refdata/referencedictionaries.h"
#include "refdata/settingskey.h"
#include "refdata/sqliteconnection.h"
#include "serverimport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

TRefDataTestEnv::TRefDataTestEnv()
{
    // Both formats must point inside the temporary folder; otherwise settings opened in either
    // format would read or write the real user's and machine's settings.
    for (auto format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_dir.path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
    }
    // mkpath creates the whole chain, so the folder exists before any table file is written into
    // it. Its result is not checked; IsValid covers only the temporary folder.
    QDir().mkpath(DatabaseDir());
    // Resetting before use, and again in the destructor, keeps state left earlier in the same
    // process from leaking into this test.
    FreeReferenceDictionaries();
    FreeAppSessions();
    ClearCheckedTables();
    ResetDictionaryLanguage();
}

TRefDataTestEnv::~TRefDataTestEnv()
{
    // The schema is dropped only when UseServer set one. The outcome of the drop is not looked at.
    if (OnServer())
        m_server.Exec({ QStringLiteral("DROP SCHEMA IF EXISTS ") + QuoteIdentifier(m_schema)
            + QStringLiteral(" CASCADE") });
    FreeReferenceDictionaries();
    FreeAppSessions();
    ClearCheckedTables();
    ResetDictionaryLanguage();
    // Only the destructor closes the settings key. The temporary folder goes afterwards, because
    // m_dir is declared first and so is destroyed last.
    CloseSettingsKey();
}

QString TRefDataTestEnv::TablePath(int catalogId) const
{
    return QDir(DatabaseDir()).filePath(CatalogFileName(catalogId));
}

void TRefDataTestEnv::SetPolicyFolder(const QString &folder, bool localMachine)
{
    // localMachine chooses the system scope, which the constructor redirected to <root>/system;
    // the default writes under <root>/user.
    QSettings s(localMachine ? QSettings::SystemScope : QSettings::UserScope, QStringLiteral("Korvell"),
        QStringLiteral("Assurix"));
    s.setValue(QStringLiteral("Policy"), folder);
}

void TRefDataTestEnv::SetLanguage(int language)
{
    QSettings s(QSettings::UserScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
    s.setValue(QStringLiteral("Settings/Language"), language);
    // sync flushes the value before ResetDictionaryLanguage, so the next language lookup sees the
    // new value.
    s.sync();
    ResetDictionaryLanguage();
}

bool TRefDataTestEnv::UseServer()
{
    // A server the fixture could not provide leaves m_schema empty, so OnServer stays false and
    // the folder remains the database. The reason is copied to LastError.
    if (!m_server.Error().isEmpty()) {
        m_error = m_server.Error();
        return false;
    }
    // Setting m_schema is what turns OnServer on. Publish then copies whatever tables the folder
    // already holds.
    m_schema = TPgTestServer::UniqueSchema();
    return Publish();
}

QString TRefDataTestEnv::ServerUri(const QString &role) const
{
    return m_server.Uri(role, m_schema);
}

QString TRefDataTestEnv::DatabaseLocation() const
{
    // Example: after UseServer this is the reader's URI for the schema; without it, it is
    // <root>/policy.
    return OnServer() ? ServerUri() : DatabaseDir();
}

bool TRefDataTestEnv::Publish()
{
    // Without a server the folder's files are the database itself, so there is nothing to copy and
    // the call succeeds.
    if (!OnServer())
        return true;
    const QString schema = QuoteIdentifier(m_schema);
    // Dropping and then creating gives an empty schema on every call, so a re-publish after a test
    // changed a file replaces the rows rather than merging them.
    if (!m_server.Exec({ QStringLiteral("DROP SCHEMA IF EXISTS ") + schema + QStringLiteral(" CASCADE"),
                           QStringLiteral("CREATE SCHEMA ") + schema },
            &m_error))
        return false;
    // With no .dat file yet, the empty schema is the whole result and the import is skipped.
    if (QDir(DatabaseDir()).entryList({ QStringLiteral("*.dat") }, QDir::Files).isEmpty())
        return true;
    // The import runs as the owner role, which creates the tables; the reader, ServerUri's default
    // role, only reads them.
    return ImportFolderToServer(DatabaseDir(), ServerUri(TPgTestServer::Owner()), nullptr, &m_error);
}

bool TRefDataTestEnv::WritePolicyFields(const std::vector<QVariantList> &rows)
{
    // Publish runs only if the file was written, because && short-circuits. Each successful write
    // re-publishes the whole folder.
    return CreateCatalogTableFile(DatabaseDir(), Catalog::PolicyFields, PolicyFieldColumns(), rows, &m_error)
        && Publish();
}

bool TRefDataTestEnv::WriteBooks(const std::vector<QVariantList> &rows)
{
    return CreateCatalogTableFile(DatabaseDir(), Catalog::Books, BookColumns(), rows, &m_error) && Publish();
}

bool TRefDataTestEnv::WriteBookFields(const std::vector<QVariantList> &rows)
{
    return CreateCatalogTableFile(DatabaseDir(), Catalog::BookFields, BookFieldColumns(), rows, &m_error)
        && Publish();
}

bool TRefDataTestEnv::WriteStandardTables()
{
    // Policy is set before writing, so it names the folder or, after UseServer, the server schema.
    // The three writes stop at the first failure, leaving its reason in LastError.
    SetPolicyFolder(DatabaseLocation());
    return WritePolicyFields(StandardPolicyFields()) && WriteBooks(StandardBooks())
        && WriteBookFields(StandardBookFields());
}

QStringList TRefDataTestEnv::DumpRows(const QString &path, const QString &table)
{
    QStringList lines;
    TSqliteConnection db(path, true, 0);
    // NOT INDEXED makes SQLite scan the table itself rather than any index, so the rows still list
    // when an index page is damaged. Ordering by rowid gives the stored order.
    QSqlQuery q = db.Exec(QStringLiteral("SELECT * FROM ") + QuoteIdentifier(table)
        + QStringLiteral(" NOT INDEXED ORDER BY rowid"));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        // The cells are joined with '|', and a NULL cell becomes an empty string through toString.
        lines << cells.join(u'|');
    }
    return lines;
}

void TRefDataTestEnv::ExecOn(const QString &path, const QStringList &statements)
{
    // Statement results are not checked; the caller damages the file and then verifies the effect
    // itself.
    TSqliteConnection db(path, false, 0);
    for (const QString &sql : statements)
        db.Exec(sql);
}

bool TRefDataTestEnv::CorruptIndexPage(const QString &path, const QString &sqlIndexName)
{
    int pageSize = 0;
    int rootPage = 0;
    {
        TSqliteConnection db(path, true, 0);
        QSqlQuery size = db.Exec(QStringLiteral("PRAGMA page_size"));
        pageSize = size.next() ? size.value(0).toInt() : 0;
        QSqlQuery root
            = db.Exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name = ?"),
                { sqlIndexName });
        rootPage = root.next() ? root.value(0).toInt() : 0;
    }
    // Page 1 holds the database header, so only a root page of 2 or more is overwritten. A missing
    // index gives rootPage 0 and fails here.
    if (pageSize <= 0 || rootPage <= 1)
        return false;
    QFile file(path);
    // Pages are numbered from 1. With a page size of 4096 and root page 3, the write starts at
    // byte (3 - 1) * 4096 = 8192.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(rootPage - 1) * pageSize))
        return false;
    // The result is true only if the whole page was written.
    return file.write(QByteArray(pageSize, char(0xA5))) == pageSize;
}

QByteArray TRefDataTestEnv::FileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// DATASETID, FIELDNAME, CAPTION_RU, CAPTION_UA, HIDECONSTR, FIELDTYPE
std::vector<QVariantList> StandardPolicyFields()
{
    // Dataset 10500 has five fields and 10700 has two. OLD_TARIFF is the only row with HIDECONSTR
    // set.
    return {
        { 10500, QStringLiteral("INSURER_NAME"), QStringLiteral("Страхователь"),
            QStringLiteral("Страхувальник"), 0, "C" },
        { 10500, QStringLiteral("DOC_NUMBER"), QStringLiteral("Номер полиса"), QStringLiteral("Номер поліса"),
            0, "C" },
        { 10500, QStringLiteral("INSUR_DATE"), QStringLiteral("Дата начала"), QStringLiteral("Дата початку"),
            0, "D" },
        { 10500, QStringLiteral("AUTO_NUMBER"), QStringLiteral("Госномер"), QStringLiteral("Держномер"), 0,
            "C" },
        { 10500, QStringLiteral("OLD_TARIFF"), QStringLiteral("Старый тариф"), QStringLiteral("Старий тариф"),
            1, "N" },
        { 10700, QStringLiteral("PHONE"), QStringLiteral("Телефон клиента"),
            QStringLiteral("Телефон клієнта"), 0, "C" },
        // A second field under an existing caption: reachable only by name.
        { 10700, QStringLiteral("CLIENT_NAME"), QStringLiteral("Страхователь"),
            QStringLiteral("Страхувальник"), 0, "C" },
    };
}

// ID, GROUP, NAME
std::vector<QVariantList> StandardBooks()
{
    // Names hold two parts separated by "||". Book 3 has a single part, which GetTextPart returns
    // for any index.
    return {
        { 1, QStringLiteral("Авто"), QStringLiteral("Марки автомобилей||Марки автомобілів") },
        { 2, QStringLiteral("Авто"), QStringLiteral("Типы кузова||Типи кузова") },
        { 3, QStringLiteral("Общие"), QStringLiteral("Валюты") },
        // Same Russian name as book 1: the first (lowest ID) wins.
        { 4, QStringLiteral("Авто"), QStringLiteral("Марки автомобилей||Марки авто (архів)") },
    };
}

// ID, COLINDEX, FIELDNAME, DESCRIPTION, FIELDTYPE
std::vector<QVariantList> StandardBookFields()
{
    // The rows are not in COLINDEX order: book 1 lists column 2 first. Opening by ID;COLINDEX
    // therefore has to bring MAKER first. The seven rows are what DumpRows counts later.
    return {
        { 1, 2, QStringLiteral("MODEL"), QStringLiteral("Модель||Модель"), "C" },
        { 1, 1, QStringLiteral("MAKER"), QStringLiteral("Производитель||Виробник"), "C" },
        { 2, 1, QStringLiteral("BODY"), QStringLiteral("Кузов||Кузов"), "C" },
        { 2, 2, QStringLiteral("DOORS"), QStringLiteral("Число дверей||Кількість дверей"), "N" },
        { 3, 1, QStringLiteral("CODE"), QStringLiteral("Код валюты||Код валюти"), "C" },
        { 3, 2, QStringLiteral("RATE"), QStringLiteral("Курс"), "N" },
        { 4, 1, QStringLiteral("MAKER"), QStringLiteral("Производитель||Виробник"), "C" },
    };
}
