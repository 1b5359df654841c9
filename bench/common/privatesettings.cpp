/*
 * Points the settings locations of both the native and the INI format, for the current user and
 * the machine, at the user and system folders below root.
 */
#include "privatesettings.h"

#include <QSettings>

void UsePrivateSettings(const QString &root)
{
    for (auto format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, root + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, root + QStringLiteral("/system"));
    }
}
