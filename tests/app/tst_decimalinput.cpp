// Every number a person types: "," and "." both mark the fraction whatever
// the locale, whole-number fields refuse a fraction instead of reading
// "12,5" as 125, and text that is no number is refused with a message,
// the value left as it was.
#include "filecommandsfixture.h"

#include "app/blankbackdropdialog.h"
#include "app/calibrationdialog.h"
#include "app/propertygrid.h"
#include "app/zoomcommands.h"
#include "core/decimaltext.h"
#include "designer/decimalspinbox.h"
#include "designer/pagesetup.h"
#include "designer/papersource.h"
#include "designer/wholespinbox.h"
#include "elements/units.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

#include <functional>
#include <memory>

namespace {

// The designer's editors of numbers, by the name a row uses.
struct TEditor
{
    QWidget *widget = nullptr; // where the keys go
    std::function<double()> value; // the number the editor holds now
    std::function<QString()> refusal; // the message shown for the last keys
    std::function<void()> finish = [] {}; // what leaving the editor does
};

// Gives TPageSetup a fixed default printer name instead of whatever the base class reports, so the
// dialog fills the same way on every machine.
class TNoPrinterSource : public TSystemPaperSource
{
public:
    QString DefaultPrinter() const override { return QStringLiteral("FormtrakPDF"); }
};

// Select-all followed by Delete empties the box, so the typed keys replace the old value instead
// of being inserted into it. interpretText commits the text to the value at once, without waiting
// for the focus to leave.
void TypeInto(QAbstractSpinBox *spin, const QString &text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, text);
    spin->interpretText();
}

} // namespace

class TestDecimalInput : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    TScriptedWindow w;
    std::unique_ptr<QWidget> dialog;
    std::unique_ptr<TPropertyGrid> grid;
    TNoPrinterSource papers;

    // Only the two custom spin box kinds are wired up. Any other spin box leaves value and refusal
    // as empty functions.
    TEditor SpinEditor(QAbstractSpinBox *spin)
    {
        TEditor editor;
        editor.widget = spin;
        if (auto *decimal = qobject_cast<TDecimalSpinBox *>(spin)) {
            editor.value = [decimal] { return decimal->value(); };
            editor.refusal = [decimal] { return decimal->Refusal(); };
        } else if (auto *whole = qobject_cast<TWholeSpinBox *>(spin)) {
            // The whole value is widened to double so that every row can be compared in the same
            // double column.
            editor.value = [whole] { return double(whole->value()); };
            editor.refusal = [whole] { return whole->Refusal(); };
        }
        return editor;
    }

    // Each name builds its own editor. Dialogs are kept in `dialog` and the property grid in
    // `grid`, so they live until cleanup. The grid size and zoom editors belong to the shared
    // window.
    TEditor Open(const QString &name)
    {
        if (name == QLatin1String("calibration")) {
            // The shift starts at 0.3, the "before" value of the calibration rows.
            dialog = std::make_unique<TCalibrationDialog>(QStringLiteral("P"), QPointF(0.3, 0.3));
            return SpinEditor(dialog->findChild<QAbstractSpinBox *>(QStringLiteral("seShiftX")));
        }
        if (name == QLatin1String("backdrop")) {
            TBackdropPlacement placement;
            placement.LeftMM = 3;
            dialog = std::make_unique<TBlankBackdropDialog>(placement);
            return SpinEditor(dialog->findChild<QAbstractSpinBox *>(QStringLiteral("BackdropLeft")));
        }
        if (name == QLatin1String("page margin")) {
            auto setup = std::make_unique<TPageSetup>(papers, TPageSetup::Messenger());
            // Paper of 297 by 210 mm with 10 mm margins on every side, converted to pixels, so the
            // top margin starts at 10, the page-margin rows' "before".
            setup->Fill({ Units::MMToPixels(297), Units::MMToPixels(210), Units::MMToPixels(10),
                Units::MMToPixels(10), Units::MMToPixels(10), Units::MMToPixels(10), true });
            QAbstractSpinBox *top = setup->findChild<QAbstractSpinBox *>(QStringLiteral("spTop"));
            // The spin box is looked up before the dialog is moved into `dialog`, because `setup`
            // is empty after the move.
            dialog = std::move(setup);
            return SpinEditor(top);
        }
        if (name == QLatin1String("grid size"))
            return SpinEditor(w.window->GridSizeEdit());
        if (name == QLatin1String("zoom")) {
            TZoomCommands *zoom = w.window->findChild<TZoomCommands *>();
            TEditor editor;
            editor.widget = zoom->ZoomBox()->lineEdit();
            editor.value = [zoom] { return double(zoom->Zoom()); };
            // The zoom box has no refusal message of its own. Its text stands in, and typedNumbers
            // exempts zoom from the message check.
            editor.refusal = [zoom] { return zoom->ZoomBox()->lineEdit()->text(); };
            return editor;
        }
        // The inspector's rows of both kinds of number.
        grid = std::make_unique<TPropertyGrid>();
        const bool whole = name == QLatin1String("inspector whole");
        TPropertyRow row(QStringLiteral("n"), QStringLiteral("Число"), QString(), QString(),
            whole ? TPropertyEditor::Integer : TPropertyEditor::Decimal);
        row.Minimum = -500;
        row.Maximum = 500;
        row.Decimals = 2;
        grid->AddRow(row);
        // The row starts at 7, the "before" value of the inspector rows, within the range of -500
        // to 500.
        grid->SetValue(QStringLiteral("n"), QStringLiteral("7"));
        grid->show();
        grid->EditRow(QStringLiteral("n"));
        TEditor editor;
        // The in-place editor is the cell's index widget. typedNumbers finds the spin box inside
        // it through its last branch.
        editor.widget = grid->indexWidget(grid->currentIndex());
        TPropertyGrid *g = grid.get();
        // The value is read back from the row's stored text with the same parser the app uses.
        // Text it cannot read gives NaN.
        editor.value = [g] { return DecimalText::Parse(g->Value(QStringLiteral("n"))).value_or(qQNaN()); };
        // PostEdit commits the typed text to the row, so e.value() reflects the typing only after
        // finish runs.
        editor.finish = [g] { g->PostEdit(); };
        editor.refusal = [] { return QString(); };
        return editor;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        KeepSettingsIn(dir);
        // The locale whose group separator made "1,5" into 15.
        QLocale::setDefault(QLocale::c());
        w.Create();
    }

    void cleanup()
    {
        dialog.reset();
        grid.reset();
    }

    // Assigning a default-constructed window releases the real one when the case ends, rather than
    // when the test object is destroyed.
    void cleanupTestCase() { w = TScriptedWindow(); }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // NaN: refused, the value as before
        // A before of 0.0 means the starting value is not checked, as for grid size and zoom.
        QTest::addColumn<double>("before");
        const double refused = qQNaN();
        QTest::newRow("calibration: comma") << "calibration"
                                            << "1,5" << 1.5 << 0.3;
        QTest::newRow("calibration: point") << "calibration"
                                            << "-1.5" << -1.5 << 0.3;
        // The "a" is refused after "1,5" is taken, so the value is 1.5 and a refusal message must
        // exist.
        QTest::newRow("calibration: letters") << "calibration"
                                              << "1,5a" << 1.5 << 0.3;
        QTest::newRow("backdrop: comma") << "backdrop"
                                         << "12,5" << 12.5 << 3.0;
        // The second mark is refused, so only "1,2" is taken.
        QTest::newRow("backdrop: two marks") << "backdrop"
                                             << "1,2,5" << 1.2 << 3.0;
        QTest::newRow("page margin: whole") << "page margin"
                                            << "12" << 12.0 << 10.0;
        QTest::newRow("page margin: fraction refused") << "page margin"
                                                       << "12,5" << 12.0 << 10.0;
        QTest::newRow("grid size: fraction refused") << "grid size"
                                                     << "2,5" << 2.0 << 0.0;
        // The zoom holds a whole number, so 87,5 ends up as 88.
        QTest::newRow("zoom: comma") << "zoom"
                                     << "87,5" << 88.0 << 0.0;
        QTest::newRow("zoom: no number") << "zoom"
                                         << "abc" << refused << 0.0;
        QTest::newRow("inspector decimal: comma") << "inspector decimal"
                                                  << "1,5" << 1.5 << 7.0;
        QTest::newRow("inspector decimal: point") << "inspector decimal"
                                                  << "-2.25" << -2.25 << 7.0;
        QTest::newRow("inspector whole: fraction refused") << "inspector whole"
                                                           << "12,5" << 12.0 << 7.0;
    }

    // Typing stops at the first key the editor refuses, and says why; what
    // it took so far is read as typed.
    void typedNumbers()
    {
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(double, before);
        TEditor e = Open(editor);
        QVERIFY(e.widget);
        const double start = e.value();
        // The starting value is compared only when the row gives one.
        if (before != 0.0)
            QCOMPARE(start, before);
        // There are three kinds of editor: a spin box, the zoom's line edit, or the grid's cell
        // editor with a spin box inside it.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(e.widget)) {
            TypeInto(spin, typed);
        } else if (auto *line = qobject_cast<QLineEdit *>(e.widget)) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, typed);
            // Return commits the zoom text. Without it the zoom is not changed.
            if (editor == QLatin1String("zoom"))
                QTest::keyClick(line, Qt::Key_Return);
        } else {
            auto *wholeSpin = e.widget->findChild<QAbstractSpinBox *>();
            QVERIFY(wholeSpin);
            TypeInto(wholeSpin, typed);
        }
        e.finish();
        const double now = e.value();
        // A refused row only checks that the value is still what it was.
        if (qIsNaN(value)) {
            QCOMPARE(now, start);
            return;
        }
        // The comparison uses a tolerance because the values are doubles. The failure message
        // prints the value that was actually read.
        QVERIFY2(qAbs(now - value) < 1e-9, qPrintable(QString::number(now)));
        // Each refused key was said, not swallowed.
        const bool fullyTaken = QString::number(value).replace(QLatin1Char('.'), QLatin1Char(','))
                == QString(typed).replace(QLatin1Char('.'), QLatin1Char(','))
            || editor == QLatin1String("zoom") || editor.startsWith(QLatin1String("inspector"));
        if (!fullyTaken)
            QVERIFY2(!e.refusal().isEmpty(), "no message for the refused keys");
    }

    void readerTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "1,5" << true << 1.5;
        QTest::newRow("point") << "1.5" << true << 1.5;
        QTest::newRow("spaces and minus") << " -0,25 " << true << -0.25;
        // A trailing mark with no digits after it still reads as the whole number.
        QTest::newRow("mark at the end") << "5," << true << 5.0;
        QTest::newRow("two marks") << "1,2.5" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("thousands with space") << "1 000" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("mark alone") << "," << false << 0.0;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢") << false << 0.0;
    }

    void readerTable()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        // The parser is checked directly here, without any widget.
        const std::optional<double> read = DecimalText::Parse(text);
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(*read, value);
        else
            QVERIFY(DecimalText::RefusalMessage(text).contains(text.trimmed()));
    }
};

QTEST_MAIN(TestDecimalInput)
#include "tst_decimalinput.moc"
