#include "app/helphook.h"

#include "app/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcHelp, "formtrak.help")

QString helpFolder;
THelpOpener helpOpener;

struct ContextPage
{
    int context;
    const char *page;
};

constexpr ContextPage ContextPages[] = {
    { 1, "index.html" },
    { 2, "page-setup.html" },
    { 4, "element-order.html" },
    { 1025, "main-window.html" },
    { 1130, "formula-editor.html" },
};

bool HasPages(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.html")));
}

} // namespace

QString LocateHelpFolder()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList candidates = { QDir(appDir).filePath(QStringLiteral("help")),
        QDir(appDir).filePath(QStringLiteral("../share/formtrak/help")) };
#ifdef FORMTRAK_HELP_DIR
    candidates.append(QStringLiteral(FORMTRAK_HELP_DIR));
#endif
    for (const QString &candidate : candidates) {
        if (HasPages(candidate))
            return QDir::cleanPath(candidate);
    }
    return QDir::cleanPath(candidates.first());
}

void SetHelpFolder(const QString &folder)
{
    helpFolder = folder;
}

QString HelpFolder()
{
    if (helpFolder.isEmpty())
        helpFolder = LocateHelpFolder();
    return helpFolder;
}

QString HelpPageFile(int context)
{
    QString page = QStringLiteral("index.html");
    for (const ContextPage &entry : ContextPages) {
        if (entry.context == context)
            page = QLatin1String(entry.page);
    }
    return QDir(HelpFolder()).filePath(page);
}

bool HelpHook(int command, int data)
{
    if (command != hcContext)
        return true;
    const QString file = HelpPageFile(data);
    if (!QFileInfo::exists(file)) {
        qCWarning(lcHelp) << "help page not found:" << file;
        return true;
    }
    const QUrl url = QUrl::fromLocalFile(file);
    if (helpOpener)
        helpOpener(url);
    else
        THelpWindow::ShowPage(url);
    return true;
}

void SetHelpOpener(THelpOpener opener)
{
    helpOpener = std::move(opener);
}
