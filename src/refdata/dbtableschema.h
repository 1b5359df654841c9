#pragma once

#include "refdata/catalog.h"

#include <QStringList>

#include <vector>

class TSqliteConnection;

// How a table file keeps its index definitions. Each definition is a real
// SQLite index named "<table>$<name>" (fields, unique, descending,
// case-insensitive live there); the name as written, the primary flag, the
// position and the compression, which SQLite has no place for, live in the
// file's table "_indexes".
namespace DBTableSchema {

inline constexpr const char *MetadataTable = "_indexes";

QString IndexSqlName(const QString &table, const QString &indexName);

// Column names in table order; `types` gets their declared types.
QStringList Columns(const TSqliteConnection &db, const QString &table, QStringList *types = nullptr);
std::vector<TIndOption> ReadIndexDefs(const TSqliteConnection &db, const QString &table);
// Drops every index made by CREATE INDEX on the table and forgets its metadata.
void DropIndexes(const TSqliteConnection &db, const QString &table);
// Creates the indexes and their metadata. Field names must be columns of the
// table. With `skipFailures` an index that cannot be built is left out.
void CreateIndexes(const TSqliteConnection &db, const QString &table, const std::vector<TIndOption> &defs,
    bool skipFailures = false);
void CreateMetadataTable(const TSqliteConnection &db);
// A declared column type safe to write into a CREATE TABLE, or empty.
QString SafeColumnType(const QString &declared);

} // namespace DBTableSchema
