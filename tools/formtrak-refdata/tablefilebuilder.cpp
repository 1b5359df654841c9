/*
 * Writes one catalog table into a new SQLite file. The fixed column lists describe the three
 * tables the synthetic builder fills. CreateCatalogTableFile creates the table, inserts every row
 * through one prepared statement and can add the catalog's indexes, all in one transaction.
 */
#include "tablefilebuilder.h"

#include "refdata/catalog.h"
#include "refdata/dberror.h"
#include "refdata/dbtableschema.h"
#include "refdata/sqliteconnection.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

// Each row passed to CreateCatalogTableFile must hold its values in this column order.
QList<TColumnDef> PolicyFieldColumns()
{
    return { { QStringLiteral("DATASETID"), QStringLiteral("INTEGER") },
        { QStringLiteral("FIELDNAME"), QStringLiteral("VARCHAR(40)") },
        { QStringLiteral("CAPTION_RU"), QStringLiteral("VARCHAR(120)") },
        { QStringLiteral("CAPTION_UA"), QStringLiteral("VARCHAR(120)") },
        { QStringLiteral("HIDECONSTR"), QStringLiteral("BOOLEAN") },
        { QStringLiteral("FIELDTYPE"), QStringLiteral("VARCHAR(10)") } };
}

QList<TColumnDef> BookColumns()
{
    return { { QStringLiteral("ID"), QStringLiteral("INTEGER") },
        { QStringLiteral("GROUP"), QStringLiteral("VARCHAR(60)") },
        { QStringLiteral("NAME"), QStringLiteral("VARCHAR(160)") } };
}

QList<TColumnDef> BookFieldColumns()
{
    return { { QStringLiteral("ID"), QStringLiteral("INTEGER") },
        { QStringLiteral("COLINDEX"), QStringLiteral("INTEGER") },
        { QStringLiteral("FIELDNAME"), QStringLiteral("VARCHAR(40)") },
        { QStringLiteral("DESCRIPTION"), QStringLiteral("VARCHAR(160)") },
        { QStringLiteral("FIELDTYPE"), QStringLiteral("VARCHAR(10)") } };
}

// Returns false with a message for an unknown catalog id, a folder that cannot be created, or any
// engine error. After a failure the file at path may remain, and the next run removes it first.
bool CreateCatalogTableFile(const QString &dir, int id, const QList<TColumnDef> &columns,
    const std::vector<QVariantList> &rows, QString *error, bool withIndexes)
{
    const QString table = CatalogTableName(id);
    // An empty name means the id has no catalog entry.
    if (table.isEmpty()) {
        if (error)
            *error = QStringLiteral("No catalog entry ") + QString::number(id);
        return false;
    }
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("Cannot create ") + dir;
        return false;
    }
    const QString path = QDir(dir).filePath(CatalogFileName(id));
    QFile::remove(path);
    try {
        TSqliteConnection db(path, false, 0);
        // A fresh file that is rebuilt on failure needs no syncing to disk.
        db.Exec(QStringLiteral("PRAGMA synchronous = OFF"));
        db.Exec(QStringLiteral("BEGIN"));
        QStringList defs;
        QStringList marks;
        for (const TColumnDef &c : columns) {
            // Declared types pass through SafeColumnType before going into the CREATE TABLE text.
            defs << QuoteIdentifier(c.name) + u' ' + DBTableSchema::SafeColumnType(c.type);
            marks << QStringLiteral("?");
        }
        db.Exec(QStringLiteral("CREATE TABLE ") + QuoteIdentifier(table) + QStringLiteral(" (")
            + defs.join(QStringLiteral(", ")) + u')');
        // Prepared once and re-bound for each row rather than built as a new SQL string per row.
        QSqlQuery insert(db.Database());
        if (!insert.prepare(QStringLiteral("INSERT INTO ") + QuoteIdentifier(table)
                + QStringLiteral(" VALUES (") + marks.join(u',') + u')'))
            ThrowSqlError(insert.lastError(), QStringLiteral("Preparing ") + table);
        for (const QVariantList &row : rows) {
            // Binding goes by column count: a short row gets NULL in its missing columns, and
            // extra values in a long row are ignored.
            for (int i = 0; i < columns.size(); ++i)
                insert.bindValue(i, i < row.size() ? row[i] : QVariant());
            if (!insert.exec())
                ThrowSqlError(insert.lastError(), QStringLiteral("Filling ") + table);
        }
        // Releases the statement before COMMIT.
        insert.finish();
        // Indexes are built after all rows are in, inside the same transaction.
        if (withIndexes)
            DBTableSchema::CreateIndexes(db, table, GetCatalogIndexes(id));
        db.Exec(QStringLiteral("COMMIT"));
    } catch (const EDBEngineError &e) {
        if (error)
            *error = e.Message();
        return false;
    }
    return true;
}
