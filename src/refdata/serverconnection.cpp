/*
 * Connects the table layer to a PostgreSQL schema through Qt's QPSQL driver, and answers questions
 * about tables, columns, indexes and row order from pg_catalog. The constructor parses the
 * location and registers a uniquely named connection through the base class. It opens the
 * connection and retries once with a prompted password, but only when libpq reported that no
 * password was supplied. A password that worked is kept per display location in a process-wide
 * store, guarded by a mutex and shared with SetServerPasswordPrompt. Queries run through the base
 * class's Exec, whose failures come back through Throw. Index definitions merge the server's own
 * list with the optional "_indexes" table.
 */
#include "refdata/serverconnection.h"

#include "refdata/dberror.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>

namespace {

// Shared by every connection in the process. The mutex guards both the prompt and the map, and the
// code never holds it while the prompt runs or the server is contacted.
struct TPasswords
{
    QMutex mutex;
    ServerPasswordPrompt prompt;
    QHash<QString, QString> given; // display location -> password, this process only
};

// A function-local static is built on first use, and C++ guarantees that this initialisation
// happens once even across threads.
TPasswords &passwords()
{
    static TPasswords p;
    return p;
}

// Matches the type names that format_type gives for text columns: "text", "name", and anything
// starting with "character", such as "character varying" or "character(10)". Any other type, e.g.
// "integer", gets no collation in OrderTerm.
bool isTextType(const QString &type)
{
    return type == QLatin1String("text") || type.startsWith(QLatin1String("character"))
        || type == QLatin1String("name");
}

} // namespace

// Replaces the prompt for all later connections. An empty function means nobody is asked, because
// the constructor tests it before calling it.
void SetServerPasswordPrompt(ServerPasswordPrompt prompt)
{
    QMutexLocker lock(&passwords().mutex);
    passwords().prompt = std::move(prompt);
}

TServerConnection::TServerConnection(const QString &location)
    : TTableConnection(QString())
    , m_location(ParseServerLocation(location))
{
    // An unusable location throws before any Qt connection is registered, so there is nothing to
    // remove.
    if (!m_location.IsValid())
        throw EDBEngineError(DBError::InvalidOperation,
            QStringLiteral("The database server in the settings cannot be used: ") + m_location.Error);
    // The base was given an empty description. m_what is set only now, to the display form, so
    // messages never carry anything but that form.
    m_what = m_location.Display();
    QSqlDatabase db = addDatabase(QStringLiteral("QPSQL"));
    if (!db.isValid()) {
        // This clears the connection name. The base destructor still runs, because the base was
        // fully built, and then finds nothing left to remove.
        removeDatabase();
        throw EDBEngineError(DBError::ServerUnreachable,
            QStringLiteral("The PostgreSQL driver of Qt SQL (QPSQL) is not installed"));
    }
    db.setHostName(m_location.Host);
    db.setPort(m_location.Port);
    db.setDatabaseName(m_location.DatabaseName);
    db.setUserName(m_location.User);
    // libpq options become one string joined by ';', e.g. "sslmode=require;connect_timeout=5".
    db.setConnectOptions(m_location.ConnectOptions.join(u';'));
    QString password;
    {
        QMutexLocker lock(&passwords().mutex);
        // A password that an earlier connection to the same display location had accepted is
        // reused, so the user is not asked again while it keeps working.
        password = passwords().given.value(m_what);
    }
    if (!password.isEmpty())
        db.setPassword(password);
    bool opened = db.open();
    // The retry happens only when no password was sent and the server says none was supplied. A
    // remembered password that is refused, or any other failure, goes straight to the error below.
    if (!opened && password.isEmpty() && EngineCodeFromServer(db.lastError()) == DBError::AuthenticationFailed
        && db.lastError().text().contains(QLatin1String("no password supplied"))) {
        ServerPasswordPrompt prompt;
        {
            QMutexLocker lock(&passwords().mutex);
            // The prompt is copied under the lock and called outside it, so a prompt that waits
            // for the user does not block other connections.
            prompt = passwords().prompt;
        }
        password = prompt ? prompt(m_what) : QString();
        if (!password.isEmpty()) {
            db.setPassword(password);
            opened = db.open();
            if (opened) {
                QMutexLocker lock(&passwords().mutex);
                // Only a password the server accepted is stored.
                passwords().given.insert(m_what, password);
            }
        }
    }
    if (!opened) {
        const QSqlError error = db.lastError();
        // The local handle is dropped before removeDatabase, because Qt expects no QSqlDatabase
        // copies in use when a connection name is removed.
        db = QSqlDatabase();
        removeDatabase();
        const int code = EngineCodeFromServer(error);
        const QString what = code == DBError::AuthenticationFailed
            ? QStringLiteral("The database server ") + m_what + QStringLiteral(" refused the login")
            : QStringLiteral("The database server ") + m_what + QStringLiteral(" cannot be reached");
        QString text = what;
        const QString detail = ErrorDetail(error);
        if (!detail.isEmpty())
            text += QStringLiteral(": ") + detail;
        throw EDBEngineError(code == DBError::AuthenticationFailed ? code : DBError::ServerUnreachable, text);
    }
    // The catalog's texts are Unicode; the server converts whatever it stores.
    // Its notices are not ours to print.
    Exec(QStringLiteral("SET client_encoding TO 'UTF8'"));
    Exec(QStringLiteral("SET client_min_messages TO warning"));
}

bool TServerConnection::HasTable(const QString &table) const
{
    // Relation kinds r, p, v, m and f are ordinary and partitioned tables, views, materialized
    // views and foreign tables. Names are compared exactly, so "Items" does not find "items".
    QSqlQuery q = Exec(QStringLiteral("SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
                                      "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relname = ? "
                                      "AND c.relkind IN ('r', 'p', 'v', 'm', 'f')"),
        { m_location.Schema, table },
        QStringLiteral("Looking for table ") + table + QStringLiteral(" on ") + m_what);
    return q.next();
}

QString TServerConnection::TableRef(const QString &table) const
{
    // Schema "public" and table "Items" give "public"."Items".
    return QuoteIdentifier(m_location.Schema) + u'.' + QuoteIdentifier(table);
}

QStringList TServerConnection::Columns(const QString &table, QStringList *types) const
{
    // attnum > 0 leaves out the system columns, and attisdropped leaves out dropped columns.
    // Columns come in definition order, and types, when given, is filled in step with the names.
    QSqlQuery q = Exec(QStringLiteral("SELECT a.attname, pg_catalog.format_type(a.atttypid, NULL) "
                                      "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = "
                                      "a.attrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                      "WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT "
                                      "a.attisdropped ORDER BY a.attnum"),
        { m_location.Schema, table }, QStringLiteral("Reading the columns of ") + table);
    QStringList names;
    while (q.next()) {
        names << q.value(0).toString();
        if (types)
            *types << q.value(1).toString();
    }
    return names;
}

std::vector<TIndOption> TServerConnection::IndexDefs(const QString &table) const
{
    // One row of the "_indexes" table, keyed below by the upper-cased SQL index name.
    struct Metadata
    {
        QString name;
        int position;
        bool primary;
        int compression;
        bool caseless;
    };
    QHash<QString, Metadata> meta;
    // "_indexes" is optional. Without it, names come from the SQL names and the order is
    // alphabetical.
    if (HasTable(QStringLiteral("_indexes"))) {
        QSqlQuery q
            = Exec(QStringLiteral("SELECT sqlname, name, position, isprimary, compression, caseless FROM ")
                    + TableRef(QStringLiteral("_indexes")) + QStringLiteral(" WHERE tablename = ?"),
                { table }, QStringLiteral("Reading the index names of ") + table);
        // Keys are upper-cased so that the lookup further down ignores case differences between
        // "_indexes" and pg_class.
        while (q.next())
            meta.insert(q.value(0).toString().toUpper(),
                { q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt() != 0, q.value(4).toInt(),
                    q.value(5).toInt() != 0 });
    }
    // Indexes made by CREATE INDEX; those behind a constraint belong to the
    // table's own definition. An expression has no column name.
    QSqlQuery q = Exec(
        QStringLiteral(
            "SELECT i.relname, x.indisunique, "
            "(SELECT string_agg(coalesce(a.attname, '(expression)'), ';' ORDER BY k.n) "
            "   FROM unnest(x.indkey::int2[]) WITH ORDINALITY AS k(attnum, n) "
            "   LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = x.indrelid AND a.attnum = k.attnum "
            "   WHERE k.n <= x.indnkeyatts), "
            "(SELECT bool_and((o & 1) = 1) FROM unnest(x.indoption::int2[]) AS o) "
            "FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "
            "JOIN pg_catalog.pg_class t ON t.oid = x.indrelid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace "
            "WHERE n.nspname = ? AND t.relname = ? "
            "AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_constraint c WHERE c.conindid = x.indexrelid) "
            "ORDER BY i.relname"),
        { m_location.Schema, table }, QStringLiteral("Reading the indexes of ") + table);
    struct Found
    {
        TIndOption def;
        int position;
    };
    std::vector<Found> found;
    while (q.next()) {
        const QString sqlName = q.value(0).toString();
        TIndOption def;
        def.Fields = q.value(2).toString();
        // The descending flag is set only when every key column is descending; a mix counts as
        // ascending.
        if (q.value(1).toBool())
            def.Options |= ixUnique;
        if (q.value(3).toBool())
            def.Options |= ixDescending;
        // 1 << 20 is 1048576. Indexes missing from "_indexes" therefore sort after every listed
        // one, and the stable sort keeps them in name order.
        int position = 1 << 20;
        const auto m = meta.constFind(sqlName.toUpper());
        if (m != meta.constEnd()) {
            def.Name = m->name;
            position = m->position;
            if (m->primary)
                def.Options |= ixPrimary;
            if (m->caseless)
                def.Options |= ixCaseInsensitive;
            // The compression value is clamped to 0..3, so 7 becomes 3 and -1 becomes 0.
            def.Compression = (unsigned char)qBound(0, m->compression, 3);
        } else {
            // For table "Items", the SQL name "items$ByCode" gives "ByCode", because the prefix is
            // compared without case. Any other name is kept whole.
            const QString prefix = table + u'$';
            def.Name = sqlName.startsWith(prefix, Qt::CaseInsensitive) ? sqlName.mid(prefix.size()) : sqlName;
        }
        found.push_back({ def, position });
    }
    // A stable sort keeps the alphabetical order of the query among indexes with equal positions.
    std::stable_sort(
        found.begin(), found.end(), [](const Found &a, const Found &b) { return a.position < b.position; });
    std::vector<TIndOption> defs;
    for (const Found &f : found)
        defs.push_back(f.def);
    return defs;
}

QString TServerConnection::OrderTerm(const QString &quotedColumn, const QString &type, bool caseless) const
{
    // Non-text columns are returned bare, because PostgreSQL refuses COLLATE on types such as
    // integer.
    if (!isTextType(type))
        return quotedColumn;
    if (caseless)
        return QStringLiteral("translate(") + quotedColumn
            + QStringLiteral(", 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz') COLLATE \"C\"");
    return quotedColumn + QStringLiteral(" COLLATE \"C\"");
}

QString TServerConnection::RowOrder() const
{
    // ctid is the row's physical location in PostgreSQL.
    return QStringLiteral("ctid");
}

void TServerConnection::Throw(const QSqlError &error, const QString &what) const
{
    // Exec in the base class calls this on every failed statement, so server errors are turned
    // into exceptions here.
    ThrowServerError(error, what);
}
