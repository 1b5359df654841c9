#pragma once

#include <QString>

// Points this process's settings (current user and machine) below `root`, so
// a benchmark never touches the user's real ones.
void UsePrivateSettings(const QString &root);
