/*
 * Qt Test cases for the template property panel, driven through a TScriptedWindow fixture that is
 * rebuilt for every test function. Each test reaches the panel's TPropertyGrid through
 * w.Panel()->Grid(). Some tests check the rows, captions and hints. Others open a cell editor,
 * fill it, and check the document's modified flag, the save action and the file that w.commands
 * writes. Settings are pointed into the temporary directory once, before any test runs. cleanup
 * empties the scripted message, answer and save-path queues so the next test starts with none
 * queued.
 */
#include "filecommandsfixture.h"

#include "app/propertygrid.h"
#include "document/doctemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

// The "Шаблон" tab: its rows, what editing them does to the template, and
// what it shows for files.
class TestTemplatePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void rowsInDisplayOrder();
    void editableRowsMarkModified_data();
    void editableRowsMarkModified();
    void formulaDialogCancelledChangesNothing();
    void nameStillBeingTypedIsSaved();
    void fileWithoutNameKeepsNewName();
    void panelSitsInTemplateTab();

private:
    // Lives for the whole test case; holds the settings and every file the tests write.
    QTemporaryDir dir;
    TScriptedWindow w;
};

void TestTemplatePanel::initTestCase()
{
    // KeepSettingsIn needs a usable directory, so the test case stops here if the temporary one
    // could not be made.
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TestTemplatePanel::init()
{
    // A fresh window for each test function, so edits and the modified flag never carry over.
    w.Create();
}

void TestTemplatePanel::cleanup()
{
    // Marks the document saved before the window is destroyed, so a test's unsaved edits are not
    // left pending at teardown.
    w.window->Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
    w.answers.clear();
    w.savePaths.clear();
}

void TestTemplatePanel::rowsInDisplayOrder()
{
    TPropertyGrid *grid = w.Panel()->Grid();
    // VisibleRowNames leaves out hidden rows, so erCountryList is missing from the expected list
    // even though the grid has it.
    const QStringList names = grid->VisibleRowNames();
    const QStringList expected = { "erTempName", "ErBlankName", "erLang", "erWidth", "erHeight", "erTopBound",
        "erBottomBound", "erLeftBound", "erRightBound", "erEvalFunc", "edDopList", "erDateModify" };
    QCOMPARE(names, expected);
    QVERIFY(grid->HasRow(TTemplatePanel::erCountryList)); // present but hidden
    // The caption is compared exactly, trailing space included.
    QCOMPARE(grid->Caption(TTemplatePanel::erDateModify), QStringLiteral("Дата "));
    QCOMPARE(
        grid->Hint(TTemplatePanel::edDopList), QStringLiteral("наличие дополнительного листа в шаблоне"));
    QCOMPARE(grid->Hint(TTemplatePanel::erLang), QStringLiteral("язык шаблона"));
    QCOMPARE(grid->Row(TTemplatePanel::erLang)->Items, TTemplatePanel::LanguageItems);
    for (const QString &name : expected) {
        // Only the name, blank and language rows may be edited; every other row must report
        // read-only, and the row name is the failure message.
        const bool editable = name == "erTempName" || name == "ErBlankName" || name == "erLang";
        QVERIFY2(grid->IsReadOnlyRow(name) != editable, qPrintable(name));
    }
    // The model is a tree: top-level row 0 is the description group, and the third child (index 2)
    // of top-level row 1 is the bounds group.
    QCOMPARE(grid->Model()->item(0, 0)->text(), QStringLiteral("Описание шаблона"));
    QCOMPARE(grid->Model()->item(1, 0)->child(2, 0)->text(), QStringLiteral("Границы"));
}

void TestTemplatePanel::editableRowsMarkModified_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("value");
    // Each row names a grid row and the text to enter; the language value must be one of the
    // combo's items, since it is chosen with findText.
    QTest::newRow("name") << "erTempName"
                          << "Полис";
    QTest::newRow("blank") << "ErBlankName"
                           << "Бланк 2";
    QTest::newRow("language") << "erLang"
                              << "Английский";
}

void TestTemplatePanel::editableRowsMarkModified()
{
    QFETCH(QString, row);
    QFETCH(QString, value);
    TPropertyGrid *grid = w.Panel()->Grid();
    QVERIFY(!w.Doc().IsModified());
    grid->EditRow(row);
    // A combo editor means the language row. setCurrentIndex alone does not emit activated, so the
    // test emits it, as a user's choice would.
    if (auto *combo = grid->findChild<QComboBox *>()) {
        combo->setCurrentIndex(combo->findText(value));
        Q_EMIT combo->activated(combo->currentIndex());
    } else {
        // Text rows get a line edit, and PostEdit commits the typed text to the document.
        auto *edit = grid->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->setText(value);
        w.Panel()->PostEdit();
    }
    // The grid shows the new value, and the edit both marks the document modified and enables the
    // save action.
    QCOMPARE(grid->Value(row), value);
    QVERIFY(w.Doc().IsModified());
    QVERIFY(w.window->Actions().acSave->isEnabled());
}

void TestTemplatePanel::formulaDialogCancelledChangesNothing()
{
    // The stub writes X into the text but returns false, as a cancelled dialog would; the panel
    // must throw that text away.
    w.Panel()->SetFormulaEditor([](QString &text, const QString &) {
        text = QStringLiteral("X");
        return false;
    });
    w.Panel()->erEvalFuncEditPropertiesButtonClick();
    QVERIFY(w.Doc().EvalFunc().isEmpty());
    QVERIFY(!w.Doc().IsModified());
}

void TestTemplatePanel::nameStillBeingTypedIsSaved()
{
    TPropertyGrid *grid = w.Panel()->Grid();
    // The editor is opened and filled but never committed before the save starts.
    grid->EditRow(TTemplatePanel::erTempName);
    auto *edit = grid->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(QStringLiteral("Набранное имя"));
    // Saved while the cell editor is still open.
    const QString path = dir.filePath(QStringLiteral("typed.xml"));
    w.savePaths = { path };
    // SaveAsDocumentProcedure takes its target from w.savePaths; the typed name must reach both
    // the written file and the open document.
    QVERIFY(w.commands->SaveAsDocumentProcedure());
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.TemplateName, QStringLiteral("Набранное имя"));
    QCOMPARE(w.Doc().TemplateName(), QStringLiteral("Набранное имя"));
}

void TestTemplatePanel::fileWithoutNameKeepsNewName()
{
    // A template whose name and blank are empty, written by the document layer.
    const QString path = dir.filePath(QStringLiteral("nameless.xml"));
    {
        // Only the page size and the eval function are set, so the file has an empty template name
        // and an empty blank name.
        TDocTemplate tpl;
        tpl.Graphs().SetPageParam(TGraphList::PageHeight, 297);
        tpl.Graphs().SetPageParam(TGraphList::PageWidth, 210);
        tpl.Graphs().SetEvalFunc(QStringLiteral("X"));
        QVERIFY(tpl.SaveToFile(path));
    }
    // On load, empty names are replaced by the defaults checked below.
    QVERIFY(w.commands->LoadXML(path));
    QCOMPARE(w.Doc().TemplateName(), QStringLiteral("Новый шаблон"));
    QCOMPARE(w.Doc().BlankName(), QStringLiteral("новый бланк"));
    // Saving again writes the default name into the file.
    QVERIFY(w.commands->SaveXML(path));
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.TemplateName, QStringLiteral("Новый шаблон"));
}

void TestTemplatePanel::panelSitsInTemplateTab()
{
    // isAncestorOf checks that the panel lies inside the tab being shown, and isVisible that it is
    // actually displayed.
    w.window->ShowTemplateTab();
    QWidget *tab = w.window->PropertyTabs()->currentWidget();
    QVERIFY(tab->isAncestorOf(w.Panel()));
    QVERIFY(w.Panel()->isVisible());
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestTemplatePanel)
#include "tst_templatepanel.moc"
