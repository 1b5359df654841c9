/*
 * Lets tests reach a local PostgreSQL server whose port and password files sit in the
 * FORMTRAK_PG_STATE folder. The constructor reads the port, points libpq at the password file
 * through PGPASSFILE and checks for the QPSQL driver, noting any lack in m_error. It must run
 * before any owner connection, which sets no password. Exec and TerminateSessions each open, use
 * and close a fresh owner connection.
 */
#include "pgtestserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

QString readState(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty string, which toInt turns into 0, read as "not running".
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// One short-lived owner connection per call: tests are few and small.
class TOwnerConnection
{
public:
    explicit TOwnerConnection(int port)
        : m_name(QStringLiteral("pgtest_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setDatabaseName(QStringLiteral("formtrak"));
        db.setUserName(TPgTestServer::Owner());
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError().text();
        else
            Run({ QStringLiteral("SET client_min_messages TO warning") });
    }
    ~TOwnerConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool RunBound(const QString &sql, const QVariantList &values)
    {
        if (!m_open)
            return false;
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            m_error = sql + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
        return true;
    }
    bool Run(const QStringList &statements)
    {
        if (!m_open)
            return false;
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        for (const QString &sql : statements) {
            // Stops at the first failure; earlier statements are not rolled back here.
            if (!q.exec(sql)) {
                m_error = sql + QStringLiteral(": ") + q.lastError().text();
                return false;
            }
        }
        return true;
    }
    QString Error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
    bool m_open = false;
};

} // namespace

TPgTestServer::TPgTestServer()
    : m_state(QStringLiteral(FORMTRAK_PG_STATE))
{
    m_port = readState(m_state + QStringLiteral("/port")).toInt();
    if (m_port <= 0) {
        m_error = QStringLiteral("the test PostgreSQL server is not running: no %1/port (the ctest fixture "
                                 "pg_server_start starts it; see scripts/pg-test-server.sh)")
                      .arg(m_state);
        return;
    }
    qputenv("PGPASSFILE", QFile::encodeName(PassFile()));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        m_error = QStringLiteral("Qt's PostgreSQL driver is missing (Debian package libqt6sql6-psql)");
}

QString TPgTestServer::PassFile() const
{
    return m_state + QStringLiteral("/pgpass");
}

QString TPgTestServer::WrongPassFile() const
{
    return m_state + QStringLiteral("/pgpass-wrong");
}

QString TPgTestServer::Uri(const QString &role, const QString &schema) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/formtrak?schema=%3&connect_timeout=10")
        .arg(role)
        .arg(m_port)
        .arg(schema);
}

bool TPgTestServer::Exec(const QStringList &statements, QString *error) const
{
    TOwnerConnection db(m_port);
    const bool ok = db.Run(statements);
    // error is written only on failure and may be null.
    if (!ok && error)
        *error = db.Error();
    return ok;
}

QString TPgTestServer::UniqueSchema()
{
    // 16 hex digits after "t_" give an 18-character name starting with a letter.
    return QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

bool TPgTestServer::TerminateSessions(const QString &role, QString *error) const
{
    TOwnerConnection db(m_port);
    // An empty result, with no session of the role open, still counts as success.
    const bool ok = db.RunBound(
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = ?"), { role });
    if (!ok && error)
        *error = db.Error();
    return ok;
}
