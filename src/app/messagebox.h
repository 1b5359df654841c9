#pragma once

#include <QMessageBox>
#include <QString>
#include <QVariantList>

// Button codes returned by both message facilities (the values of the
// system message box).
enum TMessageResult : int {
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Button-set identifiers accepted by ShowMessageBox.
enum TMessageButtonSet : int {
    mbsOk = 801,
    mbsOkCancel = 802,
    mbsYesNo = 803,
    mbsYesNoCancel = 804,
    mbsRetryCancel = 805,
};

// Kinds (icons) accepted by ShowMessageBox.
enum TMessageKind : int {
    mkWarning = 0,
    mkError = 1,
    mkInformation = 2,
    mkQuestion = 3,
    mkNone = 4,
};

// Flag values of the system message box.
int MessageBoxButtonFlag(int buttonSet);
int MessageBoxIconFlag(int kind);

// Translation of system message box flags to the toolkit's box.
QMessageBox::StandardButtons MessageBoxButtons(int flags);
QMessageBox::Icon MessageBoxIcon(int flags);
int MessageResultOf(QMessageBox::StandardButton button);

// The one way the windows ask and warn. Formats the text (FormatMessageText,
// which raises EFormatError on a mismatch), shows a modal box owned by the
// application's active window and returns the pressed button's code.
int ShowMessageBox(
    const QString &caption, const QString &format, const QVariantList &arguments, int buttonSet, int kind);

// With the environment variable FORMTRAK_UNATTENDED set, no box is shown:
// the message goes to the error stream and the answer is the one of closing
// the box (Cancel, No or OK). Scripted runs of the program rely on it.
// FORMTRAK_MESSAGE_LOG names a file that gets every such message too, one a
// line (MessageLogLine), so that a script can tell which ones were shown.
bool MessagesUnattended();
int UnattendedAnswer(int flags);
void LogUnattendedMessage(const QString &caption, const QString &text);
// A message as one line of the log: caption, tab, text; in the text a line
// break is written as "\n" and a backslash as "\\".
QByteArray MessageLogLine(const QString &caption, const QString &text);
// Unattended, a message box that does not come through ShowMessageBox (Qt's
// own dialogs ask through theirs) is logged too when it shows; it still
// waits for its answer. Installed once, on the application.
void WatchForeignMessageBoxes();

// Texts keep the Windows line breaks they were written with; the box shows
// "\r\n", "\n\r" and a lone "\r" as one line break.
QString NormalizeLineBreaks(const QString &text);
