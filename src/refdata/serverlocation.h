#pragma once

#include <QString>
#include <QStringList>

// A database server named by the setting "Policy" instead of a folder:
// postgresql://[user@]host[:port]/dbname[?schema=NAME&sslmode=...]
// The password never comes from here: libpq finds it (~/.pgpass, PGPASSFILE)
// or the designer asks for it at start. `schema` is ours (default "public");
// the other parameters are libpq's, only those listed in the .cpp, with
// plain values, so nothing in the setting can add a connection keyword.
struct TServerLocation
{
    QString Host;
    int Port = 5432;
    QString DatabaseName;
    QString User;
    QString Schema = QStringLiteral("public");
    QStringList ConnectOptions; // "key=value" for QPSQL
    QString Error; // why the text is not a usable location; empty when it is

    bool IsValid() const { return Error.isEmpty(); }
    // The location without a password, as messages show it.
    QString Display() const;
};

// The text starts like a server location ("postgresql://" or "postgres://").
bool IsServerLocation(const QString &text);
TServerLocation ParseServerLocation(const QString &text);

// A database location as messages show it: a folder as it stands, a server
// without anything secret (an unusable address only by why it is unusable).
QString LocationForMessages(const QString &location);
