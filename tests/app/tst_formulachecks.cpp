/*
 * Drives the real main window through a scripted fixture to check three things: the formula
 * editor, the warning raised when a template with a faulty formula is saved, and the template
 * check in the file menu. init gives each test a fresh window. cleanup marks the document saved,
 * destroys the window and empties the recorded messages, answers and save paths, so the next test
 * sees only its own. WriteTemplate writes a two-field template that the check tests load. With
 * faults set, the fields overlap and one of them names a formula section the formula never
 * declares.
 */
#include "filecommandsfixture.h"
#include "modaldriver.h"

#include "app/formulamemo.h"
#include "app/langtext.h"
#include "app/stringseditor.h"
#include "app/templatecheckcommand.h"
#include "app/templatecheckdialog.h"
#include "core/elementkind.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "formula/formulaparser.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using F = TGraphField;

// The formula editor and the checks inside the real main window: the
// formula row, saving, and "Проверить шаблон" in the "Файл" menu.
class TstFormulaChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void formulaRowOpensEditor();
    void savingFaultyFormulaWarnsAndSaves();
    void savingCleanFormulaSaysNothing();
    void checkTemplateFromFileMenu();
    void checkOfCleanTemplate();

private:
    QString WriteTemplate(bool faults);

    QTemporaryDir dir;
    TScriptedWindow w;
};

void TstFormulaChecks::initTestCase()
{
    // The folder must exist before it is handed to KeepSettingsIn, which happens once, before any
    // window is created.
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TstFormulaChecks::init()
{
    w.Create();
    // The tests compare message texts word for word, so the message language is set again for
    // every fresh window.
    SetMessageLanguage(0);
}

void TstFormulaChecks::cleanup()
{
    // Marking the document saved first means destroying the window meets a document with no
    // unsaved changes.
    w.window->Doc().SetSaved();
    w.window.reset();
    // Emptying the recorded lists lets each test's Texts() hold only the messages that test
    // produced.
    w.messages.clear();
    w.answers.clear();
    w.savePaths.clear();
}

// Two edit fields on one page; with faults they overlap and one names a
// section the formula lacks.
QString TstFormulaChecks::WriteTemplate(bool faults)
{
    TDocTemplate doc;
    doc.TemplateName = QStringLiteral("Полис");
    doc.BlankName = QStringLiteral("Бланк");
    TGraphList &g = doc.Graphs();
    g.SetPageParam(TGraphList::PageWidth, 210);
    g.SetPageParam(TGraphList::PageHeight, 297);
    // The page is 210 by 297 mm with 10 mm on every side, so both fields lie well inside it.
    for (const int margin :
        { TGraphList::TopMargin, TGraphList::LeftMargin, TGraphList::BottomMargin, TGraphList::RightMargin })
        g.SetPageParam(margin, 10);
    // The formula declares the parameter Тариф and the section Расчет only, so the field that
    // names Итоги points at a section that does not exist.
    g.SetEvalFunc(QStringLiteral("[ПАРАМЕТРЫ]\r\nТариф=1\r\n[Расчет]\r\nИтог:=Тариф КОНЕЦ.\r\n"));
    for (int i = 0; i < 2; ++i) {
        TGraph record;
        record.SetCellType(ElementKind::Edit);
        record.SetElemName(i == 0 ? QStringLiteral("Сумма") : QStringLiteral("Дата"));
        record.SetPageNo(1);
        // Both fields are 40 mm wide on the same row (top 20, height 6). With faults, Сумма spans
        // 20 to 60 and Дата spans 30 to 70, so they overlap. Clean, Дата starts at 80, past
        // Сумма's right edge at 60.
        record.SetMM(F::Left, i == 0 ? 20 : (faults ? 30 : 80));
        record.SetMM(F::Top, 20);
        record.SetMM(F::Width, 40);
        record.SetMM(F::Height, 6);
        record.SetFlag(F::Printable, true);
        // Only the second field, Дата, carries the faulty section name, so both check findings
        // name Дата.
        if (faults && i == 1)
            record.SetStr(F::FormuleField, QStringLiteral("Итоги"));
        g.Add(record);
    }
    // Separate file names keep the faulty and clean templates from overwriting each other in the
    // shared folder.
    const QString path = dir.filePath(faults ? QStringLiteral("faults.xml") : QStringLiteral("clean.xml"));
    doc.SaveToFile(path);
    return path;
}

void TstFormulaChecks::formulaRowOpensEditor()
{
    // The handler is registered before the click because the editor opens modally and the click
    // returns only after OK is pressed inside it.
    WhenModalShown([](QWidget *modal) {
        auto *editor = qobject_cast<TfrmStringsEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Формула расчета: "));
        editor->Memo()->setPlainText(QStringLiteral("[ПАРАМЕТРЫ]\nСумма=1\n[Расчет]\nКОНЕЦ."));
        editor->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    w.Panel()->erEvalFuncEditPropertiesButtonClick();
    // The text is stored exactly as typed, with plain \n line ends and no \r added.
    QCOMPARE(w.Doc().EvalFunc(), QStringLiteral("[ПАРАМЕТРЫ]\nСумма=1\n[Расчет]\nКОНЕЦ."));
    // The parser has re-read the new formula: its first parameter and first section come from the
    // edited text.
    QCOMPARE(w.window->FormulaParser()->ParamName(0), QStringLiteral("Сумма"));
    QCOMPARE(w.window->FormulaParser()->SectionName(0), QStringLiteral("Расчет"));
}

void TstFormulaChecks::savingFaultyFormulaWarnsAndSaves()
{
    w.Doc().SetEvalFunc(QStringLiteral("[Расчет]\r\nx:=y КОНЕЦ.\r\n"));
    const QString path = dir.filePath(QStringLiteral("faulty-formula.xml"));
    // SaveXML still reports success even though the formula is faulty.
    QVERIFY(w.commands->SaveXML(path));
    const QStringList texts = w.Texts();
    // Exactly one message is shown, the formula warning.
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.at(0).startsWith(
        QStringLiteral("Формула шаблона содержит ошибку !\r\n2:4: Неизвестная переменная:y формула:y")));
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    // The file keeps the faulty formula unchanged, so saving never drops the user's text.
    QVERIFY(saved.Graphs().EvalFunc().contains(QStringLiteral("x:=y КОНЕЦ.")));
}

void TstFormulaChecks::savingCleanFormulaSaysNothing()
{
    w.Doc().SetEvalFunc(QStringLiteral("[Расчет]\r\nx:=1 КОНЕЦ.\r\n"));
    QVERIFY(w.commands->SaveXML(dir.filePath(QStringLiteral("clean-formula.xml"))));
    // A formula that parses raises no message at all.
    QCOMPARE(w.Texts(), QStringList());
}

void TstFormulaChecks::checkTemplateFromFileMenu()
{
    QVERIFY(w.commands->LoadXML(WriteTemplate(true)));
    auto *menu = w.window->menuBar()->findChild<QMenu *>(QStringLiteral("mmFile"));
    QVERIFY(menu);
    QAction *action = nullptr;
    // The action is found by its caption. If several matched, the last one would be kept.
    for (QAction *candidate : menu->actions()) {
        if (candidate->text() == QStringLiteral("Проверить шаблон"))
            action = candidate;
    }
    QVERIFY(action);
    action->trigger();
    // Checking changes nothing in the template.
    QVERIFY(!w.Doc().IsModified());
    auto *command = w.window->findChild<TTemplateCheckCommand *>();
    QVERIFY(command && command->Dialog());
    QListWidget *list = command->Dialog()->List();
    // The list holds two findings for Дата: the undeclared section first, then the overlap with
    // Сумма.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(),
        QStringLiteral("Страница 1, Дата: Раздел формулы [Итоги] не объявлен в формуле"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Страница 1, Дата: Печатается поверх поля Сумма"));
    // A double click selects the element on its page.
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    // Clearing the selection first proves that the double click, not an earlier state, selected
    // Дата.
    editor->SelectElement(nullptr);
    // The signal is emitted directly rather than through a mouse double click.
    Q_EMIT list->itemDoubleClicked(list->item(0));
    QVERIFY(editor->CurrentElement());
    QCOMPARE(editor->CurrentElement()->objectName(), QStringLiteral("Дата"));
}

void TstFormulaChecks::checkOfCleanTemplate()
{
    QVERIFY(w.commands->LoadXML(WriteTemplate(false)));
    auto *command = w.window->findChild<TTemplateCheckCommand *>();
    QVERIFY(command);
    // On the clean template the check returns 0 and leaves the dialog's list empty.
    QCOMPARE(command->acCheckTemplateExecute(), 0);
    QCOMPARE(command->Dialog()->List()->count(), 0);
}

QTEST_MAIN(TstFormulaChecks)
#include "tst_formulachecks.moc"
