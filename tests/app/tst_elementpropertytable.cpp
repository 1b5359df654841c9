// Every row of the element property table that the file keeps, for every
// element kind whose file record carries it: a value read from a file shows
// in the inspector as the user sees it, an edit there becomes one undo step,
// and the saved file holds the edited value.
#include "filecommandsfixture.h"

#include "app/elementproperties.h"
#include "app/propertygrid.h"
#include "core/propertyaccess.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "document/elementproperty.h"
#include "document/templateschema.h"
#include "elements/convertitem.h"
#include "elements/elementregistry.h"
#include "elements/units.h"
#include "refdata/referencedictionaries.h"

#include <QFile>
#include <QFont>
#include <QUndoStack>

#include <memory>

using F = TGraphField;
using X = TPropertyTransfer;

namespace {

// A value as the file gives it, what the inspector then shows, what the user
// enters (a row text, or what a dialog returns), and what the file then holds.
struct TCase
{
    // Written into the element's file record by SetRecordValue before the file is loaded.
    QVariant file;
    // Compared with the grid's Value for flag rows and with its DisplayedText for all others, so
    // list rows are expected to show a placeholder such as "(...)" rather than their content.
    QString shown;
    // A string emitted as if typed into the row, or for dialog rows the int, QFont, QStringList or
    // TConvertItemList that the scripted dialog hands back.
    QVariant edit;
    // Compared through SameValue, so its QVariant type picks the comparison: a double compares
    // fuzzily, a bool by truth, anything else as text.
    QVariant saved;
};

// One case a row; the values suit every kind that carries the row.
QHash<QString, TCase> Cases()
{
    // EvaluateFunc and ValidateFunc are stored by a list entry's code but shown and chosen by its
    // name; entries 1 and 2 are used, which initTestCase requires to exist with Count() > 2.
    const QString convert1 = EvaluateFuncList()->Name(1);
    const QString convert2 = EvaluateFuncList()->Name(2);
    const QString check1 = ValidateFuncList()->Name(1);
    const QString check2 = ValidateFuncList()->Name(2);
    // Returned whole by the scripted font dialog, but only the family name is checked in the saved
    // file.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(12);
    // Enumerated rows keep a number in the file and show and take the entry's text, so Alignment
    // goes from 2 in the file to 1 after the edit; StrItems saves each item followed by "@@", and
    // ConvertItems joins a link's three parts with "||".
    return {
        { "Alignment", { 2, "По центру", "Вправо", 1 } },
        { "Color", { 255, "clRed", 65280, 65280 } },
        { "Font", { "Arial", "Arial", courier, "Courier New" } },
        { "Caption", { "Надпись", "Надпись", "Другая", "Другая" } },
        { "WidthMM", { 20.5, "20.4", "30,5", 30.43 } },
        { "HeightMM", { 20.5, "20.4", "30,5", 30.43 } },
        { "LeftMM", { 20.5, "20.4", "30.5", 30.43 } },
        { "TopMM", { 20.5, "20.4", "30.5", 30.43 } },
        { "TextOffset", { 4, "4", "6", 6 } },
        { "EmptyFilling", { true, "True", "False", false } },
        { "EmptyFillChar", { "-", "-", "#", "#" } },
        { "EditContents", { true, "True", "False", false } },
        { "StrItems", { "A@@B@@", "(...)", QStringList { "X", "Y", "Z" }, "X@@Y@@Z@@" } },
        { "DropDownCount", { 7, "7", "5", 5 } },
        { "Checked", { true, "True", "False", false } },
        { "CheckerType", { 2, "линия", "X-отметка", 0 } },
        { "CheckInRect", { false, "False", "True", true } },
        { "ClearBox", { true, "True", "False", false } },
        { "CheckWidth", { 3, "3", "5", 5 } },
        { "CheckColor", { 255, "clRed", 65280, 65280 } },
        { "FrameColor", { 255, "clRed", 65280, 65280 } },
        { "Group", { 4, "4", "6", 6 } },
        { "DataKind", { 2, "целое число", "только числа", 1 } },
        { "ValueStep", { 0.5, "0.5", "0,25", 0.25 } },
        { "MinValue", { "1", "1", "2", "2" } },
        { "MaxValue", { "100", "100", "50", "50" } },
        { "ConvertItems",
            { "Edit2||7||null", "(связи...)",
                QVariant::fromValue(TConvertItemList {
                    { QStringLiteral("Edit3"), CellConvert::FCellConvertType(1), QStringLiteral("грн") } }),
                "Edit3||1||грн" } },
        { "BrushColor", { 255, "clRed", 65280, 65280 } },
        { "BrushStyle", { 1, "прозрачная", "клетка", 6 } },
        { "PenColor", { 255, "clRed", 65280, 65280 } },
        { "PenStyle", { 2, "точечная", "пунктирная", 1 } },
        { "PenWidth", { 3, "3", "2", 2 } },
        { "LineDirection", { 3, "в-диагональ", "вертикаль", 2 } },
        { "AutoSize", { true, "True", "False", false } },
        { "MaxLength", { 40, "40", "30", 30 } },
        { "EvaluateFunc", { EvaluateFuncList()->Code(1), convert1, convert2, EvaluateFuncList()->Code(2) } },
        { "ValidateFunc", { ValidateFuncList()->Code(1), check1, check2, ValidateFuncList()->Code(2) } },
        { "FormuleField", { "Расчет", "Расчет", "Итог", "Итог" } },
        { "ConstValue", { "Тариф", "Тариф", "Ставка", "Ставка" } },
        { "ComplexValue", { true, "True", "False", false } },
        { "InitByRef", { true, "True", "False", false } },
        { "RefAutoSave", { true, "True", "False", false } },
        { "RefKeyField", { true, "True", "False", false } },
        { "Required", { true, "True", "False", false } },
        { "ReadOnly", { true, "True", "False", false } },
        { "IsBlank", { true, "True", "False", false } },
        { "Printable", { true, "True", "False", false } },
        { "SecondPrint", { true, "True", "False", false } },
    };
}

// Whether a file element of the kind carries the row's value: as a child
// element, or as one of the attributes every element has.
bool FileCarries(const TElementProperty &row, int kind)
{
    // A Caption row counts only for the Label kind.
    if (row.transfer == X::Caption)
        return kind == ElementKind::Label;
    // Millimetre rows carry position and size, which every element has.
    if (row.transfer == X::Millimetres)
        return true;
    // A row with no record field counts only as the ValueStep transfer on a ComboEdit.
    if (!row.field)
        return row.transfer == X::ValueStep && kind == ElementKind::ComboEdit;
    const F field = *row.field;
    // These three flags are attributes of every kind, so the schema is not consulted for them.
    if (field == F::IsBlank || field == F::Printable || field == F::SecondPrint)
        return true;
    // DropDownCount is settled here for ComboEdit alone, before any schema child could match it
    // for another kind.
    if (field == F::DropDownCount)
        return kind == ElementKind::ComboEdit;
    // A schema child with the row's field counts, unless its form is TextBlock, Caption or
    // ValueStep; Caption and ValueStep are decided by the transfer checks above.
    for (const TemplateSchema::TChild &child : TemplateSchema::ElemChildren(kind)) {
        if (child.field == field && child.form != TemplateSchema::TForm::TextBlock
            && child.form != TemplateSchema::TForm::Caption && child.form != TemplateSchema::TForm::ValueStep)
            return true;
    }
    return false;
}

// The value as a record built from an element holds it, which is what the
// file then says.
void SetRecordValue(TGraph &record, const TElementProperty &row, const QVariant &value)
{
    // The transfer picks the setter; rows with a plain transfer are written according to the
    // declared type of their record field.
    switch (row.transfer) {
    case X::Millimetres:
        record.SetMM(*row.field, value.toDouble());
        break;
    case X::Caption:
        record.SetCaption(value.toString());
        break;
    case X::ValueStep:
        record.SetValueStep(value.toDouble());
        break;
    // Only the family name comes from the case; the size is set to a fixed 10, and FileValue later
    // reads just the name back.
    case X::Font:
        record.SetStr(F::FontName, value.toString());
        record.SetNum(F::FontSize, 10);
        break;
    default:
        // Char fields are written as strings like Text, Bool as a flag, and every other type goes
        // through toLongLong.
        if (GraphFields::Info(*row.field).type == TGraphFieldType::Text
            || GraphFields::Info(*row.field).type == TGraphFieldType::Char)
            record.SetStr(*row.field, value.toString());
        else if (GraphFields::Info(*row.field).type == TGraphFieldType::Bool)
            record.SetFlag(*row.field, value.toBool());
        else
            record.SetNum(*row.field, value.toLongLong());
        break;
    }
}

// The value the file holds for the row, in the form of the cases.
QVariant FileValue(const TGraph &read, const TElementProperty &row)
{
    // Mirrors SetRecordValue, returning each value in the type its case's saved entry uses so that
    // SameValue compares like with like.
    switch (row.transfer) {
    case X::Millimetres:
        return read.MM(*row.field);
    case X::Caption:
        return read.Caption();
    case X::ValueStep:
        return read.ValueStep();
    case X::Font:
        return read.Str(F::FontName);
    case X::ReadOnly:
        // A record read from a file holds the negated read-only value.
        return !read.Flag(F::Enabled);
    default:
        break;
    }
    // Plain rows are read back by the declared type of their field, as SetRecordValue wrote them.
    switch (GraphFields::Info(*row.field).type) {
    case TGraphFieldType::Text:
    case TGraphFieldType::Char:
        return read.Str(*row.field);
    case TGraphFieldType::Bool:
        return read.Flag(*row.field);
    default:
        return read.Num(*row.field);
    }
}

// A double on either side makes the comparison fuzzy, as for a saved 30.43 read back from the
// file; a bool on either side compares truth; otherwise both are compared as text, so the integer
// 65280 matches a stored 65280.
bool SameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return qFuzzyCompare(a.toDouble(), b.toDouble());
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool)
        return a.toBool() == b.toBool();
    return a.toString() == b.toString();
}

} // namespace

// Each data row runs one kind and one inspector row through load, inspect, edit and save in its
// own scripted window; a separate test checks the table's read and apply orders.
class TestElementPropertyTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyRowFromFileThroughInspectorToFile_data();
    void everyRowFromFileThroughInspectorToFile();
    void readAndApplyOrdersCoverTheFile();

private:
    // Holds the settings and the in.xml and out.xml files written by each row.
    QTemporaryDir dir;
    // Keeps 96 ppi for the whole run; the millimetre cases match whole pixels at that rate: 20.5
    // mm is 77.5 px, 77 px is 20.37 mm and shows as 20.4, and the edit 30.5 mm is 115.3 px, with
    // 115 px saving as 30.43.
    std::unique_ptr<Units::ScopedPpi> ppi;
};

void TestElementPropertyTable::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
    // The cases' millimetres are worked out on a 96 pixels-per-inch grid.
    ppi = std::make_unique<Units::ScopedPpi>(96.0);
    // The dictionaries must be loaded before the function lists are read, both in the checks below
    // and in Cases().
    LoadReferenceDictionaries();
    QVERIFY(EvaluateFuncList() && EvaluateFuncList()->Count() > 2);
    QVERIFY(ValidateFuncList() && ValidateFuncList()->Count() > 2);
}

void TestElementPropertyTable::everyRowFromFileThroughInspectorToFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("property");
    const QHash<QString, TCase> cases = Cases();
    QWidget page;
    // Kind 7 is not in this list, though readAndApplyOrdersCoverTheFile checks the schema of kinds
    // 1 to 10.
    for (const int kind : { 1, 2, 3, 4, 5, 6, 8, 9, 10 }) {
        // Parented to the local page, so each element is deleted when page goes out of scope at
        // the end of the function.
        QWidget *element = ElementRegistry::CreateByKind(kind, &page);
        for (const TElementProperty &row : ElementProperties::All()) {
            const QString name = ElementProperties::Name(row);
            // Rows with no transfer, hidden rows, rows not shown for this kind and rows the file
            // does not keep for it yield no data row.
            if (row.transfer == X::None || !ElementProperties::IsShown(row)
                || !ElementProperties::ShownForKind(row, kind) || !FileCarries(row, kind))
                continue;
            // The row must also match a designable Qt property of a real element of the kind,
            // looked up by the row's name.
            const QMetaProperty p = PropertyAccess::FindProperty(element, name);
            if (!p.isValid() || !p.isDesignable())
                continue;
            // A row the table gains needs its case here.
            QVERIFY2(cases.contains(name), qPrintable(name));
            // Data rows are named by the element's class and the property, e.g. a class name
            // followed by WidthMM.
            QTest::addRow("%s %s", qPrintable(ElementRegistry::ClassNameOfKind(kind)), qPrintable(name))
                << kind << name;
        }
    }
}

void TestElementPropertyTable::everyRowFromFileThroughInspectorToFile()
{
    QFETCH(int, kind);
    QFETCH(QString, property);
    // Dereferenced without a check; the name came from ElementProperties::All in the data
    // function.
    const TElementProperty &row = *ElementProperties::Find(property);
    const TCase c = Cases().value(property);

    // The file: one element of the kind holding the case's value.
    TGraph record;
    // A complete element record: kind, name and a fixed 10/10/40/8 mm box on an A4-sized page.
    record.SetCellType(kind);
    record.SetElemName(QStringLiteral("Elem1"));
    record.SetMM(F::Left, 10);
    record.SetMM(F::Top, 10);
    record.SetMM(F::Width, 40);
    record.SetMM(F::Height, 8);
    // Runs after the fixed geometry, so a millimetre row's case value replaces the value set
    // above.
    SetRecordValue(record, row, c.file);
    TDocTemplate source;
    source.Graphs().SetPageParam(TGraphList::PageHeight, 297);
    source.Graphs().SetPageParam(TGraphList::PageWidth, 210);
    source.Graphs().Add(record);
    const QString path = dir.filePath(QStringLiteral("in.xml"));
    {
        // The file sits in its own block so that it is closed, and its bytes written out, before
        // LoadXML reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.ToBytes());
    }

    TScriptedWindow w;
    w.Create();
    QVERIFY(w.commands->LoadXML(path));
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    QCOMPARE(editor->Elements().size(), 1);
    QWidget *element = editor->Elements().first();

    // The inspector shows it as the user sees it.
    auto *inspector = w.window->findChild<TElementInspector *>();
    QVERIFY(inspector);
    // Selecting the loaded element is what fills the inspector's grid with its rows.
    editor->Surface()->Selection().Replace({ element });
    // Lets the inspector catch up with the selection change before the grid is read.
    QCoreApplication::processEvents();
    TPropertyGrid *grid = inspector->Grid();
    // On failure, the message lists the rows the grid does show.
    QVERIFY2(grid->HasRow(property), qPrintable(grid->VisibleRowNames().join(QLatin1Char(' '))));
    // A flag shows as a check box; its value is the text.
    const bool flag = row.editor == TPropertyEditorKind::Flag;
    // A flag row's Value is its text, "True" or "False"; for other rows the displayed text is what
    // is checked, e.g. "clRed" for a colour of 255.
    QCOMPARE(flag ? grid->Value(property) : grid->DisplayedText(property), c.shown);

    // The edit, as the row's editor makes it: one step back.
    const int steps = w.Doc().UndoStack()->count();
    // Dialog rows install a stub that puts the case's edit into the dialog's out value and returns
    // true, then press the row's button; other rows get the edit as if typed.
    switch (row.editor) {
    case TPropertyEditorKind::Colour:
        inspector->SetColorEditor([&c](qint32 &color) {
            color = c.edit.toInt();
            return true;
        });
        inspector->RowButtonClicked(property);
        break;
    case TPropertyEditorKind::Font:
        inspector->SetFontEditor([&c](QFont &font, qint32 &) {
            font = c.edit.value<QFont>();
            return true;
        });
        inspector->RowButtonClicked(property);
        break;
    case TPropertyEditorKind::Lines:
        inspector->SetListEditor([&c](QStringList &items) {
            items = c.edit.toStringList();
            return true;
        });
        inspector->RowButtonClicked(property);
        break;
    case TPropertyEditorKind::Links:
        inspector->SetLinkEditor([&c](TConvertItemList &links) {
            links = c.edit.value<TConvertItemList>();
            return true;
        });
        inspector->RowButtonClicked(property);
        break;
    default:
        Q_EMIT grid->ValueChanged(property, c.edit.toString());
        break;
    }
    // Lets any queued work from the edit finish before the undo stack is counted.
    QCoreApplication::processEvents();
    QCOMPARE(w.Doc().UndoStack()->count(), steps + 1);

    // The file holds the edit.
    const QString saved = dir.filePath(QStringLiteral("out.xml"));
    // Saves through the same command the menu uses, then reads the file back with a separate
    // TDocTemplate.
    QVERIFY(w.commands->SaveXML(saved));
    TDocTemplate read;
    QVERIFY(read.LoadFromFile(saved));
    QCOMPARE(read.Graphs().Count(), 1);
    const QVariant value = FileValue(*read.Graphs().At(0), row);
    QVERIFY2(SameValue(value, c.saved),
        qPrintable(QStringLiteral("saved %1, expected %2").arg(value.toString(), c.saved.toString())));
    // Marks the document saved, so the window leaves with no unsaved edit pending.
    w.Doc().SetSaved();
}

// Whatever the file keeps of an element is read and applied by some row, and
// the orders hold each row once.
void TestElementPropertyTable::readAndApplyOrdersCoverTheFile()
{
    // The record fields of every row in the read order; rows with no field add nothing.
    QSet<int> fields;
    for (const TElementProperty *row : ElementProperties::ReadOrder()) {
        if (row->field)
            fields.insert(int(*row->field));
    }
    // Each schema child of each kind, other than the forms handled by their own transfers, must be
    // a field some row reads.
    for (const int kind : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }) {
        for (const TemplateSchema::TChild &child : TemplateSchema::ElemChildren(kind)) {
            if (child.form == TemplateSchema::TForm::TextBlock || child.form == TemplateSchema::TForm::Caption
                || child.form == TemplateSchema::TForm::ValueStep)
                continue;
            // The font details travel with the font row.
            const bool font = child.field == F::CharSet || child.field == F::FontSize
                || child.field == F::FontStyle || child.field == F::FontColor;
            QVERIFY2(font || fields.contains(int(child.field)), child.name);
        }
    }
    // Takes a pointer to data member so that the same check covers both readOrder and applyOrder;
    // it fails at the first number seen twice.
    const auto unique = [](const QList<const TElementProperty *> &rows, int TElementProperty::*order) {
        QSet<int> seen;
        for (const TElementProperty *row : rows) {
            if (seen.contains(row->*order))
                return false;
            seen.insert(row->*order);
        }
        return true;
    };
    QVERIFY(unique(ElementProperties::ReadOrder(), &TElementProperty::readOrder));
    QVERIFY(unique(ElementProperties::ApplyOrder(), &TElementProperty::applyOrder));
    // Setters with side effects rely on these.
    const auto applied
        = [](const char *name) { return ElementProperties::Find(QString::fromLatin1(name))->applyOrder; };
    QVERIFY(applied("EmptyFilling") < applied("EmptyFillChar"));
    QVERIFY(applied("DataKind") < applied("MinValue"));
    QVERIFY(applied("MinValue") < applied("MaxValue"));
    QVERIFY(applied("AutoSize") < applied("WidthMM"));
    QVERIFY(applied("Font") < applied("LeftMM"));
    QVERIFY(applied("Caption") < applied("LeftMM"));
    // With applyOrder unique, only HeightMM can hold the last place, so the height is applied
    // after every other row.
    QCOMPARE(ElementProperties::ApplyOrder().last()->applyOrder, applied("HeightMM"));
}

QTEST_MAIN(TestElementPropertyTable)
#include "tst_elementpropertytable.moc"
