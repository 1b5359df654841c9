#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// Help is a folder of HTML pages opened at context numbers: 1 contents,
// 1025 the main window, 2 the page setup dialog, 4 the element order dialog,
// 1130 the formula editor; the others are the designer's own. An unknown
// number opens the contents.
enum THelpCommand : int { hcContext = 0 };
enum THelpTopic : int {
    htContents = 1,
    htPageSetup = 2,
    htElementOrder = 4,
    htMainWindow = 1025,
    htElementInspector = 1026,
    htTemplatePanel = 1027,
    htDesignPage = 1028,
    htZoom = 1029,
    htUndo = 1030,
    htTestPrint = 1031, // the test print and the printer's calibration
    htBlankBackdrop = 1032,
    htTemplateCheck = 1033,
    htRecovery = 1034,
    htFormulaEditor = 1130,
    htFormulaLanguage = 1131,
};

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

// The help topic of a control and of what it holds. F1 opens the topic of
// the control that has the focus, or of the nearest one around it that has
// a topic; the fallback when none has.
void SetHelpContext(QWidget *widget, int context);
int HelpContextOf(const QWidget *widget, int fallback = htContents);
// F1 anywhere in a window of its own (a dialog) opens the topic of its
// focused control; the window itself is marked with `context`.
void InstallHelpKey(QWidget *window, int context);

// How pages are opened (tests replace the help window).
using THelpOpener = std::function<bool(const QUrl &)>;
void SetHelpOpener(THelpOpener opener);
