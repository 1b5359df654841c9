#include "refdata/sqliteconnection.h"

#include "refdata/dberror.h"
#include "refdata/dbtableschema.h"

#include <QSqlError>

TSqliteConnection::TSqliteConnection(const QString &path, bool readOnly, int busyTimeoutMs)
    : TTableConnection(path)
{
    QSqlDatabase db = addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    // A negative timeout is clamped to 0. A 2000 ms read-only open gives
    // "QSQLITE_BUSY_TIMEOUT=2000;QSQLITE_OPEN_READONLY".
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(qMax(0, busyTimeoutMs));
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // The handle is dropped before removal, because the throw below ends construction and
        // leaves the base destructor an empty name.
        db = QSqlDatabase();
        removeDatabase();
        ThrowSqlError(error, QStringLiteral("Cannot open ") + path);
    }
}

bool TSqliteConnection::HasTable(const QString &table) const
{
    // With NOCASE, "ITEMS" finds "Items". Only type 'table' counts, so views are not found.
    QSqlQuery q
        = Exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
            { table });
    return q.next();
}

QString TSqliteConnection::TableRef(const QString &table) const
{
    return QuoteIdentifier(table);
}

QStringList TSqliteConnection::Columns(const QString &table, QStringList *types) const
{
    return DBTableSchema::Columns(*this, table, types);
}

std::vector<TIndOption> TSqliteConnection::IndexDefs(const QString &table) const
{
    return DBTableSchema::ReadIndexDefs(*this, table);
}

QString TSqliteConnection::OrderTerm(const QString &quotedColumn, const QString &, bool caseless) const
{
    // The column type plays no part here, and NOCASE folds only ASCII letters.
    return caseless ? quotedColumn + QStringLiteral(" COLLATE NOCASE") : quotedColumn;
}

QString TSqliteConnection::RowOrder() const
{
    return QStringLiteral("rowid");
}

void TSqliteConnection::CheckSound(const QString &table) const
{
    QSqlQuery check = Exec(QStringLiteral("PRAGMA quick_check"), {}, QStringLiteral("Checking ") + table);
    // quick_check returns the single row "ok" when it finds nothing. No row gives an empty
    // verdict, which throws as well.
    const QString verdict = check.next() ? check.value(0).toString() : QString();
    if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        throw EDBEngineError(DBError::CorruptIndex,
            QStringLiteral("Table ") + table + QStringLiteral(" is damaged: ") + verdict);
}

void TSqliteConnection::Throw(const QSqlError &error, const QString &what) const
{
    ThrowSqlError(error, what);
}
