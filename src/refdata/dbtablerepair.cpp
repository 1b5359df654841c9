// Index definitions, restructuring and repair of an engine table.
#include "refdata/dbtable.h"

#include "refdata/dberror.h"
#include "refdata/dbtableschema.h"
#include "refdata/sqliteconnection.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Used after failures, when a transaction may or may not still be open; an error from ROLLBACK is
// swallowed so it never replaces the error being handled.
void rollbackQuietly(const TSqliteConnection &db)
{
    try {
        db.Exec(QStringLiteral("ROLLBACK"));
    } catch (const EDBEngineError &) {
        // no transaction left to end
    }
}

// integrity_check returns a single "ok" row for a sound file and one row per problem otherwise, so
// the file counts as sound only when that one row is all there is. A check that fails to run also
// counts as unsound.
bool soundFile(const TSqliteConnection &db)
{
    try {
        QSqlQuery q = db.Exec(QStringLiteral("PRAGMA integrity_check"));
        return q.next() && q.value(0).toString() == QLatin1String("ok") && !q.next();
    } catch (const EDBEngineError &) {
        return false;
    }
}

// Gives a file without index metadata the entries of the indexes it has.
void ensureMetadata(const TSqliteConnection &db, const QString &table)
{
    // A file that already has the metadata table keeps it unchanged. Otherwise the entries are
    // rebuilt from the indexes SQLite lists, numbered 1, 2, 3 in ReadIndexDefs order, with
    // isprimary and compression left at their default of 0.
    if (db.HasTable(QLatin1String(DBTableSchema::MetadataTable)))
        return;
    const std::vector<TIndOption> defs = DBTableSchema::ReadIndexDefs(db, table);
    DBTableSchema::CreateMetadataTable(db);
    int position = 0;
    for (const TIndOption &def : defs)
        db.Exec(QStringLiteral("INSERT INTO ") + QuoteIdentifier(QLatin1String(DBTableSchema::MetadataTable))
                + QStringLiteral(" (sqlname, name, position) VALUES (?, ?, ?)"),
            { DBTableSchema::IndexSqlName(table, def.Name), def.Name, ++position });
}

// Everything needed to rebuild the table, held in memory: the columns with their declared types,
// the index definitions and every row as read.
struct Salvage
{
    QStringList columns;
    QStringList types;
    std::vector<TIndOption> indexes;
    std::vector<QVariantList> rows;
};

// Reads every row through the table itself, never through an index.
Salvage readAll(const TSqliteConnection &db, const QString &table)
{
    Salvage s;
    s.columns = DBTableSchema::Columns(db, table, &s.types);
    if (s.columns.isEmpty())
        throw EDBEngineError(DBError::CorruptHeader,
            QStringLiteral("Table ") + table + QStringLiteral(" has no readable structure"));
    try {
        s.indexes = DBTableSchema::ReadIndexDefs(db, table);
    } catch (const EDBEngineError &) {
        s.indexes.clear(); // rebuilt from the catalog afterwards
    }
    // NOT INDEXED makes SQLite read the table itself, so a damaged index cannot skip or repeat
    // rows.
    QSqlQuery q
        = db.Exec(QStringLiteral("SELECT * FROM ") + QuoteIdentifier(table) + QStringLiteral(" NOT INDEXED"));
    const int n = int(s.columns.size());
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        s.rows.push_back(std::move(row));
    }
    // The loop stops on an error as well as at the end; lastError tells the two apart, and a
    // partial read throws before anything is written.
    if (q.lastError().isValid())
        throw EDBEngineError(DBError::CorruptIndex,
            QStringLiteral("The rows of table ") + table
                + QStringLiteral(" cannot all be read; the file is left as it is"));
    return s;
}

// Builds the new file in one transaction, with the table first, then the rows, then the indexes,
// so each index is built once over all the rows.
void writeCopy(const QString &path, const QString &table, const Salvage &s)
{
    TSqliteConnection out(path, false, 0);
    out.Exec(QStringLiteral("BEGIN"));
    QStringList defs;
    for (qsizetype i = 0; i < s.columns.size(); ++i) {
        // A declared type that fails SafeColumnType is left off, so the column gets no declared
        // type.
        const QString type = DBTableSchema::SafeColumnType(s.types.value(i));
        defs << QuoteIdentifier(s.columns[i]) + (type.isEmpty() ? QString() : u' ' + type);
    }
    out.Exec(QStringLiteral("CREATE TABLE ") + QuoteIdentifier(table) + QStringLiteral(" (")
        + defs.join(QStringLiteral(", ")) + u')');
    QStringList marks;
    for (qsizetype i = 0; i < s.columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(out.Database());
    if (!insert.prepare(QStringLiteral("INSERT INTO ") + QuoteIdentifier(table) + QStringLiteral(" VALUES (")
            + marks.join(u',') + u')'))
        ThrowSqlError(insert.lastError(), QStringLiteral("Repairing ") + table);
    for (const QVariantList &row : s.rows) {
        for (int i = 0; i < row.size(); ++i)
            insert.bindValue(i, row[i]);
        if (!insert.exec())
            ThrowSqlError(insert.lastError(), QStringLiteral("Repairing ") + table);
    }
    insert.finish();
    // skipFailures leaves out an index that cannot be built over the salvaged rows, such as a
    // unique index that the rows break, instead of failing the whole copy.
    DBTableSchema::CreateIndexes(out, table, s.indexes, true);
    out.Exec(QStringLiteral("COMMIT"));
    // Checked after COMMIT, on the stored file: the row count must equal what was read and the
    // file must pass integrity_check, or the copy is reported incomplete.
    QSqlQuery count = out.Exec(QStringLiteral("SELECT count(*) FROM ") + QuoteIdentifier(table));
    if (!count.next() || count.value(0).toLongLong() != qint64(s.rows.size()) || !soundFile(out))
        throw EDBEngineError(DBError::CorruptIndex,
            QStringLiteral("The repaired copy of table ") + table + QStringLiteral(" is incomplete"));
}

} // namespace

// Uses the open connection when there is one, otherwise a short-lived read-only one. Replaces any
// definitions added with AddIndexDef.
void TDBTable::RefreshIndexDefs()
{
    std::unique_ptr<TTableConnection> own;
    const TTableConnection *conn = m_connection.get();
    if (!conn) {
        own = connect(true);
        conn = own.get();
    }
    m_indexDefs = conn->IndexDefs(m_tableName);
}

void TDBTable::AddIndexDef(const TIndOption &index)
{
    m_indexDefs.push_back(index);
}

// Works on the closed file in one exclusive transaction. It drops every index made by CREATE
// INDEX, builds those in IndexDefs, and commits only if the row count is the same before and
// after.
void TDBTable::RestructureInPlace()
{
    if (Active())
        throw EDBEngineError(DBError::InvalidOperation,
            QStringLiteral("Table ") + m_tableName + QStringLiteral(" must be closed to restructure"));
    refuseOnServer("index rebuild");
    std::unique_ptr<TSqliteConnection> db = connectFile(false);
    db->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        const QString countSql = QStringLiteral("SELECT count(*) FROM ") + QuoteIdentifier(m_tableName);
        QSqlQuery before = db->Exec(countSql);
        // -1 when the count returns no row; that never equals the later count, so the change is
        // rolled back.
        const qint64 rows = before.next() ? before.value(0).toLongLong() : -1;
        before.finish();
        DBTableSchema::DropIndexes(*db, m_tableName);
        DBTableSchema::CreateIndexes(*db, m_tableName, m_indexDefs);
        QSqlQuery after = db->Exec(countSql);
        if (!after.next() || after.value(0).toLongLong() != rows)
            throw EDBEngineError(DBError::CorruptIndex,
                QStringLiteral("Restructuring table ") + m_tableName + QStringLiteral(" would lose rows"));
        after.finish();
        db->Exec(QStringLiteral("COMMIT"));
    } catch (...) {
        rollbackQuietly(*db);
        throw;
    }
}

// Tries the least drastic remedy first. A sound file only gets its metadata restored, plus a
// REINDEX when forced. Damaged indexes are rebuilt in place, and only when that fails are the rows
// copied to a new file.
void TDBTable::Repair(bool forceIndexRebuild)
{
    if (Active())
        throw EDBEngineError(DBError::InvalidOperation,
            QStringLiteral("Table ") + m_tableName + QStringLiteral(" must be closed to repair"));
    refuseOnServer("repair");
    const QString path = FilePath();
    std::unique_ptr<TSqliteConnection> db = connectFile(false);
    db->Exec(QStringLiteral("BEGIN EXCLUSIVE"));

    // Sound file: only the index metadata may need restoring.
    bool hasTable = false;
    // A HasTable that throws is taken as the table being absent, which skips both in-place steps
    // below.
    try {
        hasTable = db->HasTable(m_tableName);
    } catch (const EDBEngineError &) {
        hasTable = false;
    }
    if (hasTable && soundFile(*db)) {
        try {
            ensureMetadata(*db, m_tableName);
            if (forceIndexRebuild)
                db->Exec(QStringLiteral("REINDEX ") + QuoteIdentifier(m_tableName));
            db->Exec(QStringLiteral("COMMIT"));
            return;
        } catch (...) {
            rollbackQuietly(*db);
            throw;
        }
    }
    // Damaged indexes rebuild from the rows in place.
    if (hasTable) {
        try {
            db->Exec(QStringLiteral("REINDEX ") + QuoteIdentifier(m_tableName));
            if (soundFile(*db)) {
                ensureMetadata(*db, m_tableName);
                db->Exec(QStringLiteral("COMMIT"));
                return;
            }
        } catch (const EDBEngineError &) {
            // fall through to the copy
        }
    }
    // Undoes a REINDEX that left the file unsound before the copy begins.
    rollbackQuietly(*db);
    if (!hasTable)
        throw EDBEngineError(DBError::CorruptHeader,
            QStringLiteral("The file of table ") + m_tableName + QStringLiteral(" cannot be read"));

    // Otherwise every row is copied into a fresh file, which replaces the
    // damaged one only when it holds them all. The damaged file is kept.
    db->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    // The exclusive transaction begun again above is held while the rows are read, so no writer
    // changes them mid-read.
    Salvage salvage;
    try {
        salvage = readAll(*db, m_tableName);
    } catch (...) {
        rollbackQuietly(*db);
        throw;
    }
    const QString copy = path + QStringLiteral(".repair");
    QFile::remove(copy);
    try {
        writeCopy(copy, m_tableName, salvage);
    } catch (...) {
        rollbackQuietly(*db);
        db.reset();
        QFile::remove(copy);
        throw;
    }
    // The read transaction ends and the connection closes before any rename, so nothing here still
    // holds the old file open.
    rollbackQuietly(*db);
    db.reset();
    // The damaged file is kept under its own path plus ".damaged-" and a timestamp down to
    // milliseconds, so repeated repairs keep separate copies.
    const QString kept = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (!QFile::rename(path, kept)) {
        QFile::remove(copy);
        throw EDBEngineError(DBError::ReadError, QStringLiteral("Cannot set aside the damaged file ") + path);
    }
    if (!QFile::rename(copy, path)) {
        // When the copy cannot take the old path, the damaged file is moved back so the table
        // stays where it was.
        QFile::rename(kept, path);
        QFile::remove(copy);
        throw EDBEngineError(
            DBError::ReadError, QStringLiteral("Cannot put the repaired file in place of ") + path);
    }
}
