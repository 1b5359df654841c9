/*
 * Turns failed SQLite and database-server calls into EDBEngineError exceptions that carry an
 * engine code and a one-line message. SQLite results are mapped by their primary result code;
 * server errors by SQLSTATE, or for a failed connection by libpq's wording. Both throw paths
 * append the engine's own text, flattened by ErrorDetail, to the caller's description.
 */
#include "refdata/dberror.h"

#include <QSqlError>
#include <QStringList>

// m_utf8 keeps a UTF-8 copy so what() can return a pointer that lives as long as the exception; it
// is built after m_message, following the declaration order.
ERefDataError::ERefDataError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

EDBEngineError::EDBEngineError(int code, QString message)
    : EDatabaseError(std::move(message))
    , m_code(code)
{
}

int EngineCodeFromSqlite(int sqliteCode)
{
    // Masking drops the extended-code bits: an extended busy result 261 gives 261 & 0xFF = 5 and
    // so TableBusy.
    switch (sqliteCode & 0xFF) { // the primary result code
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return DBError::TableBusy;
    case 26: // SQLITE_NOTADB
        return DBError::CorruptHeader;
    case 11: // SQLITE_CORRUPT
        return DBError::CorruptIndex;
    case 10: // SQLITE_IOERR
        return DBError::ReadError;
    default:
        // For example primary code 19 becomes 12019.
        return DBError::UnmappedBase + (sqliteCode & 0xFF);
    }
}

namespace {

// The message is `what` alone when the engine gave no text, else "what: detail".
[[noreturn]] void throwWithDetail(int code, const QSqlError &error, const QString &what)
{
    QString text = what;
    const QString detail = ErrorDetail(error);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    throw EDBEngineError(code, text);
}

} // namespace

QString ErrorDetail(const QSqlError &error)
{
    // Falls back to the driver's text when the database's text is blank.
    const QString detail
        = error.databaseText().trimmed().isEmpty() ? error.driverText() : error.databaseText();
    // libpq reports on several lines; a message here is one.
    QStringList lines;
    // Blank lines are dropped and the rest simplified and joined, so "ERROR: x\n  DETAIL: y"
    // becomes "ERROR: x; DETAIL: y".
    for (const QString &line : detail.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines.join(QStringLiteral("; "));
}

void ThrowSqlError(const QSqlError &error, const QString &what)
{
    bool ok = false;
    // An empty or non-numeric native code gives UnmappedBase itself.
    const int native = error.nativeErrorCode().toInt(&ok);
    throwWithDetail(ok ? EngineCodeFromSqlite(native) : DBError::UnmappedBase, error, what);
}

int EngineCodeFromServer(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    // Authentication is tested first, on the text as well as SQLSTATE class 28, because a refused
    // login may carry no SQLSTATE and would otherwise fall to ServerUnreachable below.
    const QString text = error.databaseText() + u' ' + error.driverText();
    // A failed connection carries no SQLSTATE; libpq's words tell the cases apart.
    if (text.contains(QLatin1String("password authentication failed"))
        || text.contains(QLatin1String("no password supplied"))
        || text.contains(QLatin1String("authentication failed")) || state.startsWith(QLatin1String("28")))
        return DBError::AuthenticationFailed;
    if (state == QLatin1String("42501"))
        return DBError::AccessDenied;
    if (state == QLatin1String("42P01") || state == QLatin1String("3F000"))
        return DBError::TableNotFound;
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01"))
        return DBError::TableBusy;
    if (state == QLatin1String("XX001") || state == QLatin1String("XX002"))
        return DBError::CorruptIndex;
    // Connection exceptions, an administrator's or crash shutdown, or no
    // SQLSTATE at all: the server is gone.
    if (state.isEmpty() || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return DBError::ServerUnreachable;
    // Any other SQLSTATE.
    return DBError::ServerUnmapped;
}

void ThrowServerError(const QSqlError &error, const QString &what)
{
    throwWithDetail(EngineCodeFromServer(error), error, what);
}
