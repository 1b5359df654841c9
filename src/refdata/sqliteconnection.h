#pragma once

#include "refdata/tableconnection.h"

// One Qt SQL connection to one SQLite file of a shared folder, removed again
// when it goes out of scope.
class TSqliteConnection : public TTableConnection
{
public:
    // Throws EDBEngineError when the file cannot be opened.
    TSqliteConnection(const QString &path, bool readOnly, int busyTimeoutMs);

    QString Path() const { return m_what; }

    bool HasTable(const QString &table) const override;
    QString TableRef(const QString &table) const override;
    QStringList Columns(const QString &table, QStringList *types = nullptr) const override;
    std::vector<TIndOption> IndexDefs(const QString &table) const override;
    QString OrderTerm(const QString &quotedColumn, const QString &type, bool caseless) const override;
    QString RowOrder() const override;
    // PRAGMA quick_check: every page of the file is read once.
    void CheckSound(const QString &table) const override;
    [[noreturn]] void Throw(const QSqlError &error, const QString &what) const override;
};
