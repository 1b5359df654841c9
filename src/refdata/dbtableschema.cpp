#include "refdata/dbtableschema.h"

#include "refdata/dberror.h"
#include "refdata/sqliteconnection.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

namespace DBTableSchema {

namespace {

    QString metadata()
    {
        return QuoteIdentifier(QLatin1String(MetadataTable));
    }

    // One metadata row, with fields in the order the SELECT in ReadIndexDefs reads them.
    struct Metadata
    {
        QString name;
        int position;
        bool primary;
        int compression;
    };

} // namespace

// Table "Items" and index "Code" give "Items$Code"; ReadIndexDefs strips the prefix back off when
// no metadata names the index.
QString IndexSqlName(const QString &table, const QString &indexName)
{
    return table + u'$' + indexName;
}

QStringList Columns(const TSqliteConnection &db, const QString &table, QStringList *types)
{
    QSqlQuery q = db.Exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), { table });
    QStringList names;
    while (q.next()) {
        names << q.value(0).toString();
        if (types)
            *types << q.value(1).toString();
    }
    return names;
}

std::vector<TIndOption> ReadIndexDefs(const TSqliteConnection &db, const QString &table)
{
    // Keyed by the upper-cased SQL name, so the lookup below ignores case.
    QHash<QString, Metadata> meta;
    if (db.HasTable(QLatin1String(MetadataTable))) {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT sqlname, name, position, isprimary, compression FROM ") + metadata());
        while (q.next())
            meta.insert(q.value(0).toString().toUpper(),
                { q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt() != 0, q.value(4).toInt() });
    }

    struct Found
    {
        TIndOption def;
        int position;
        QString sqlName;
    };
    std::vector<Found> found;
    QSqlQuery list
        = db.Exec(QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?)"), { table });
    while (list.next()) {
        // Origin c marks an index made by CREATE INDEX; u and pk mark those made by UNIQUE and
        // PRIMARY KEY constraints.
        if (list.value(2).toString() != QLatin1String("c"))
            continue; // constraint indexes belong to the table's own definition
        const QString sqlName = list.value(0).toString();
        TIndOption def;
        // key = 1 keeps the index's own key columns and leaves out the rowid that SQLite stores in
        // every index.
        QSqlQuery cols = db.Exec(
            QStringLiteral(
                "SELECT name, \"desc\", coll FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno"),
            { sqlName });
        QStringList fields;
        bool allDesc = true;
        bool allNocase = true;
        while (cols.next()) {
            // An expression has no column name; it can never match a field list.
            fields << (cols.value(0).isNull() ? QStringLiteral("(expression)") : cols.value(0).toString());
            // Descending and case-insensitive are set only when every column agrees, since
            // TIndOption has one flag for the whole index; an index with no key columns gets
            // neither.
            allDesc = allDesc && cols.value(1).toInt() != 0;
            allNocase = allNocase
                && cols.value(2).toString().compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0;
        }
        def.Fields = fields.join(u';');
        if (list.value(1).toInt() != 0)
            def.Options |= ixUnique;
        if (!fields.isEmpty() && allDesc)
            def.Options |= ixDescending;
        if (!fields.isEmpty() && allNocase)
            def.Options |= ixCaseInsensitive;
        // Indexes with no metadata row get a large position, so they sort after all listed ones
        // and then among themselves by SQL name.
        int position = 1 << 20;
        const auto m = meta.constFind(sqlName.toUpper());
        if (m != meta.constEnd()) {
            def.Name = m->name;
            position = m->position;
            if (m->primary)
                def.Options |= ixPrimary;
            // Compression is clamped to 0..3, whatever the row holds.
            def.Compression = (unsigned char)qBound(0, m->compression, 3);
        } else {
            const QString prefix = table + u'$';
            def.Name = sqlName.startsWith(prefix, Qt::CaseInsensitive) ? sqlName.mid(prefix.size()) : sqlName;
        }
        found.push_back({ def, position, sqlName });
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        if (a.position != b.position)
            return a.position < b.position;
        return a.sqlName.compare(b.sqlName, Qt::CaseInsensitive) < 0;
    });
    std::vector<TIndOption> defs;
    for (const Found &f : found)
        defs.push_back(f.def);
    return defs;
}

void DropIndexes(const TSqliteConnection &db, const QString &table)
{
    QStringList names;
    {
        // The listing query is destroyed at the closing brace before any DROP runs, so no
        // statement reading the schema is still open while the schema changes.
        QSqlQuery list = db.Exec(QStringLiteral("SELECT name, origin FROM pragma_index_list(?)"), { table });
        while (list.next()) {
            if (list.value(1).toString() == QLatin1String("c"))
                names << list.value(0).toString();
        }
    }
    for (const QString &name : names)
        db.Exec(QStringLiteral("DROP INDEX ") + QuoteIdentifier(name));
    // Every metadata row is deleted, ready for CreateIndexes to write the new set.
    if (db.HasTable(QLatin1String(MetadataTable)))
        db.Exec(QStringLiteral("DELETE FROM ") + metadata());
}

void CreateMetadataTable(const TSqliteConnection &db)
{
    db.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + metadata()
        + QStringLiteral(" (sqlname TEXT NOT NULL PRIMARY KEY, name TEXT NOT NULL, position INTEGER NOT NULL,"
                         " isprimary INTEGER NOT NULL DEFAULT 0, compression INTEGER NOT NULL DEFAULT 0)"));
}

// Positions count every definition, skipped ones included, so under skipFailures the numbers may
// have gaps but keep the given order.
void CreateIndexes(
    const TSqliteConnection &db, const QString &table, const std::vector<TIndOption> &defs, bool skipFailures)
{
    const QStringList columns = Columns(db, table);
    CreateMetadataTable(db);
    int position = 0;
    for (const TIndOption &def : defs) {
        ++position;
        QStringList terms;
        const QStringList fields = def.Fields.split(u';', Qt::SkipEmptyParts);
        for (const QString &raw : fields) {
            const QString field = raw.trimmed();
            qsizetype column = -1;
            // Fields match columns regardless of case, and the SQL uses the column's own spelling.
            for (qsizetype i = 0; i < columns.size() && column < 0; ++i) {
                if (columns[i].compare(field, Qt::CaseInsensitive) == 0)
                    column = i;
            }
            if (column < 0) {
                if (skipFailures)
                    break;
                throw EDBEngineError(DBError::InvalidOperation,
                    QStringLiteral("Field ") + field + QStringLiteral(" not found in table ") + table);
            }
            QString term = QuoteIdentifier(columns[column]);
            if (def.Options & ixCaseInsensitive)
                term += QStringLiteral(" COLLATE NOCASE");
            if (def.Options & ixDescending)
                term += QStringLiteral(" DESC");
            terms << term;
        }
        // Under skipFailures, an index with a missing field, or with no fields, is skipped whole.
        // Otherwise only an index with no fields gets here and throws, because a missing field has
        // already thrown above.
        if (terms.isEmpty() || terms.size() != fields.size()) {
            if (skipFailures)
                continue;
            throw EDBEngineError(DBError::InvalidOperation,
                QStringLiteral("Index '") + def.Name + QStringLiteral("' of table ") + table
                    + QStringLiteral(" has no fields"));
        }
        const QString sqlName = IndexSqlName(table, def.Name);
        // Primary indexes are made UNIQUE as well.
        const bool unique = def.Options & (ixUnique | ixPrimary);
        const QString create = QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString())
            + QStringLiteral("INDEX ") + QuoteIdentifier(sqlName) + QStringLiteral(" ON ")
            + QuoteIdentifier(table) + QStringLiteral(" (") + terms.join(QStringLiteral(", ")) + u')';
        // Each index and its metadata row share one savepoint, so a failure such as duplicate keys
        // under UNIQUE undoes both without ending the caller's transaction. The savepoint is
        // released after rolling back to it.
        try {
            db.Exec(QStringLiteral("SAVEPOINT make_index"));
            db.Exec(create);
            db.Exec(QStringLiteral("INSERT INTO ") + metadata()
                    + QStringLiteral(
                        " (sqlname, name, position, isprimary, compression) VALUES (?, ?, ?, ?, ?)"),
                { sqlName, def.Name, position, (def.Options & ixPrimary) ? 1 : 0, int(def.Compression) });
            db.Exec(QStringLiteral("RELEASE make_index"));
        } catch (const EDBEngineError &) {
            db.Exec(QStringLiteral("ROLLBACK TO make_index"));
            db.Exec(QStringLiteral("RELEASE make_index"));
            if (!skipFailures)
                throw;
        }
    }
}

QString SafeColumnType(const QString &declared)
{
    // Accepts a name made of letters, digits, underscores and spaces, with an optional size in
    // parentheses: "VARCHAR(20)" and "DECIMAL(10, 2)" pass, while "TEXT DEFAULT 'x'" holds quotes
    // and gives an empty string.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z][A-Za-z0-9_ ]*(\\([0-9 ,]*\\))?$"));
    const QString t = declared.trimmed();
    return safe.match(t).hasMatch() ? t : QString();
}

} // namespace DBTableSchema
