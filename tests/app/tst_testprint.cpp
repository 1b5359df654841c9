// Test printing from the designer: copies of the pages printed with sample
// values (dictionary captions without a values file), moved back by the
// printer's measured shift, the template itself untouched.
#include "filecommandsfixture.h"

#include "../tools/pdfwords.h"

#include "app/printeroffsets.h"
#include "app/testprintcommands.h"
#include "designer/sheetprinter.h"
#include "designer/templeditor.h"
#include "elements/units.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUndoStack>

class TestTestPrint : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    TScriptedWindow w;
    TTestPrintCommands *commands = nullptr;
    QWidget *field = nullptr;

    TPdfText Print(const QPointF &shift)
    {
        const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
        QString error;
        if (!commands->PrintToPdf(pdf, shift, &error)) {
            TPdfText failed;
            failed.error = error;
            return failed;
        }
        return ReadPdfWords(pdf);
    }

    // Where the field's text starts: its text margin and the document's one pixel in.
    QPointF TextStart() const
    {
        const double px = Units::MillimetresPerInch / Units::ScreenPpi();
        return { (field->x() + field->property("TextOffset").toInt() + 1) * px, (field->y() + 1) * px };
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        KeepSettingsIn(dir);
    }

    void init()
    {
        w = TScriptedWindow();
        w.Create();
        commands = w.window->findChild<TTestPrintCommands *>();
        QVERIFY(commands);
        TfrmTemplEditor *editor = w.Doc().CurrentEditor();
        field = editor->CreateElement(2, QStringLiteral("PolicyNo"), 96, 192, 200, 24);
        QVERIFY(field);
        field->setProperty("Printable", true);
        field->setProperty("FieldName", QStringLiteral("Номер"));
        QWidget *label = editor->CreateElement(3, QStringLiteral("Label1"), 96, 400, 200, 24);
        label->setProperty("Caption", QStringLiteral("Надпись"));
        label->setProperty("Printable", false);
        w.Doc().SetSaved();
    }

    void cleanup() { w = TScriptedWindow(); }

    void inTheFileMenuWithCtrlP()
    {
        QMenu *file = w.window->menuBar()->findChild<QMenu *>(QStringLiteral("mmFile"));
        QVERIFY(file->actions().contains(commands->TestPrintAction()));
        QVERIFY(file->actions().contains(commands->CalibrateAction()));
        QCOMPARE(commands->TestPrintAction()->text(), QStringLiteral("Пробная печать..."));
        QCOMPARE(commands->TestPrintAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(commands->CalibrateAction()->text(), QStringLiteral("Калибровка принтера..."));
    }

    // The PDF writer of the tool and the printer of the print dialog (a file
    // here): a printer must not get the field as a bitmap, its text stays text.
    void captionAtTheFieldsPlace_data()
    {
        QTest::addColumn<bool>("throughPrinter");
        QTest::newRow("pdf writer") << false;
        QTest::newRow("printer into a file") << true;
    }

    void captionAtTheFieldsPlace()
    {
        QFETCH(bool, throughPrinter);
        TPdfText pdf;
        if (throughPrinter) {
            const QString path = dir.filePath(QStringLiteral("printer.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setFullPage(true);
            printer.setPageLayout(SheetPrinter::PageLayout(w.Doc().PageFormat()));
            // The field itself, not a copy: it takes the sample value.
            SheetPrinter::TOptions options;
            options.Captions = true;
            QString error;
            QVERIFY2(SheetPrinter::PaintPages(&printer, { { field } }, options, &error), qPrintable(error));
            pdf = ReadPdfWords(path);
        } else {
            pdf = Print({});
        }
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        const TPdfWord *w1 = pdf.Find(QStringLiteral("Номер"));
        QVERIFY(w1);
        QVERIFY2(qAbs(w1->left - TextStart().x()) <= 0.3, qPrintable(QString::number(w1->left)));
        QVERIFY2(qAbs(w1->top - TextStart().y()) <= 0.3, qPrintable(QString::number(w1->top)));
        // Ten points high, as on the screen: the font's ascent and descent.
        const QFontMetricsF metrics(field->property("Font").value<QFont>());
        const double height
            = (metrics.ascent() + metrics.descent()) * Units::MillimetresPerInch / Units::ScreenPpi();
        QVERIFY2(qAbs(w1->bottom - w1->top - height) <= 0.6,
            qPrintable(QStringLiteral("%1 against %2").arg(w1->bottom - w1->top).arg(height)));
        QVERIFY(!pdf.Find(QStringLiteral("Надпись")));
        if (!throughPrinter) {
            // The command printed copies: the template keeps its values.
            QCOMPARE(field->property("Text").toString(), QString());
            QVERIFY(!w.Doc().IsModified());
        }
    }

    void valuesFileAndPrinterShift()
    {
        const QString values = dir.filePath(QStringLiteral("values.txt"));
        QFile file(values);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PolicyNo=XY-42\n");
        file.close();
        QVERIFY(commands->LoadValues(values));
        const TPdfText plain = Print({});
        // A printer that prints 1.5 mm right and 2 mm up is moved back by as much.
        const TPdfText shifted = Print({ 1.5, -2.0 });
        const TPdfWord *a = plain.Find(QStringLiteral("XY-42"));
        const TPdfWord *b = shifted.Find(QStringLiteral("XY-42"));
        QVERIFY(a && b);
        QVERIFY2(qAbs(b->left - a->left + 1.5) <= 0.05, qPrintable(QString::number(b->left - a->left)));
        QVERIFY2(qAbs(b->top - a->top - 2.0) <= 0.05, qPrintable(QString::number(b->top - a->top)));
    }

    // The real path: the preview's print onto the print server's PDF printer
    // with a shift saved for it, read back from what the printer wrote.
    void savedShiftOnTheRealPrinter()
    {
        const QString printerName = QStringLiteral("FormtrakPDF");
        QVERIFY2(!QPrinterInfo::printerInfo(printerName).isNull(),
            "the printer FormtrakPDF is missing: run scripts/setup-printer.sh");
        TPrinterOffsets offsets;
        // This printer prints 1.5 mm too far right and 2 mm too high.
        offsets.SetShift(printerName, { 1.5, -2.0 });
        QVERIFY(offsets.Save());

        // Into a file: no paper, no shift.
        const QString filePdf = dir.filePath(QStringLiteral("to-file.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setPrinterName(printerName);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(filePdf);
            printer.setFullPage(true);
            printer.setPageLayout(SheetPrinter::PageLayout(w.Doc().PageFormat()));
            commands->PrintOn(printer);
        }
        const TPdfText plain = ReadPdfWords(filePdf);
        const TPdfText unshifted = Print({});
        const TPdfWord *a = plain.Find(QStringLiteral("Номер"));
        const TPdfWord *reference = unshifted.Find(QStringLiteral("Номер"));
        QVERIFY(a && reference);
        QVERIFY2(qAbs(a->left - reference->left) < 0.3 && qAbs(a->top - reference->top) < 0.3,
            qPrintable(QStringLiteral("%1,%2 against %3,%4")
                           .arg(a->left)
                           .arg(a->top)
                           .arg(reference->left)
                           .arg(reference->top)));

        // Onto the printer: cups-pdf writes the job into ~/PDF under its title.
        // The queue's own placement cancels out between a print without the
        // saved shift and one with it.
        const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
        const auto printNative = [&](const QString &title) {
            const QString pattern = title + QStringLiteral("*.pdf");
            for (const QString &old : out.entryList({ pattern }))
                QFile::remove(out.filePath(old));
            {
                QPrinter printer(QPrinter::HighResolution);
                printer.setPrinterName(printerName);
                printer.setFullPage(true);
                printer.setPageLayout(SheetPrinter::PageLayout(w.Doc().PageFormat()));
                printer.setDocName(title);
                commands->PrintOn(printer);
            }
            QString printed;
            QElapsedTimer timer;
            timer.start();
            while ((printed = out.entryList({ pattern }).value(0)).isEmpty() && timer.elapsed() < 60000)
                QTest::qWait(200);
            TPdfText text;
            if (printed.isEmpty()) {
                text.error = QStringLiteral("cups-pdf wrote nothing for ") + title;
                return text;
            }
            QTest::qWait(1000); // written to the end
            text = ReadPdfWords(out.filePath(printed));
            QFile::remove(out.filePath(printed));
            return text;
        };
        const QString stem = QStringLiteral("formtrak-shift-%1-").arg(QCoreApplication::applicationPid());
        TPrinterOffsets().Save();
        const TPdfText straight = printNative(stem + QStringLiteral("none"));
        QVERIFY(offsets.Save());
        const TPdfText shifted = printNative(stem + QStringLiteral("saved"));
        QVERIFY2(straight.error.isEmpty(), qPrintable(straight.error));
        QVERIFY2(shifted.error.isEmpty(), qPrintable(shifted.error));
        // cups-pdf keeps the glyphs but not their letters: the one word printed.
        QCOMPARE(straight.words.size(), 1);
        QCOMPARE(shifted.words.size(), 1);
        const TPdfWord &before = straight.words.at(0);
        const TPdfWord &after = shifted.words.at(0);
        // Moved back by the saved amount: 1.5 mm left, 2 mm down.
        QVERIFY2(qAbs(after.left - before.left + 1.5) <= 0.1,
            qPrintable(QString::number(after.left - before.left)));
        QVERIFY2(
            qAbs(after.top - before.top - 2.0) <= 0.1, qPrintable(QString::number(after.top - before.top)));
        TPrinterOffsets().Save();
    }

    void offsetNote_data()
    {
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<QString>("note");
        QTest::newRow("none") << QPointF() << "Без смещения принтера";
        QTest::newRow("left and down")
            << QPointF(-1.5, 2.0) << "Печать сдвинута по калибровке принтера P: X -1,5 мм, Y +2,0 мм";
    }

    void offsetNote()
    {
        QFETCH(QPointF, move);
        QFETCH(QString, note);
        QCOMPARE(TTestPrintCommands::OffsetNote(QStringLiteral("P"), move), note);
    }

    void badValuesFileIsReported()
    {
        w.messages.clear();
        QVERIFY(!commands->LoadValues(dir.filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.at(0).text.contains(QStringLiteral("missing.txt")));
    }

    void offsetsKeptPerPrinter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("plain") << "1.5;-2;Office"
                               << "Office" << QPointF(1.5, -2);
        QTest::newRow("name with ;") << "0.3;0.4;HP;Room 2"
                                     << "HP;Room 2" << QPointF(0.3, 0.4);
        QTest::newRow("beyond 20 mm dropped") << "25;0;Big"
                                              << "Big" << QPointF();
        QTest::newRow("not a number dropped") << "a;1;Bad"
                                              << "Bad" << QPointF();
        QTest::newRow("never calibrated") << "1;1;Other"
                                          << "Office" << QPointF();
    }

    void offsetsKeptPerPrinter()
    {
        QFETCH(QString, text);
        QFETCH(QString, printer);
        QFETCH(QPointF, shift);
        const TPrinterOffsets parsed = TPrinterOffsets::FromText(text);
        QCOMPARE(parsed.Shift(printer), shift);
        // Through the settings and back.
        QVERIFY(parsed.Save());
        QCOMPARE(TPrinterOffsets::Load().Shift(printer), shift);
    }
};

QTEST_MAIN(TestTestPrint)
#include "tst_testprint.moc"
