/*
 * Base for the SQLite and server connections. It registers each one under its own Qt connection
 * name, removes it on destruction, and runs statements, sending every error through the subclass's
 * Throw together with a description of the work.
 */
#include "refdata/tableconnection.h"

#include <QSqlError>

#include <atomic>

namespace {

QString nextConnectionName()
{
    // The atomic counter gives distinct names even across threads, numbered 1, 2, 3 and so on.
    static std::atomic<quint64> serial { 0 };
    return QStringLiteral("formtrak_refdata_") + QString::number(++serial);
}

} // namespace

QString QuoteIdentifier(const QString &name)
{
    QString s = name;
    // a"b becomes "a""b".
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

TTableConnection::TTableConnection(QString what)
    : m_what(std::move(what))
{
}

TTableConnection::~TTableConnection()
{
    removeDatabase();
}

QSqlDatabase TTableConnection::addDatabase(const QString &driver)
{
    m_name = nextConnectionName();
    return QSqlDatabase::addDatabase(driver, m_name);
}

void TTableConnection::removeDatabase()
{
    if (m_name.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

QSqlDatabase TTableConnection::Database() const
{
    return QSqlDatabase::database(m_name, false);
}

QSqlQuery TTableConnection::Exec(const QString &sql, const QVariantList &values, const QString &what) const
{
    QSqlQuery query(Database());
    // Forward-only stops Qt from caching rows that are read once. Bound values are positional, in
    // list order.
    query.setForwardOnly(true);
    // Without values, run as it stands: a server prepares only queries, and
    // statements like BEGIN or CREATE cannot be prepared there.
    if (values.isEmpty()) {
        if (!query.exec(sql))
            Throw(query.lastError(), what.isEmpty() ? m_what : what);
        return query;
    }
    if (!query.prepare(sql))
        Throw(query.lastError(), what.isEmpty() ? m_what : what);
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        Throw(query.lastError(), what.isEmpty() ? m_what : what);
    return query;
}

void TTableConnection::ExecAll(std::initializer_list<QString> statements) const
{
    for (const QString &sql : statements)
        Exec(sql);
}
