#pragma once

#include <QIcon>
#include <QString>

// Pictures of the commands, drawn by the program at 16x16 so that the
// designer looks the same on every desktop. Names are the action names.
QIcon ToolIcon(const QString &actionName);
