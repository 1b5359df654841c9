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
