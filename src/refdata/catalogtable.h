#pragma once

#include "refdata/dbtable.h"

#include <functional>
#include <memory>

// Opening the tables of the shared database: the one way the system reads it.
namespace OpenTable {
// A table another user holds is tried this often, with this pause between.
inline constexpr int BusyAttempts = 15;
inline constexpr int BusyPauseMs = 2000;
// Repairs of one table within one open; a table still damaged after them
// counts as not opened.
inline constexpr int MaxRepairs = 3;
// The advisory lock, in the temporary folder, held while a process opens a
// table for the first time.
inline constexpr const char *MutexName = "MutexOpenTable";
} // namespace OpenTable

// Opens catalog table `id` read-only, ordered on `indexFields` (the catalog's
// primary index fields when empty), standing on its first record; none when
// it cannot be opened. `readFields`: the columns the caller reads (all when
// empty). The first open in a process runs under the "MutexOpenTable" lock,
// waits out a busy table and repairs a damaged one.
std::unique_ptr<TDBTable> OpenCatalogTable(
    int id, const QString &indexFields = {}, const QStringList &readFields = {});

// Why the calling thread's last OpenCatalogTable gave none, in words for the
// support desk (empty when it opened, or when no reason is known). A table
// on a database server is never repaired; its faults end up here.
QString LastOpenTableFailure();

// The engine repair; throws ERefDataError("Таблица <name> занята другим
// пользователем.") for a busy table and ERefDataError("Неизвестная ошибка Базы
// Данных # <code>") for other engine errors. The flags are restored.
bool RepairCatalogTable(TDBTable &table);
// The table's indexes equal the catalog's (names and fields ignoring blanks and
// case, options and compression).
bool CheckTableIndexes(TDBTable &table, int id);
// Replaces the indexes by the catalog's, keeping every row, and test-opens it.
bool RebuildTableIndexes(TDBTable &table, int id);
QString NormalizeIndexText(const QString &text);

// The pause between busy attempts; tests put their own in. Returns the old one.
using OpenTableSleep = std::function<void(int milliseconds)>;
OpenTableSleep SetOpenTableSleep(OpenTableSleep sleep);

// Tables already opened and checked in this process, keyed
// "<FOLDER>\a<TABLE>" upper-cased.
bool IsTableChecked(const QString &folder, const QString &tableName);
// Forgets them (tests, and a process that frees its sessions).
void ClearCheckedTables();
