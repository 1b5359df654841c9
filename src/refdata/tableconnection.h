#pragma once

#include "refdata/catalog.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QSqlError;

// One Qt SQL connection through which a table is read: a SQLite file of a
// shared folder or a schema on a database server. What differs between the
// two (where a table lives, its columns and indexes, the order of texts, the
// engine's error codes) is answered here, so a table reads both the same way.
// Queries made from it must not outlive it.
class TTableConnection
{
public:
    virtual ~TTableConnection();
    TTableConnection(const TTableConnection &) = delete;
    TTableConnection &operator=(const TTableConnection &) = delete;

    QSqlDatabase Database() const;

    // Runs one statement with bound values; throws the mapped engine error.
    QSqlQuery Exec(const QString &sql, const QVariantList &values = {}, const QString &what = {}) const;
    // Runs statements that return nothing, one after the other.
    void ExecAll(std::initializer_list<QString> statements) const;

    virtual bool HasTable(const QString &table) const = 0;
    // The table as SQL names it, quoted.
    virtual QString TableRef(const QString &table) const = 0;
    // Column names in table order; `types` gets their declared types.
    virtual QStringList Columns(const QString &table, QStringList *types = nullptr) const = 0;
    virtual std::vector<TIndOption> IndexDefs(const QString &table) const = 0;
    // An ORDER BY term for a quoted column that orders as SQLite's BINARY
    // collation (NOCASE when `caseless`) does.
    virtual QString OrderTerm(const QString &quotedColumn, const QString &type, bool caseless) const = 0;
    // The last ORDER BY term, for rows equal on every index field.
    virtual QString RowOrder() const = 0;
    // Throws when the table's storage is found damaged.
    virtual void CheckSound(const QString &table) const = 0;
    // Throws the engine error for a failed call; `what` says what failed.
    [[noreturn]] virtual void Throw(const QSqlError &error, const QString &what) const = 0;

protected:
    explicit TTableConnection(QString what);
    // Adds the Qt SQL connection of this driver under a fresh name.
    QSqlDatabase addDatabase(const QString &driver);
    // Drops the connection again, after a failed open.
    void removeDatabase();

    QString m_what; // names the connection in messages

private:
    QString m_name;
};

// An identifier quoted for SQL ("" doubles a quote inside), for names that
// cannot be bound as values.
QString QuoteIdentifier(const QString &name);
