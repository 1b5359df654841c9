#pragma once

#include <QStringList>

class TfrmTemplate;

// Opens the template named on the command line ("formtrak FILE", as a double
// click on a template file starts the designer) once the window has shown
// its first empty template. Nothing when no file is named.
void OpenCommandLineTemplate(TfrmTemplate &window, const QStringList &arguments);
