#pragma once

#include <QString>

// Where the tables of a catalog entry live.
struct TDBResInfo
{
    QString Directory; // the folder, with a trailing separator when it exists, or a server location
    QString Name; // field 2 of the entry, the stem of the database object's name
};

// The folder named by `valueName` of the key: the current user's value when it
// names an existing folder or a database server (postgresql://...),
// otherwise the local machine's value as it stands.
// Opening the current user's key read-write creates it when missing. Replaces
// and finally closes the current settings key.
QString GetRegistryFolder(const QString &key, const QString &valueName);
TDBResInfo GetDBResInfo(int id);
