/*
 * Maps help context numbers to page files in a help folder and opens them, either through a
 * replaceable opener or in the program's help window. The folder, the opener and the topic table
 * are file-level state that every call shares. The folder is searched for on first use unless it
 * was set before. Widgets carry their topic as a dynamic property, and F1 walks from the focused
 * widget up through its parents to the first one with a positive topic.
 */
#include "app/helphook.h"

#include "app/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QShortcut>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcHelp, "formtrak.help")

QString helpFolder;
// Empty until SetHelpOpener is called; while it is empty, pages open in THelpWindow.
THelpOpener helpOpener;

struct ContextPage
{
    int context;
    const char *page;
};

constexpr ContextPage ContextPages[] = {
    { htContents, "index.html" },
    { htPageSetup, "page-setup.html" },
    { htElementOrder, "element-order.html" },
    { htMainWindow, "main-window.html" },
    { htElementInspector, "element-properties.html" },
    { htTemplatePanel, "template-panel.html" },
    { htDesignPage, "design-page.html" },
    { htZoom, "zoom.html" },
    { htUndo, "undo.html" },
    { htTestPrint, "test-print.html" },
    { htBlankBackdrop, "blank-backdrop.html" },
    { htTemplateCheck, "template-check.html" },
    { htRecovery, "recovery.html" },
    { htFormulaEditor, "formula-editor.html" },
    { htFormulaLanguage, "formula-language.html" },
};

// The dynamic property the topic is kept in.
const char *const HelpContextProperty = "HelpContext";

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
    // When no candidate holds an index page, the first candidate is still returned, so the result
    // is never empty.
    return QDir::cleanPath(candidates.first());
}

void SetHelpFolder(const QString &folder)
{
    helpFolder = folder;
}

QString HelpFolder()
{
    // Searched for once and then cached. A folder set before the first call skips the search, but
    // an empty one triggers it again.
    if (helpFolder.isEmpty())
        helpFolder = LocateHelpFolder();
    return helpFolder;
}

QString HelpPageFile(int context)
{
    QString page = QStringLiteral("index.html");
    // The loop does not break, so the last matching entry wins. A number with no entry keeps the
    // contents page: 3, for example, gives index.html.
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
    // A missing page is only logged, and the call still returns true.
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

void SetHelpContext(QWidget *widget, int context)
{
    if (widget)
        widget->setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QWidget *widget, int fallback)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        bool ok = false;
        const int context = w->property(HelpContextProperty).toInt(&ok);
        // A widget without the property fails the conversion, and zero or negative values are
        // skipped too. In both cases the search moves on to the parent.
        if (ok && context > 0)
            return context;
    }
    return fallback;
}

void InstallHelpKey(QWidget *window, int context)
{
    SetHelpContext(window, context);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window, [window, context] {
        // The focus is read when F1 is pressed, not when the key is installed.
        const QWidget *focus = window->focusWidget();
        HelpHook(hcContext, HelpContextOf(focus ? focus : window, context));
    });
}

void SetHelpOpener(THelpOpener opener)
{
    helpOpener = std::move(opener);
}
