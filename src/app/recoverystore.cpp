/*
 * Keeps one recovery copy per running designer: the template, a JSON description and a lock file,
 * all named after a session fixed at construction and built by SessionPath with a suffix. A write
 * either runs in the caller or on a low-priority thread. Write, StartWrite, HasCopy and Discard
 * first call FinishWrite, so at most one write is in flight and its result lands in m_last.
 * Orphans scans the folder and skips this session and every copy whose lock is still held. It
 * returns the rest newest first.
 */
#include "app/recoverystore.h"

#include "document/doctemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <algorithm>

namespace {
// Example: "a/session-1-x.xml" with ".lock" gives "a/session-1-x.lock". completeBaseName drops
// only the last suffix.
QString Sibling(const QString &copyPath, const QString &suffix)
{
    const QFileInfo info(copyPath);
    return info.dir().filePath(info.completeBaseName() + suffix);
}
} // namespace

// Example name: "session-4242-1a2b3c4d". The process id is joined with the first eight hex digits
// of a fresh UUID, so a reused process id still gives a new session name.
TRecoveryStore::TRecoveryStore(const QString &folder)
    : m_folder(folder)
    , m_session(QStringLiteral("session-%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QUuid::createUuid().toString(QUuid::Id128).left(8)))
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(SessionPath(QStringLiteral(".lock")));
    // A lock is only stale when its process is gone, however long it has run.
    m_lock->setStaleLockTime(0);
    // A single attempt without waiting; the result is not checked here.
    m_lock->tryLock(0);
}

TRecoveryStore::~TRecoveryStore()
{
    // The copy and its description are removed before the lock is released. Another designer that
    // later finds this lock free therefore finds no copy of this session to offer.
    Discard(); // waits for a write still running
    m_lock->unlock();
}

QString TRecoveryStore::DefaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

QString TRecoveryStore::SessionPath(const QString &suffix) const
{
    return QDir(m_folder).filePath(m_session + suffix);
}

QString TRecoveryStore::CopyPath() const
{
    return SessionPath(QStringLiteral(".xml"));
}

bool TRecoveryStore::HasCopy() const
{
    // Waits first, so a copy that a running write is about to create counts as present.
    FinishWrite();
    return QFileInfo::exists(CopyPath());
}

void TRecoveryStore::StartWrite(std::shared_ptr<TDocTemplate> tpl, const QString &originalFile)
{
    FinishWrite();
    // Each write gets its own result object, shared with the thread. The thread writes only into
    // that object, and FinishWrite reads it only after wait() has returned.
    auto result = std::make_shared<TWriteResult>();
    m_result = result;
    // The thread owns the snapshot; the window may change meanwhile.
    m_writer.reset(QThread::create([this, tpl = std::move(tpl), originalFile, result] {
        // writeFiles reads only m_folder and m_session, neither of which changes after
        // construction.
        result->Ok = writeFiles(*tpl, originalFile, &result->Error);
    }));
    m_writer->start(QThread::LowPriority);
}

bool TRecoveryStore::IsWriting() const
{
    return m_writer && !m_writer->isFinished();
}

// Both m_writer and m_last are mutable, so this const method can join the thread. m_last starts
// with Ok true and an empty error, so it reports true when no write has ever run.
bool TRecoveryStore::FinishWrite(QString *error) const
{
    if (m_writer) {
        m_writer->wait();
        m_writer.reset();
        m_last = m_result ? *m_result : TWriteResult();
    }
    if (error)
        *error = m_last.Error;
    return m_last.Ok;
}

bool TRecoveryStore::Write(TDocTemplate &tpl, const QString &originalFile, QString *error)
{
    FinishWrite();
    return writeFiles(tpl, originalFile, error);
}

bool TRecoveryStore::writeFiles(TDocTemplate &tpl, const QString &originalFile, QString *error) const
{
    // Recreated in case the folder was removed after the store was constructed.
    QDir().mkpath(m_folder);
    // What the copy is of goes first: a designer that dies between the two
    // leaves no copy offered without the file it belongs to.
    QJsonObject about;
    about.insert(QStringLiteral("file"), originalFile);
    about.insert(QStringLiteral("taken"), QDateTime::currentDateTime().toString(Qt::ISODate));
    // QSaveFile writes to a temporary file and replaces the description only on commit, so a
    // failed write leaves any earlier description intact.
    QSaveFile file(SessionPath(QStringLiteral(".json")));
    const QByteArray bytes = QJsonDocument(about).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!tpl.SaveToFile(CopyPath())) {
        if (error)
            *error = tpl.LastError();
        return false;
    }
    return true;
}

void TRecoveryStore::Discard()
{
    FinishWrite();
    // Removing a file that does not exist only returns false, so Discard with no copy on disk does
    // nothing.
    QFile::remove(CopyPath());
    QFile::remove(SessionPath(QStringLiteral(".json")));
}

QList<TRecoveryStore::TEntry> TRecoveryStore::Orphans() const
{
    QList<TEntry> entries;
    const QDir dir(m_folder);
    // Only ".xml" copies are listed; a description or lock left without its copy is never offered.
    const QStringList copies = dir.entryList({ QStringLiteral("session-*.xml") }, QDir::Files);
    for (const QString &name : copies) {
        const QString copy = dir.filePath(name);
        if (copy == CopyPath())
            continue;
        // A running designer holds its lock; only a dead one's lock can be taken.
        QLockFile lock(Sibling(copy, QStringLiteral(".lock")));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        // The lock was taken only as a test and is released at once, so this scan holds no other
        // session's lock.
        lock.unlock();
        TEntry entry;
        entry.CopyPath = copy;
        QFile about(Sibling(copy, QStringLiteral(".json")));
        if (about.open(QIODevice::ReadOnly))
            ReadDescription(about.readAll(), entry);
        // Covers a description that is missing, unreadable or has a bad time: the copy's own
        // modification time is used instead.
        if (!entry.Taken.isValid())
            entry.Taken = QFileInfo(copy).lastModified();
        entries.append(entry);
    }
    // Sorted descending by time; entries with equal times come out in no fixed order.
    std::sort(
        entries.begin(), entries.end(), [](const TEntry &a, const TEntry &b) { return a.Taken > b.Taken; });
    return entries;
}

void TRecoveryStore::ReadDescription(const QByteArray &json, TEntry &entry)
{
    // Text that is not JSON yields an empty object, so both values read as empty strings. That
    // gives an empty file name and an invalid time.
    const QJsonObject about = QJsonDocument::fromJson(json).object();
    const QString file = about.value(QStringLiteral("file")).toString();
    // A relative name would be saved to wherever the designer was started.
    entry.OriginalFile = QDir::isAbsolutePath(file) ? QDir::cleanPath(file) : QString();
    entry.Taken = QDateTime::fromString(about.value(QStringLiteral("taken")).toString(), Qt::ISODate);
}

void TRecoveryStore::RemoveOrphan(const TEntry &entry)
{
    QFile::remove(entry.CopyPath);
    QFile::remove(Sibling(entry.CopyPath, QStringLiteral(".json")));
    // The lock goes too, since the designer that held it has ended.
    QFile::remove(Sibling(entry.CopyPath, QStringLiteral(".lock")));
}
