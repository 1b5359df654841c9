#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// One Qt SQL connection to one SQLite file, removed again when it goes out of
// scope. Queries made from it must not outlive it.
class TSqliteConnection
{
public:
    // Throws EDBEngineError when the file cannot be opened.
    TSqliteConnection(const QString &path, bool readOnly, int busyTimeoutMs);
    ~TSqliteConnection();
    TSqliteConnection(const TSqliteConnection &) = delete;
    TSqliteConnection &operator=(const TSqliteConnection &) = delete;

    QSqlDatabase Database() const;
    QString Path() const { return m_path; }

    // Runs one statement with bound values; throws the mapped engine error.
    QSqlQuery Exec(const QString &sql, const QVariantList &values = {}, const QString &what = {}) const;
    // Runs statements that return nothing, one after the other.
    void ExecAll(std::initializer_list<QString> statements) const;
    bool HasTable(const QString &table) const;

private:
    QString m_name;
    QString m_path;
};

// An identifier quoted for SQLite ("" doubles a quote inside), for names that
// cannot be bound as values.
QString QuoteIdentifier(const QString &name);
