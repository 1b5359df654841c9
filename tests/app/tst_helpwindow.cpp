// The program's own help window: opened at a context's page, back and
// forward, contents, the search by word, Esc; the topic of the focused control.
#include "app/helphook.h"
#include "app/helpwindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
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
    void escapeClosesTheWindow();
    void focusedControlsTopic();
    void f1InADialogOpensItsTopic();
};

void TestHelpWindow::initTestCase()
{
    // Help pages are read from the docs/help folder of the source tree.
    SetHelpFolder(QStringLiteral(FORMTRAK_SOURCE_DIR "/docs/help"));
    // With no opener set, HelpHook shows the program's own THelpWindow, which these tests inspect.
    // f1InADialogOpensItsTopic sets a recording opener and restores this state when it ends.
    SetHelpOpener(nullptr);
}

void TestHelpWindow::opensAtTheContextsPage_data()
{
    // Rows give a context either as a bare number or as a named ht constant. The number 777 maps
    // to no page and falls back to index.html.
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << 1 << "index.html";
    QTest::newRow("page setup") << 2 << "page-setup.html";
    QTest::newRow("element order") << 4 << "element-order.html";
    QTest::newRow("main window") << 1025 << "main-window.html";
    QTest::newRow("formula editor") << 1130 << "formula-editor.html";
    QTest::newRow("inspector") << int(htElementInspector) << "element-properties.html";
    QTest::newRow("template panel") << int(htTemplatePanel) << "template-panel.html";
    QTest::newRow("design page") << int(htDesignPage) << "design-page.html";
    QTest::newRow("zoom") << int(htZoom) << "zoom.html";
    QTest::newRow("undo") << int(htUndo) << "undo.html";
    QTest::newRow("test print") << int(htTestPrint) << "test-print.html";
    QTest::newRow("blank backdrop") << int(htBlankBackdrop) << "blank-backdrop.html";
    QTest::newRow("template check") << int(htTemplateCheck) << "template-check.html";
    QTest::newRow("recovery") << int(htRecovery) << "recovery.html";
    QTest::newRow("formula language") << int(htFormulaLanguage) << "formula-language.html";
    QTest::newRow("unknown number") << 777 << "index.html";
}

void TestHelpWindow::opensAtTheContextsPage()
{
    QFETCH(int, context);
    QFETCH(QString, page);
    // HelpHook returns true once it has handled the request.
    QVERIFY(HelpHook(hcContext, context));
    THelpWindow *help = THelpWindow::Instance();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // CurrentPage is compared by file name only, so the folder it lives in does not matter.
    QCOMPARE(help->CurrentPage().fileName(), page);
    QVERIFY(!help->Browser()->toPlainText().trimmed().isEmpty());
    // The window's title names the page shown.
    QVERIFY2(help->windowTitle().startsWith(help->Browser()->documentTitle() + QStringLiteral(" - ")),
        qPrintable(help->windowTitle()));
    // Every request goes to the one window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // After any number of requests there is exactly one THelpWindow among the top-level widgets.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                 [](QWidget *w) { return qobject_cast<THelpWindow *>(w) != nullptr; }),
        1);
}

void TestHelpWindow::backForwardAndContents()
{
    // Two requests build the history: page-setup.html, then element-order.html.
    HelpHook(hcContext, 2);
    HelpHook(hcContext, 4);
    THelpWindow *help = THelpWindow::Instance();
    auto *back = help->findChild<QAction *>(QStringLiteral("HelpBack"));
    auto *forward = help->findChild<QAction *>(QStringLiteral("HelpForward"));
    auto *contents = help->findChild<QAction *>(QStringLiteral("HelpContents"));
    QVERIFY(back && forward && contents);
    QVERIFY(back->isEnabled());
    // Back is enabled after the second page and returns to the first. Forward becomes enabled only
    // after going back.
    back->trigger();
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("page-setup.html"));
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("element-order.html"));
    // Contents always goes to index.html, whatever the history holds.
    contents->trigger();
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("index.html"));
}

void TestHelpWindow::searchByWord_data()
{
    // Other pages may come; the rows name only what must and must not be listed.
    QTest::addColumn<QString>("text");
    // listed names pages that must appear in the results; left names pages that must not.
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("one word, any case") << "ОРИЕНТАЦИЯ" << QStringList { "index.html", "page-setup.html" }
                                        << QStringList { "element-order.html", "formula-editor.html" };
    // Every word must be on a page: index.html has both words, while page-setup.html, which
    // matches ОРИЕНТАЦИЯ alone, drops out.
    QTest::newRow("every word must be there") << "ориентация формула" << QStringList { "index.html" }
                                              << QStringList { "page-setup.html", "formula-editor.html" };
    // A word found nowhere leaves the list empty.
    QTest::newRow("no page") << "абракадабра" << QStringList {} << QStringList { "index.html" };
    // The words a forms administrator types.
    QTest::newRow("backdrop") << "подложка" << QStringList { "blank-backdrop.html" }
                              << QStringList { "element-order.html" };
    QTest::newRow("calibration") << "калибровка" << QStringList { "test-print.html" }
                                 << QStringList { "element-order.html" };
    QTest::newRow("printer shift") << "смещение" << QStringList { "test-print.html" }
                                   << QStringList { "element-order.html" };
    QTest::newRow("formula") << "формула" << QStringList { "formula-editor.html", "formula-language.html" }
                             << QStringList { "element-order.html" };
    QTest::newRow("parameters section")
        << "ПАРАМЕТРЫ" << QStringList { "formula-language.html" } << QStringList { "element-order.html" };
    QTest::newRow("undo") << "отмена" << QStringList { "undo.html" } << QStringList {};
    QTest::newRow("recovery") << "восстановление" << QStringList { "recovery.html" } << QStringList {};
}

void TestHelpWindow::searchByWord()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, left);
    HelpHook(hcContext, 1);
    THelpWindow *help = THelpWindow::Instance();
    // Setting the text is enough to run the search; no button or Enter is needed.
    help->SearchEdit()->setText(text);
    const QStringList pages = help->ListedPages();
    for (const QString &page : listed)
        QVERIFY2(pages.contains(page), qPrintable(page));
    for (const QString &page : left)
        QVERIFY2(!pages.contains(page), qPrintable(page));
    // An empty expected list means no results at all. Otherwise the first expected page must also
    // be the first result.
    if (listed.isEmpty())
        QVERIFY(pages.isEmpty());
    else // the page named by the word leads the list
        QCOMPARE(pages.value(0), listed.first());
}

void TestHelpWindow::emptySearchListsEveryPageContentsFirst()
{
    HelpHook(hcContext, 1);
    THelpWindow *help = THelpWindow::Instance();
    help->SearchEdit()->clear();
    const QStringList pages = help->ListedPages();
    // With no search text, the list holds one entry per .html file in the help folder, and
    // index.html comes first.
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
    // This word lists index.html and page-setup.html, in that order, so row 1 is page-setup.html.
    QCOMPARE(list->count(), 2);
    list->setCurrentRow(1);
    // Clicking the item's row opens that page in the browser.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(help->CurrentPage().fileName(), QStringLiteral("page-setup.html"));
}

void TestHelpWindow::escapeClosesTheWindow()
{
    // HelpHook takes the named constant as well as a bare number.
    HelpHook(hcContext, htUndo);
    // A QPointer becomes null if the window deletes itself on closing, so the checks below never
    // touch a freed window.
    QPointer<THelpWindow> help = THelpWindow::Instance();
    QVERIFY(QTest::qWaitForWindowActive(help));
    help->SearchEdit()->setFocus();
    QTest::keyClick(help->SearchEdit(), Qt::Key_Escape);
    // Closed and gone: the next request makes a fresh one.
    QTRY_VERIFY(!help || !help->isVisible());
    HelpHook(hcContext, htZoom);
    // A new request gets a visible window again, opened at the newly asked page.
    QVERIFY(THelpWindow::Instance()->isVisible());
    QCOMPARE(THelpWindow::Instance()->CurrentPage().fileName(), QStringLiteral("zoom.html"));
}

// F1 asks the focused control, then what holds it, for a topic.
void TestHelpWindow::focusedControlsTopic()
{
    // window holds panel, panel holds inner, inner holds edit; other sits directly on window.
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *inner = new QWidget(panel);
    auto *edit = new QLineEdit(inner);
    auto *other = new QLineEdit(&window);
    // With no context set on the control or any widget above it, the answer is htContents.
    QCOMPARE(HelpContextOf(edit), int(htContents));
    // For a null widget, the given fallback is returned as it is.
    QCOMPARE(HelpContextOf(nullptr, htMainWindow), int(htMainWindow));
    SetHelpContext(&window, htMainWindow);
    SetHelpContext(panel, htElementInspector);
    // edit inherits panel's context through inner, while other, outside panel, gets window's.
    QCOMPARE(HelpContextOf(edit), int(htElementInspector));
    QCOMPARE(HelpContextOf(other), int(htMainWindow));
    SetHelpContext(inner, htTemplatePanel);
    // The nearest widget with a context wins: inner now overrides panel for edit.
    QCOMPARE(HelpContextOf(edit), int(htTemplatePanel));
}

void TestHelpWindow::f1InADialogOpensItsTopic()
{
    QList<QUrl> opened;
    // The opener records each URL and reports it opened, so no browser starts.
    SetHelpOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    // The guard restores the default opener even if a check fails and leaves the test early.
    auto restore = qScopeGuard([] { SetHelpOpener(nullptr); });
    QWidget dialog;
    auto *edit = new QLineEdit(&dialog);
    // F1 pressed on any child of the dialog opens the page of the topic installed here.
    InstallHelpKey(&dialog, htBlankBackdrop);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    // One key press opens exactly one page.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().fileName(), QStringLiteral("blank-backdrop.html"));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
