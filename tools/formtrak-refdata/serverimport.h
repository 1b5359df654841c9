#pragma once

#include <QString>
#include <QStringList>

// Copies the catalog tables found in a shared folder into the schema of a
// database server: each table with its columns, rows (in the file's order)
// and catalog indexes, and "_indexes" with what the server has no place for.
// A table already on the server is replaced; each table is one transaction.
// `report` gets one line per table copied. False with the reason in `error`.
bool ImportFolderToServer(
    const QString &folder, const QString &location, QStringList *report, QString *error);
