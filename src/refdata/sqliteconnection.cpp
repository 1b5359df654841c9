#include "refdata/sqliteconnection.h"

#include "refdata/dberror.h"

#include <QSqlError>

#include <atomic>

namespace {

QString nextConnectionName()
{
    static std::atomic<quint64> serial { 0 };
    return QStringLiteral("formtrak_refdata_") + QString::number(++serial);
}

} // namespace

QString QuoteIdentifier(const QString &name)
{
    QString s = name;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

TSqliteConnection::TSqliteConnection(const QString &path, bool readOnly, int busyTimeoutMs)
    : m_name(nextConnectionName())
    , m_path(path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(qMax(0, busyTimeoutMs));
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        ThrowSqlError(error, QStringLiteral("Cannot open ") + path);
    }
}

TSqliteConnection::~TSqliteConnection()
{
    if (m_name.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase TSqliteConnection::Database() const
{
    return QSqlDatabase::database(m_name, false);
}

QSqlQuery TSqliteConnection::Exec(const QString &sql, const QVariantList &values, const QString &what) const
{
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        ThrowSqlError(query.lastError(), what.isEmpty() ? m_path : what);
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        ThrowSqlError(query.lastError(), what.isEmpty() ? m_path : what);
    return query;
}

void TSqliteConnection::ExecAll(std::initializer_list<QString> statements) const
{
    for (const QString &sql : statements)
        Exec(sql);
}

bool TSqliteConnection::HasTable(const QString &table) const
{
    QSqlQuery q
        = Exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
            { table });
    return q.next();
}
