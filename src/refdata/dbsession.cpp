/*
 * Keeps the process-wide list of engine sessions, one per thread named "AppSession_<thread id>",
 * each owning database objects named "<Name>_<thread id>". sessionLock guards the session list,
 * databaseLock every database list and table list. GetAppDatabase creates the session and database
 * on demand; tables register through attach and detach; ReleaseAppDatabase frees a database with
 * no open tables and then a session with no databases; FreeAppSessions frees the rest at program
 * end.
 */
#include "refdata/dbsession.h"

#include "refdata/dblocation.h"
#include "refdata/dbtable.h"
#include "refdata/serverlocation.h"

#include <QDir>
#include <QFileInfo>
#include <QRecursiveMutex>
#include <QThread>

#include <algorithm>

namespace {

// SessionLock guards the engine's sessions, DatabaseLock the database objects
// of every session. One object, so the sessions go before the locks at exit.
struct EngineState
{
    // Recursive because the DBEngine::FindDatabase lookup holds it while FindSession locks it
    // again.
    QRecursiveMutex sessionLock;
    QRecursiveMutex databaseLock;
    std::vector<std::unique_ptr<TDBSession>> sessions;
    // Clearing here closes each session, which takes databaseLock, while both mutexes still exist.
    ~EngineState() { sessions.clear(); }
};

EngineState &engine()
{
    static EngineState state;
    return state;
}

QRecursiveMutex &sessionLock()
{
    return engine().sessionLock;
}

QRecursiveMutex &databaseLock()
{
    return engine().databaseLock;
}

std::vector<std::unique_ptr<TDBSession>> &sessions()
{
    return engine().sessions;
}

QString threadName(const QString &stem, quint64 threadId)
{
    return stem + u'_' + QString::number(threadId);
}

void removeSession(TDBSession *session)
{
    // Erasing destroys the session, whose destructor closes it again.
    QMutexLocker lock(&sessionLock());
    auto &list = sessions();
    list.erase(
        std::remove_if(list.begin(), list.end(), [session](const auto &s) { return s.get() == session; }),
        list.end());
}

} // namespace

TDBDatabase::TDBDatabase(QString name, QString sessionName, QString directory)
    : m_name(std::move(name))
    , m_sessionName(std::move(sessionName))
    , m_directory(std::move(directory))
{
}

void TDBDatabase::Connect()
{
    // A server is reached table by table; a bad address shows at the first.
    m_connected = OnServer() || (!m_directory.isEmpty() && QFileInfo(m_directory).isDir());
}

bool TDBDatabase::OnServer() const
{
    return IsServerLocation(m_directory);
}

void TDBDatabase::CloseDataSets()
{
    // The list is copied under the lock and the tables closed outside it, so the loop stays valid
    // if closing changes m_tables.
    std::vector<TDBTable *> open;
    {
        QMutexLocker lock(&databaseLock());
        open = m_tables;
    }
    for (TDBTable *table : open)
        table->Close();
}

void TDBDatabase::attach(TDBTable *table)
{
    QMutexLocker lock(&databaseLock());
    m_tables.push_back(table);
    // The count is atomic so DataSetCount can read it without the lock.
    ++m_openTables;
}

void TDBDatabase::detach(TDBTable *table)
{
    QMutexLocker lock(&databaseLock());
    // A table not in the list is ignored, so the count never drops twice for one table.
    const auto it = std::find(m_tables.begin(), m_tables.end(), table);
    if (it != m_tables.end()) {
        m_tables.erase(it);
        --m_openTables;
    }
}

TDBSession::TDBSession(QString name)
    : m_name(std::move(name))
{
}

TDBSession::~TDBSession()
{
    Close();
}

void TDBSession::Close()
{
    QMutexLocker lock(&databaseLock());
    // Databases are closed and disconnected in reverse order of addition.
    for (auto it = m_databases.rbegin(); it != m_databases.rend(); ++it) {
        (*it)->CloseDataSets();
        (*it)->Disconnect();
    }
    m_databases.clear();
    m_active = false;
}

int TDBSession::DatabaseCount() const
{
    QMutexLocker lock(&databaseLock());
    return int(m_databases.size());
}

TDBDatabase *TDBSession::Database(int index) const
{
    QMutexLocker lock(&databaseLock());
    return index >= 0 && index < int(m_databases.size()) ? m_databases[size_t(index)].get() : nullptr;
}

TDBDatabase *TDBSession::FindDatabase(const QString &name) const
{
    QMutexLocker lock(&databaseLock());
    for (const auto &db : m_databases) {
        if (db->DatabaseName().compare(name, Qt::CaseInsensitive) == 0)
            return db.get();
    }
    return nullptr;
}

TDBDatabase *TDBSession::AddDatabase(std::unique_ptr<TDBDatabase> database)
{
    QMutexLocker lock(&databaseLock());
    m_databases.push_back(std::move(database));
    return m_databases.back().get();
}

void TDBSession::FreeDatabase(TDBDatabase *database)
{
    QMutexLocker lock(&databaseLock());
    const auto it = std::find_if(
        m_databases.begin(), m_databases.end(), [database](const auto &d) { return d.get() == database; });
    // Its tables are closed first; erasing then destroys the database object.
    if (it != m_databases.end()) {
        (*it)->CloseDataSets();
        m_databases.erase(it);
    }
}

namespace DBEngine {

int SessionCount()
{
    QMutexLocker lock(&sessionLock());
    return int(sessions().size());
}

TDBSession *Session(int index)
{
    QMutexLocker lock(&sessionLock());
    return index >= 0 && index < int(sessions().size()) ? sessions()[size_t(index)].get() : nullptr;
}

TDBSession *FindSession(const QString &name)
{
    QMutexLocker lock(&sessionLock());
    for (const auto &s : sessions()) {
        if (s->SessionName().compare(name, Qt::CaseInsensitive) == 0)
            return s.get();
    }
    return nullptr;
}

TDBDatabase *FindDatabase(const QString &sessionName, const QString &databaseName)
{
    QMutexLocker lock(&sessionLock());
    // Re-entering sessionLock inside FindSession is allowed by the recursive mutex.
    TDBSession *session = FindSession(sessionName);
    return session ? session->FindDatabase(databaseName) : nullptr;
}

} // namespace DBEngine

quint64 CurrentThreadId()
{
    return quint64(quintptr(QThread::currentThreadId()));
}

TDBSession *GetAppSession(quint64 threadId)
{
    const QString name = threadName(QStringLiteral("AppSession"), threadId);
    if (TDBSession *existing = DBEngine::FindSession(name))
        return existing;
    QMutexLocker lock(&sessionLock());
    auto session = std::make_unique<TDBSession>(name);
    session->Local = true;
    // Private files go to the temporary folder; no lock retries and no wait time.
    session->PrivateDir = QDir::tempPath();
    session->LockProtocol = TLockProtocol::Pessimistic;
    session->LockRetryCount = 0;
    session->LockWaitTime = 0;
    session->ForceBufferFlush = false;
    session->StrictChangeDetection = false;
    session->SetSessionName(name);
    session->Activate();
    sessions().push_back(std::move(session));
    return sessions().back().get();
}

TDBDatabase *GetAppDatabase(int id, quint64 threadId)
{
    // An unknown id or missing folder gives an empty or absent Directory, and Connect then leaves
    // the database unconnected.
    const TDBResInfo info = GetDBResInfo(id);
    TDBSession *session = GetAppSession(threadId);
    if (!session)
        return nullptr;
    const QString name = threadName(info.Name, threadId);
    if (TDBDatabase *existing = session->FindDatabase(name))
        return existing;
    QMutexLocker lock(&databaseLock());
    TDBDatabase *db
        = session->AddDatabase(std::make_unique<TDBDatabase>(name, session->SessionName(), info.Directory));
    db->Connect();
    return db;
}

void ReleaseAppDatabase(TDBSession *session, const QString &databaseName)
{
    if (!session)
        return;
    if (TDBDatabase *db = session->FindDatabase(databaseName)) {
        if (db->DataSetCount() == 0)
            session->FreeDatabase(db);
    }
    // The session is freed when it has no databases, including when the named one was never found.
    if (session->DatabaseCount() == 0)
        FreeAppSession(session);
}

void FreeAppSession(TDBSession *session)
{
    if (!session)
        return;
    // Closing first closes the tables and disconnects the databases before the session is removed
    // and destroyed.
    session->Close();
    removeSession(session);
}

void FreeAppSessions()
{
    // Walks backwards because freeing a session removes it from the list and shifts later indexes.
    for (int i = DBEngine::SessionCount() - 1; i >= 0; --i) {
        TDBSession *session = DBEngine::Session(i);
        if (session && session->SessionName().compare(QStringLiteral("Default"), Qt::CaseInsensitive) != 0)
            FreeAppSession(session);
    }
}
