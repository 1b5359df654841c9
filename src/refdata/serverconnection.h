#pragma once

#include "refdata/serverlocation.h"
#include "refdata/tableconnection.h"

#include <functional>

// One Qt SQL connection (QPSQL) to the schema of a database server that holds
// the catalog's tables, laid out as in a folder: a table per catalog entry,
// its indexes named "<table>$<index name>", and "_indexes" beside them.
class TServerConnection : public TTableConnection
{
public:
    // Throws EDBEngineError: ServerUnreachable, AuthenticationFailed, or
    // InvalidOperation for an address that cannot be used.
    explicit TServerConnection(const QString &location);

    const TServerLocation &Location() const { return m_location; }

    bool HasTable(const QString &table) const override;
    QString TableRef(const QString &table) const override;
    QStringList Columns(const QString &table, QStringList *types = nullptr) const override;
    std::vector<TIndOption> IndexDefs(const QString &table) const override;
    // Texts in code-point order (COLLATE "C"), as SQLite's BINARY; caseless
    // folds only A-Z, as SQLite's NOCASE.
    QString OrderTerm(const QString &quotedColumn, const QString &type, bool caseless) const override;
    // A server table has no row numbers; rows equal on every field of a
    // unique index never meet, others keep their physical order.
    QString RowOrder() const override;
    // The server keeps its own storage sound; nothing to check from here.
    void CheckSound(const QString &) const override { }
    [[noreturn]] void Throw(const QSqlError &error, const QString &what) const override;

private:
    TServerLocation m_location;
};

// Asked once per process for a location whose server wants a password that
// libpq did not find (the designer asks the user; the tools do not ask). The
// answer stays in memory only. Empty: no password, give up.
using ServerPasswordPrompt = std::function<QString(const QString &displayLocation)>;
void SetServerPasswordPrompt(ServerPasswordPrompt prompt);
