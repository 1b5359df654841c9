/*
 * Copies catalog tables from SQLite files into a PostgreSQL schema. ImportFolderToServer connects
 * once, creates the schema and the _indexes metadata table, then calls copyTable for each catalog
 * id whose file exists. copyTable maps each declared column type to a server type and recreates
 * the table in one transaction. It then sends the rows in batches of RowsPerInsert, each value
 * checked by serverValue, adds the indexes and their metadata rows, and checks the row count
 * before COMMIT. A failure rolls back the current table and ends the import, leaving earlier
 * tables on the server.
 */
#include "serverimport.h"

#include "refdata/catalog.h"
#include "refdata/dberror.h"
#include "refdata/dbtableschema.h"
#include "refdata/serverconnection.h"
#include "refdata/sqliteconnection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <memory>

namespace {

// Rows sent per INSERT: fewer round trips without one huge statement.
constexpr int RowsPerInsert = 200;

enum class TServerType { Integer, Real, Numeric, Boolean, Text };

// The server type for a SQLite declared type, by SQLite's own affinity rules.
TServerType serverType(const QString &declared)
{
    // The checks run in this order, so "BIGINT" is Integer and "VARCHAR(40)" is Text. "BOOLEAN" is
    // Boolean, "DECIMAL(10,2)" is Numeric, and an empty or unknown type falls back to Text.
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return TServerType::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT")))
        return TServerType::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA"))
        || t.contains(QLatin1String("DOUB")))
        return TServerType::Real;
    if (t.contains(QLatin1String("BOOL")))
        return TServerType::Boolean;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")))
        return TServerType::Numeric;
    return TServerType::Text;
}

// The final return is reached only for a value outside the enum.
QString typeName(TServerType type)
{
    switch (type) {
    case TServerType::Integer:
        return QStringLiteral("bigint");
    case TServerType::Real:
        return QStringLiteral("double precision");
    case TServerType::Numeric:
        return QStringLiteral("numeric");
    case TServerType::Boolean:
        return QStringLiteral("boolean");
    case TServerType::Text:
        return QStringLiteral("text");
    }
    return QStringLiteral("text");
}

// The value as the server column takes it; a value that would change on the
// way throws, so nothing arrives silently different.
QVariant serverValue(const QVariant &value, TServerType type, const QString &where)
{
    // Nulls pass through untyped, so a NULL in any column stays NULL on the server.
    if (value.isNull())
        return QVariant();
    // refuse always throws, so code after a call to it runs only when its check passed. where puts
    // the table, row and column into the message.
    const auto refuse = [&](const char *what) {
        throw EDBEngineError(DBError::InvalidOperation,
            where + QStringLiteral(": \"") + value.toString() + QStringLiteral("\" is not ")
                + QLatin1String(what));
    };
    bool ok = false;
    switch (type) {
    case TServerType::Integer: {
        // Integers are parsed from the value's text, so " 42 " becomes 42, while "4.0" and "1e3"
        // are refused.
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            refuse("a whole number");
        return n;
    }
    case TServerType::Real:
    case TServerType::Numeric: {
        const double d = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            refuse("a number");
        // Numeric sends the trimmed text rather than the double, so "0.10" keeps its digits; the
        // double parse only validates it.
        return type == TServerType::Real ? QVariant(d) : QVariant(value.toString().trimmed());
    }
    case TServerType::Boolean: {
        const QString s = value.toString().trimmed().toLower();
        // Only "1", "true", "0" and "false", in any case, are accepted; "yes" or "2" is refused.
        if (s == QLatin1String("1") || s == QLatin1String("true"))
            return true;
        if (s == QLatin1String("0") || s == QLatin1String("false"))
            return false;
        refuse("true or false");
        return QVariant();
    }
    case TServerType::Text:
        // Byte-array values are refused for text columns instead of being converted.
        if (value.typeId() == QMetaType::QByteArray)
            refuse("text");
        return value.toString();
    }
    return value;
}

// Throws EDBEngineError on any problem. Everything from DROP to COMMIT is one server transaction,
// and any exception rolls it back before being rethrown.
void copyTable(const TServerConnection &server, const QString &path, int id, QStringList *report)
{
    const QString table = CatalogTableName(id);
    const TSqliteConnection file(path, true, 0);
    if (!file.HasTable(table))
        throw EDBEngineError(DBError::CorruptHeader, path + QStringLiteral(" holds no table ") + table);
    QStringList declared;
    // declared is filled alongside the column names. If it is shorter, value(i) yields an empty
    // type, which maps to Text.
    const QStringList columns = file.Columns(table, &declared);
    const std::vector<TIndOption> indexes = file.IndexDefs(table);
    std::vector<TServerType> types;
    QStringList columnDefs;
    QStringList quoted;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        types.push_back(serverType(declared.value(i)));
        quoted << QuoteIdentifier(columns[i]);
        columnDefs << quoted.last() + u' ' + typeName(types.back());
    }
    const QString target = server.TableRef(table);
    const QString metadata = server.TableRef(QStringLiteral("_indexes"));

    server.Exec(QStringLiteral("BEGIN"));
    try {
        // The old table and its metadata rows are dropped first, so a re-import replaces rather
        // than appends. Because this happens inside the transaction, the old copy survives a
        // failure.
        server.Exec(QStringLiteral("DROP TABLE IF EXISTS ") + target);
        server.Exec(
            QStringLiteral("DELETE FROM ") + metadata + QStringLiteral(" WHERE tablename = ?"), { table });
        server.Exec(QStringLiteral("CREATE TABLE ") + target + QStringLiteral(" (")
            + columnDefs.join(QStringLiteral(", ")) + u')');

        // One "(?,?,?)" group per row for three columns. A full batch repeats the group 200 times,
        // joined by commas, and binds 600 values.
        const QString marks = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
        const QString insertHead = QStringLiteral("INSERT INTO ") + target + QStringLiteral(" (")
            + quoted.join(u',') + QStringLiteral(") VALUES ");
        QSqlQuery rows = file.Exec(
            QStringLiteral("SELECT * FROM ") + QuoteIdentifier(table) + QStringLiteral(" ORDER BY rowid"));
        QVariantList batch;
        int pending = 0;
        qint64 copied = 0;
        // Sends the pending rows as one multi-row INSERT and resets the batch. It does nothing
        // when no row is waiting, so an empty table sends no INSERT.
        const auto flush = [&] {
            if (pending == 0)
                return;
            QStringList groups(pending, marks);
            server.Exec(insertHead + groups.join(u','), batch, QStringLiteral("Copying ") + table);
            batch.clear();
            pending = 0;
        };
        // copied counts the rows read, gives the 1-based row number in error locations, and is
        // compared with the server's count at the end.
        while (rows.next()) {
            ++copied;
            for (qsizetype c = 0; c < columns.size(); ++c)
                batch << serverValue(rows.value(int(c)), types[size_t(c)],
                    table + QStringLiteral(", row ") + QString::number(copied) + QStringLiteral(", column ")
                        + columns[c]);
            if (++pending == RowsPerInsert)
                flush();
        }
        // Sends the last partial batch: 450 rows go as 200, 200 and 50.
        flush();

        for (size_t i = 0; i < indexes.size(); ++i) {
            const TIndOption &index = indexes[i];
            const QString sqlName = DBTableSchema::IndexSqlName(table, index.Name);
            QStringList terms;
            for (const QString &field : index.Fields.split(u';', Qt::SkipEmptyParts)) {
                // Index fields are ";"-separated names, trimmed and matched exactly against the
                // file's column names. An unknown name aborts the table.
                const qsizetype c = columns.indexOf(field.trimmed());
                if (c < 0)
                    throw EDBEngineError(DBError::NoIndexForFields,
                        QStringLiteral("Index ") + sqlName
                            + QStringLiteral(" names a column the table lacks: ") + field);
                // Texts indexed in the order the designer reads them.
                QString term = quoted[c];
                if (types[size_t(c)] == TServerType::Text)
                    term += QStringLiteral(" COLLATE \"C\"");
                if (index.Options & ixDescending)
                    term += QStringLiteral(" DESC");
                terms << term;
            }
            // Unique and primary indexes both become UNIQUE indexes; the primary flag survives
            // only in the metadata row.
            const bool unique = index.Options & (ixUnique | ixPrimary);
            server.Exec(QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString())
                + QStringLiteral("INDEX ") + QuoteIdentifier(sqlName) + QStringLiteral(" ON ") + target
                + QStringLiteral(" (") + terms.join(QStringLiteral(", ")) + u')');
            // The metadata row holds what the server index cannot: the catalog name, 1-based
            // position, primary flag, compression and case-insensitivity.
            server.Exec(QStringLiteral("INSERT INTO ") + metadata
                    + QStringLiteral(
                        " (sqlname, tablename, name, position, isprimary, compression, caseless) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { sqlName, table, index.Name, int(i + 1), (index.Options & ixPrimary) ? 1 : 0,
                    int(index.Compression), (index.Options & ixCaseInsensitive) ? 1 : 0 });
        }
        // A mismatch throws before COMMIT, so the table is rolled back.
        QSqlQuery count = server.Exec(QStringLiteral("SELECT count(*) FROM ") + target);
        if (!count.next() || count.value(0).toLongLong() != copied)
            throw EDBEngineError(DBError::InvalidOperation,
                QStringLiteral("The server holds a different number of rows of ") + table
                    + QStringLiteral(" than were sent"));
        // Releases the count query's result before COMMIT.
        count.finish();
        server.Exec(QStringLiteral("COMMIT"));
        if (report)
            *report << CatalogFileName(id) + QStringLiteral(" -> ") + server.Location().Schema + u'.' + table
                    + QStringLiteral(": ") + QString::number(copied) + QStringLiteral(" rows, ")
                    + QString::number(indexes.size()) + QStringLiteral(" indexes");
    } catch (...) {
        // A failing ROLLBACK is swallowed so that the original exception is the one rethrown.
        try {
            server.Exec(QStringLiteral("ROLLBACK"));
        } catch (const EDBEngineError &) {
            // the connection is gone: the server rolled back itself
        }
        throw;
    }
}

} // namespace

// Returns false without contacting the server when the folder does not exist. It also returns
// false when the folder holds no catalog file at all.
bool ImportFolderToServer(const QString &folder, const QString &location, QStringList *report, QString *error)
{
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("No folder ") + folder;
        return false;
    }
    int copied = 0;
    try {
        const TServerConnection server(location);
        const QString schema = QuoteIdentifier(server.Location().Schema);
        server.Exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema);
        server.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ")
            + server.TableRef(QStringLiteral("_indexes"))
            + QStringLiteral(" (sqlname text PRIMARY KEY, tablename text NOT NULL, name text NOT NULL, "
                             "position integer NOT NULL, isprimary integer NOT NULL DEFAULT 0, "
                             "compression integer NOT NULL DEFAULT 0, caseless integer NOT NULL DEFAULT 0)"));
        // Catalog ids are stepped by 100 from FirstTable to LastTable. Ids whose file is absent
        // are skipped, not treated as errors.
        for (int id = Catalog::FirstTable; id <= Catalog::LastTable; id += 100) {
            const QString path = QDir(folder).filePath(CatalogFileName(id));
            if (!QFileInfo(path).isFile())
                continue;
            try {
                copyTable(server, path, id, report);
                ++copied;
            } catch (const EDBEngineError &e) {
                // Rethrown with the file name in front and the error code kept. This ends the
                // loop, so later tables are not copied.
                throw EDBEngineError(e.ErrorCode(), CatalogFileName(id) + QStringLiteral(": ") + e.Message());
            }
        }
    } catch (const ERefDataError &e) {
        if (error)
            *error = e.Message();
        return false;
    }
    if (copied == 0) {
        if (error)
            *error = QStringLiteral("No table of the catalog in ") + folder;
        return false;
    }
    return true;
}
