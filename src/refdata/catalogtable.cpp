/*
 * Opens catalog tables read-only and shared, checking each folder and table pair the first time
 * this process opens it. That first open runs a recovery loop that waits out a busy table. For
 * local files it also repairs the table and checks or rebuilds its indexes against the catalog,
 * and a lock file makes local first opens take turns across processes. Pairs that passed are
 * remembered in a mutex-guarded set, so later opens are plain. The last failure message is kept
 * per thread for LastOpenTableFailure.
 */
#include "refdata/catalogtable.h"

#include "refdata/dberror.h"
#include "refdata/dbsession.h"

#include <QDir>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QThread>

namespace {

QMutex &stateMutex()
{
    // Guards the checked set and the sleep hook. The failure text needs no lock because each
    // thread has its own.
    static QMutex mutex;
    return mutex;
}

QSet<QString> &checkedTables()
{
    static QSet<QString> set;
    return set;
}

OpenTableSleep &sleeper()
{
    static OpenTableSleep sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    return sleep;
}

QString &lastFailure()
{
    // Because it is thread_local, a failure in one thread never overwrites another thread's
    // message.
    thread_local QString text;
    return text;
}

QString checkedKey(const QString &folder, const QString &tableName)
{
    if (folder.isEmpty() || tableName.isEmpty())
        return {};
    // Folder and table are joined by a control character and upper-cased, so the same pair in
    // another letter case shares one key. Empty parts give an empty key, which is never stored or
    // found.
    return (folder + QChar(7) + tableName).toUpper();
}

bool isChecked(const QString &key)
{
    QMutexLocker lock(&stateMutex());
    return !key.isEmpty() && checkedTables().contains(key);
}

void markChecked(const QString &key)
{
    QMutexLocker lock(&stateMutex());
    if (!key.isEmpty())
        checkedTables().insert(key);
}

void pause(int ms)
{
    OpenTableSleep sleep;
    {
        QMutexLocker lock(&stateMutex());
        // The hook is copied under the lock and called outside it. A long sleep then holds up
        // neither SetOpenTableSleep nor the checked set.
        sleep = sleeper();
    }
    if (sleep)
        sleep(ms);
}

bool isRepairable(const EDatabaseError &error)
{
    // This message text counts as repairable whatever error type carries it. Apart from that, only
    // the engine's corrupt-header, corrupt-index and read-error codes count.
    if (error.Message().toUpper().contains(QLatin1String("NO INDEX FOR FIELDS")))
        return true;
    const auto *engine = dynamic_cast<const EDBEngineError *>(&error);
    if (!engine)
        return false;
    const int code = engine->ErrorCode();
    return code == DBError::CorruptHeader || code == DBError::CorruptIndex || code == DBError::ReadError;
}

// The recovery loop of a first open; true with the table open. A table on a
// server is only waited for when busy: repairs are the server's business.
bool openWithRecovery(TDBTable &table, int id, const QString &indexFields, bool onServer)
{
    int busy = 0;
    int repairs = 0;
    for (;;) {
        try {
            table.SetIndexFieldNames(indexFields);
            table.Open();
            // A server's rows come over the network: walking past them all
            // only to read them again would double the load.
            if (!onServer)
                table.Last();
            return true;
        } catch (const EDatabaseError &error) {
            lastFailure() = error.Message();
            // Repairs need the table closed and held exclusively. Exclusive access is turned off
            // again before the loop retries or gives up.
            table.Close();
            table.SetExclusive(true);
            bool again = false;
            const auto *engine = dynamic_cast<const EDBEngineError *>(&error);
            if (engine && engine->ErrorCode() == DBError::TableBusy) {
                // With BusyAttempts at n, a busy table is tried n times in all, with a pause after
                // each failed try but the last.
                if (++busy < OpenTable::BusyAttempts) {
                    pause(OpenTable::BusyPauseMs);
                    again = true;
                }
            } else if (!onServer && isRepairable(error) && repairs < OpenTable::MaxRepairs) {
                // Bounded: a table that stays damaged after its repairs is not opened.
                ++repairs;
                // After a repair, indexes that match the catalog allow a retry at once. Otherwise
                // the indexes are rebuilt, and the loop retries only if the rebuild worked.
                try {
                    if (RepairCatalogTable(table))
                        again = CheckTableIndexes(table, id) || RebuildTableIndexes(table, id);
                } catch (const ERefDataError &repairError) {
                    // A repair error replaces the open error as the failure text.
                    lastFailure() = repairError.Message();
                    again = false;
                } catch (const std::exception &) {
                    again = false;
                }
            }
            table.SetExclusive(false);
            if (!again)
                return false;
        } catch (const std::exception &error) {
            // Any other exception ends the loop, with the table closed.
            lastFailure() = QString::fromUtf8(error.what());
            table.Close();
            return false;
        }
    }
}

} // namespace

QString NormalizeIndexText(const QString &text)
{
    QString s = text;
    // Spaces are dropped and case is ignored, so "HEAD; CODE" and "head;code" compare equal.
    s.remove(u' ');
    return s.toLower().trimmed();
}

bool RepairCatalogTable(TDBTable &table)
{
    if (!table.Exists())
        return false;
    const bool exclusive = table.Exclusive();
    const bool readOnly = table.ReadOnly();
    // Restore puts back the exclusive and read-only settings on every way out of the function, a
    // throw included.
    struct Restore
    {
        TDBTable &t;
        bool exclusive, readOnly;
        ~Restore()
        {
            t.SetExclusive(exclusive);
            t.SetReadOnly(readOnly);
        }
    } restore { table, exclusive, readOnly };
    table.Close();
    table.SetExclusive(true);
    table.SetReadOnly(false);
    try {
        table.Repair(false);
        return true;
    } catch (const EDBEngineError &error) {
        if (error.ErrorCode() == DBError::TableBusy)
            throw ERefDataError(QStringLiteral("Таблица ") + table.TableName()
                + QStringLiteral(" занята другим пользователем."));
        throw ERefDataError(
            QStringLiteral("Неизвестная ошибка Базы Данных # ") + QString::number(error.ErrorCode()));
    }
}

bool CheckTableIndexes(TDBTable &table, int id)
{
    if (id < 1)
        return false;
    try {
        table.RefreshIndexDefs();
    } catch (const std::exception &) {
        return false;
    }
    const std::vector<TIndOption> catalog = GetCatalogIndexes(id);
    // A table that the catalog lists no indexes for passes with whatever indexes it has.
    if (catalog.empty())
        return true;
    const std::vector<TIndOption> &defs = table.IndexDefs();
    if (defs.size() != catalog.size())
        return false;
    // Indexes are compared position by position, so the same indexes in another order fail the
    // check.
    for (size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].Options != catalog[i].Options
            || NormalizeIndexText(defs[i].Name) != NormalizeIndexText(catalog[i].Name)
            || NormalizeIndexText(defs[i].Fields) != NormalizeIndexText(catalog[i].Fields)
            || defs[i].Compression != catalog[i].Compression)
            return false;
    }
    return true;
}

bool RebuildTableIndexes(TDBTable &table, int id)
{
    // Windows' critical-error dialogs have no counterpart here: nothing to suppress.
    if (!table.Exists())
        return false;
    table.Close();
    try {
        table.RefreshFieldDefs();
        table.ClearIndexDefs();
    } catch (const std::exception &) {
        return false;
    }
    // The index definitions are replaced by exactly the catalog's before the table is
    // restructured.
    for (const TIndOption &index : GetCatalogIndexes(id))
        table.AddIndexDef(index);
    try {
        table.RestructureInPlace();
    } catch (const std::exception &) {
        return false;
    }
    // One shared, read-only open with no index shows whether the rebuilt table can be opened. The
    // table is closed again either way.
    table.SetExclusive(false);
    table.SetReadOnly(true);
    table.SetIndexFieldNames(QString());
    bool opened = false;
    try {
        table.Open();
        opened = true;
    } catch (const std::exception &) {
        opened = false;
    }
    table.Close();
    return opened;
}

std::unique_ptr<TDBTable> OpenCatalogTable(int id, const QString &indexFields, const QStringList &readFields)
{
    lastFailure().clear();
    if (CatalogString(id).isEmpty())
        return nullptr;
    const QString tableName = CatalogTableName(id);
    // If no index fields are asked for, the catalog's primary index is used.
    const QString fields = indexFields.isEmpty() ? GetPrimaryIndexFields(id) : indexFields;
    TDBDatabase *db = GetAppDatabase(id, CurrentThreadId());
    if (!db)
        return nullptr;

    auto table = std::make_unique<TDBTable>();
    table->SetDatabaseName(db->DatabaseName());
    table->SetSessionName(db->SessionName());
    table->SetTableName(tableName);
    table->SetIndexFieldNames(fields);
    table->SetExclusive(false);
    table->SetReadOnly(true);
    table->SetReadFields(readFields);
    if (!table->Exists()) {
        // The message names the table when the database is on a server, and the file when it is
        // local.
        lastFailure() = db->OnServer()
            ? QStringLiteral("Table ") + tableName + QStringLiteral(" is missing on the database server")
            : QStringLiteral("Table file ") + CatalogFileName(id) + QStringLiteral(" is missing");
        ReleaseAppDatabase(DBEngine::FindSession(table->SessionName()), table->DatabaseName());
        return nullptr;
    }

    const QString key = checkedKey(db->Directory(), tableName);
    // A pair already checked is opened directly, with no recovery loop and no lock.
    if (isChecked(key)) {
        try {
            table->Open();
        } catch (const std::exception &error) {
            lastFailure() = QString::fromUtf8(error.what());
            return nullptr;
        }
    } else if (db->OnServer()) {
        // Nothing is repaired on a server, so no other process needs keeping out.
        if (!openWithRecovery(*table, id, fields, true))
            return nullptr;
        markChecked(key);
    } else {
        // A lock file in the temp folder makes first opens, repairs included, take turns among
        // processes that use this same lock. lock() waits until the lock is held and returns false
        // only when it cannot take it.
        QLockFile mutex(QDir(QDir::tempPath()).filePath(QLatin1String(OpenTable::MutexName)));
        // Only a dead owner frees the lock: a repair may well take longer than any timeout.
        mutex.setStaleLockTime(0);
        if (!mutex.lock())
            return nullptr;
        const bool opened = openWithRecovery(*table, id, fields, false);
        // Only a successful first open is remembered, so a table that failed is checked again on
        // its next open.
        if (opened)
            markChecked(key);
        mutex.unlock();
        if (!opened)
            return nullptr;
    }
    try {
        // A table at Eof is moved to its first row before it is handed out.
        if (table->Active() && table->Eof())
            table->First();
    } catch (const std::exception &error) {
        lastFailure() = QString::fromUtf8(error.what());
        return nullptr;
    }
    if (table->Active())
        lastFailure().clear();
    // The failure text is cleared only when the table is active. A null return keeps the reason
    // for LastOpenTableFailure.
    return table->Active() ? std::move(table) : nullptr;
}

QString LastOpenTableFailure()
{
    return lastFailure();
}

OpenTableSleep SetOpenTableSleep(OpenTableSleep sleep)
{
    QMutexLocker lock(&stateMutex());
    // The replaced hook is returned so a caller can put it back. An empty hook makes every pause
    // do nothing.
    OpenTableSleep old = std::move(sleeper());
    sleeper() = std::move(sleep);
    return old;
}

bool IsTableChecked(const QString &folder, const QString &tableName)
{
    return isChecked(checkedKey(folder, tableName));
}

void ClearCheckedTables()
{
    QMutexLocker lock(&stateMutex());
    // Forgetting every pair makes the next open of each table run the full check again.
    checkedTables().clear();
}
