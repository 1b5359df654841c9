#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class TDBSession;
class TDBTable;

// A database object: a named binding of a session to the folder of the table
// files, or to the database server named in its place. It counts the tables
// open through it.
class TDBDatabase
{
public:
    TDBDatabase(QString name, QString sessionName, QString directory);

    QString DatabaseName() const { return m_name; }
    QString SessionName() const { return m_sessionName; }
    QString Directory() const { return m_directory; }

    bool OnServer() const;
    // Connected only when the folder exists (or a server is named).
    void Connect();
    void Disconnect() { m_connected = false; }
    bool Connected() const { return m_connected; }

    int DataSetCount() const { return m_openTables.load(); }
    void CloseDataSets();

private:
    friend class TDBTable;
    void attach(TDBTable *table);
    void detach(TDBTable *table);

    QString m_name;
    QString m_sessionName;
    QString m_directory;
    bool m_connected = false;
    std::atomic<int> m_openTables { 0 };
    std::vector<TDBTable *> m_tables;
};

enum class TLockProtocol { Pessimistic, Optimistic };

// An engine session with its settings and its database objects.
class TDBSession
{
public:
    explicit TDBSession(QString name);
    ~TDBSession();

    QString SessionName() const { return m_name; }
    void SetSessionName(const QString &name) { m_name = name; }

    bool Local = true;
    QString PrivateDir;
    TLockProtocol LockProtocol = TLockProtocol::Pessimistic;
    int LockRetryCount = 0;
    int LockWaitTime = 0; // ms; SQLite's busy timeout
    bool ForceBufferFlush = false;
    bool StrictChangeDetection = false;

    void Activate() { m_active = true; }
    bool Active() const { return m_active; }
    void Close();

    int DatabaseCount() const;
    TDBDatabase *Database(int index) const;
    TDBDatabase *FindDatabase(const QString &name) const;
    TDBDatabase *AddDatabase(std::unique_ptr<TDBDatabase> database);
    void FreeDatabase(TDBDatabase *database);

private:
    QString m_name;
    bool m_active = false;
    std::vector<std::unique_ptr<TDBDatabase>> m_databases;
};

// The engine's sessions, process-wide.
namespace DBEngine {
int SessionCount();
TDBSession *Session(int index);
TDBSession *FindSession(const QString &name);
TDBDatabase *FindDatabase(const QString &sessionName, const QString &databaseName);
} // namespace DBEngine

// The calling thread's id, as used in session and database names.
quint64 CurrentThreadId();

// The calling thread's session "AppSession_<thread id>", created on demand.
TDBSession *GetAppSession(quint64 threadId);
// The database object "<Name>_<thread id>" of a catalog entry; none without a
// session. It is connected when the folder exists.
TDBDatabase *GetAppDatabase(int id, quint64 threadId);
// Frees the named database when no table is open through it, then the session
// when it has no database left.
void ReleaseAppDatabase(TDBSession *session, const QString &databaseName);
void FreeAppSession(TDBSession *session);
// Every session except "Default"; at program end.
void FreeAppSessions();
