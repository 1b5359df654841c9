#pragma once

#include <QStringList>

class TSqliteConnection;

// Splits a script into statements at ";" outside quotes and comments.
QStringList SplitSqlStatements(const QString &script);
// Runs every statement of the script; false with the failing statement and
// the reason in `error`.
bool RunSqlScript(const TSqliteConnection &db, const QString &script, QString *error);
