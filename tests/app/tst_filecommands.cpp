/*
 * Drives the template designer's file and page commands through a scripted window and checks what
 * each leaves behind: the page tabs, the template panel's grid, the window title, the recent-file
 * list, the document's modified and state flags, and the files written. init builds a fresh window
 * before every test, and cleanup marks it saved, drops it and clears the scripted answers, dialog
 * paths and recorded messages, so each test starts from a new template. Questions take their
 * replies from w.answers, file dialogs return w.savePaths or w.openPaths in turn, and every
 * message shown lands in w.messages for the checks.
 */
#include "filecommandsfixture.h"

#include "app/mrufilelist.h"
#include "app/propertygrid.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/ctpage.h"
#include "elements/units.h"

#include <QLabel>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {
// The sample has two pages with Label1 and Edit1 on the first and Line1 on the second.
const QString TwoPages = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");

// Converts page geometry in pixels to millimetres, so the checks can be written in millimetres and
// rounded.
double MM(int pixels)
{
    return Units::PixelsToMM(pixels);
}
} // namespace

// New, open, save and the pages, driven as the menu commands run them.
class TestFileCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newTemplateState();
    void openTwoPageFile();
    void saveReopenAndCompare();
    void openAfterOpenAsksToSaveFirst();
    void openThroughDialogAndRecentList();
    void saveAsRefusedWithoutDescription_data();
    void saveAsRefusedWithoutDescription();
    void saveAsOntoCurrentFileAsks();
    void templateWithoutFormulaIsWrittenAfterWarning();
    void missingRecentFileIsReportedAndRemoved();
    void addAndDeletePages();
    void deletingOnlyPageWithElementsAsks();

private:
    QTemporaryDir dir;
    TScriptedWindow w;
};

void TestFileCommands::initTestCase()
{
    QVERIFY(dir.isValid());
    // Settings, including the recent-file list, are kept in the temporary folder.
    KeepSettingsIn(dir);
}

void TestFileCommands::init()
{
    w.Create();
}

void TestFileCommands::cleanup()
{
    // Marked saved before the window is destroyed, then the scripted inputs and recorded messages
    // are cleared for the next test.
    w.window->Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
    w.answers.clear();
    w.savePaths.clear();
    w.openPaths.clear();
}

void TestFileCommands::newTemplateState()
{
    TTemplateDocument &doc = w.Doc();
    QTabWidget *tabs = w.window->PageControl();
    QCOMPARE(tabs->count(), 1);
    // With a single page, the tab bar stays hidden.
    QVERIFY(tabs->tabBar()->isHidden());
    QCOMPARE(doc.PageEditors().size(), 1);
    TfrmTemplEditor *editor = doc.CurrentEditor();
    QVERIFY(editor);
    QCOMPARE(editor->Page()->Color(), 0xFAEBDE);
    TPropertyGrid *grid = w.Panel()->Grid();
    const QList<QPair<QString, QString>> rows = {
        { TTemplatePanel::erTempName, "Новый шаблон" },
        { TTemplatePanel::ErBlankName, "новый бланк" },
        { TTemplatePanel::erLang, "Украинский" },
        { TTemplatePanel::erWidth, "210" },
        { TTemplatePanel::erHeight, "297" },
        { TTemplatePanel::erTopBound, "10" },
        { TTemplatePanel::erBottomBound, "10" },
        { TTemplatePanel::erLeftBound, "10" },
        { TTemplatePanel::erRightBound, "10" },
        { TTemplatePanel::edDopList, "Нет" },
        { TTemplatePanel::erDateModify, "" },
    };
    for (const auto &row : rows)
        QCOMPARE(grid->Value(row.first), row.second);
    // An empty formula shows as "(пусто)" in the grid.
    QCOMPARE(grid->DisplayedText(TTemplatePanel::erEvalFunc), QStringLiteral("(пусто)"));
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Конструктор шаблонов - Новый шаблон"));
    QCOMPARE(doc.DocState(), int(dsNewUntouched));
    QVERIFY(!doc.IsModified());
    QVERIFY(doc.DocShown());
    QVERIFY(w.messages.isEmpty());
}

void TestFileCommands::openTwoPageFile()
{
    QVERIFY(w.commands->LoadXML(TwoPages));
    TTemplateDocument &doc = w.Doc();
    QTabWidget *tabs = w.window->PageControl();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Страница 1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Страница 2"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(doc.CurrentEditor(), doc.PageEditors().at(0));
    for (TfrmTemplEditor *editor : doc.PageEditors()) {
        const TPageGeometry &g = editor->PageGeometry();
        // Each page's geometry is held in pixels and compared in whole millimetres after rounding.
        QCOMPARE(qRound(MM(g.PaperWidth)), 150);
        QCOMPARE(qRound(MM(g.PaperHeight)), 200);
        QCOMPARE(qRound(MM(g.TopMargin)), 12);
        QCOMPARE(qRound(MM(g.LeftMargin)), 20);
        QCOMPARE(editor->Page()->Color(), 0xE0F0D0);
        // The contour grid, off while the pages were built, is back on.
        QVERIFY(editor->Page()->DrawGrid());
    }
    QVERIFY(w.window->Actions().ConturGridAction->isChecked());
    QVERIFY(w.window->StatusPanel(0)->text().isEmpty());
    QStringList first, second;
    for (QWidget *e : doc.PageEditors()[0]->Elements())
        first << e->objectName();
    for (QWidget *e : doc.PageEditors()[1]->Elements())
        second << e->objectName();
    QCOMPARE(first, (QStringList { "Label1", "Edit1" }));
    QCOMPARE(second, QStringList { "Line1" });
    // The element list shows only the current page's elements.
    QCOMPARE(w.window->ElementList()->count(), 2); // the first page's elements
    // Edit1 is among the input names and Label1 is not.
    QVERIFY(doc.InputNames().contains(QStringLiteral("Edit1")));
    QVERIFY(!doc.InputNames().contains(QStringLiteral("Label1")));

    TPropertyGrid *grid = w.Panel()->Grid();
    QCOMPARE(grid->Value(TTemplatePanel::erTempName), QStringLiteral("Полис КАСКО"));
    QCOMPARE(grid->Value(TTemplatePanel::ErBlankName), QStringLiteral("Бланк А-7"));
    QCOMPARE(grid->Value(TTemplatePanel::erLang), QStringLiteral("Русский"));
    QCOMPARE(grid->DisplayedText(TTemplatePanel::erEvalFunc), QStringLiteral("(...)"));
    QCOMPARE(grid->Value(TTemplatePanel::edDopList), QStringLiteral("Да"));
    QCOMPARE(grid->Value(TTemplatePanel::erWidth), QStringLiteral("150"));
    // The modify date comes from the file's timestamp in the form dd.MM.yyyy hh:mm.
    QCOMPARE(grid->Value(TTemplatePanel::erDateModify),
        QFileInfo(TwoPages).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm")));

    QCOMPARE(w.window->MRUFiles()->Items().value(0), TwoPages);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Конструктор шаблонов - two-pages.xml"));
    QCOMPARE(doc.FileName(), TwoPages);
    QCOMPARE(doc.Guid(), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    QVERIFY(!doc.IsModified());
    // A loaded file is touched but not modified.
    QCOMPARE(doc.DocState(), int(dsTouched));
    QVERIFY(!doc.Busy());
    QVERIFY(w.messages.isEmpty());
}

void TestFileCommands::saveReopenAndCompare()
{
    QVERIFY(w.commands->LoadXML(TwoPages));
    const QString copy = dir.filePath(QStringLiteral("copy.xml"));
    QVERIFY(w.commands->SaveXML(copy));
    // Saving under a new path makes it the document's file name and title.
    QCOMPARE(w.Doc().FileName(), copy);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Конструктор шаблонов - copy.xml"));
    QVERIFY(!w.Panel()->Grid()->Value(TTemplatePanel::erDateModify).isEmpty());

    TDocTemplate original, saved;
    QVERIFY(original.LoadFromFile(TwoPages));
    QVERIFY(saved.LoadFromFile(copy));
    QCOMPARE(saved.Guid(), original.Guid());
    QCOMPARE(saved.TemplateName, original.TemplateName);
    QCOMPARE(saved.BlankName, original.BlankName);
    QCOMPARE(saved.PageColor, original.PageColor);
    const TGraphList &a = original.Graphs();
    const TGraphList &b = saved.Graphs();
    QCOMPARE(b.PageCount(), 2);
    QCOMPARE(b.LanguageIndex(), 1);
    QCOMPARE(b.EvalFunc().simplified(), a.EvalFunc().simplified());
    // Every page parameter may differ by less than 0.3 after the round trip.
    for (int i = 0; i < TGraphList::PageParamCount; ++i)
        QVERIFY2(qAbs(b.PageParam(i) - a.PageParam(i)) < 0.3, qPrintable(QString::number(i)));
    QCOMPARE(b.Count(), a.Count());
    for (int page = 1; page <= 2; ++page) {
        const QList<TGraph *> ra = a.RecordsOfPage(page);
        const QList<TGraph *> rb = b.RecordsOfPage(page);
        QCOMPARE(rb.size(), ra.size());
        for (int i = 0; i < ra.size(); ++i) {
            QCOMPARE(rb[i]->ElemName(), ra[i]->ElemName());
            QCOMPARE(rb[i]->CellType(), ra[i]->CellType());
            // IDs on each page are numbered from 1 in record order after the save.
            QCOMPARE(rb[i]->ID(), quint16(i + 1));
            for (TGraphField f :
                { TGraphField::Left, TGraphField::Top, TGraphField::Width, TGraphField::Height })
                QVERIFY(qAbs(rb[i]->MM(f) - ra[i]->MM(f)) < 0.3);
        }
    }
    // The caption and text survive the round trip.
    QCOMPARE(b.RecordsOfPage(1).at(0)->Caption(), QStringLiteral("Страхователь"));
    QVERIFY(!b.RecordsOfPage(1).at(1)->Text().isEmpty());
}

void TestFileCommands::openAfterOpenAsksToSaveFirst()
{
    // Only created new: nothing to ask.
    QVERIFY(w.commands->LoadXML(TwoPages));
    QVERIFY(w.messages.isEmpty());
    // Opened once: the next open asks, changed or not.
    w.answers = { mrNo };
    QVERIFY(w.commands->LoadXML(TwoPages));
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages[0].text, QStringLiteral("Сохранить данные прежде чем загрузить новый документ ?"));
}

void TestFileCommands::openThroughDialogAndRecentList()
{
    w.window->State().LastFolder = dir.path();
    // An empty path stands for a cancelled dialog, which leaves the last folder and the file name
    // as they were.
    w.openPaths = { QString() }; // cancelled
    w.commands->OpenDocumentProcedure();
    QCOMPARE(w.window->State().LastFolder, dir.path());
    QVERIFY(w.Doc().FileName().isEmpty());

    w.openPaths = { TwoPages };
    w.commands->OpenDocumentProcedure();
    QCOMPARE(w.Doc().FileName(), TwoPages);
    // An accepted open moves the last folder to the file's folder.
    QCOMPARE(w.window->State().LastFolder, QFileInfo(TwoPages).absolutePath());

    // Back to a new template, then the recent entry opens the file again.
    w.commands->NewDocumentProcedure();
    QVERIFY(w.Doc().FileName().isEmpty());
    // Choosing the recent entry loads the file with no question, since the document was new and
    // untouched.
    w.window->MRUFiles()->FileChosen(TwoPages);
    QCOMPARE(w.Doc().FileName(), TwoPages);
    QCOMPARE(w.window->PageControl()->count(), 2);
    QVERIFY(w.messages.isEmpty());
}

void TestFileCommands::saveAsRefusedWithoutDescription_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("blank");
    // A name made only of spaces counts as missing, as does the blank form name in the next row.
    QTest::newRow("blank name") << "   "
                                << "бланк";
    QTest::newRow("blank form") << "Шаблон"
                                << " ";
}

void TestFileCommands::saveAsRefusedWithoutDescription()
{
    QFETCH(QString, name);
    QFETCH(QString, blank);
    w.Doc().SetTemplateName(name);
    w.Doc().SetBlankName(blank);
    w.window->ShowElementTab();
    // Refused before any save dialog opens; the document stays modified and the property tabs end
    // at index 1.
    QVERIFY(!w.commands->SaveAsDocumentProcedure());
    QCOMPARE(
        w.Texts(), QStringList { QStringLiteral("Отсутсвует описание шаблона.\n\rСохранение отменено.") });
    QCOMPARE(w.saveDialogs, 0);
    QVERIFY(w.Doc().IsModified());
    QCOMPARE(w.window->PropertyTabs()->currentIndex(), 1);
}

void TestFileCommands::saveAsOntoCurrentFileAsks()
{
    const QString path = dir.filePath(QStringLiteral("current.xml"));
    w.savePaths = { path };
    QVERIFY(w.commands->SaveAsDocumentProcedure());
    // The file's bytes after the first save, compared below to show that the refused overwrite
    // left them alone.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The first save warns that the template has no formula, and clearing the messages keeps that
    // warning out of the check below.
    w.messages.clear();
    w.Panel()->Grid()->SetValue(TTemplatePanel::erTempName, QStringLiteral("Другое имя"));
    w.savePaths = { path };
    w.answers = { mrNo };
    // Saving onto the document's own file asks first; answering no cancels the save, and the
    // command returns false.
    QVERIFY(!w.commands->SaveAsDocumentProcedure());
    QCOMPARE(w.Texts(), QStringList { QStringLiteral("Перезаписать существующий файл current.xml ?") });
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestFileCommands::templateWithoutFormulaIsWrittenAfterWarning()
{
    const QString path = dir.filePath(QStringLiteral("noformula.xml"));
    w.savePaths = { path };
    QVERIFY(w.commands->SaveAsDocumentProcedure());
    // The missing-formula warning does not stop the save: the file is written and the document is
    // left unmodified.
    QCOMPARE(w.Texts(),
        QStringList { QStringLiteral("Сохраняемый шаблон полиса не содержит расчетной формулы !") });
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    QCOMPARE(saved.TemplateName, QStringLiteral("Новый шаблон"));
    QVERIFY(!w.Doc().IsModified());
}

void TestFileCommands::missingRecentFileIsReportedAndRemoved()
{
    const QString gone = dir.filePath(QStringLiteral("gone.xml"));
    w.window->MRUFiles()->Add(gone);
    // A recent entry whose file no longer exists reports it and is dropped from the list.
    w.commands->MRUFileListClick(gone);
    QCOMPARE(w.Texts(), QStringList { QStringLiteral("Файл шаблона: %1\r\nне найден.").arg(gone) });
    QVERIFY(!w.window->MRUFiles()->Items().contains(gone));
}

void TestFileCommands::addAndDeletePages()
{
    QTabWidget *tabs = w.window->PageControl();
    TPropertyGrid *grid = w.Panel()->Grid();
    w.commands->Pages()->acAddListExecute();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Страница 2"));
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(w.Doc().CurrentEditor(), w.Doc().PageEditors().at(1));
    // With two pages, the grid's page-list row reads "Да", and the new page takes the 210 mm
    // default width.
    QCOMPARE(grid->Value(TTemplatePanel::edDopList), QStringLiteral("Да"));
    QCOMPARE(qRound(MM(w.Doc().CurrentEditor()->PageGeometry().PaperWidth)), 210);
    QVERIFY(w.Doc().IsModified());
    // Two pages is the limit, so the add action is disabled and a second add changes nothing.
    QVERIFY(!w.window->Actions().acAddList->isEnabled());
    w.commands->Pages()->acAddListExecute(); // at most two pages
    QCOMPARE(tabs->count(), 2);

    // An empty page goes without a question.
    w.commands->Pages()->acDeleteListExecute();
    QVERIFY(w.messages.isEmpty());
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Страница 1"));
    QCOMPARE(w.Doc().PageEditors().size(), 1);
    QCOMPARE(w.Doc().CurrentEditor(), w.Doc().PageEditors().at(0));
    QCOMPARE(grid->Value(TTemplatePanel::edDopList), QStringLiteral("Нет"));
    QVERIFY(w.window->Actions().acAddList->isEnabled());
}

void TestFileCommands::deletingOnlyPageWithElementsAsks()
{
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    // An element on the only page makes its deletion ask for confirmation.
    QVERIFY(editor->CreateElement(2, QStringLiteral("Edit1"), 10, 10, 60, 20));
    w.answers = { mrNo };
    // Answering no keeps the page, its editor and its element.
    w.commands->Pages()->acDeleteListExecute();
    QCOMPARE(
        w.Texts(), QStringList { QStringLiteral("\" Страница 1 \" будет удалена. Подтвердите удаление.") });
    QCOMPARE(w.Doc().CurrentEditor(), editor);
    QCOMPARE(editor->Elements().size(), 1);

    w.answers = { mrYes };
    w.commands->Pages()->acDeleteListExecute();
    // The last page gone: a new template stands in its place.
    QCOMPARE(w.window->PageControl()->count(), 1);
    QVERIFY(w.Doc().CurrentEditor()->Elements().isEmpty());
    QVERIFY(!w.Doc().IsModified());
}

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
