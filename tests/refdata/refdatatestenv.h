#pragma once

#include "pgtestserver.h"
#include "tablefilebuilder.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A private world for one test: settings roots (current user and local
// machine) and a database folder, all inside a temporary folder. Dropping it
// frees the engine's sessions, the checked tables and the dictionaries.
// With UseServer the tables written go on to a fresh schema of the test
// server as well, and "Policy" names that schema for the reader role.
class TRefDataTestEnv
{
public:
    TRefDataTestEnv();
    ~TRefDataTestEnv();

    bool IsValid() const { return m_dir.isValid(); }
    QString Root() const { return m_dir.path(); }
    QString DatabaseDir() const { return m_dir.path() + QStringLiteral("/policy"); }
    QString TablePath(int catalogId) const;

    // From now on the designer reads from a schema of the test server; false
    // with LastError when it cannot be used.
    bool UseServer();
    bool OnServer() const { return !m_schema.isEmpty(); }
    const TPgTestServer &Server() const { return m_server; }
    QString Schema() const { return m_schema; }
    QString ServerUri(const QString &role = TPgTestServer::Reader()) const;
    // Copies the folder's tables to the server schema as they now are (after
    // a test changed the files); nothing without UseServer.
    bool Publish();
    // What "Policy" holds for the database: the folder, or the server schema.
    QString DatabaseLocation() const;

    // The insurance application's "Policy" value (current user by default).
    void SetPolicyFolder(const QString &folder, bool localMachine = false);
    void SetLanguage(int language);

    // Small, hand-picked contents of the three tables the designer reads.
    bool WritePolicyFields(const std::vector<QVariantList> &rows);
    bool WriteBooks(const std::vector<QVariantList> &rows);
    bool WriteBookFields(const std::vector<QVariantList> &rows);
    bool WriteStandardTables();

    QString LastError() const { return m_error; }

    // Rows of a table file read straight through SQLite, in rowid order, one
    // text line per row: what a repair must never lose.
    static QStringList DumpRows(const QString &path, const QString &table);
    // Runs statements on a table file directly (to damage it in a known way).
    static void ExecOn(const QString &path, const QStringList &statements);
    // Overwrites the first page of the named SQLite index with garbage.
    static bool CorruptIndexPage(const QString &path, const QString &sqlIndexName);
    static QByteArray FileBytes(const QString &path);

private:
    QTemporaryDir m_dir;
    QString m_error;
    TPgTestServer m_server;
    QString m_schema;
};

// The rows WriteStandardTables puts in.
std::vector<QVariantList> StandardPolicyFields();
std::vector<QVariantList> StandardBooks();
std::vector<QVariantList> StandardBookFields();
