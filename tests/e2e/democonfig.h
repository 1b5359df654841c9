#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class TDocTemplate;

// Builds the demo shared database into FOLDER/policy and writes settings
// that point the designer at it into FOLDER/config (the folder to use as
// XDG_CONFIG_HOME). Empty with the reason in *error when the build failed.
QString WriteDemoConfig(const QString &folder, QString *error);

// What the designer runs with in a test: the X server `display` through the
// xcb platform, the settings folder `config`, HOME at `home`, and message
// boxes written to its error stream and to the log in `home` (see
// DesignerMessages) instead of waiting for a click.
QProcessEnvironment DesignerEnvironment(const QString &display, const QString &config, const QString &home);

// The messages the designer run with DesignerEnvironment(..., home) has shown
// so far, in order, each as "caption: text". A test
// compares the whole list with what it expects, so that a message it did
// not expect fails it.
QStringList DesignerMessages(const QString &home);
// Waits until a message containing `text` has been shown; false when none
// within `timeoutMs`.
bool WaitForMessage(const QString &home, const QString &text, int timeoutMs = 30000);

// Reads a template the designer writes; false (instead of an exception)
// while the file is not there yet. For waiting on a save.
bool LoadWhole(const QString &path, TDocTemplate *tpl);

// Starts the built designer with `env` and `arguments`. Its error stream
// goes to the test's own unless the test reads it (`readErrors`).
bool StartDesigner(QProcess &program, const QProcessEnvironment &env, const QStringList &arguments = {},
    bool readErrors = false);
// Kills a designer still running (a failed test's leftover).
void StopDesigner(QProcess &program);
