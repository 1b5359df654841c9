// "Параметры страницы" in the main window: the new format on every page and
// every element moved by the margin change, as one undo step; the save
// commands follow; a page the file cannot hold is refused at saving.
#include "filecommandsfixture.h"

#include "app/pagesetupcommands.h"
#include "designer/papersource.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "elements/units.h"

#include <QAction>
#include <QFile>
#include <QPrinterInfo>
#include <QUndoStack>

namespace {

// Converts with the program's own Units rule, so expected pixel values match what the editors
// compute.
int Px(double mm)
{
    return Units::MMToPixels(mm);
}

// Height and width describe the paper upright; only the portrait flag says whether the pages are
// turned.
TPageFormat Upright(
    double height, double width, double left, double top, double right, double bottom, bool portrait)
{
    TPageFormat f;
    f.HeightMM = height;
    f.WidthMM = width;
    f.LeftMM = left;
    f.TopMM = top;
    f.RightMM = right;
    f.BottomMM = bottom;
    f.Portrait = portrait;
    return f;
}

// Forces the default printer to the PDF printer, which unchangedDialogMovesNothing requires to be
// installed.
class TPdfPrinterSource : public TSystemPaperSource
{
public:
    QString DefaultPrinter() const override { return QStringLiteral("FormtrakPDF"); }
};

} // namespace

class TestPageSetupCommand : public QObject
{
    Q_OBJECT

private:
    // Temporary directory handed to KeepSettingsIn for the whole run; it also holds the files the
    // slots save.
    QTemporaryDir settings;
    TScriptedWindow w;
    TPageSetupCommands *commands = nullptr;
    // Page geometry offered to each stubbed dialog call, one entry per trigger; init clears it.
    QList<TPageGeometry> offered;

    QUndoStack *Stack() { return w.Doc().UndoStack(); }
    QAction *Save() { return w.window->Actions().acSave; }

    // The dialog's answer as its fields hold it: the paper upright.
    void Answer(const TPageFormat &result, bool ok)
    {
        commands->SetShowPageSetup([this, result, ok](const TPageGeometry &page) {
            offered << page;
            // An ok of false takes the cancel path, so nothing changes and no undo step is pushed.
            return TPageSetupOutcome { TPageGeometry::FromMM(result).Upright(), ok };
        });
    }

    // Every element of every page with its place.
    QList<QPoint> Places()
    {
        // Pages come in editor order and elements in each editor's order, so lists taken before
        // and after a step line up element by element.
        QList<QPoint> places;
        for (TfrmTemplEditor *editor : w.Doc().PageEditors())
            for (QWidget *e : editor->Elements())
                places << e->pos();
        return places;
    }

    void Saved()
    {
        // Marks the document saved and refreshes the save action, so later checks of the modified
        // state and of Save start from a clean state.
        w.Doc().SetSaved();
        w.window->UpdateSaveState();
        QVERIFY(!Save()->isEnabled());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        KeepSettingsIn(settings);
    }

    void init()
    {
        // Each slot gets a fresh window with two pages: Edit1 and Label1 on the first, and Edit2
        // on the second, which the added page makes current.
        w = TScriptedWindow();
        w.Create();
        commands = w.window->findChild<TPageSetupCommands *>();
        QVERIFY(commands);
        offered.clear();
        QVERIFY(w.window->Actions().acPageSetup->isEnabled());
        QVERIFY(w.Doc().CurrentEditor()->CreateElement(2, QStringLiteral("Edit1"), 50, 60, 100, 20));
        QVERIFY(w.Doc().CurrentEditor()->CreateElement(3, QStringLiteral("Label1"), 200, 300, 80, 20));
        w.commands->Pages()->acAddListExecute();
        QCOMPARE(w.Doc().PageEditors().size(), 2);
        QVERIFY(w.Doc().CurrentEditor()->CreateElement(2, QStringLiteral("Edit2"), 70, 90, 100, 20));
    }

    void cleanup() { w = TScriptedWindow(); }

    // A new sheet is 297 x 210 with 10 mm margins, so raising the left margin to 15 and the top to
    // 12 shifts every element on both pages by 5 and 2 mm. The whole change must be a single undo
    // step. Undo returns to the saved, unmodified state with Save disabled, and redo applies the
    // change again.
    void marginMoveOnEveryPageIsOneUndoStep()
    {
        Saved();
        const QList<QPoint> before = Places();
        const int steps = Stack()->count();
        Answer(Upright(297, 210, 15, 12, 10, 10, true), true);
        w.window->Actions().acPageSetup->trigger();

        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.at(0).PaperHeight, Px(297));
        QCOMPARE(offered.at(0).PaperWidth, Px(210));
        QCOMPARE(offered.at(0).LeftMargin, Px(10));
        QVERIFY(offered.at(0).Portrait);
        const QPoint shift(Px(5), Px(2));
        QList<QPoint> moved;
        for (const QPoint &p : before)
            moved << p + shift;
        QCOMPARE(Places(), moved);
        for (TfrmTemplEditor *editor : w.Doc().PageEditors()) {
            QCOMPARE(editor->PageGeometry().LeftMargin, Px(15));
            QCOMPARE(editor->PageGeometry().TopMargin, Px(12));
            QCOMPARE(editor->PrintableArea().topLeft(), QPoint(Px(15), Px(12)));
        }
        QCOMPARE(Stack()->count(), steps + 1);
        QVERIFY(w.Doc().IsModified());
        QVERIFY(Save()->isEnabled());
        // The document must not stay busy after the command.
        QVERIFY(!w.Doc().Busy());

        Stack()->undo();
        QCOMPARE(Places(), before);
        for (TfrmTemplEditor *editor : w.Doc().PageEditors())
            QCOMPARE(editor->PageGeometry().LeftMargin, Px(10));
        QCOMPARE(w.Doc().PageFormat(), TPageFormat::NewSheet());
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(!Save()->isEnabled());
        Stack()->redo();
        QCOMPARE(Places(), moved);
    }

    void cancelChangesNothing()
    {
        Saved();
        const QList<QPoint> before = Places();
        const int steps = Stack()->count();
        // Widely different values returned with ok false must leave the places, the undo stack,
        // the paper and the save state untouched.
        Answer(Upright(400, 300, 30, 30, 30, 30, false), false);
        w.window->Actions().acPageSetup->trigger();
        QCOMPARE(Places(), before);
        QCOMPARE(Stack()->count(), steps);
        QCOMPARE(w.Doc().CurrentEditor()->PageGeometry().PaperHeight, Px(297));
        QVERIFY(!commands->PageSetupAccepted());
        QVERIFY(!Save()->isEnabled());
        QVERIFY(!w.Doc().Busy());
    }

    void landscapeTurnsThePages()
    {
        // Upright 297 x 210 turned: the pages become 297 wide and 210 high.
        Answer(Upright(297, 210, 10, 10, 10, 10, false), true);
        w.window->Actions().acPageSetup->trigger();
        TfrmTemplEditor *editor = w.Doc().CurrentEditor();
        QCOMPARE(editor->PageGeometry().PaperWidth, Px(297));
        QCOMPARE(editor->PageGeometry().PaperHeight, Px(210));
        QVERIFY(!w.Doc().PageFormat().Portrait);
        // The next set-up is offered the page as shown, whose upright paper is
        // the one chosen.
        w.window->Actions().acPageSetup->trigger();
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.at(1).PaperWidth, Px(297));
        QCOMPARE(offered.at(1).Upright().PaperHeight, Px(297));
        QCOMPARE(offered.at(1).Upright().PaperWidth, Px(210));
        QVERIFY(!offered.at(1).Portrait);
        // PageParams gives the format back in the same upright form in which it was chosen.
        QCOMPARE(commands->PageParams(), Upright(297, 210, 10, 10, 10, 10, false));
        const QString path = settings.filePath(QStringLiteral("landscape.xml"));
        // Saving must record the page as landscape in the file's graph list.
        QVERIFY(w.commands->SaveXML(path));
        TDocTemplate saved;
        QVERIFY(saved.LoadFromFile(path));
        QCOMPARE(saved.Graphs().Landscape(), 1);
        // The file measures the pixels: 297 mm come back to within a pixel.
        const int width = Px(saved.Graphs().PageParam(TGraphList::PageWidth));
        const int height = Px(saved.Graphs().PageParam(TGraphList::PageHeight));
        QVERIFY2(qAbs(width - Px(297)) <= 1, qPrintable(QString::number(width)));
        QVERIFY2(qAbs(height - Px(210)) <= 1, qPrintable(QString::number(height)));
    }

    // Turned to landscape, the sheet is 210 mm high: what stood below is off
    // the sheet, a printed field over the new bottom margin is named too, one
    // not printed only when it leaves the sheet.
    void elementsLeftOffTheSheetAreNamed()
    {
        // These elements are created on the current page, the second, so the message names them
        // with "(лист 2)". Edit1 on the first page stays on the sheet and must not be named.
        QVERIFY(w.Doc().CurrentEditor()->CreateElement(10, QStringLiteral("LowBox"), 50, Px(250), 20, 20));
        QVERIFY(w.Doc().CurrentEditor()->CreateElement(3, QStringLiteral("LowLabel"), 50, Px(260), 80, 20));
        QWidget *field
            = w.Doc().CurrentEditor()->CreateElement(2, QStringLiteral("NearEdge"), 300, Px(195), 100, 20);
        QVERIFY(field);
        field->setProperty("Printable", true);
        QWidget *note
            = w.Doc().CurrentEditor()->CreateElement(3, QStringLiteral("MarginNote"), 300, Px(196), 80, 20);
        QVERIFY(note);
        note->setProperty("Printable", false);
        w.messages.clear();
        Answer(Upright(297, 210, 10, 10, 10, 10, false), true);
        w.window->Actions().acPageSetup->trigger();
        // All elements left off the sheet are reported together in one message.
        QCOMPARE(w.messages.size(), 1);
        const QString text = w.messages.at(0).text;
        for (const char *name : { "LowBox (лист 2)", "LowLabel (лист 2)", "NearEdge (лист 2)" })
            QVERIFY2(text.contains(QString::fromUtf8(name)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("MarginNote")) && !text.contains(QStringLiteral("Edit1")),
            qPrintable(text));
        // Back upright, everything is on the sheet again: nothing to say.
        w.messages.clear();
        Answer(Upright(297, 210, 10, 10, 10, 10, true), true);
        w.window->Actions().acPageSetup->trigger();
        QCOMPARE(w.messages.size(), 0);
    }

    void unchangedDialogMovesNothing()
    {
        // The real dialog on the real printer, confirmed as it opened.
        QVERIFY2(!QPrinterInfo::printerInfo(QStringLiteral("FormtrakPDF")).isNull(),
            "printer FormtrakPDF missing: scripts/setup-printer.sh installs it");
        // The real TPageSetup dialog is filled with the offered page and its result is returned
        // with OK. The page therefore comes back unchanged: no element moves and the left margin
        // stays at 10 mm.
        Saved();
        const QList<QPoint> before = Places();
        commands->SetShowPageSetup([](const TPageGeometry &page) {
            TPdfPrinterSource source;
            TPageSetup dialog(source, {});
            dialog.Fill(page);
            return TPageSetupOutcome { dialog.Result(), true };
        });
        w.window->Actions().acPageSetup->trigger();
        QCOMPARE(Places(), before);
        QCOMPARE(w.Doc().CurrentEditor()->PageGeometry().LeftMargin, Px(10));
        // Confirmed with OK: an edit all the same.
        QVERIFY(Save()->isEnabled());
    }

    void pageTheFileCannotHoldIsNotSaved()
    {
        // ApplyPageSetup is called directly, without the dialog, with paper 700 mm high. Saving
        // must then fail without creating the file, report one message containing "не помещается",
        // and leave the document modified.
        commands->ApplyPageSetup(Upright(700, 210, 10, 10, 10, 10, true), {});
        const QString path = settings.filePath(QStringLiteral("too-high.xml"));
        w.messages.clear();
        QVERIFY(!w.commands->SaveXML(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w.messages.size(), 1);
        QVERIFY2(w.messages.at(0).text.contains(QStringLiteral("не помещается")),
            qPrintable(w.messages.at(0).text));
        QVERIFY(w.Doc().IsModified());
    }
};

QTEST_MAIN(TestPageSetupCommand)
#include "tst_pagesetupcommand.moc"
