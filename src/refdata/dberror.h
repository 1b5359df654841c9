#pragma once

#include <QString>

#include <exception>

class QSqlError;

// Errors inside the database layer. Only OpenCatalogTable's callers see none
// or false; the layer itself works with these exceptions.
class ERefDataError : public std::exception
{
public:
    explicit ERefDataError(QString message);
    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The database-error family.
class EDatabaseError : public ERefDataError
{
public:
    using ERefDataError::ERefDataError;
};

// An error of the table engine, with its 16-bit code.
class EDBEngineError : public EDatabaseError
{
public:
    EDBEngineError(int code, QString message);
    int ErrorCode() const { return m_code; }

private:
    int m_code;
};

// Engine error codes. SQLite results map onto the first four; a result with
// no counterpart becomes UnmappedBase + its primary SQLite code.
namespace DBError {
inline constexpr int TableBusy = 11013; // busy or locked by another user
inline constexpr int CorruptHeader = 8961; // not a database, damaged header
inline constexpr int CorruptIndex = 8965; // corruption inside the file
inline constexpr int ReadError = 9217; // I/O error while reading
inline constexpr int TableNotFound = 11010;
inline constexpr int NoIndexForFields = 10048;
inline constexpr int InvalidOperation = 10049;
inline constexpr int UnmappedBase = 12000;
// A database server: it cannot be reached (or the connection broke), it
// refused the role's password, or the role may not read a table.
inline constexpr int ServerUnreachable = 13001;
inline constexpr int AuthenticationFailed = 13002;
inline constexpr int AccessDenied = 13003;
// A repair or index rebuild asked of a server, where it is only reported.
inline constexpr int ServerReadOnly = 13004;
inline constexpr int ServerUnmapped = 13100;
} // namespace DBError

int EngineCodeFromSqlite(int sqliteCode);
// The engine's own words for a failed call, on one line.
QString ErrorDetail(const QSqlError &error);
// Throws the engine error for a failed SQLite call; `what` says what failed.
[[noreturn]] void ThrowSqlError(const QSqlError &error, const QString &what);
// The engine code for a server's error: its SQLSTATE, or for a failed
// connection the words libpq uses.
int EngineCodeFromServer(const QSqlError &error);
[[noreturn]] void ThrowServerError(const QSqlError &error, const QString &what);
