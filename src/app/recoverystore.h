#pragma once

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>

class QThread;
class TDocTemplate;

// Recovery copies of unsaved templates in one folder of the user's data.
// Each running designer writes its own pair of files, "<session>.xml" (the
// template) and "<session>.json" (the template's own file and when the copy
// was taken), and holds "<session>.lock" while it runs. A copy whose lock
// nobody holds any more belongs to a designer that ended without a normal
// save or close: that is a copy to offer back.
class TRecoveryStore
{
public:
    struct TEntry
    {
        QString CopyPath; // the recovery copy of the template
        QString OriginalFile; // the template's own file; empty for a new one
        QDateTime Taken;
    };

    explicit TRecoveryStore(const QString &folder);
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore &) = delete;
    TRecoveryStore &operator=(const TRecoveryStore &) = delete;

    // "<user data>/recovery".
    static QString DefaultFolder();
    QString Folder() const { return m_folder; }

    // Writes the copy atomically; the user's own file is never touched.
    // False (with the reason) when the copy could not be written.
    bool Write(TDocTemplate &tpl, const QString &originalFile, QString *error = nullptr);
    // The same, in a thread of its own, so the caller does not wait for the
    // serialising and the disk. One write at a time: a new one, Discard(),
    // HasCopy() and the end of the store first wait for the one running.
    void StartWrite(std::shared_ptr<TDocTemplate> tpl, const QString &originalFile);
    // Waits for the write started last; its result (true when none ran).
    bool FinishWrite(QString *error = nullptr) const;
    bool IsWriting() const;
    // The session's copy goes (after a save or a normal close).
    void Discard();
    bool HasCopy() const;
    QString CopyPath() const;

    // Copies of designers that are no longer running, newest first.
    QList<TEntry> Orphans() const;
    // Removes an orphan copy with its description and lock.
    static void RemoveOrphan(const TEntry &entry);
    // Fills the template's own file and the time from a copy's description;
    // what it cannot use (not JSON, a file that is no absolute path, a bad
    // time) stays empty.
    static void ReadDescription(const QByteArray &json, TEntry &entry);

private:
    QString SessionPath(const QString &suffix) const;
    bool writeFiles(TDocTemplate &tpl, const QString &originalFile, QString *error) const;

    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    struct TWriteResult
    {
        bool Ok = true;
        QString Error;
    };
    // The running write and what it reports; read only after it has ended.
    mutable std::unique_ptr<QThread> m_writer;
    std::shared_ptr<TWriteResult> m_result;
    mutable TWriteResult m_last;
};
