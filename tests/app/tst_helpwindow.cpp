// The program's own help window: opened at a context's page, back and
// forward, contents and the search by word.
#include "app/helphook.h"
#include "app/helpwindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensAtTheContextsPage_data();
    void opensAtTheContextsPage();
    void backForwardAndContents();
    void searchByWord_data();
    void searchByWord();
    void emptySearchListsEveryPageContentsFirst();
    void chosenPageOpens();
};

void TestHelpWindow::initTestCase()
{
    SetHelpFolder(QStringLiteral(FORMTRAK_SOURCE_DIR "/docs/help"));
    SetHelpOpener(nullptr);
}

void TestHelpWindow::opensAtTheContextsPage_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << 1 << "index.html";
    QTest::newRow("page setup") << 2 << "page-setup.html";
    QTest::newRow("element order") << 4 << "element-order.html";
    QTest::newRow("main window") << 1025 << "main-window.html";
    QTest::newRow("unknown number") << 777 << "index.html";
}

void TestHelpWindow::opensAtTheContextsPage()
{
    QFETCH(int, context);
    QFETCH(QString, page);
    QVERIFY(HelpHook(hcContext, context));
    THelpWindow *help = THelpWindow::Instance();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->CurrentPage().fileName(), page);
    QVERIFY(!help->Browser()->toPlainText().trimmed().isEmpty());
    // Every request goes to the one window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                 [](QWidget *w) { return qobject_cast<THelpWindow *>(w) != nullptr; }),
        1);
}

void TestHelpWindow::backForwardAndContents()
{
    HelpHook(hcContext, 2);
    HelpHook(hcContext, 4);
    THelpWindow *help = THelpWindow::Instance();
    auto *back = help->findChild<QAction *>(QStringLiteral("HelpBack"));
    auto *forward = help->findChild<QAction *>(QStringLiteral("HelpForward"));
    auto *contents = help->findChild<QAction *>(QStringLiteral("HelpContents"));
    QVERIFY(back && forward && contents);
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("page-setup.html"));
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("element-order.html"));
    contents->trigger();
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("index.html"));
}

void TestHelpWindow::searchByWord_data()
{
    // Other pages may come; the rows name only what must and must not be listed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("one word, any case") << "ОРИЕНТАЦИЯ" << QStringList { "index.html", "page-setup.html" }
                                        << QStringList { "element-order.html", "formula-editor.html" };
    QTest::newRow("every word must be there") << "ориентация формула" << QStringList { "index.html" }
                                              << QStringList { "page-setup.html", "formula-editor.html" };
    QTest::newRow("no page") << "абракадабра" << QStringList {} << QStringList { "index.html" };
}

void TestHelpWindow::searchByWord()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, left);
    HelpHook(hcContext, 1);
    THelpWindow *help = THelpWindow::Instance();
    help->SearchEdit()->setText(text);
    const QStringList pages = help->ListedPages();
    for (const QString &page : listed)
        QVERIFY2(pages.contains(page), qPrintable(page));
    for (const QString &page : left)
        QVERIFY2(!pages.contains(page), qPrintable(page));
    if (listed.isEmpty())
        QVERIFY(pages.isEmpty());
}

void TestHelpWindow::emptySearchListsEveryPageContentsFirst()
{
    HelpHook(hcContext, 1);
    THelpWindow *help = THelpWindow::Instance();
    help->SearchEdit()->clear();
    const QStringList pages = help->ListedPages();
    const QStringList files = QDir(HelpFolder()).entryList({ QStringLiteral("*.html") }, QDir::Files);
    QCOMPARE(pages.size(), files.size());
    QCOMPARE(pages.value(0), QStringLiteral("index.html"));
}

void TestHelpWindow::chosenPageOpens()
{
    HelpHook(hcContext, 1);
    THelpWindow *help = THelpWindow::Instance();
    help->SearchEdit()->setText(QStringLiteral("ориентация"));
    QListWidget *list = help->PageList();
    QCOMPARE(list->count(), 2);
    list->setCurrentRow(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("page-setup.html"));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
