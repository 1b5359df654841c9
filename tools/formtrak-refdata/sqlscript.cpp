/*
 * Splits an SQL script into statements with one character-by-character scan, then runs them in
 * order against a SQLite connection, stopping at the first that fails.
 */
#include "sqlscript.h"

#include "refdata/dberror.h"
#include "refdata/sqliteconnection.h"

QStringList SplitSqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        // A line comment is skipped up to its newline, which is replaced by the appended "\n".
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        // A block comment becomes one space so the tokens on either side stay apart. An unclosed
        // block comment swallows the rest of the script.
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += u' ';
            continue;
        }
        // Quoted text and identifiers in '', "", [] or `` are copied as they are, so a ";" inside
        // them does not split. An unterminated quote runs to the end of the script.
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            for (++i; i < n; ++i) {
                current += script[i];
                if (script[i] == close) {
                    // A doubled quote stays inside the literal.
                    if (close != u']' && i + 1 < n && script[i + 1] == close) {
                        current += script[++i];
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        // Empty statements, as between ";;", are dropped, and each kept statement is trimmed.
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

// Statements before the failing one have already run; the caller's transaction decides what stays.
// The message quotes at most 200 characters of the failing statement.
bool RunSqlScript(const TSqliteConnection &db, const QString &script, QString *error)
{
    for (const QString &statement : SplitSqlStatements(script)) {
        try {
            db.Exec(statement);
        } catch (const EDBEngineError &e) {
            if (error)
                *error = e.Message() + QStringLiteral("\n  in: ") + statement.left(200);
            return false;
        }
    }
    return true;
}
