#pragma once

#include <QString>

// Builds the demo shared database into FOLDER/policy and writes settings
// that point the designer at it into FOLDER/config (the folder to use as
// XDG_CONFIG_HOME). Empty with the reason in *error when the build failed.
QString WriteDemoConfig(const QString &folder, QString *error);
