#pragma once

#include <QString>

// Builds the demo shared database: one file per catalog table from
// "<dataDir>/tables/<table>.sql", each checked against the catalog's indexes.
// False with the reason in `error`.
bool BuildDemoDatabase(const QString &dataDir, const QString &outDir, QString *error);
