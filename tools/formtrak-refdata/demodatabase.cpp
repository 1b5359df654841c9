/*
 * Builds the demo database by running one SQL script per catalog table into a fresh SQLite file of
 * its own. After each script it checks that the script created that table with exactly the
 * catalog's indexes. Any failure, from an unreadable script to an engine error, stops the build at
 * that table and becomes a message through fail. Files built for earlier tables stay in place.
 */
#include "demodatabase.h"

#include "sqlscript.h"

#include "refdata/catalog.h"
#include "refdata/dberror.h"
#include "refdata/dbtableschema.h"
#include "refdata/sqliteconnection.h"

#include <QDir>
#include <QFile>

namespace {

// Stores the message only when the caller gave somewhere to keep it, and returns false, so each
// failing branch is a single return.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// The lists must match position by position, so the same indexes in a different order count as
// different. Names and fields compare without regard to case; options and compression must be
// equal.
bool sameIndexes(const std::vector<TIndOption> &have, const std::vector<TIndOption> &want)
{
    if (have.size() != want.size())
        return false;
    for (size_t i = 0; i < have.size(); ++i) {
        if (have[i].Name.compare(want[i].Name, Qt::CaseInsensitive) != 0
            || have[i].Fields.compare(want[i].Fields, Qt::CaseInsensitive) != 0
            || have[i].Options != want[i].Options || have[i].Compression != want[i].Compression)
            return false;
    }
    return true;
}

// Renders each index as "name,fields,flags", joined by "; ", for the mismatch message.
QString describe(const std::vector<TIndOption> &defs)
{
    QStringList parts;
    for (const TIndOption &d : defs)
        parts << d.Name + u',' + d.Fields + u',' + IndexFlagsText(d);
    return parts.join(QStringLiteral("; "));
}

} // namespace

bool BuildDemoDatabase(const QString &dataDir, const QString &outDir, QString *error)
{
    if (!QDir().mkpath(outDir))
        return fail(error, QStringLiteral("Cannot create ") + outDir);
    for (int id : CatalogTableIds()) {
        const QString table = CatalogTableName(id);
        const QString scriptPath
            = QDir(dataDir).filePath(QStringLiteral("tables/") + table + QStringLiteral(".sql"));
        QFile script(scriptPath);
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(error, QStringLiteral("Cannot read ") + scriptPath);
        const QString sql = QString::fromUtf8(script.readAll());
        const QString path = QDir(outDir).filePath(CatalogFileName(id));
        // The old file is removed so the script always runs against an empty database.
        QFile::remove(path);
        try {
            TSqliteConnection db(path, false, 0);
            // A fresh file that is rebuilt on failure needs no syncing to disk.
            db.Exec(QStringLiteral("PRAGMA synchronous = OFF"));
            // The metadata table and every statement of the script share one transaction. A
            // failing script returns before COMMIT.
            db.Exec(QStringLiteral("BEGIN"));
            DBTableSchema::CreateMetadataTable(db);
            QString reason;
            if (!RunSqlScript(db, sql, &reason))
                return fail(error, scriptPath + QStringLiteral(": ") + reason);
            db.Exec(QStringLiteral("COMMIT"));
            // Checked after COMMIT, so a script that runs cleanly but names the wrong table is
            // still refused.
            if (!db.HasTable(table))
                return fail(error, scriptPath + QStringLiteral(": creates no table ") + table);
            const std::vector<TIndOption> have = DBTableSchema::ReadIndexDefs(db, table);
            const std::vector<TIndOption> want = GetCatalogIndexes(id);
            if (!sameIndexes(have, want))
                return fail(error,
                    scriptPath + QStringLiteral(": indexes [") + describe(have)
                        + QStringLiteral("] differ from the catalog's [") + describe(want)
                        + QStringLiteral("]"));
        } catch (const EDBEngineError &e) {
            return fail(error, scriptPath + QStringLiteral(": ") + e.Message());
        }
    }
    return true;
}
