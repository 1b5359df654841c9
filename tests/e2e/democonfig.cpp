#include "democonfig.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QString WriteDemoConfig(const QString &folder, QString *error)
{
    const QString policy = folder + QStringLiteral("/policy");
    QProcess refdata;
    refdata.start(QStringLiteral(FORMTRAK_REFDATA_TOOL),
        { QStringLiteral("build-demo"), QStringLiteral(FORMTRAK_SOURCE_DIR "/data"), policy });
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
    return env;
}

bool StartDesigner(
    QProcess &program, const QProcessEnvironment &env, const QStringList &arguments, bool readErrors)
{
    program.setProcessEnvironment(env);
    if (!readErrors)
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(FORMTRAK_PROGRAM), arguments);
    return program.waitForStarted(10000);
}

void StopDesigner(QProcess &program)
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}
