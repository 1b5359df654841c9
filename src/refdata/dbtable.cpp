/*
 * Opens one table either as a SQLite file in its database object's folder or as a table on a
 * server, and walks its rows through one QSqlQuery at a time. Names, index fields, exclusive,
 * read-only and read fields are set before Open, which connects, reads the column and index
 * definitions, picks an index and starts a scan. m_cursor points at either the ordered scan or the
 * FindKey query, and fetch, Value and Eof all work on whichever one it is. The database and
 * session are looked up by name on each call, and an open table is attached to its database until
 * Close.
 */
#include "refdata/dbtable.h"

#include "refdata/dberror.h"
#include "refdata/dbsession.h"
#include "refdata/serverconnection.h"
#include "refdata/sqliteconnection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Splits a ';' list, trims each name and drops blanks: "Code; ;Date;" gives Code and Date. The
// removeAll catches parts made only of spaces, which SkipEmptyParts keeps.
QStringList splitFields(const QString &fields)
{
    QStringList list = fields.split(u';', Qt::SkipEmptyParts);
    for (QString &f : list)
        f = f.trimmed();
    list.removeAll(QString());
    return list;
}

// Compares the lists in order, ignoring case. With prefix, wanted need only be the leading fields
// of have, so Code matches Code;Date, but Code;Date never matches Code.
bool sameFields(const QStringList &wanted, const QStringList &have, bool prefix)
{
    if (wanted.size() > have.size() || (!prefix && wanted.size() != have.size()))
        return false;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i].compare(have[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace

TDBTable::TDBTable() = default;

TDBTable::~TDBTable()
{
    Close();
}

// Looked up afresh on every call rather than kept, so it is null whenever no database of that name
// exists in the session.
TDBDatabase *TDBTable::database() const
{
    return DBEngine::FindDatabase(m_sessionName, m_databaseName);
}

// The session's lock wait time, passed to the SQLite connection as its busy timeout; 0 when no
// session of that name is found.
int TDBTable::busyTimeout() const
{
    const TDBSession *session = DBEngine::FindSession(m_sessionName);
    return session ? session->LockWaitTime : 0;
}

QString TDBTable::Directory() const
{
    const TDBDatabase *db = database();
    return db && db->Connected() ? db->Directory() : QString();
}

bool TDBTable::OnServer() const
{
    const TDBDatabase *db = database();
    return db && db->OnServer();
}

// A folder "/data" and table "Items" give "/data/Items.dat". The result is empty when the folder
// or table name is unknown, or when the table is on a server.
QString TDBTable::FilePath() const
{
    const QString dir = Directory();
    if (dir.isEmpty() || m_tableName.isEmpty() || OnServer())
        return {};
    return QDir(dir).filePath(m_tableName + QLatin1String(FileExtension));
}

bool TDBTable::Exists() const
{
    if (OnServer()) {
        if (m_tableName.isEmpty() || Directory().isEmpty())
            return false;
        // The probe connection is kept so that connect can hand it to Open instead of logging in a
        // second time.
        if (!m_probe)
            m_probe = std::make_unique<TServerConnection>(Directory());
        return m_probe->HasTable(m_tableName);
    }
    const QString path = FilePath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::unique_ptr<TTableConnection> TDBTable::connect(bool readOnly) const
{
    if (OnServer()) {
        // Exists fills m_probe whenever it answers true, so the move below hands over a live
        // connection and leaves m_probe empty.
        if (!Exists())
            throw EDBEngineError(DBError::TableNotFound,
                QStringLiteral("Table ") + m_tableName + QStringLiteral(" is missing on the server ")
                    + ParseServerLocation(Directory()).Display());
        return std::move(m_probe);
    }
    return connectFile(readOnly);
}

std::unique_ptr<TSqliteConnection> TDBTable::connectFile(bool readOnly) const
{
    if (!Exists())
        throw EDBEngineError(DBError::TableNotFound,
            QStringLiteral("Table ") + m_tableName + QStringLiteral(" does not exist"));
    // Exists is checked first, so an absent file throws TableNotFound before any connection to
    // that path is made.
    return std::make_unique<TSqliteConnection>(FilePath(), readOnly, busyTimeout());
}

void TDBTable::refuseOnServer(const char *what) const
{
    if (OnServer())
        throw EDBEngineError(DBError::ServerReadOnly,
            QStringLiteral("Table ") + m_tableName + QStringLiteral(" is on a database server: its ")
                + QLatin1String(what) + QStringLiteral(" is left to the server's administrator"));
}

void TDBTable::Open()
{
    // Opening an open table does nothing, so settings changed since the last Open apply only after
    // Close and Open.
    if (Active())
        return;
    m_connection = connect(m_readOnly);
    try {
        // A server ignores the exclusive setting. In read-only mode a plain BEGIN takes no lock
        // until something is read, so the count query is what takes SQLite's shared lock, which is
        // then held until Close commits.
        if (m_exclusive && !OnServer()) {
            // Held until Close: nobody else writes (or, read-write, even reads) meanwhile.
            if (m_readOnly)
                m_connection->ExecAll(
                    { QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM sqlite_master") });
            else
                m_connection->ExecAll(
                    { QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), QStringLiteral("BEGIN EXCLUSIVE") });
        }
        // Checked after the locks are taken, so the file cannot change between this check and the
        // reads that follow.
        if (!m_connection->HasTable(m_tableName))
            throw EDBEngineError(DBError::CorruptHeader,
                QStringLiteral("The file of table ") + m_tableName + QStringLiteral(" does not hold it"));
        RefreshFieldDefs();
        RefreshIndexDefs();
        const TIndOption *index = chooseIndex();
        // An empty IndexFieldNames with no primary index is allowed and scans in row order; naming
        // fields that no index covers is an error.
        if (!index && !splitFields(m_indexFieldNames).isEmpty())
            throw EDBEngineError(DBError::NoIndexForFields,
                QStringLiteral("No index for fields '") + m_indexFieldNames + QStringLiteral("' in table ")
                    + m_tableName
                    + (OnServer() ? QStringLiteral(": the index is missing on the server") : QString()));
        m_index = index ? std::optional<TIndOption>(*index) : std::nullopt;
        runScan();
    } catch (...) {
        Close();
        throw;
    }
    // Attached only after everything succeeded, so a failed Open never leaves the table registered
    // with its database.
    if (TDBDatabase *db = database()) {
        db->attach(this);
        m_attachedTo = db;
    }
}

void TDBTable::Close()
{
    // The cursor and both queries go before the connection they run on is reset.
    m_cursor = nullptr;
    m_find.reset();
    m_scan.reset();
    // Ends the transaction that Open began for an exclusive table, which releases its locks.
    if (m_connection && m_exclusive) {
        try {
            m_connection->Exec(QStringLiteral("COMMIT"));
        } catch (const EDBEngineError &) {
            // nothing was written; closing ends the transaction anyway
        }
    }
    m_connection.reset();
    m_probe.reset();
    // Eof is true after Close, so Value on a closed table returns an invalid QVariant.
    m_eof = true;
    m_atFirst = false;
    // The member is cleared before detach runs, so a Close reached again during detach finds
    // nothing to detach.
    if (m_attachedTo) {
        TDBDatabase *db = m_attachedTo;
        m_attachedTo = nullptr;
        db->detach(this);
    }
}

// Exact field lists are tried before prefixes: with IndexFieldNames "Code" and indexes Code;Date
// then Code, the first pass picks Code although it comes second. With no fields named, the first
// primary index is used, or none. The pointer points into m_indexDefs and is valid only until that
// vector changes, which is why Open copies it into m_index.
const TIndOption *TDBTable::chooseIndex() const
{
    const QStringList wanted = splitFields(m_indexFieldNames);
    if (wanted.isEmpty()) {
        for (const TIndOption &index : m_indexDefs) {
            if (index.Options & ixPrimary)
                return &index;
        }
        return nullptr;
    }
    for (bool prefix : { false, true }) {
        for (const TIndOption &index : m_indexDefs) {
            if (sameFields(wanted, splitFields(index.Fields), prefix))
                return &index;
        }
    }
    return nullptr;
}

// Each index field becomes a term built by the connection, and the row order is appended last, so
// rows with equal keys always come in the same order. An index Code;Date with keyCount 1 orders by
// Code, Date, then row order, and keyTerms holds only the Code term.
QString TDBTable::orderClause(const TIndOption *index, int keyCount, QStringList *keyTerms) const
{
    if (!index)
        return QStringLiteral(" ORDER BY ") + m_connection->RowOrder();
    const bool nocase = index->Options & ixCaseInsensitive;
    const QString direction = (index->Options & ixDescending) ? QStringLiteral(" DESC") : QString();
    QStringList order;
    QStringList keys;
    const QStringList fields = splitFields(index->Fields);
    for (const QString &field : fields) {
        const int column = FieldIndex(field);
        // An index field that the table no longer has throws instead of ordering by a missing
        // column.
        if (column < 0)
            throw EDBEngineError(DBError::NoIndexForFields,
                QStringLiteral("No index for fields '") + index->Fields + QStringLiteral("' in table ")
                    + m_tableName);
        const QString term = m_connection->OrderTerm(
            QuoteIdentifier(m_fieldNames[column]), m_fieldTypes.value(column), nocase);
        if (keys.size() < keyCount)
            keys << term;
        order << term + direction;
    }
    order << m_connection->RowOrder() + direction;
    if (keyTerms)
        *keyTerms = keys;
    return QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

// NULL stands in for each unread column, so the result keeps one column per field and Value(i)
// still matches FieldNames. With fields A, B and C and ReadFields holding "c", the list is NULL,
// NULL and then C quoted.
QString TDBTable::columnList() const
{
    if (m_readFields.isEmpty() || m_fieldNames.isEmpty())
        return QStringLiteral("*");
    QStringList columns;
    columns.reserve(m_fieldNames.size());
    for (const QString &name : m_fieldNames) {
        const bool read = m_readFields.contains(name, Qt::CaseInsensitive);
        columns << (read ? QuoteIdentifier(name) : QStringLiteral("NULL"));
    }
    return columns.join(QStringLiteral(", "));
}

// Drops any FindKey query, reruns the full ordered select and leaves the cursor on the first row,
// or at Eof on an empty table. m_atFirst is set after fetch because fetch clears it.
void TDBTable::runScan()
{
    m_cursor = nullptr;
    m_find.reset();
    m_scan.reset();
    const QString sql = QStringLiteral("SELECT ") + columnList() + QStringLiteral(" FROM ")
        + m_connection->TableRef(m_tableName) + orderClause(m_index ? &*m_index : nullptr, 0, nullptr);
    m_scan
        = std::make_unique<QSqlQuery>(m_connection->Exec(sql, {}, QStringLiteral("Reading ") + m_tableName));
    m_cursor = m_scan.get();
    fetch();
    m_atFirst = true;
}

// Running off the end finishes the query to free its result; only then is an error told apart from
// a normal end and thrown.
void TDBTable::fetch()
{
    m_atFirst = false;
    m_eof = !m_cursor->next();
    if (m_eof) {
        const QSqlError error = m_cursor->lastError();
        m_cursor->finish();
        if (error.isValid())
            m_connection->Throw(error, QStringLiteral("Reading ") + m_tableName);
    }
}

void TDBTable::First()
{
    if (!Active())
        throw EDBEngineError(DBError::InvalidOperation,
            QStringLiteral("Table ") + m_tableName + QStringLiteral(" is not open"));
    // Still on the first row of a fresh scan: a server would send every row again.
    if (m_atFirst && m_cursor == m_scan.get())
        return;
    runScan();
}

void TDBTable::Last()
{
    if (!Active())
        throw EDBEngineError(DBError::InvalidOperation,
            QStringLiteral("Table ") + m_tableName + QStringLiteral(" is not open"));
    // Finishing the cursor drops its remaining rows unread; Eof is then set although no rows were
    // walked.
    if (m_cursor)
        m_cursor->finish();
    m_atFirst = false;
    // Damage shows now, not halfway through a later read.
    m_connection->CheckSound(m_tableName);
    m_eof = true;
}

void TDBTable::Next()
{
    // Does nothing past the end or without a cursor, so calling it at Eof leaves the table at Eof.
    if (m_cursor && !m_eof)
        fetch();
}

bool TDBTable::FindKey(const QVariantList &keys)
{
    // There may be fewer keys than index fields, which matches on the leading fields only. An
    // empty list, more keys than fields, or no chosen index all throw.
    if (!Active() || !m_index || keys.isEmpty() || keys.size() > splitFields(m_index->Fields).size())
        throw EDBEngineError(
            DBError::InvalidOperation, QStringLiteral("No index to search table ") + m_tableName);
    if (m_cursor)
        m_cursor->finish();
    // Kept as a list: a quoted column name may itself hold ", ".
    QStringList terms;
    const QString order = orderClause(&*m_index, int(keys.size()), &terms);
    QStringList equal;
    QStringList marks;
    for (const QString &term : terms) {
        equal << term + QStringLiteral(" = ?");
        marks << QStringLiteral("?");
    }
    // A row-value comparison against the keys in index order finds the first row at or after them;
    // a descending index runs from high to low, so the test becomes <=. The extra selected column
    // is 1 when that row equals the keys. For example, index Code with keys B over rows A and C
    // lands on C with the flag 0, so FindKey returns false but stays on C.
    const QString compare
        = (m_index->Options & ixDescending) ? QStringLiteral(" <= ") : QStringLiteral(" >= ");
    const QString sql = QStringLiteral("SELECT ") + columnList() + QStringLiteral(", (")
        + equal.join(QStringLiteral(" AND ")) + QStringLiteral(") FROM ")
        + m_connection->TableRef(m_tableName) + QStringLiteral(" WHERE (") + terms.join(QStringLiteral(", "))
        + QStringLiteral(")") + compare + QStringLiteral("(") + marks.join(u',') + QStringLiteral(")")
        + order;
    // The prepared query is reused while the SQL text is unchanged, which is the case for repeated
    // searches with the same number of keys.
    if (!m_find || m_find->lastQuery() != sql) {
        m_find = std::make_unique<QSqlQuery>(m_connection->Database());
        m_find->setForwardOnly(true);
        if (!m_find->prepare(sql))
            m_connection->Throw(m_find->lastError(), QStringLiteral("Searching ") + m_tableName);
    }
    int position = 0;
    // Each key is bound twice because the SQL holds the placeholders twice, first in the equality
    // column and then in the WHERE comparison. With two keys the positions are 0 and 1, then 2 and
    // 3.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QVariant &key : keys)
            m_find->bindValue(position++, key);
    }
    if (!m_find->exec())
        m_connection->Throw(m_find->lastError(), QStringLiteral("Searching ") + m_tableName);
    m_cursor = m_find.get();
    fetch();
    // Column m_fieldNames.size() is the equality flag, which comes after all the field columns.
    return !m_eof && m_cursor->value(int(m_fieldNames.size())).toBool();
}

int TDBTable::FieldIndex(const QString &name) const
{
    // Names are stored in upper case, so lookups ignore case; -1 when absent.
    return m_fieldIndex.value(name.toUpper(), -1);
}

QVariant TDBTable::Value(int index) const
{
    // Returns an invalid QVariant instead of throwing when there is no current row or the index is
    // out of range, so FieldValue of an unknown name is invalid too.
    if (!m_cursor || m_eof || index < 0 || index >= m_fieldNames.size())
        return {};
    return m_cursor->value(index);
}

QVariant TDBTable::FieldValue(const QString &name) const
{
    return Value(FieldIndex(name));
}

QString TDBTable::FieldAsString(const QString &name) const
{
    return FieldValue(name).toString();
}

int TDBTable::FieldAsInteger(const QString &name) const
{
    return FieldValue(name).toInt();
}

bool TDBTable::FieldAsBoolean(const QString &name) const
{
    const QVariant v = FieldValue(name);
    // Text counts as true only for "true" in any case or "1", after trimming, so "yes" and "2" are
    // false; other types follow QVariant::toBool.
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || v.toString().trimmed() == QLatin1String("1");
    return v.toBool();
}

int TDBTable::RecordCount() const
{
    // A closed table counts through a read-only connection made for this call and dropped on
    // return; an open one counts through its own connection.
    std::unique_ptr<TTableConnection> own;
    const TTableConnection *conn = m_connection.get();
    if (!conn) {
        own = connect(true);
        conn = own.get();
    }
    QSqlQuery q = conn->Exec(QStringLiteral("SELECT count(*) FROM ") + conn->TableRef(m_tableName));
    return q.next() ? q.value(0).toInt() : 0;
}

void TDBTable::RefreshFieldDefs()
{
    std::unique_ptr<TTableConnection> own;
    const TTableConnection *conn = m_connection.get();
    if (!conn) {
        own = connect(true);
        conn = own.get();
    }
    QStringList types;
    const QStringList names = conn->Columns(m_tableName, &types);
    m_fieldNames.clear();
    m_fieldTypes.clear();
    m_fieldIndex.clear();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // When two column names differ only in case, the later one wins the lookup while both stay
        // in FieldNames.
        m_fieldIndex.insert(names[i].toUpper(), int(m_fieldNames.size()));
        m_fieldNames << names[i];
        m_fieldTypes << types.value(i);
    }
}
