#pragma once

#include "refdata/catalog.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;
class TDBDatabase;
class TSqliteConnection;
class TTableConnection;

// A table of the shared database: one SQLite file "<TableName>.dat" in the
// folder of its database object, holding one table of that name, or the
// table of that name on the database server the object names instead. Bound to its
// database object and session by name, like every engine table. The cursor
// walks the rows in the order of the index chosen by IndexFieldNames (the
// primary index when empty). Failures throw EDBEngineError.
class TDBTable
{
public:
    static constexpr const char *FileExtension = ".dat";

    TDBTable();
    ~TDBTable();
    TDBTable(const TDBTable &) = delete;
    TDBTable &operator=(const TDBTable &) = delete;

    QString DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString &name) { m_databaseName = name; }
    QString SessionName() const { return m_sessionName; }
    void SetSessionName(const QString &name) { m_sessionName = name; }
    QString TableName() const { return m_tableName; }
    void SetTableName(const QString &name) { m_tableName = name; }
    QString IndexFieldNames() const { return m_indexFieldNames; }
    void SetIndexFieldNames(const QString &fields) { m_indexFieldNames = fields; }
    bool Exclusive() const { return m_exclusive; }
    void SetExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The columns a reader uses, by name (case ignored); the others stay
    // unset in every row, which spares converting them. Empty: all. Takes
    // effect at the next Open, First or FindKey.
    QStringList ReadFields() const { return m_readFields; }
    void SetReadFields(const QStringList &names) { m_readFields = names; }

    // The folder (or server location) of the database object, empty when it
    // is unknown or not connected.
    QString Directory() const;
    // The table lives on a database server rather than in a folder.
    bool OnServer() const;
    // Empty on a server.
    QString FilePath() const;
    // The file exists in a connected database. On a server, the table exists
    // in its schema; a server that cannot be reached or refuses the login
    // throws (the connection made stays for the Open that follows).
    bool Exists() const;

    void Open();
    void Close();
    bool Active() const { return m_connection != nullptr; }

    void First();
    // Walks to the end; the first open of a table also proves its file sound here.
    void Last();
    void Next();
    bool Eof() const { return m_eof; }
    // Positions on the first row whose leading index fields equal `keys`
    // (at the next greater row when there is none) and tells whether it matched.
    bool FindKey(const QVariantList &keys);

    QStringList FieldNames() const { return m_fieldNames; }
    int FieldIndex(const QString &name) const;
    bool HasField(const QString &name) const { return FieldIndex(name) >= 0; }
    QVariant Value(int index) const;
    QVariant FieldValue(const QString &name) const;
    QString FieldAsString(const QString &name) const;
    int FieldAsInteger(const QString &name) const;
    bool FieldAsBoolean(const QString &name) const;
    // Number of rows; for the tools.
    int RecordCount() const;

    // Column names as the file holds them; works on a closed table.
    void RefreshFieldDefs();
    // Index definitions: read from the file, or edited before a restructure.
    void RefreshIndexDefs();
    const std::vector<TIndOption> &IndexDefs() const { return m_indexDefs; }
    void ClearIndexDefs() { m_indexDefs.clear(); }
    void AddIndexDef(const TIndOption &index);

    // On a server both throw DBError::ServerReadOnly: they are only reported there.
    // Restores the file's own structures; rows that cannot be read back whole
    // leave the file untouched and throw. Keeps a copy of a file it replaces.
    void Repair(bool forceIndexRebuild);
    // Replaces the indexes by IndexDefs in one transaction, keeping every row.
    void RestructureInPlace();

private:
    int busyTimeout() const;
    TDBDatabase *database() const;
    std::unique_ptr<TTableConnection> connect(bool readOnly) const;
    // The table's own SQLite file, for repair and restructuring.
    std::unique_ptr<TSqliteConnection> connectFile(bool readOnly) const;
    void refuseOnServer(const char *what) const;
    const TIndOption *chooseIndex() const;
    // " ORDER BY ..." for an index (rowid without one); keyTerms receives the
    // terms of its first keyCount fields.
    QString orderClause(const TIndOption *index, int keyCount, QStringList *keyTerms) const;
    // The select list: every column, or NULL in place of one not read.
    QString columnList() const;
    void runScan();
    void fetch();
    void resolveFields();

    QString m_databaseName;
    QString m_sessionName;
    QString m_tableName;
    QString m_indexFieldNames;
    bool m_exclusive = false;
    bool m_readOnly = false;
    QStringList m_readFields;

    std::unique_ptr<TTableConnection> m_connection;
    mutable std::unique_ptr<TTableConnection> m_probe; // made by Exists on a server
    TDBDatabase *m_attachedTo = nullptr;
    std::unique_ptr<QSqlQuery> m_scan;
    std::unique_ptr<QSqlQuery> m_find;
    QSqlQuery *m_cursor = nullptr;
    std::optional<TIndOption> m_index;
    bool m_eof = true;
    bool m_atFirst = false; // on the first row of a scan that has not moved
    QStringList m_fieldNames;
    QStringList m_fieldTypes;
    QHash<QString, int> m_fieldIndex;
    std::vector<TIndOption> m_indexDefs;
};
