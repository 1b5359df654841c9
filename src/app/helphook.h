#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Help is a folder of HTML pages opened at context numbers: 1 contents,
// 1025 the main window, 2 the page setup dialog, 4 the element order dialog.
// An unknown number opens the contents.
enum THelpCommand : int { hcContext = 0 };

// The folder of the help pages: "help" next to the program, then
// "../share/formtrak/help" (an installed program), then the pages of the
// source tree the program was built from.
QString LocateHelpFolder();
void SetHelpFolder(const QString &folder);
QString HelpFolder();

// The page file of a context number, inside the help folder.
QString HelpPageFile(int context);

// The handler of every help request of the program: for request kind 0 it
// opens the page of the context number in the program's help window. It always
// reports the request as handled.
bool HelpHook(int command, int data);

// How pages are opened (tests replace the help window).
using THelpOpener = std::function<bool(const QUrl &)>;
void SetHelpOpener(THelpOpener opener);
