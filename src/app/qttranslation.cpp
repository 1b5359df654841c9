/*
 * Maps an interface language code to the name of Qt's own translation catalogue and installs that
 * catalogue. The name is chosen first; then each candidate folder is tried in turn until one both
 * loads the catalogue and installs it in the application.
 */
#include "app/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString QtTranslationName(int language)
{
    switch (language) {
    case 0:
        return QStringLiteral("qtbase_ru");
    case 1:
        return QStringLiteral("qtbase_uk");
    default:
        return QString();
    }
}

QTranslator *InstallQtTranslation(int language)
{
    const QString name = QtTranslationName(language);
    if (name.isEmpty())
        return nullptr;
    // Qt's folder on Linux; a deployed Windows program carries its own.
    const QStringList folders = { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations") };
    // Parented to the application so an installed translator lives as long as it does. A
    // translator that no folder accepted is deleted below instead of being left attached.
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : folders) {
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
            return translator;
    }
    delete translator;
    return nullptr;
}
