// The "Элемент" tab driven as a user drives it: rows and categories by kind,
// the change handlers, the book's fields, geometry shown rounded, decimal
// commas, several elements at once, limits and the dialogs of button rows.
#include "filecommandsfixture.h"

#include "app/elementproperties.h"
#include "app/propertygrid.h"
#include "app/propertygriddelegate.h"
#include "app/propertytext.h"
#include "app/stringlistdialog.h"
#include "core/propertyaccess.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "elements/convertitem.h"
#include "elements/units.h"
#include "formula/formulaparser.h"
#include "refdata/referencedictionaries.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QUndoStack>

using PropertyAccess::ReadInteger;
using PropertyAccess::ReadProperty;
using PropertyAccess::ReadString;

namespace {
// Category captions are compared verbatim with the grid's top-level rows; Coordinates keeps its
// two spaces before the unit.
const QString General = QStringLiteral("Общие");
const QString Coordinates = QStringLiteral("Координаты  (мм)");
const QString Specific = QStringLiteral("Характерные");
const QString Calculated = QStringLiteral("Расчетные");
const QString Reference = QStringLiteral("Справочные");
const QString Blank = QStringLiteral("Бланк");
} // namespace

// Each test gets a fresh window from init, which cleanup destroys. The temporary directory and the
// hand-built dictionaries are set up once in initTestCase.
class TestElementInspector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAndCategoriesPerKind_data();
    void rowsAndCategoriesPerKind();
    void nothingSelectedBringsTemplateTab();
    void displayTexts();
    void changeHandlers_data();
    void changeHandlers();
    void bookChoiceRefillsItsFields();
    void geometryShownRoundedIsNeverWrittenBack();
    void millimetreRounding_data();
    void millimetreRounding();
    void decimalCommaAndPoint_data();
    void decimalCommaAndPoint();
    void refusedValueShowsStoredValueAfterRefill_data();
    void refusedValueShowsStoredValueAfterRefill();
    void elementRepaintsAfterChangeAndUndo();
    void checkBoxToggledByClick();
    void enumerationChosenByCaption();
    void severalElementsAtOnce();
    void severalElementsMixedChoice();
    void limitsRefusedInTheEditor();
    void stringListDialogRefusesBeyondLimit();
    void linkEditorOpensFromItsRow();
    void fontAndColourAreOneStep();
    void colourKeepsPlatformValue();
    void pictureLoadAndClear();

private:
    // Holds the settings and the picture files that pictureLoadAndClear writes.
    QTemporaryDir dir;
    // Recreated by init and reset by cleanup; its messages list collects the messages shown, and
    // several tests count them.
    TScriptedWindow w;

    // Finds the inspector by type among the window's children; init verifies that one exists.
    TElementInspector *Inspector() { return w.window->findChild<TElementInspector *>(); }
    TPropertyGrid *Grid() { return Inspector()->Grid(); }
    // Undo-stack counts taken through these helpers are how the tests check that each change is
    // exactly one step.
    TfrmTemplEditor *Editor() { return w.Doc().CurrentEditor(); }
    QUndoStack *Stack() { return w.Doc().UndoStack(); }

    // Kind numbers follow the rows of rowsAndCategoriesPerKind_data (3 label, 5 rectangle, 9 list,
    // and so on). Geometry is in pixels, defaulting to 40,40 and 120 by 22, and the name is left
    // empty.
    QWidget *Create(int kind, int left = 40, int top = 40, int width = 120, int height = 22)
    {
        return Editor()->CreateElement(kind, QString(), left, top, width, height);
    }
    // Replaces the selection wholesale, then runs the event loop so anything queued by the change
    // happens before the caller checks.
    void Select(const QList<QWidget *> &elements)
    {
        Editor()->Surface()->Selection().Replace(elements);
        QCoreApplication::processEvents();
    }
    // Top-level captions of the grid: categories and rows outside them.
    QStringList TopCaptions()
    {
        // Walks only the model's top-level rows, column 0, so the rows inside categories are not
        // listed.
        QStringList captions;
        for (int r = 0; r < Grid()->Model()->rowCount(); ++r)
            captions << Grid()->Model()->item(r, 0)->text();
        return captions;
    }
    // The cell editor of a row, opened as a click on its value opens it.
    template <class Editor> Editor *Open(const QString &row)
    {
        // qobject_cast yields null when the open editor is of another type, which is why callers
        // verify the result.
        Grid()->EditRow(row);
        return qobject_cast<Editor *>(Grid()->indexWidget(Grid()->currentIndex()));
    }
    // findText needs the exact caption; -1 fails with that text in the message. setCurrentIndex
    // does not emit activated, so the signal is emitted here as a user's pick would emit it.
    void Choose(const QString &row, const QString &text)
    {
        auto *combo = Open<QComboBox>(row);
        QVERIFY2(combo, qPrintable(row));
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        QCoreApplication::processEvents();
    }
    // PostEdit commits the line edit's text, and processEvents lets whatever the commit queues
    // take effect.
    void Type(const QString &row, const QString &text)
    {
        auto *edit = Open<QLineEdit>(row);
        QVERIFY2(edit, qPrintable(row));
        edit->setText(text);
        Grid()->PostEdit();
        QCoreApplication::processEvents();
    }
    void ClickButton(const QString &row)
    {
        // Searches recursively from column 1 of the first row for at most one value cell whose
        // NameRole equals row. It scrolls the cell into view, then clicks the centre of the button
        // rectangle that the delegate computes for that cell.
        const QModelIndexList found = Grid()->Model()->match(Grid()->Model()->index(0, 1),
            TPropertyGrid::NameRole, row, 1, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(!found.isEmpty());
        Grid()->scrollTo(found.first());
        const QRect cell = Grid()->visualRect(found.first());
        QTest::mouseClick(
            Grid()->viewport(), Qt::LeftButton, {}, TPropertyGridDelegate::ButtonRect(cell).center());
        QCoreApplication::processEvents();
    }
};

// Dataset 10500 gets two fields and 10600 one, so a list restricted to 10500 can be told apart.
// Book "Валюты" has two fields and "Марки" one, which bookChoiceRefillsItsFields relies on.
void TestElementInspector::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
    // No shared database here: the dictionaries are built by hand.
    LoadReferenceDictionaries();
    QVERIFY(CertFields() && GraphReference() && EvaluateFuncList());
    CertFields()->Clear();
    CertFields()->Add({ 10500, QStringLiteral("POLICY_NO"), QStringLiteral("Номер полиса") });
    CertFields()->Add({ 10500, QStringLiteral("INSURER"), QStringLiteral("Страхователь") });
    CertFields()->Add({ 10600, QStringLiteral("OTHER"), QStringLiteral("Другой набор") });
    CertFields()->Finish();
    GraphReference()->Clear();
    GraphReference()->AddBook(QStringLiteral("Валюты"), 1,
        { { -1, QStringLiteral("CODE"), QStringLiteral("Код") },
            { -1, QStringLiteral("NAME"), QStringLiteral("Название") } });
    GraphReference()->AddBook(
        QStringLiteral("Марки"), 2, { { -1, QStringLiteral("MAKER"), QStringLiteral("Производитель") } });
}

// Every test starts with a newly created window of a fixed size.
void TestElementInspector::init()
{
    w.Create();
    QVERIFY(Inspector());
    w.window->resize(1000, 900);
}

// The document is marked saved before the window is reset, and messages are cleared so the next
// test's counts start from zero.
void TestElementInspector::cleanup()
{
    w.Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
}

// Each row gives a kind number, the grid's top-level captions in order, rows that must be visible
// and rows that must be hidden. For a picture the "Picture" row stands at top level, outside any
// category.
void TestElementInspector::rowsAndCategoriesPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("top"); // categories and rows outside them, in order
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("rich text") << 1
                               << QStringList { General, Coordinates, Specific, Calculated, Reference, Blank }
                               << QStringList { "Text", "Hint", "TextOffset", "RefName", "ConvertItems" }
                               << QStringList { "Caption", "DataKind", "SimpleText", "Name" };
    QTest::newRow("text") << 2 << QStringList { General, Coordinates, Specific, Calculated, Reference, Blank }
                          << QStringList { "DataKind", "MinValue", "MaxLength", "FieldName", "Required" }
                          << QStringList { "Text", "InitByRef", "Name" };
    QTest::newRow("label") << 3 << QStringList { General, Coordinates, Specific, Blank }
                           << QStringList { "Caption", "Font", "AutoSize", "Printable" }
                           << QStringList { "Hint", "Angle", "Layout" };
    QTest::newRow("line") << 4 << QStringList { Coordinates, Specific, Blank }
                          << QStringList { "PenColor", "PenStyle", "LineDirection" }
                          << QStringList { "Hint" };
    QTest::newRow("rectangle") << 5 << QStringList { Coordinates, Specific, Blank }
                               << QStringList { "BrushColor", "BrushStyle", "PenWidth" }
                               << QStringList { "Hint", "Shape" };
    QTest::newRow("picture") << 6 << QStringList { "Picture", Coordinates, Specific, Blank }
                             << QStringList { "Picture", "Stretch" } << QStringList { "Hint", "FileExt" };
    QTest::newRow("date") << 8 << QStringList { General, Coordinates, Specific, Calculated, Reference, Blank }
                          << QStringList { "Alignment", "Hint", "EvaluateFunc", "FieldName" }
                          << QStringList { "Text", "RefName", "Date" };
    QTest::newRow("list") << 9 << QStringList { General, Coordinates, Specific, Calculated, Reference, Blank }
                          << QStringList { "StrItems", "DropDownCount", "EditContents", "ComplexValue",
                                 "InitByRef" }
                          << QStringList { "Text", "DropDownStyle" };
    QTest::newRow("check box") << 10
                               << QStringList { General, Coordinates, Specific, Calculated, Reference, Blank }
                               << QStringList { "Checked", "CheckerType", "CheckColor", "Hint", "FieldName" }
                               << QStringList { "Alignment", "Caption", "ConvertControl", "ConvertType",
                                      "ConvertParam" };
}

// Apart from the per-kind rows, it checks that every kind has a Coordinates category holding four
// rows, with "Высота" first. That category can't be selected, rows have their captions, and the
// tab with index 0 is current.
void TestElementInspector::rowsAndCategoriesPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, top);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QWidget *element = Create(kind);
    QVERIFY(element);
    Editor()->SelectElement(element);
    QCOMPARE(TopCaptions(), top);
    const QStringList rows = Grid()->VisibleRowNames();
    for (const QString &name : present)
        QVERIFY2(rows.contains(name), qPrintable(name));
    for (const QString &name : absent)
        QVERIFY2(!rows.contains(name), qPrintable(name));
    // Geometry: the four millimetre rows in the inspector's (name) order.
    const int geometry = top.indexOf(Coordinates);
    QStandardItem *category = Grid()->Model()->item(geometry, 0);
    QCOMPARE(category->rowCount(), 4);
    QCOMPARE(category->child(0, 0)->text(), QStringLiteral("Высота"));
    QVERIFY(!(category->flags() & Qt::ItemIsSelectable));
    QCOMPARE(Grid()->Caption(QStringLiteral("LeftMM")), QStringLiteral("Левая граница"));
    QCOMPARE(Grid()->Caption(QStringLiteral("IsBlank")), QStringLiteral("Элемент бланка"));
    QCOMPARE(w.window->PropertyTabs()->currentIndex(), 0);
}

// Clearing the selection switches the tabs to "Шаблон" and leaves the inspector with no elements
// and the grid with no visible rows.
void TestElementInspector::nothingSelectedBringsTemplateTab()
{
    QWidget *label = Create(3);
    Editor()->SelectElement(label);
    QCOMPARE(w.window->PropertyTabs()->tabText(w.window->PropertyTabs()->currentIndex()),
        QStringLiteral("Элемент"));
    Editor()->SelectElement(nullptr);
    QCOMPARE(w.window->PropertyTabs()->tabText(w.window->PropertyTabs()->currentIndex()),
        QStringLiteral("Шаблон"));
    QVERIFY(Inspector()->Inspected().isEmpty());
    QVERIFY(Grid()->VisibleRowNames().isEmpty());
}

// Covers the placeholder texts: a non-empty string list shows "(...)", empty links "(пусто)", a
// zero function code nothing, and a colour its ColorName. A text field with one link shows
// "(связи...)" and its function code shows the list's Name.
void TestElementInspector::displayTexts()
{
    QWidget *list = Create(9);
    PropertyAccess::WriteProperty(list, QStringLiteral("StrItems"), QStringList { QStringLiteral("а") });
    Editor()->SelectElement(list);
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("StrItems")), QStringLiteral("(...)"));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("ConvertItems")), QStringLiteral("(пусто)"));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("EvaluateFunc")), QString());
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("Color")),
        PropertyText::ColorName(qint32(ReadInteger(list, QStringLiteral("Color")))));
    QVERIFY(!Grid()->DisplayedText(QStringLiteral("Font")).isEmpty());

    QWidget *edit = Create(2, 40, 100);
    auto *links
        = qobject_cast<TConvertItems *>(PropertyAccess::ReadObject(edit, QStringLiteral("ConvertItems")));
    QVERIFY(links);
    links->Add({ QStringLiteral("Edit9"), CellConvert::cctEqual, QString() });
    PropertyAccess::WriteInteger(edit, QStringLiteral("EvaluateFunc"), EvaluateFuncList()->Code(1));
    Editor()->SelectElement(edit);
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("ConvertItems")), QStringLiteral("(связи...)"));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("EvaluateFunc")), EvaluateFuncList()->Name(1));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("StrItems")), QString()); // no such row
    // Showing writes nothing (selecting alone marks the template modified).
    QCOMPARE(w.Doc().UndoStack()->count(), 0);
}

// The caption chosen and the value stored differ only for the function rows, where the Code of the
// same list entry is stored. "Итог" and "Ставка" come from the calculation text that the test sets
// before selecting.
void TestElementInspector::changeHandlers_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("policy field") << "FieldName"
                                  << "Страхователь" << QVariant(QStringLiteral("Страхователь"));
    QTest::newRow("conversion") << "EvaluateFunc" << EvaluateFuncList()->Name(2)
                                << QVariant(EvaluateFuncList()->Code(2));
    QTest::newRow("validation") << "ValidateFunc" << ValidateFuncList()->Name(1)
                                << QVariant(ValidateFuncList()->Code(1));
    QTest::newRow("section") << "FormuleField"
                             << "Итог" << QVariant(QStringLiteral("Итог"));
    QTest::newRow("parameter") << "ConstValue"
                               << "Ставка" << QVariant(QStringLiteral("Ставка"));
    QTest::newRow("book") << "RefName"
                          << "Валюты" << QVariant(QStringLiteral("Валюты"));
}

// For each row, choosing a value stores it and adds one step, and choosing the empty entry adds
// another. Two undos bring back the value from before both.
void TestElementInspector::changeHandlers()
{
    QFETCH(QString, row);
    QFETCH(QString, choice);
    QFETCH(QVariant, stored);
    // A section named "Итог" and a parameter "Ставка" under [ПАРАМЕТРЫ] make the choices that the
    // FormuleField and ConstValue rows offer.
    w.Doc().SetEvalFunc(QStringLiteral("[ПАРАМЕТРЫ]\r\nСтавка=1\r\n[Итог]\r\nx:=1 КОНЕЦ.\r\n"));
    QWidget *combo = Create(9);
    Editor()->SelectElement(combo);
    const QVariant before = ReadProperty(combo, row);
    const int steps = Stack()->count();
    // Only dataset 10500's two captions follow the empty entry; "Другой набор" from 10600 must not
    // appear.
    if (row == QLatin1String("FieldName")) // the dataset 10500 only, in caption order
        QCOMPARE(Grid()->Row(row)->Items, (QStringList { QString(), "Номер полиса", "Страхователь" }));
    if (row == QLatin1String("FormuleField") || row == QLatin1String("ConstValue"))
        QCOMPARE(Grid()->Row(row)->Items.first(), QString());
    Choose(row, choice);
    QCOMPARE(ReadProperty(combo, row), stored);
    QCOMPARE(Grid()->DisplayedText(row), choice);
    QCOMPARE(Stack()->count(), steps + 1);
    QVERIFY(w.Doc().IsModified());
    // The empty first entry stores the empty value (0 for a function).
    Choose(row, QString());
    QCOMPARE(ReadProperty(combo, row).toString(), row.endsWith("Func") ? QStringLiteral("0") : QString());
    Stack()->undo();
    Stack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(ReadProperty(combo, row), before);
    // An integer value read back, a function code, shows as empty; any other value shows as its
    // own string.
    QCOMPARE(Grid()->DisplayedText(row), before.typeId() == QMetaType::Int ? QString() : before.toString());
}

// The RefName row drives the RefFieldName row's choices; clearing the book clears the field in the
// same undo step.
void TestElementInspector::bookChoiceRefillsItsFields()
{
    QWidget *edit = Create(2);
    PropertyAccess::WriteString(edit, QStringLiteral("RefName"), QStringLiteral("Марки"));
    PropertyAccess::WriteString(edit, QStringLiteral("RefFieldName"), QStringLiteral("Производитель"));
    Editor()->SelectElement(edit);
    // With the book written directly on the element, the field list holds only the book's single
    // field and no empty entry.
    QCOMPARE(
        Grid()->Row(QStringLiteral("RefFieldName"))->Items, QStringList { QStringLiteral("Производитель") });

    // Choosing a book puts the empty entry first, followed by its field captions, here "Код" and
    // "Название".
    Choose(QStringLiteral("RefName"), QStringLiteral("Валюты"));
    QCOMPARE(
        Grid()->Row(QStringLiteral("RefFieldName"))->Items, (QStringList { QString(), "Код", "Название" }));
    // The field keeps its text until one is chosen.
    QCOMPARE(Grid()->Value(QStringLiteral("RefFieldName")), QStringLiteral("Производитель"));
    Choose(QStringLiteral("RefFieldName"), QStringLiteral("Код"));
    QCOMPARE(ReadString(edit, QStringLiteral("RefFieldName")), QStringLiteral("Код"));

    // No book: no field and no list, in one step.
    const int steps = Stack()->count();
    // Both values clear and the field's choices empty together in one step, and one undo restores
    // both and refills the choices.
    Choose(QStringLiteral("RefName"), QString());
    QVERIFY(ReadString(edit, QStringLiteral("RefName")).isEmpty());
    QVERIFY(ReadString(edit, QStringLiteral("RefFieldName")).isEmpty());
    QVERIFY(Grid()->Row(QStringLiteral("RefFieldName"))->Items.isEmpty());
    QCOMPARE(Stack()->count(), steps + 1);
    Stack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(ReadString(edit, QStringLiteral("RefName")), QStringLiteral("Валюты"));
    QCOMPARE(ReadString(edit, QStringLiteral("RefFieldName")), QStringLiteral("Код"));
    QCOMPARE(
        Grid()->Row(QStringLiteral("RefFieldName"))->Items, (QStringList { QString(), "Код", "Название" }));
}

// The label is placed at 37,41 with size 95 by 23 in pixels, and the grid shows these as rounded
// millimetres. Opening and committing the geometry editors unchanged must not write the rounded
// value back, so after reselecting the pixel geometry is identical and no step exists.
void TestElementInspector::geometryShownRoundedIsNeverWrittenBack()
{
    QWidget *label = Create(3, 37, 41, 95, 23);
    const QRect before = label->geometry();
    Editor()->SelectElement(label);
    QCOMPARE(Grid()->Value(QStringLiteral("WidthMM")), PropertyText::Millimetres(Units::PixelsToMM(95)));
    // Opening the editor and leaving it as it was writes nothing either.
    for (const QString &row : { QStringLiteral("WidthMM"), QStringLiteral("LeftMM") }) {
        QVERIFY(Open<QLineEdit>(row));
        Grid()->PostEdit();
    }
    Editor()->SelectElement(nullptr);
    Editor()->SelectElement(label);
    QCoreApplication::processEvents();
    QCOMPARE(label->geometry(), before);
    QCOMPARE(Stack()->count(), 0);
}

// One decimal at most, with a trailing zero dropped: 25.04 gives "25", 25.06 gives "25.1", and
// -0.01 rounds to "0" with no minus sign.
void TestElementInspector::millimetreRounding_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<QString>("shown");
    QTest::newRow("25.04") << 25.04 << "25";
    QTest::newRow("25.06") << 25.06 << "25.1";
    QTest::newRow("10.05417") << 10.05417 << "10.1";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("tiny negative") << -0.01 << "0";
}

void TestElementInspector::millimetreRounding()
{
    QFETCH(double, mm);
    QFETCH(QString, shown);
    QCOMPARE(PropertyText::Millimetres(mm), shown);
}

// taken is what key-by-key validation leaves in the editor. "700" stops at "70", the minus sign is
// refused, and the third decimal is refused.
void TestElementInspector::decimalCommaAndPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken"); // what the editor let through, key by key
    QTest::addColumn<double>("mm");
    QTest::newRow("comma") << "30,5"
                           << "30,5" << 30.5;
    QTest::newRow("point") << "30.5"
                           << "30.5" << 30.5;
    // Kept as typed and not taken: refusing only the letter would make 31.
    QTest::newRow("letters") << "3a1"
                             << "3a1" << Units::PixelsToMM(65);
    QTest::newRow("beyond the record") << "700"
                                       << "70" << 70.0;
    QTest::newRow("negative") << "-5"
                              << "5" << 5.0;
    QTest::newRow("third decimal") << "12,345"
                                   << "12,34" << 12.34;
}

// On a 65 by 65 pixel rectangle, the width typed in millimetres must become MMToPixels of the
// expected value. The grid then shows the millimetres re-derived from the resulting pixels.
void TestElementInspector::decimalCommaAndPoint()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(double, mm);
    QWidget *shape = Create(5, 40, 40, 65, 65);
    Editor()->SelectElement(shape);
    auto *edit = Open<QLineEdit>(QStringLiteral("WidthMM"));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, typed); // the validator sees every key
    QCOMPARE(edit->text(), taken);
    Grid()->PostEdit();
    QCoreApplication::processEvents();
    QCOMPARE(shape->width(), Units::MMToPixels(mm));
    // No step is taken when the width stays 65 pixels, as in the letters case; any value mapping
    // back to 65 would also take none.
    QCOMPARE(Stack()->count(), shape->width() == 65 ? 0 : 1);
    QCOMPARE(Grid()->Value(QStringLiteral("WidthMM")),
        PropertyText::Millimetres(Units::PixelsToMM(shape->width())));
}

// Minimum 10 and maximum 20 are written before each row, so stored is the value that remains after
// the refusal. reason is the exact message expected.
void TestElementInspector::refusedValueShowsStoredValueAfterRefill_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reason");
    QTest::newRow("maximum below minimum")
        << "dtInteger"
        << "MaxValue"
        << "5"
        << "20"
        << "Максимальное значение (5) меньше, чем Минимальное значение (10).";
    QTest::newRow("minimum above maximum")
        << "dtFloat"
        << "MinValue"
        << "25,5"
        << "10"
        << "Минимальное значение (25,5) больше, чем Максимальное значение (20).";
    QTest::newRow("float minimum not a number") << "dtFloat"
                                                << "MinValue"
                                                << "abc"
                                                << "10"
                                                << "Минимальное значение: «abc» — не число.";
    QTest::newRow("integer maximum not whole") << "dtInteger"
                                               << "MaxValue"
                                               << "7.5"
                                               << "20"
                                               << "Максимальное значение: «7.5» — не целое число.";
}

// A refused minimum or maximum leaves the stored value and the step count unchanged. The grid
// shows the typed text until the event loop runs, then the stored value again together with one
// message.
void TestElementInspector::refusedValueShowsStoredValueAfterRefill()
{
    QFETCH(QString, kind);
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    QWidget *edit = Create(2);
    PropertyAccess::WriteProperty(edit, QStringLiteral("DataKind"), kind);
    PropertyAccess::WriteString(edit, QStringLiteral("MinValue"), QStringLiteral("10"));
    PropertyAccess::WriteString(edit, QStringLiteral("MaxValue"), QStringLiteral("20"));
    Editor()->SelectElement(edit);
    const int steps = Stack()->count();
    w.messages.clear();
    auto *line = Open<QLineEdit>(row);
    QVERIFY(line);
    // A QPointer becomes null when its object is deleted, so the check after PostEdit proves the
    // editor was not deleted during the commit.
    const QPointer<QLineEdit> committing(line);
    line->setText(typed);
    Grid()->PostEdit();
    // The refill and the message wait for the event loop: the committing
    // editor is still there.
    QVERIFY(committing);
    QVERIFY(w.messages.isEmpty());
    QCOMPARE(Grid()->Value(row), typed);
    QCoreApplication::processEvents();
    QCOMPARE(ReadString(edit, row), stored);
    QCOMPARE(Grid()->Value(row), stored);
    QCOMPARE(Stack()->count(), steps);
    // Why, in the words of the rows' captions.
    QCOMPARE(w.Texts(), QStringList { reason });
}

// What a change in the inspector and its undo do to the element shows at
// once: the element is repainted, not only when something else asks.
void TestElementInspector::elementRepaintsAfterChangeAndUndo()
{
    QWidget *edit = Create(2);
    Editor()->SelectElement(edit);
    QCoreApplication::processEvents();
    // The filter counts paint events and returns false, so the element still paints.
    struct TPaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    edit->installEventFilter(&counter);
    const QStringList fields = CertFields()->CaptionsOfDataset();
    QVERIFY(!fields.isEmpty());
    Choose(QStringLiteral("FieldName"), fields.first());
    QCOMPARE(ReadString(edit, QStringLiteral("FieldName")), fields.first());
    // QTRY_VERIFY runs the event loop until the condition holds or its timeout passes, so a
    // deferred repaint still counts.
    QTRY_VERIFY(counter.paints > 0);
    // Reset so the next check sees only the repaint caused by the undo.
    counter.paints = 0;
    Stack()->undo();
    QCOMPARE(ReadString(edit, QStringLiteral("FieldName")), QString());
    QTRY_VERIFY(counter.paints > 0);
}

// A click at the centre of a check-box value cell toggles the property in one step; undo unchecks
// it and the grid shows "False".
void TestElementInspector::checkBoxToggledByClick()
{
    QWidget *label = Create(3);
    Editor()->SelectElement(label);
    QVERIFY(!PropertyAccess::ReadBool(label, QStringLiteral("Printable")));
    const QModelIndexList found = Grid()->Model()->match(Grid()->Model()->index(0, 1),
        TPropertyGrid::NameRole, QStringLiteral("Printable"), 1, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    Grid()->scrollTo(found.first());
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->visualRect(found.first()).center());
    QCoreApplication::processEvents();
    QVERIFY(PropertyAccess::ReadBool(label, QStringLiteral("Printable")));
    QCOMPARE(Stack()->count(), 1);
    Stack()->undo();
    QCoreApplication::processEvents();
    QVERIFY(!PropertyAccess::ReadBool(label, QStringLiteral("Printable")));
    QCOMPARE(Grid()->Value(QStringLiteral("Printable")), QStringLiteral("False"));
}

// Enumerations are chosen by caption, so "вертикаль" is stored as the name "ldLT2LB". Choosing the
// caption already shown adds no step, so the count stays 1.
void TestElementInspector::enumerationChosenByCaption()
{
    QWidget *line = Create(4);
    Editor()->SelectElement(line);
    QCOMPARE(Grid()->Value(QStringLiteral("LineDirection")), QStringLiteral("горизонталь"));
    QVERIFY(Grid()->Row(QStringLiteral("PenStyle"))->Items.contains(QStringLiteral("штрих-точка-точка")));
    Choose(QStringLiteral("LineDirection"), QStringLiteral("вертикаль"));
    QCOMPARE(PropertyAccess::ReadEnumName(line, QStringLiteral("LineDirection")), QStringLiteral("ldLT2LB"));
    // Choosing the caption shown is no change.
    Choose(QStringLiteral("LineDirection"), QStringLiteral("вертикаль"));
    QCOMPARE(Stack()->count(), 1);
}

// With two labels, equal captions show as one value, while b's Color and the differing tops (10
// against 60) are mixed. A mixed colour shows empty, and the equal lefts show their millimetres.
void TestElementInspector::severalElementsAtOnce()
{
    QWidget *a = Create(3, 10, 10);
    QWidget *b = Create(3, 10, 60);
    QWidget *edit = Create(2, 10, 120);
    PropertyAccess::WriteString(a, QStringLiteral("Caption"), QStringLiteral("Итого"));
    PropertyAccess::WriteString(b, QStringLiteral("Caption"), QStringLiteral("Итого"));
    PropertyAccess::WriteInteger(b, QStringLiteral("Color"), 255);
    Select({ a, b });
    QCOMPARE(Inspector()->Inspected().size(), 2);
    QCOMPARE(Grid()->Value(QStringLiteral("Caption")), QStringLiteral("Итого"));
    QVERIFY(!Grid()->IsMixed(QStringLiteral("Caption")));
    QVERIFY(Grid()->IsMixed(QStringLiteral("Color")));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("Color")), QString());
    QCOMPARE(
        Grid()->DisplayedText(QStringLiteral("LeftMM")), PropertyText::Millimetres(Units::PixelsToMM(10)));
    QVERIFY(Grid()->IsMixed(QStringLiteral("TopMM")));

    // One typed caption is written to both labels as a single step, and one undo restores both.
    Type(QStringLiteral("Caption"), QStringLiteral("Всего"));
    QCOMPARE(ReadString(a, QStringLiteral("Caption")), QStringLiteral("Всего"));
    QCOMPARE(ReadString(b, QStringLiteral("Caption")), QStringLiteral("Всего"));
    QCOMPARE(Stack()->count(), 1);
    Stack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(ReadString(a, QStringLiteral("Caption")), QStringLiteral("Итого"));
    QCOMPARE(ReadString(b, QStringLiteral("Caption")), QStringLiteral("Итого"));

    // A label and a text field share only what both have.
    Select({ a, edit });
    const QStringList rows = Grid()->VisibleRowNames();
    QVERIFY(rows.contains(QStringLiteral("Font")));
    QVERIFY(rows.contains(QStringLiteral("Printable")));
    QVERIFY(!rows.contains(QStringLiteral("Caption")));
    QVERIFY(!rows.contains(QStringLiteral("Hint"))); // the label hides it
    QVERIFY(!rows.contains(QStringLiteral("FieldName")));
    QVERIFY(Grid()->IsMixed(QStringLiteral("Printable")));
    QCOMPARE(Grid()
                 ->Model()
                 ->match(Grid()->Model()->index(0, 1), TPropertyGrid::NameRole, QStringLiteral("Printable"),
                     1, Qt::MatchExactly | Qt::MatchRecursive)
                 .first()
                 .data(Qt::CheckStateRole)
                 .toInt(),
        int(Qt::PartiallyChecked));
}

// Only a has a field name and Group 3, so both rows are mixed. Opening and committing them without
// a choice writes nothing, leaving b's Group at 0.
void TestElementInspector::severalElementsMixedChoice()
{
    QWidget *a = Create(2, 10, 10);
    QWidget *b = Create(2, 10, 60);
    PropertyAccess::WriteString(a, QStringLiteral("FieldName"), QStringLiteral("Номер полиса"));
    PropertyAccess::WriteInteger(a, QStringLiteral("Group"), 3);
    Select({ a, b });
    QVERIFY(Grid()->IsMixed(QStringLiteral("FieldName")));
    // Opening and leaving a row of differing values changes nothing.
    for (const QString &row : { QStringLiteral("FieldName"), QStringLiteral("Group") }) {
        Grid()->EditRow(row);
        Grid()->PostEdit();
    }
    QCoreApplication::processEvents();
    QCOMPARE(Stack()->count(), 0);
    QCOMPARE(ReadInteger(b, QStringLiteral("Group")), 0);
    // The empty entry, chosen, is written to them all.
    Choose(QStringLiteral("FieldName"), QString());
    QVERIFY(ReadString(a, QStringLiteral("FieldName")).isEmpty());
    QCOMPARE(Stack()->count(), 1);
    auto *spin = Open<QSpinBox>(QStringLiteral("Group"));
    QVERIFY(spin);
    // The spin box allows up to 65535, and its value is written to both elements as the second
    // step.
    QCOMPARE(spin->maximum(), 65535);
    spin->setValue(7);
    Grid()->PostEdit();
    QCoreApplication::processEvents();
    QCOMPARE(ReadInteger(a, QStringLiteral("Group")), 7);
    QCOMPARE(ReadInteger(b, QStringLiteral("Group")), 7);
    QCOMPARE(Stack()->count(), 2);
}

// For each row the hint names the limit. Typing the limit plus 5 characters keeps exactly the
// limit in the editor, and exactly that many characters are stored.
void TestElementInspector::limitsRefusedInTheEditor()
{
    QWidget *edit = Create(2);
    Editor()->SelectElement(edit);
    struct Limit
    {
        const char *row;
        int limit;
    };
    for (const Limit &limit :
        { Limit { "Hint", 127 }, Limit { "MinValue", 25 }, Limit { "EmptyFillChar", 1 } }) {
        const QString row = QString::fromLatin1(limit.row);
        QCOMPARE(Grid()->Hint(row), QStringLiteral("не более %1 знаков").arg(limit.limit));
        auto *line = Open<QLineEdit>(row);
        QVERIFY(line);
        line->clear();
        QTest::keyClicks(line, QString(limit.limit + 5, QLatin1Char('7')));
        QCOMPARE(line->text().size(), limit.limit);
        Grid()->PostEdit();
        QCoreApplication::processEvents();
        QCOMPARE(ReadString(edit, row).size(), limit.limit);
    }
}

// Limit 20 counts each line plus two: "one" and "two" give 5 each, and "three fo" gives 10, for 20
// in total. StoredLength gives 4+2 plus 3+2, which is 11, and LinesOf drops the empty last line.
void TestElementInspector::stringListDialogRefusesBeyondLimit()
{
    TStringListDialog dialog({ QStringLiteral("one") }, 20);
    QPlainTextEdit *edit = dialog.Editor();
    edit->moveCursor(QTextCursor::End);
    for (const char *line : { "two", "three four five" }) {
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QLatin1String(line));
    }
    // one@@two@@three fo@@ is 20: the rest was refused key by key.
    QCOMPARE(dialog.Items(), (QStringList { "one", "two", "three fo" }));
    QCOMPARE(TStringListDialog::StoredLength({ QStringLiteral("один"), QStringLiteral("два") }), 11);
    QCOMPARE(TStringListDialog::LinesOf(QStringLiteral("а\nб\n")), (QStringList { "а", "б" }));

    // Through the row: the list's button opens the editor and one step is taken.
    QWidget *list = Create(9);
    Editor()->SelectElement(list);
    QStringList offered;
    // The editor callback replaces the dialog. It records what it was offered and returns true
    // with new items, which the row must store.
    Inspector()->SetListEditor([&offered](QStringList &items) {
        offered = items;
        items = { QStringLiteral("да"), QStringLiteral("нет") };
        return true;
    });
    ClickButton(QStringLiteral("StrItems"));
    // A newly created list has no items, so nothing is offered.
    QVERIFY(offered.isEmpty());
    QCOMPARE(ReadProperty(list, QStringLiteral("StrItems")).toStringList(), (QStringList { "да", "нет" }));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("StrItems")), QStringLiteral("(...)"));
}

void TestElementInspector::linkEditorOpensFromItsRow()
{
    QWidget *edit = Create(2);
    Editor()->SelectElement(edit);
    int opened = 0;
    // The link editor callback is counted and appends one link; returning true makes the change
    // one step.
    Inspector()->SetLinkEditor([&opened](TConvertItemList &links) {
        ++opened;
        links.append({ QStringLiteral("Edit5"), CellConvert::cctClear, QStringLiteral("1") });
        return true;
    });
    ClickButton(QStringLiteral("ConvertItems"));
    QCOMPARE(opened, 1);
    auto *links
        = qobject_cast<TConvertItems *>(PropertyAccess::ReadObject(edit, QStringLiteral("ConvertItems")));
    QCOMPARE(links->Count(), 1);
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("ConvertItems")), QStringLiteral("(связи...)"));
    QCOMPARE(Stack()->count(), 1);
    Stack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(links->Count(), 0);
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("ConvertItems")), QStringLiteral("(пусто)"));

    // Cancelled: nothing changes.
    Inspector()->SetLinkEditor([](TConvertItemList &) { return false; });
    ClickButton(QStringLiteral("ConvertItems"));
    QCOMPARE(Stack()->index(), 0);
}

void TestElementInspector::fontAndColourAreOneStep()
{
    QWidget *label = Create(3);
    Editor()->SelectElement(label);
    const QFont before = ReadProperty(label, QStringLiteral("Font")).value<QFont>();
    // Font and colour come back from one callback and are applied together as a single step; the
    // row then shows the family.
    Inspector()->SetFontEditor([](QFont &font, qint32 &color) {
        font.setFamily(QStringLiteral("Courier New"));
        font.setPointSize(14);
        color = 0x0000FF;
        return true;
    });
    ClickButton(QStringLiteral("Font"));
    QCOMPARE(ReadProperty(label, QStringLiteral("Font")).value<QFont>().pointSize(), 14);
    QCOMPARE(ReadInteger(label, QStringLiteral("FontColor")), 0x0000FF);
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("Font")), QStringLiteral("Courier New"));
    QCOMPARE(Stack()->count(), 1);
    Stack()->undo();
    QCOMPARE(ReadProperty(label, QStringLiteral("Font")).value<QFont>(), before);

    // A family longer than the record takes is refused with a message.
    Inspector()->SetFontEditor([](QFont &font, qint32 &) {
        font.setFamily(QString(31, QLatin1Char('F')));
        return true;
    });
    ClickButton(QStringLiteral("Font"));
    QCOMPARE(Stack()->index(), 0);
    QCOMPARE(w.messages.size(), 1);
}

void TestElementInspector::colourKeepsPlatformValue()
{
    QWidget *shape = Create(5);
    Editor()->SelectElement(shape);
    const qint32 before = qint32(ReadInteger(shape, QStringLiteral("BrushColor")));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("BrushColor")), PropertyText::ColorName(before));
    // The colour editor returns a raw integer, which is stored unchanged and shown in "$" hex
    // form. ColorName shows a named colour for 0xFF00000F and 0x00FFFFFF.
    Inspector()->SetColorEditor([](qint32 &color) {
        color = 0x00DEEBFA;
        return true;
    });
    ClickButton(QStringLiteral("BrushColor"));
    QCOMPARE(ReadInteger(shape, QStringLiteral("BrushColor")), 0x00DEEBFA);
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("BrushColor")), QStringLiteral("$00DEEBFA"));
    QCOMPARE(PropertyText::ColorName(qint32(0xFF00000F)), QStringLiteral("clBtnFace"));
    QCOMPARE(PropertyText::ColorName(0x00FFFFFF), QStringLiteral("clWhite"));
}

// Writes a 4 by 3 PNG and a .png-named file holding plain text. The asker lambda captures next and
// choice by reference, so changing them before a click steers what that click does.
void TestElementInspector::pictureLoadAndClear()
{
    QWidget *picture = Create(6);
    Editor()->SelectElement(picture);
    const QString png = dir.filePath(QStringLiteral("dot.png"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(png));
    const QString text = dir.filePath(QStringLiteral("not-a-picture.png"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello");
    }
    QString next = png;
    auto choice = TElementInspector::PictureChoice::Load;
    Inspector()->SetPictureAsker([&](QString *path) {
        *path = next;
        return choice;
    });
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("Picture")), QStringLiteral("(пусто)"));
    // Loading the real picture stores the image and the extension "png" in one step.
    ClickButton(QStringLiteral("Picture"));
    QCOMPARE(ReadProperty(picture, QStringLiteral("Picture")).value<QImage>().size(), QSize(4, 3));
    QCOMPARE(ReadString(picture, QStringLiteral("FileExt")), QStringLiteral("png"));
    QCOMPARE(Grid()->DisplayedText(QStringLiteral("Picture")), QStringLiteral("(...)"));
    QCOMPARE(Stack()->count(), 1);

    // The text file is refused with one message and no new step.
    next = text;
    ClickButton(QStringLiteral("Picture"));
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(Stack()->count(), 1);

    // Clear empties the picture as a second step, and one undo brings back the 4 by 3 image.
    choice = TElementInspector::PictureChoice::Clear;
    ClickButton(QStringLiteral("Picture"));
    QVERIFY(ReadProperty(picture, QStringLiteral("Picture")).value<QImage>().isNull());
    QCOMPARE(Stack()->count(), 2);
    Stack()->undo();
    QCOMPARE(ReadProperty(picture, QStringLiteral("Picture")).value<QImage>().size(), QSize(4, 3));
}

QTEST_MAIN(TestElementInspector)
#include "tst_elementpropertypanel.moc"
