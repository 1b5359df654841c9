/*
 * Checks the designer's main window, TfrmTemplate: its menus, toolbars and actions; storing and
 * restoring its state in QSettings; the question asked when a modified template is closed; page
 * tabs, the properties panel, help and element tools; the element list, keyboard indicators and
 * the clipboard at exit. initTestCase points native-format user and system settings at a temporary
 * folder. Before every test, init clears the designer's settings and the help opener, so each
 * window starts as on a first run. TRecordingCommands replaces the file commands, so a test can
 * see which of them the window calls without touching any files.
 */
#include "app/documentcommands.h"
#include "app/helphook.h"
#include "app/keyboardstatepanel.h"
#include "app/mainwindow.h"
#include "app/mrufilelist.h"
#include "app/propertygrid.h"

#include "modaldriver.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

// Stands in for the file commands and records what the window asked of them.
class TRecordingCommands : public TDocumentCommands
{
public:
    // Holds one word per call, in the order the window made the calls.
    QStringList calls;
    void NewDocumentProcedure() override { calls << QStringLiteral("new"); }
    void SaveDocumentProcedure() override { calls << QStringLiteral("save"); }
    void CloseAllPages() override { calls << QStringLiteral("closeAll"); }
};

// Opens the user-scope settings store that the window reads at start and writes on close, so tests
// can seed it or check it.
QSettings DesignerSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Korvell"), QStringLiteral("Formtrak"));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void layout();
    void commands_data();
    void commands();
    void firstStartUsesDefaults();
    void storedStateIsRestoredAndWrittenBack();
    void closeQuestion_data();
    void closeQuestion();
    void saveStateFollowsModified();
    void firstShowStartsNewTemplate();
    void pageTabsHiddenWithOnePage();
    void propertiesPanel();
    void helpOpensContextPages();
    void elementToolsArmInsertClass();
    void elementListFollowsEditor();
    void keyboardPanelFollowsKeys();
    void clipboardEmptiedAtEnd();

private:
    QTemporaryDir settingsRoot;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(settingsRoot.isValid());
    // Points native-format user and system settings at folders inside settingsRoot for the whole
    // run.
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::UserScope, settingsRoot.filePath(QStringLiteral("user")));
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::SystemScope, settingsRoot.filePath(QStringLiteral("system")));
    SetHelpFolder(QStringLiteral(FORMTRAK_SOURCE_DIR "/docs/help"));
}

void TestMainWindow::init()
{
    // Clearing the designer's settings makes every test start from first-run defaults, which
    // firstStartUsesDefaults relies on.
    DesignerSettings().clear();
    // Any opener left by an earlier test is removed.
    SetHelpOpener(nullptr);
}

void TestMainWindow::layout()
{
    TfrmTemplate window;
    QStringList menus;
    for (QAction *menu : window.menuBar()->actions())
        menus << menu->text();
    // Top-level menus, in order: File, Element, Format and the help menu "?".
    QCOMPARE(menus, (QStringList { "Файл", "Элемент", "Формат", "?" }));
    QStringList bars;
    for (QToolBar *bar : window.findChildren<QToolBar *>())
        bars << bar->windowTitle();
    QCOMPARE(bars, (QStringList { "Панель бланков", "Панель элементов", "Панель инструментов" }));

    QStringList tools;
    for (QAction *tool : window.ElementBar()->actions())
        tools << tool->objectName() + QLatin1Char('=') + tool->data().toString();
    QCOMPARE(tools,
        (QStringList { "tbCursor=10", "tbRichEditComp=100", "tbEditComp=110", "tbDateEditComp=130",
            "tbComboEditComp=140", "tbCheckBoxComp=150", "tbLabelComp=160", "tbLineComp=170",
            "tbShapeComp=180", "tbImageComp=190" }));
    // The last element tool, tbImageComp, exists but is hidden.
    QVERIFY(!window.Actions().elementToolActions.last()->isVisible());
    // The window runs these itself.
    for (QAction *own : { window.Actions().acExit, window.Actions().HelpClick, window.Actions().acAbout,
             window.Actions().tbProperty, window.Actions().tbCursor })
        QVERIFY2(own->isEnabled(), qPrintable(own->objectName()));

    QCOMPARE(window.LeftPanel()->windowTitle(), QStringLiteral("Свойства элемента"));
    QCOMPARE(window.PropertyTabs()->count(), 2);
    QCOMPARE(window.PropertyTabs()->tabText(0), QStringLiteral("Элемент"));
    QCOMPARE(window.PropertyTabs()->tabText(1), QStringLiteral("Шаблон"));
    QCOMPARE(window.PropertyTabs()->currentIndex(), 0);
    // Page tabs sit at the bottom edge of the page control.
    QCOMPARE(window.PageControl()->tabPosition(), QTabWidget::South);
    // At least the designed widths; wider where the font needs it.
    QVERIFY(window.StatusPanel(0)->width() >= 310);
    QVERIFY(window.StatusPanel(1)->width() >= 290);
    QVERIFY(window.KeyboardPanel());
    // A new window shows nothing yet and uses portrait page format.
    QCOMPARE(window.Doc().DocState(), int(dsNothingShown));
    QVERIFY(window.Doc().PageFormat().Portrait);
    QVERIFY(window.FormulaParser());
    // 1025 is the context that help maps to main-window.html.
    QCOMPARE(window.HelpContextNumber, 1025);
}

void TestMainWindow::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // An empty QKeySequence in a row means the action has no shortcut.
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << "acNew"
                         << "Новый" << QKeySequence("Ctrl+N");
    QTest::newRow("open") << "acOpen"
                          << "Открыть шаблон" << QKeySequence("Ctrl+O");
    QTest::newRow("save") << "acSave"
                          << "Сохранить шаблон" << QKeySequence("Ctrl+S");
    QTest::newRow("save as") << "acSaveAs"
                             << "Сохранить как ..." << QKeySequence();
    QTest::newRow("add sheet") << "acAddList"
                               << "Добавить лист" << QKeySequence();
    QTest::newRow("exit") << "acExit"
                          << "Выход" << QKeySequence();
    QTest::newRow("next") << "mmNext"
                          << "Следующий" << QKeySequence("F2");
    QTest::newRow("previous") << "mmPrevious"
                              << "Предыдущий" << QKeySequence("F3");
    QTest::newRow("order") << "mmOrder"
                           << "Порядок элементов..." << QKeySequence();
    QTest::newRow("properties panel") << "tbProperty"
                                      << "Панель свойств" << QKeySequence("F11");
    QTest::newRow("page setup") << "acPageSetup"
                                << "Параметры страницы..." << QKeySequence();
    QTest::newRow("contour grid") << "ConturGridAction"
                                  << "Контурная сетка" << QKeySequence("Ctrl+G");
    QTest::newRow("help") << "HelpClick"
                          << "Справка" << QKeySequence("F1");
    QTest::newRow("about") << "acAbout"
                           << "О программе ..." << QKeySequence();
}

void TestMainWindow::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    TfrmTemplate window;
    // Actions are found by object name, so renaming one breaks its row.
    auto *action = window.findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

void TestMainWindow::firstStartUsesDefaults()
{
    // The window lives in an inner scope, so its settings are written when it closes there, before
    // they are read back below.
    int panelWidth = 0;
    {
        TfrmTemplate window;
        // On a first run the window is maximized, the recent-file list is empty and the last
        // folder is the application's folder.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QVERIFY(window.MRUFiles()->Items().isEmpty());
        QCOMPARE(window.State().LastFolder, QCoreApplication::applicationDirPath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // At least the default, and wide enough for the inspector's captions
        // to show whole in half of it.
        auto *inspector = window.findChild<TPropertyGrid *>(QStringLiteral("RTTIInspector"));
        QVERIFY(inspector);
        const int half = window.screen()->availableGeometry().width() / 2;
        // Worked example: on a 1920-pixel screen, half is 960. With a fitting caption width of
        // 200, wanted is 400, so the panel must be at least max(250, 360) = 360. With 100, wanted
        // is 200 and the 250 floor applies.
        const int wanted = qMin(2 * inspector->FittingCaptionWidth(), half);
        QTRY_VERIFY2(window.LeftPanel()->width() >= qMax(250, wanted - 40),
            qPrintable(QString::number(window.LeftPanel()->width())));
        // The caption column gets its fitting width, capped at half of the inspector's viewport.
        QTRY_COMPARE(inspector->columnWidth(0),
            qMin(inspector->FittingCaptionWidth(), inspector->viewport()->width() / 2));
        panelWidth = window.LeftPanel()->width();
        QVERIFY(window.close());
    }
    QSettings settings = DesignerSettings();
    // The stored LeftPanel equals the panel's width at the moment of closing.
    QCOMPARE(settings.value("LeftPanel").toInt(), panelWidth);
    QCOMPARE(settings.value("LastVisit").toString(), QCoreApplication::applicationDirPath());
    QCOMPARE(settings.value("MRUFiles").toString(), QString());
    // After a maximized first run, the second ';'-separated field of WndState reads 3.
    QCOMPARE(settings.value("WndState").toString().section(QLatin1Char(';'), 1, 1), QStringLiteral("3"));
}

void TestMainWindow::storedStateIsRestoredAndWrittenBack()
{
    {
        QSettings settings = DesignerSettings();
        // The last four WndState fields are read as left, top, right and bottom.
        settings.setValue("WndState", "0;1;-1;-1;-1;-1;50;40;750;540");
        // The stored list contains an empty entry and a repeat of a.xml. Loading keeps just the
        // two distinct paths, in order.
        settings.setValue("MRUFiles", "/data/a.xml\r\n/data/b.xml\r\n\r\n/data/a.xml");
        settings.setValue("LastVisit", "/data");
        settings.setValue("LeftPanel", 320);
    }
    {
        TfrmTemplate window;
        QVERIFY(!(window.windowState() & Qt::WindowMaximized));
        // From 50;40;750;540: width is 750 - 50 = 700 and height is 540 - 40 = 500, giving
        // QRect(50, 40, 700, 500).
        QCOMPARE(window.geometry(), QRect(50, 40, 700, 500));
        QCOMPARE(window.MRUFiles()->Items(), (QStringList { "/data/a.xml", "/data/b.xml" }));
        QCOMPARE(window.State().LastFolder, QStringLiteral("/data"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The panel width is applied only once the window is shown, so QTRY waits for the layout
        // to settle.
        QTRY_COMPARE(window.LeftPanel()->width(), 320);
        // A new file goes to the front of the list, giving c, a, b, which are joined with \r\n
        // when written.
        window.MRUFiles()->Add(QStringLiteral("/data/c.xml"));
        window.State().LastFolder = QStringLiteral("/other");
        window.setGeometry(150, 90, 700, 500);
        QVERIFY(window.close());
    }
    QSettings settings = DesignerSettings();
    QCOMPARE(
        settings.value("MRUFiles").toString(), QStringLiteral("/data/c.xml\r\n/data/a.xml\r\n/data/b.xml"));
    QCOMPARE(settings.value("LastVisit").toString(), QStringLiteral("/other"));
    QCOMPARE(settings.value("LeftPanel").toInt(), 320);
    // Written back the same way: 150 + 700 = 850 and 90 + 500 = 590.
    QCOMPARE(settings.value("WndState").toString(), QStringLiteral("0;1;-1;-1;-1;-1;150;90;850;590"));
}

void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // QMessageBox button, 0 = no question expected
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("unmodified closes silently") << false << 0 << true << QStringList {};
    QTest::newRow("cancel keeps the window") << true << int(QMessageBox::Cancel) << false << QStringList {};
    QTest::newRow("no closes without saving") << true << int(QMessageBox::No) << true << QStringList {};
    QTest::newRow("yes saves and closes") << true << int(QMessageBox::Yes) << true << QStringList { "save" };
}

void TestMainWindow::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QStringList, calls);
    TRecordingCommands commands;
    TfrmTemplate window;
    window.SetDocumentCommands(&commands);
    // MarkChangedBeyondUndo leaves the document modified, which is what makes closing ask the
    // question.
    if (modified)
        window.MarkChangedBeyondUndo();
    QString question;
    if (answer != 0) {
        // The box is modal, so the handler must be set before close(). It records title|text,
        // checks the three buttons and clicks the row's answer.
        WhenModalShown([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            question = box->windowTitle() + QLatin1Char('|') + box->text();
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    }
    // close() returns false only when the question is cancelled.
    QCOMPARE(window.close(), closes);
    if (answer != 0)
        QCOMPARE(question, QStringLiteral("Внимание|Сохранить данные прежде чем закрыть окно ?"));
    // Only Yes calls the save command; No and Cancel call nothing.
    QCOMPARE(commands.calls, calls);
    // The designer's state is written only when the window really closes.
    QCOMPARE(DesignerSettings().contains("WndState"), closes);
    window.SetDocumentCommands(nullptr);
}

void TestMainWindow::saveStateFollowsModified()
{
    TfrmTemplate window;
    TTemplateDocument &doc = window.Doc();
    // While no document is shown, a change marks it modified but its state stays dsNothingShown.
    doc.SetDocShown(false);
    window.MarkChangedBeyondUndo();
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.DocState(), int(dsNothingShown));

    doc.SetDocShown(true);
    window.MarkChangedBeyondUndo();
    // Once the document is shown, a change moves it to dsTouched and enables Save.
    QCOMPARE(doc.DocState(), int(dsTouched));
    QVERIFY(window.Actions().acSave->isEnabled());
    // Saved: the history's clean point is here.
    doc.SetSaved();
    QVERIFY(!doc.IsModified());
    QVERIFY(!window.Actions().acSave->isEnabled());
    // Saving clears the modified flag but leaves the state at dsTouched.
    QCOMPARE(doc.DocState(), int(dsTouched));

    QSignalSpy updates(&window, &TfrmTemplate::UpdateActions);
    window.MarkModified();
    window.MarkModified();
    // Two quick changes yield a single UpdateActions. QTRY lets the event loop run so the signal
    // can arrive.
    QTRY_COMPARE(updates.count(), 1);
}

void TestMainWindow::firstShowStartsNewTemplate()
{
    TRecordingCommands commands;
    {
        TfrmTemplate window;
        window.SetDocumentCommands(&commands);
        window.show();
        window.hide();
        window.show();
        // Only the first show starts a new template; showing again after hiding calls nothing.
        QCOMPARE(commands.calls, QStringList { "new" });
    }
    // Destroying the window closes all pages through the commands.
    QCOMPARE(commands.calls, (QStringList { "new", "closeAll" }));

    TfrmTemplate window;
    // A change made before the first show is dropped: the new template starts untouched and
    // unmodified.
    window.MarkChangedBeyondUndo();
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Конструктор шаблонов - Новый шаблон"));
    QCOMPARE(window.Doc().DocState(), int(dsNewUntouched));
    QVERIFY(!window.Doc().IsModified());
}

void TestMainWindow::pageTabsHiddenWithOnePage()
{
    TfrmTemplate window;
    QTabWidget *pages = window.PageControl();
    QCOMPARE(pages->count(), 0);
    pages->addTab(new QWidget, QStringLiteral("Страница 1"));
    // isVisibleTo is used because the window is never shown. With a single page the tab bar is
    // hidden.
    QVERIFY(!pages->tabBar()->isVisibleTo(pages));
    pages->addTab(new QWidget, QStringLiteral("Страница 2"));
    QVERIFY(pages->tabBar()->isVisibleTo(pages));
    // Deleting a page's widget removes its tab, and the bar hides again with one page left.
    delete pages->widget(1);
    QVERIFY(!pages->tabBar()->isVisibleTo(pages));
}

void TestMainWindow::propertiesPanel()
{
    TfrmTemplate window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Switching tabs changes the dock's title between template and element properties.
    window.ShowTemplateTab();
    QCOMPARE(window.LeftPanel()->windowTitle(), QStringLiteral("Свойства шаблона"));
    window.ShowElementTab();
    QCOMPARE(window.LeftPanel()->windowTitle(), QStringLiteral("Свойства элемента"));

    // The element list stays 4 pixels narrower than the panel.
    QTRY_COMPARE(window.ElementList()->width(), window.ElementList()->parentWidget()->width() - 4);

    auto *inspector = new QLabel(QStringLiteral("inspector"));
    // The inspector is moved into the element tab's page, tsElemProp.
    window.SetElementInspector(inspector);
    QCOMPARE(inspector->parentWidget()->objectName(), QStringLiteral("tsElemProp"));

    // Closing the dock only hides it; tbProperty shows it again.
    window.LeftPanel()->close();
    QVERIFY(window.LeftPanel()->isHidden());
    window.Actions().tbProperty->trigger();
    QVERIFY(window.LeftPanel()->isVisible());
}

void TestMainWindow::helpOpensContextPages()
{
    QList<QUrl> opened;
    SetHelpOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    // Each of these contexts resolves to an existing file. 77 has no page of its own and falls
    // back to context 1.
    for (const int context : { 1, 2, 4, 1025, 77 })
        QVERIFY2(QFileInfo::exists(HelpPageFile(context)), qPrintable(HelpPageFile(context)));
    QCOMPARE(HelpPageFile(77), HelpPageFile(1));
    // The main window's context 1025 has its own page, distinct from the contents page.
    QCOMPARE(HelpPageFile(1025) == HelpPageFile(1), false);

    TfrmTemplate window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // F1 on the window itself opens the page of context 1 through the recording opener.
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first(), QUrl::fromLocalFile(HelpPageFile(1)));
    QVERIFY(HelpHook(hcContext, 4));
    // HelpHook with hcContext opens the page for the number it is given.
    QCOMPARE(opened.last(), QUrl::fromLocalFile(HelpPageFile(4)));
    QVERIFY(HelpHook(5, 4)); // other request kinds: handled, nothing opened
    QCOMPARE(opened.size(), 2);
}

void TestMainWindow::elementToolsArmInsertClass()
{
    TfrmTemplate window;
    TMainActions &a = window.Actions();
    // At start the cursor tool is checked and no element class is armed.
    QVERIFY(a.tbCursor->isChecked());
    QCOMPARE(window.InsertClass(), QString());
    // Each element tool arms its own class name, replacing any armed before it.
    window.findChild<QAction *>(QStringLiteral("tbEditComp"))->trigger();
    QCOMPARE(window.InsertClass(), QStringLiteral("TctEdit"));
    window.findChild<QAction *>(QStringLiteral("tbCheckBoxComp"))->trigger();
    QCOMPARE(window.InsertClass(), QStringLiteral("TctCheckBox"));
    // Disarming clears the class and checks the cursor tool again.
    window.DisarmInsertClass();
    QCOMPARE(window.InsertClass(), QString());
    QVERIFY(a.tbCursor->isChecked());
}

void TestMainWindow::elementListFollowsEditor()
{
    TfrmTemplate window;
    QComboBox *list = window.ElementList();
    // The spy proves that none of the list edits below emits currentIndexChanged.
    QSignalSpy changes(list, &QComboBox::currentIndexChanged);
    QWidget page;
    auto *first = new QWidget(&page);
    first->setObjectName(QStringLiteral("Edit1"));
    auto *second = new QWidget(&page);
    second->setObjectName(QStringLiteral("Label1"));
    QWidget unnamed(&page);

    window.ElementListAdd(first);
    window.ElementListAdd(second);
    window.ElementListAdd(&unnamed);
    // A widget with no object name is not added, so only two entries appear.
    QCOMPARE(list->count(), 2);
    // The last widget added becomes the current entry.
    QCOMPARE(list->currentText(), QStringLiteral("Label1"));
    window.ElementListSelect(first);
    QCOMPARE(list->currentText(), QStringLiteral("Edit1"));
    window.ElementListSelect(&unnamed);
    // Selecting a widget that is not listed clears the selection to -1.
    QCOMPARE(list->currentIndex(), -1);
    window.ElementListSelect(second);
    window.ElementListRemove(second);
    QCOMPARE(list->count(), 1);
    // Removing the current entry leaves nothing selected.
    QCOMPARE(list->currentIndex(), -1);
    delete first;
    // Deleting a listed widget removes its entry without any explicit call.
    QCOMPARE(list->count(), 0);
    QCOMPARE(changes.count(), 0);
}

void TestMainWindow::keyboardPanelFollowsKeys()
{
    TfrmTemplate window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TKeyboardStatePanel *panel = window.KeyboardPanel();
    // Starting from a default-constructed TKeyboardIndicators, the panel shows INS and a disabled
    // CAPS, whatever the real lock keys are.
    panel->SetIndicators(TKeyboardIndicators());
    QCOMPARE(panel->InsertLabel()->text(), QStringLiteral("INS"));
    QVERIFY(!panel->CapsLabel()->isEnabled());

    // Insert toggles between INS and OVR. Ctrl+Insert leaves the mode alone.
    QTest::keyClick(window.windowHandle(), Qt::Key_Insert);
    QCOMPARE(panel->InsertLabel()->text(), QStringLiteral("OVR"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(panel->InsertLabel()->text(), QStringLiteral("OVR"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Insert);
    QCOMPARE(panel->InsertLabel()->text(), QStringLiteral("INS"));

    // Each lock key enables its own label and a second press disables it; only the enabled state
    // changes, never the text.
    QTest::keyClick(window.windowHandle(), Qt::Key_CapsLock);
    QVERIFY(panel->CapsLabel()->isEnabled());
    QTest::keyClick(window.windowHandle(), Qt::Key_NumLock);
    QVERIFY(panel->NumLabel()->isEnabled());
    QTest::keyClick(window.windowHandle(), Qt::Key_ScrollLock);
    QVERIFY(panel->ScrollLabel()->isEnabled());
    QTest::keyClick(window.windowHandle(), Qt::Key_CapsLock);
    QVERIFY(!panel->CapsLabel()->isEnabled());
    QCOMPARE(panel->CapsLabel()->text(), QStringLiteral("CAPS"));
    QCOMPARE(panel->NumLabel()->text(), QStringLiteral("NUM"));
    QCOMPARE(panel->ScrollLabel()->text(), QStringLiteral("SCRL"));
}

void TestMainWindow::clipboardEmptiedAtEnd()
{
    QApplication::clipboard()->setText(QStringLiteral("copied element"));
    {
        TfrmTemplate window;
    }
    // The clipboard text set before the window existed is gone once the window is destroyed.
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
