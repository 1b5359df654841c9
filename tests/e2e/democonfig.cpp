/*
 * Prepares and drives the designer for end-to-end runs. WriteDemoConfig builds demo policy data
 * with the reference data tool and writes a settings file pointing at it. The config folder it
 * returns is what DesignerEnvironment puts in XDG_CONFIG_HOME. That environment also names a
 * message log under the home folder, which DesignerMessages parses and WaitForMessage polls.
 * StartDesigner and StopDesigner launch and kill the program, and LoadWhole reads a saved template
 * back.
 */
#include "democonfig.h"

#include "document/doctemplate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {
QString MessageLog(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("formtrak-messages.log"));
}
} // namespace

QString WriteDemoConfig(const QString &folder, QString *error)
{
    const QString policy = folder + QStringLiteral("/policy");
    QProcess refdata;
    refdata.start(QStringLiteral(FORMTRAK_REFDATA_TOOL),
        { QStringLiteral("build-demo"), QStringLiteral(FORMTRAK_SOURCE_DIR "/data"), policy });
    // A tool still running after sixty seconds fails here before its exit code is looked at.
    if (!refdata.waitForFinished(60000) || refdata.exitCode() != 0) {
        *error = QString::fromLocal8Bit(refdata.readAllStandardError());
        return QString();
    }
    const QString config = folder + QStringLiteral("/config");
    QFile assurix(config + QStringLiteral("/Korvell/Assurix.conf"));
    if (!QDir().mkpath(config + QStringLiteral("/Korvell")) || !assurix.open(QIODevice::WriteOnly)) {
        *error = assurix.errorString();
        return QString();
    }
    // The settings file names the freshly built policy folder, so the designer reads the demo data
    // rather than any real installation's.
    assurix.write("[General]\nPolicy=" + policy.toUtf8() + "\n\n[Settings]\nLanguage=0\n");
    return config;
}

QProcessEnvironment DesignerEnvironment(const QString &display, const QString &config, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("FORMTRAK_UNATTENDED"), QStringLiteral("1"));
    env.insert(QStringLiteral("FORMTRAK_MESSAGE_LOG"), MessageLog(home));
    return env;
}

QStringList DesignerMessages(const QString &home)
{
    QFile log(MessageLog(home));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    // Each line: caption, tab, text with "\n" for a line break and "\\" for
    // a backslash. The last piece is empty or a line still being written.
    QList<QByteArray> lines = log.readAll().split('\n');
    // Dropping the last piece skips a line still being written. For an empty log, split gives one
    // empty piece, so the list ends up empty.
    lines.removeLast();
    for (const QByteArray &line : std::as_const(lines)) {
        const QString record = QString::fromUtf8(line);
        const qsizetype tab = record.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        QString text;
        for (qsizetype i = tab + 1; i < record.size(); ++i) {
            // A backslash takes the next character: "n" becomes a line break and anything else
            // stands for itself, so "\\" yields one backslash. A backslash at the very end is kept
            // as it is.
            if (record.at(i) == QLatin1Char('\\') && i + 1 < record.size()) {
                ++i;
                text += record.at(i) == QLatin1Char('n') ? QLatin1Char('\n') : record.at(i);
            } else {
                text += record.at(i);
            }
        }
        // The tab is replaced by ": ", so "Save<tab>Done\\nOK" becomes "Save: Done" followed by a
        // line break and "OK".
        messages << record.left(tab) + QStringLiteral(": ") + text;
    }
    return messages;
}

bool WaitForMessage(const QString &home, const QString &text, int timeoutMs)
{
    // The whole log is read again on each poll, and qWaitFor keeps processing events between
    // polls.
    return QTest::qWaitFor(
        [&] {
            for (const QString &message : DesignerMessages(home)) {
                if (message.contains(text))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool StartDesigner(
    QProcess &program, const QProcessEnvironment &env, const QStringList &arguments, bool readErrors)
{
    program.setProcessEnvironment(env);
    // Unless the caller wants to read stderr, it goes straight to the test's own stderr and cannot
    // be read from the QProcess.
    if (!readErrors)
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(FORMTRAK_PROGRAM), arguments);
    return program.waitForStarted(10000);
}

void StopDesigner(QProcess &program)
{
    if (program.state() != QProcess::NotRunning) {
        // The designer is killed outright, with no chance to close on its own or ask anything
        // first.
        program.kill();
        program.waitForFinished(5000);
    }
}

bool LoadWhole(const QString &path, TDocTemplate *tpl)
{
    // A missing file gives false without loading, and a std::exception thrown while loading is
    // reported as false too.
    try {
        return QFile::exists(path) && tpl->LoadFromFile(path);
    } catch (const std::exception &) {
        return false;
    }
}
