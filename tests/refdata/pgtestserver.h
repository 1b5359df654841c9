#pragma once

#include <QString>
#include <QStringList>

// The PostgreSQL server the pg_server test fixture started
// (scripts/pg-test-server.sh), found through FORMTRAK_PG_STATE. Its roles:
// formtrak_owner (creates schemas and tables), formtrak_reader (reads what
// the owner makes), formtrak_norights (logs in, may read nothing).
class TPgTestServer
{
public:
    // Points libpq at the fixture's password file (PGPASSFILE).
    TPgTestServer();

    // Empty when the server can be used; otherwise why not, for QFAIL.
    QString Error() const { return m_error; }
    int Port() const { return m_port; }
    QString PassFile() const;
    // The reader's password wrong, the others right.
    QString WrongPassFile() const;

    static QString Owner() { return QStringLiteral("formtrak_owner"); }
    static QString Reader() { return QStringLiteral("formtrak_reader"); }
    static QString NoRights() { return QStringLiteral("formtrak_norights"); }
    QString Uri(const QString &role, const QString &schema) const;

    // Statements run as the owner; false with the reason in `error`.
    bool Exec(const QStringList &statements, QString *error = nullptr) const;
    // A schema name not used before by any test process.
    static QString UniqueSchema();
    // Ends every session of the role, as a stopping server does.
    bool TerminateSessions(const QString &role, QString *error = nullptr) const;

private:
    QString m_state;
    QString m_error;
    int m_port = 0;
};
