#include "refdata/dberror.h"

#include <QSqlError>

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
        return DBError::UnmappedBase + (sqliteCode & 0xFF);
    }
}

void ThrowSqlError(const QSqlError &error, const QString &what)
{
    bool ok = false;
    const int native = error.nativeErrorCode().toInt(&ok);
    const int code = ok ? EngineCodeFromSqlite(native) : DBError::UnmappedBase;
    QString text = what;
    const QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    throw EDBEngineError(code, text);
}
