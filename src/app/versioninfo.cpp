#include "app/versioninfo.h"

#include <QStringList>

#ifndef FORMTRAK_VERSION
#define FORMTRAK_VERSION "0.0.0"
#endif

QString FormatVersion(const QString &version)
{
    QString result;
    QString rest = version;
    const qsizetype first = version.indexOf(QLatin1Char('.'));
    if (first >= 0) {
        result = version.left(first);
        rest = version.mid(first + 1);
        const qsizetype second = rest.indexOf(QLatin1Char('.'));
        if (second >= 0) {
            result += QLatin1Char('.') + rest.left(second);
            rest = rest.mid(second + 1);
        }
    }
    return result + QStringLiteral(" (Сборка %1)").arg(rest);
}

QString FileVersionText()
{
    QStringList parts = QStringLiteral(FORMTRAK_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return parts.join(QLatin1Char('.'));
}

QString LegalCopyrightText()
{
    return QStringLiteral("© Korvell. Все права защищены.||© Korvell. Усі права захищені.");
}

QString MakerWebAddress()
{
#ifdef FORMTRAK_HOMEPAGE
    return QStringLiteral(FORMTRAK_HOMEPAGE);
#else
    return QStringLiteral("https://www.korvell.example/formtrak");
#endif
}
