#pragma once

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>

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
    // The session's copy goes (after a save or a normal close).
    void Discard();
    bool HasCopy() const;
    QString CopyPath() const;

    // Copies of designers that are no longer running, newest first.
    QList<TEntry> Orphans() const;
    // Removes an orphan copy with its description and lock.
    static void RemoveOrphan(const TEntry &entry);

private:
    QString SessionPath(const QString &suffix) const;

    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
};
