/*
 * The single help window: a text browser for the HTML pages of one folder, with a search box and a
 * filtered page list beside it. The constructor reads every page once into an in-memory cache
 * holding its title, keywords and lower-case text. Searching only filters that cache, and choosing
 * a list entry opens its file in the browser. ShowPage keeps the window in a guarded pointer, so
 * once the window is closed and deleted, the next request builds a new one.
 */
#include "app/helpwindow.h"

#include "app/helphook.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// A QPointer: it becomes null when the window deletes itself on close. After that, Instance
// returns nullptr and ShowPage creates a new window.
QPointer<THelpWindow> helpWindow;
const QString WindowTitle = QStringLiteral("Справка - Конструктор шаблонов");

// The words a page is also found by: <meta name="keywords" content="...">.
QString Keywords(const QString &html)
{
    // Matches only when name comes before content and both are in double quotes; any other
    // attribute order gives an empty capture and so no keywords.
    static const QRegularExpression meta(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    return meta.match(html).captured(1);
}
} // namespace

THelpWindow::THelpWindow(const QString &folder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_folder(folder)
    , m_browser(new QTextBrowser(this))
    , m_pages(new QListWidget(this))
    , m_search(new QLineEdit(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(WindowTitle);
    resize(900, 640);

    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Relative links and images in the pages resolve against the help folder.
    m_browser->setSearchPaths({ folder });
    m_browser->setOpenExternalLinks(true);
    m_pages->setObjectName(QStringLiteral("HelpPages"));
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(QStringLiteral("Поиск по слову"));
    m_search->setClearButtonEnabled(true);

    auto *bar = new QToolBar(this);
    QAction *back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Назад"));
    QAction *forward
        = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Вперёд"));
    QAction *contents
        = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Содержание"));
    back->setObjectName(QStringLiteral("HelpBack"));
    forward->setObjectName(QStringLiteral("HelpForward"));
    contents->setObjectName(QStringLiteral("HelpContents"));
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // Both start disabled and then follow the browser's history signals connected below.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    // 1 is htContents, so this opens index.html through the same table that F1 uses.
    connect(contents, &QAction::triggered, this, [this] { OpenPage(QUrl::fromLocalFile(HelpPageFile(1))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    // The title names the page, so the window list says which one is open.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? WindowTitle : QStringLiteral("%1 - %2").arg(title, WindowTitle));
    });
    // Esc closes the help, as it closes a dialog.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_pages);
    auto *split = new QSplitter(this);
    split->addWidget(side);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 1);
    split->setSizes({ 220, 680 });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(bar);
    layout->addWidget(split);

    // The list is filled with every page before the search box is connected.
    ReadPages();
    Search(QString());
    connect(m_search, &QLineEdit::textChanged, this, &THelpWindow::Search);
    connect(m_pages, &QListWidget::itemActivated, this, &THelpWindow::PageChosen);
    // Both signals are connected so that a single click, Enter and a double click all open the
    // page; the handler reads the current item.
    connect(m_pages, &QListWidget::itemClicked, this, &THelpWindow::PageChosen);
}

THelpWindow *THelpWindow::Instance()
{
    return helpWindow;
}

THelpWindow *THelpWindow::ShowPage(const QUrl &page)
{
    if (!helpWindow) {
        helpWindow = new THelpWindow(HelpFolder());
        helpWindow->setAttribute(Qt::WA_DeleteOnClose);
        // The help is no reason to keep the program running.
        helpWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    helpWindow->OpenPage(page);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    return helpWindow;
}

void THelpWindow::OpenPage(const QUrl &page)
{
    m_browser->setSource(page);
}

QUrl THelpWindow::CurrentPage() const
{
    return m_browser->source();
}

void THelpWindow::ReadPages()
{
    const QDir dir(m_folder);
    // Sorted by name, so the list is alphabetical except for the contents page, which is moved to
    // the front.
    const QStringList files = dir.entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened is left out of both the list and the search.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(file.readAll());
        QTextDocument document;
        // Parsing the page gives its title and its text without tags, so markup never matches a
        // search word.
        document.setHtml(html);
        TPage page;
        page.File = name;
        page.Title = document.metaInformation(QTextDocument::DocumentTitle);
        if (page.Title.isEmpty())
            page.Title = name;
        page.Keywords = Keywords(html).toLower();
        page.Text = page.Title.toLower() + QLatin1Char('\n') + page.Keywords + QLatin1Char('\n')
            + document.toPlainText().toLower();
        // The contents page leads the list.
        if (name == QLatin1String("index.html"))
            m_allPages.prepend(page);
        else
            m_allPages.append(page);
    }
}

void THelpWindow::Search(const QString &text)
{
    // Example: "Grid  Size" becomes [grid, size]; runs of spaces produce no empty words.
    const QStringList words
        = text.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    m_pages->clear();
    // Pages named by the words (title or keywords) come before those that
    // only mention them.
    QList<const TPage *> named, mentioning;
    for (const TPage &page : std::as_const(m_allPages)) {
        bool all = true;
        // Starts false when there are no words, so an empty search puts every page in the
        // mentioning group, in stored order.
        bool inName = !words.isEmpty();
        for (const QString &word : words) {
            all = all && page.Text.contains(word);
            // Each word has to be in the title or the keywords, not necessarily the same one: for
            // [grid, size], a title with grid and keywords with size count as named.
            inName = inName && (page.Title.toLower().contains(word) || page.Keywords.contains(word));
        }
        if (all)
            (inName ? named : mentioning).append(&page);
    }
    // The pointers into m_allPages stay valid because the cache is only filled in the constructor.
    for (const TPage *page : named + mentioning) {
        auto *item = new QListWidgetItem(page->Title, m_pages);
        // Each item stores its file name in this role, and ListedPages and PageChosen read it back
        // from there.
        item->setData(Qt::UserRole, page->File);
    }
}

QStringList THelpWindow::ListedPages() const
{
    QStringList files;
    for (int i = 0; i < m_pages->count(); ++i)
        files << m_pages->item(i)->data(Qt::UserRole).toString();
    return files;
}

void THelpWindow::PageChosen()
{
    // Does nothing when no item is current.
    if (QListWidgetItem *item = m_pages->currentItem())
        OpenPage(QUrl::fromLocalFile(QDir(m_folder).filePath(item->data(Qt::UserRole).toString())));
}
