// Records through the real element classes: every kind with non-default
// values in every property the file keeps goes element -> record -> file ->
// record -> new element -> record -> file and comes back unchanged; and the
// transfer's rules one by one (kind, caption, list lines, links, the fill
// character, the read-only flag, properties an element does not publish).
#include "elementroundtrip.h"

#include "core/propertyaccess.h"
#include "document/doctemplate.h"
#include "document/templateschema.h"
#include "elements/elementregistry.h"
#include "elements/units.h"

#include <QFile>
#include <QFont>
#include <QTest>
#include <QWidget>

using namespace PropertyAccess;
using F = TGraphField;
using TemplateSchema::TChild;
using TemplateSchema::TForm;

namespace {

// The element property behind a child of the file.
QString PropertyOfChild(const TChild &child)
{
    // Forms with their own element property are matched first; all other children map by field,
    // and a few fields have a different name on the element side.
    switch (child.form) {
    case TForm::TextBlock:
        return QStringLiteral("RichText");
    case TForm::Caption:
        return QStringLiteral("Caption");
    case TForm::ValueStep:
        return QStringLiteral("ValueStep");
    default:
        break;
    }
    switch (child.field) {
    case F::CharSet:
        return QStringLiteral("FontCharset");
    case F::FontName:
    case F::FontSize:
    case F::FontStyle:
        // The three font fields share the single Font property, so a child for any of them
        // compares the whole font.
        return QStringLiteral("Font");
    case F::Enabled:
        // The record's Enabled field carries the element's ReadOnly, as textElementFieldsBothWays
        // also checks.
        return QStringLiteral("ReadOnly");
    case F::LineDir:
        return QStringLiteral("LineDirection");
    default:
        // All remaining fields use the field's own name as the property name.
        return QString::fromLatin1(GraphFields::Name(child.field));
    }
}

// Non-default values for every property a kind may publish, in an order the
// setters accept (data kind before bounds, minimum before maximum).
void SetEverything(QObject *e, int kind)
{
    WriteString(e, QStringLiteral("Name"), QStringLiteral("Elem%1").arg(kind));
    WriteString(e, QStringLiteral("Hint"), QStringLiteral("Подсказка"));
    WriteReal(e, QStringLiteral("LeftMM"), 12.5);
    WriteReal(e, QStringLiteral("TopMM"), 30.25);
    WriteReal(e, QStringLiteral("WidthMM"), 40);
    WriteReal(e, QStringLiteral("HeightMM"), 7.5);
    // Markup brings its own paragraph alignment: text first.
    if (kind == 1 || kind == 2) {
        WriteString(e, QStringLiteral("Text"),
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}"
                           "\\f0\\fs24\\b \\'c8\\'f2\\'ee\\'e3\\'ee\\b0  \\i 12\\i0\\par}"));
    }
    WriteOrdinal(e, QStringLiteral("Alignment"), 2);
    WriteInteger(e, QStringLiteral("Group"), 4);
    // Bold, italic, underline and strike-out are all on, so every style bit must reach the file
    // and come back.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    WriteProperty(e, QStringLiteral("Font"), font);
    WriteInteger(e, QStringLiteral("FontColor"), 255);
    WriteInteger(e, QStringLiteral("FontCharset"), 204);
    WriteInteger(e, QStringLiteral("Color"), 0x00EEFFC0);
    WriteInteger(e, QStringLiteral("CheckColor"), 32768);
    WriteInteger(e, QStringLiteral("FrameColor"), 8388608);
    WriteBool(e, QStringLiteral("Checked"), true);
    WriteOrdinal(e, QStringLiteral("CheckerType"), 2);
    WriteBool(e, QStringLiteral("CheckInRect"), false);
    WriteInteger(e, QStringLiteral("CheckWidth"), 3);
    WriteBool(e, QStringLiteral("ClearBox"), true);
    WriteInteger(e, QStringLiteral("MaxLength"), 40);
    WriteOrdinal(e, QStringLiteral("DataKind"), 2);
    WriteString(e, QStringLiteral("MinValue"), QStringLiteral("1"));
    WriteString(e, QStringLiteral("MaxValue"), QStringLiteral("100"));
    WriteInteger(e, QStringLiteral("PenWidth"), 3);
    WriteOrdinal(e, QStringLiteral("PenStyle"), 2);
    WriteInteger(e, QStringLiteral("PenColor"), 128);
    WriteInteger(e, QStringLiteral("BrushColor"), 65535);
    WriteOrdinal(e, QStringLiteral("BrushStyle"), 6);
    WriteOrdinal(e, QStringLiteral("LineDirection"), 3);
    WriteBool(e, QStringLiteral("AutoSize"), true);
    WriteString(e, QStringLiteral("DBField"), QStringLiteral("INSURER"));
    WriteInteger(e, QStringLiteral("DatasetID"), 3);
    WriteBool(e, QStringLiteral("InitByRef"), true);
    WriteInteger(e, QStringLiteral("RefID"), 12);
    WriteString(e, QStringLiteral("RefField"), QStringLiteral("NAME"));
    WriteBool(e, QStringLiteral("RefAutoSave"), true);
    WriteBool(e, QStringLiteral("RefKeyField"), true);
    WriteBool(e, QStringLiteral("EmptyFilling"), true);
    WriteString(e, QStringLiteral("EmptyFillChar"), QStringLiteral("-"));
    WriteBool(e, QStringLiteral("ReadOnly"), true);
    WriteBool(e, QStringLiteral("IsBlank"), true);
    WriteBool(e, QStringLiteral("Printable"), kind == 3); // labels start unprintable
    WriteBool(e, QStringLiteral("SecondPrint"), kind == 3);
    WriteBool(e, QStringLiteral("Required"), true);
    WriteInteger(e, QStringLiteral("TextOffset"), 4);
    WriteProperty(e, QStringLiteral("StrItems"), QStringList { QStringLiteral("Да"), QStringLiteral("Нет") });
    WriteInteger(e, QStringLiteral("DropDownCount"), 8);
    WriteInteger(e, QStringLiteral("EvaluateFunc"), 5);
    WriteInteger(e, QStringLiteral("ValidateFunc"), 6);
    WriteString(e, QStringLiteral("FormuleField"), QStringLiteral("Расчет"));
    WriteString(e, QStringLiteral("ConstValue"), QStringLiteral("Тариф"));
    WriteBool(e, QStringLiteral("ComplexValue"), true);
    WriteBool(e, QStringLiteral("EditContents"), true);
    WriteReal(e, QStringLiteral("ValueStep"), 0.5);
    WriteString(e, QStringLiteral("Caption"), QStringLiteral("Страхователь ≥ 1 & <ФИО>"));
    // The single-link properties serve kinds that hold one link; kinds with a ConvertItems object
    // get the full list just below.
    WriteString(e, QStringLiteral("ConvertControl"), QStringLiteral("Edit2"));
    WriteOrdinal(e, QStringLiteral("ConvertType"), 7);
    WriteString(e, QStringLiteral("ConvertParam"), QStringLiteral("грн"));
    // The list is written only when the element gives a ConvertItems object, so kinds without one
    // take only the single link above.
    if (QObject *links = ReadObject(e, QStringLiteral("ConvertItems")))
        WriteString(links, QStringLiteral("Text"), QStringLiteral("Edit2||7||null@@Edit3||1||грн"));
}

// Wraps one element in a fresh template with a fixed GUID and page size, so two elements with
// equal properties give equal bytes.
QByteArray Saved(QObject *element)
{
    TDocTemplate doc;
    doc.SetGuid(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    doc.Graphs().SetPageParam(0, 297);
    doc.Graphs().SetPageParam(1, 210);
    doc.Graphs().AddElement(element);
    doc.Graphs().DropUnnamed();
    return doc.ToBytes();
}

} // namespace

// Each slot checks one rule of the transfer between real element objects and records, or the full
// round trip through the saved file.
class TestElementRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKindThroughFile_data();
    void everyKindThroughFile();
    void kindFromClassName();
    void textElementFieldsBothWays();
    void labelKeepsCaption();
    void comboItems();
    void checkBoxHasNoFontAndOneLink();
    void readOnlyThroughFile();
    void fillCharacter_data();
    void fillCharacter();
    void linksCanonicalAndCutReported();
    void missingPropertiesSkipped();
    void labelSizedByHandKeepsItsRectangle_data();
    void labelSizedByHandKeepsItsRectangle();
    void tableAndUnknownKindsPassThrough();

private:
    // Parent widget for the elements Create makes; Qt deletes them together with the test object.
    QWidget page;
    // Creates a registry element of the given kind, parented to page.
    QWidget *Create(int kind) { return ElementRegistry::CreateByKind(kind, &page); }
};

void TestElementRecords::everyKindThroughFile_data()
{
    QTest::addColumn<int>("kind");
    // Kind 7 is not in this list; the table is covered by the fixture in
    // tableAndUnknownKindsPassThrough. Each row is named after the kind's class.
    for (const int kind : { 1, 2, 3, 4, 5, 6, 8, 9, 10 })
        QTest::newRow(qPrintable(ElementRegistry::ClassNameOfKind(kind))) << kind;
}

void TestElementRecords::everyKindThroughFile()
{
    QFETCH(int, kind);
    // This local page replaces the member, so each data row's elements are deleted when that row
    // ends.
    QWidget page;
    QWidget *source = ElementRegistry::CreateByKind(kind, &page);
    QVERIFY(source);
    SetEverything(source, kind);
    // The bytes saved from the element as SetEverything left it; they are the reference for the
    // rest of the test.
    const QByteArray first = Saved(source);

    TDocTemplate read;
    QVERIFY(read.LoadFromBytes(first));
    QCOMPARE(read.Graphs().Count(), 1);
    QWidget *target = ElementRegistry::CreateByKind(kind, &page);
    // The read record is applied to a new element of the same kind, which is then saved again.
    // Equal bytes show that nothing changed on the way element, file, record, element, file.
    read.Graphs().At(0)->ApplyTo(target);
    // Converting the bytes to QString makes a failing compare print the text instead of raw bytes.
    QCOMPARE(QString::fromLatin1(Saved(target)), QString::fromLatin1(first));

    // Every child the kind can write is written (each value is non-default)
    // when the element holds the property, and comes back into the element.
    for (const TChild &child : TemplateSchema::ElemChildren(kind)) {
        const QString property = PropertyOfChild(child);
        // The links child counts as held when the element has either the ConvertItems list object
        // or the single ConvertControl property.
        const bool held = HasProperty(source, property)
            || (child.field == F::ConvertItems
                && (HasProperty(source, QStringLiteral("ConvertItems"))
                    || HasProperty(source, QStringLiteral("ConvertControl"))));
        const QByteArray tag = QByteArray("<") + child.name + '>';
        // Children marked Always are written whether held or not, so only the other children must
        // match held.
        QVERIFY2(first.contains(tag) == held || child.when == TemplateSchema::TWhen::Always,
            qPrintable(QStringLiteral("%1 written: %2, element holds %3: %4")
                           .arg(QLatin1String(child.name))
                           .arg(first.contains(tag))
                           .arg(property)
                           .arg(held)));
        // Links are left out of the property compare; their content is already covered by the byte
        // compare above.
        if (held && child.field != F::ConvertItems)
            QCOMPARE(ReadProperty(target, property), ReadProperty(source, property));
    }
}

void TestElementRecords::kindFromClassName()
{
    QObject plain;
    // The kind comes from the element's class, so a plain QObject that is no registered element
    // gives 0.
    QCOMPARE(TGraph(Create(1)).CellType(), 1);
    QCOMPARE(TGraph(Create(10)).CellType(), 10);
    QCOMPARE(TGraph(&plain).CellType(), 0);
}

void TestElementRecords::labelSizedByHandKeepsItsRectangle_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << 0;
    // Sizing itself keeps the right edge: the left one moved too.
    QTest::newRow("right") << 1;
}

// A label that sizes itself to its caption, then sized by hand: the file's
// rectangle is what prints, so applying the record must not size it again.
void TestElementRecords::labelSizedByHandKeepsItsRectangle()
{
    QFETCH(int, alignment);
    // Pins 96 dpi, so the conversion between pixel geometry and millimetre fields is the same on
    // every machine.
    const Units::ScopedPpi ppi(96);
    QWidget *label = Create(3);
    label->setObjectName(QStringLiteral("Label1"));
    WriteOrdinal(label, QStringLiteral("Alignment"), alignment);
    WriteBool(label, QStringLiteral("AutoSize"), true);
    WriteString(label, QStringLiteral("Caption"), QStringLiteral("Страхователь"));
    // The rectangle is set by hand after AutoSize and the caption, so it differs from what sizing
    // to the caption would give.
    label->setGeometry(QRect(40, 50, 300, 90));
    TDocTemplate read;
    QVERIFY(read.LoadFromBytes(Saved(label)));
    QWidget *again = Create(3);
    read.Graphs().At(0)->ApplyTo(again);
    // An equal rectangle on the new label shows that ApplyTo did not size it to its caption again.
    QCOMPARE(again->geometry(), QRect(40, 50, 300, 90));
}

void TestElementRecords::textElementFieldsBothWays()
{
    QWidget *source = Create(2);
    WriteString(source, QStringLiteral("Name"), QStringLiteral("Edit1"));
    WriteString(source, QStringLiteral("Hint"), QStringLiteral("Подсказка"));
    WriteOrdinal(source, QStringLiteral("Alignment"), 2);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    font.setUnderline(true);
    WriteProperty(source, QStringLiteral("Font"), font);
    WriteInteger(source, QStringLiteral("FontColor"), 255);
    WriteInteger(source, QStringLiteral("FontCharset"), 204);
    WriteInteger(source, QStringLiteral("Color"), -16777201);
    WriteInteger(source, QStringLiteral("Group"), 3);
    WriteInteger(source, QStringLiteral("MaxLength"), 40);
    WriteString(source, QStringLiteral("DBField"), QStringLiteral("POLICYNO"));
    WriteInteger(source, QStringLiteral("DatasetID"), 17);
    WriteInteger(source, QStringLiteral("RefID"), 5);
    WriteString(source, QStringLiteral("RefField"), QStringLiteral("NAME"));
    WriteBool(source, QStringLiteral("RefAutoSave"), true);
    WriteBool(source, QStringLiteral("RefKeyField"), true);
    WriteBool(source, QStringLiteral("EmptyFilling"), true);
    WriteBool(source, QStringLiteral("ReadOnly"), true);
    WriteBool(source, QStringLiteral("Required"), true);
    WriteInteger(source, QStringLiteral("TextOffset"), 4);
    WriteInteger(source, QStringLiteral("EvaluateFunc"), 6);
    WriteInteger(source, QStringLiteral("ValidateFunc"), 9);
    WriteString(source, QStringLiteral("FormuleField"), QStringLiteral("Итог"));
    WriteString(source, QStringLiteral("ConstValue"), QStringLiteral("Тариф"));
    WriteString(source, QStringLiteral("MinValue"), QStringLiteral("1"));
    WriteString(source, QStringLiteral("MaxValue"), QStringLiteral("99"));
    WriteString(ReadObject(source, QStringLiteral("ConvertItems")), QStringLiteral("Text"),
        QStringLiteral("Edit3||2||null"));
    WriteBool(source, QStringLiteral("IsBlank"), true);
    WriteBool(source, QStringLiteral("Printable"), false);

    // Builds the record straight from the element, without going through a file.
    const TGraph g(source);
    QCOMPARE(g.Component(), source);
    QCOMPARE(g.CellType(), 2);
    QCOMPARE(g.ElemName(), QStringLiteral("Edit1"));
    QCOMPARE(g.Num(F::CharSet), qint64(204));
    QCOMPARE(g.Str(F::FontName), QStringLiteral("Arial"));
    QCOMPARE(g.Num(F::FontSize), qint64(12));
    // Bold and underline without italic sum to 5 in FontStyle.
    QCOMPARE(g.Num(F::FontStyle), qint64(1 + 4));
    QCOMPARE(g.Num(F::FontColor), qint64(255));
    QCOMPARE(g.Num(F::Color), qint64(-16777201));
    QCOMPARE(g.Num(F::EvaluateFunc), qint64(6));
    QVERIFY(g.Flag(F::Enabled)); // the element's ReadOnly
    QVERIFY(!g.Flag(F::Printable));
    QCOMPARE(g.Str(F::ConvertItems), QStringLiteral("Edit3||2||null"));
    // Nothing in this element exceeded a field's length, so no field is reported as cut.
    QVERIFY(!g.AnyCut());

    QWidget *target = Create(2);
    // Working on a copy leaves g bound to source, while the copy binds to target when applied
    // (checked next).
    TGraph copy(g);
    copy.ApplyTo(target);
    QCOMPARE(copy.Component(), target);
    QCOMPARE(ReadString(target, QStringLiteral("Name")), QStringLiteral("Edit1"));
    const QFont applied = ReadProperty(target, QStringLiteral("Font")).value<QFont>();
    QCOMPARE(applied.family(), QStringLiteral("Arial"));
    QCOMPARE(applied.pointSize(), 12);
    QVERIFY(applied.bold() && applied.underline() && !applied.italic());
    // Applying a built record negates Enabled: a record is applied only after
    // reading, where Enabled holds the negated file value.
    QVERIFY(!ReadBool(target, QStringLiteral("ReadOnly")));
    // ReadOnly is set back to true by hand, so the rebuilt record should again match g, whose
    // Enabled came from a true ReadOnly.
    WriteBool(target, QStringLiteral("ReadOnly"), true);
    const TGraph again(target);
    // Every field is compared as a string, by index up to GraphFieldCount, and a failure is
    // labelled with the field's name.
    for (int i = 0; i < GraphFieldCount; ++i) {
        const auto f = TGraphField(i);
        QVERIFY2(again.Str(f) == g.Str(f), GraphFields::Name(f));
    }
    // The text block is kept outside the numbered fields, so it is compared separately.
    QCOMPARE(again.TextBlock(), g.TextBlock());
}

void TestElementRecords::labelKeepsCaption()
{
    QWidget *label = Create(3);
    WriteString(label, QStringLiteral("Caption"), QStringLiteral("Страхователь"));
    WriteBool(label, QStringLiteral("AutoSize"), true);
    TGraph g(label);
    QCOMPARE(g.Caption(), QStringLiteral("Страхователь"));
    // Kind 3 keeps its caption apart from the text, so SetText afterwards leaves the caption
    // unchanged.
    g.SetText(QStringLiteral("other"));
    QCOMPARE(g.Caption(), QStringLiteral("Страхователь"));
    QWidget *target = Create(3);
    g.ApplyTo(target);
    QCOMPARE(ReadString(target, QStringLiteral("Caption")), QStringLiteral("Страхователь"));
    // AutoSize comes back along with the caption.
    QVERIFY(ReadBool(target, QStringLiteral("AutoSize")));
}

void TestElementRecords::comboItems()
{
    QWidget *combo = Create(9);
    WriteProperty(combo, QStringLiteral("StrItems"), QStringList { "A", "B" });
    WriteInteger(combo, QStringLiteral("DropDownCount"), 7);
    WriteReal(combo, QStringLiteral("ValueStep"), 0.25);
    WriteBool(combo, QStringLiteral("EditContents"), true);
    TGraph g(combo);
    // The list items are joined with each item followed by "@@": ["A","B"] gives "A@@B@@".
    QCOMPARE(g.Str(F::StrItems), QStringLiteral("A@@B@@"));
    QCOMPARE(g.Num(F::DropDownCount), qint64(7));
    QCOMPARE(g.ValueStep(), 0.25);
    QWidget *target = Create(9);
    g.ApplyTo(target);
    QCOMPARE(ReadProperty(target, QStringLiteral("StrItems")).toStringList(), (QStringList { "A", "B" }));
    QCOMPARE(ReadReal(target, QStringLiteral("ValueStep")), 0.25);
    QVERIFY(ReadBool(target, QStringLiteral("EditContents")));
}

void TestElementRecords::checkBoxHasNoFontAndOneLink()
{
    QWidget *check = Create(10);
    WriteString(check, QStringLiteral("ConvertControl"), QStringLiteral("Edit2"));
    WriteOrdinal(check, QStringLiteral("ConvertType"), 9);
    WriteInteger(check, QStringLiteral("CheckWidth"), 3);
    TGraph g(check);
    QCOMPARE(g.CellType(), 10);
    // A check box has no font: the font numbers stay 0 and the font name stays empty.
    for (const F f : { F::CharSet, F::FontSize, F::FontStyle, F::FontColor })
        QCOMPARE(g.Num(f), qint64(0));
    QCOMPARE(g.Str(F::FontName), QString());
    // A single link becomes one list entry with "null" for the missing parameter: "Edit2" and 9
    // give "Edit2||9||null".
    QCOMPARE(g.Str(F::ConvertItems), QStringLiteral("Edit2||9||null"));

    QWidget *target = Create(10);
    // A stale parameter on the target shows that applying clears it: the record's "null" comes
    // back as an empty string.
    WriteString(target, QStringLiteral("ConvertParam"), QStringLiteral("old"));
    g.ApplyTo(target);
    QCOMPARE(ReadString(target, QStringLiteral("ConvertControl")), QStringLiteral("Edit2"));
    QCOMPARE(ReadOrdinal(target, QStringLiteral("ConvertType")), 9);
    QCOMPARE(ReadString(target, QStringLiteral("ConvertParam")), QString());
    QCOMPARE(ReadInteger(target, QStringLiteral("CheckWidth")), qint64(3));

    // A check box with no link control gives an empty list.
    QCOMPARE(TGraph(Create(10)).Str(F::ConvertItems), QString());
}

void TestElementRecords::readOnlyThroughFile()
{
    // Both values are run, so a flag that is always written or never written fails one of the
    // passes.
    for (const bool readOnly : { true, false }) {
        QWidget *edit = Create(2);
        edit->setObjectName(QStringLiteral("Edit1"));
        WriteBool(edit, QStringLiteral("ReadOnly"), readOnly);
        const QByteArray bytes = Saved(edit);
        // The file holds this tag exactly when the element was read-only.
        QCOMPARE(bytes.contains("<readonly>1</readonly>"), readOnly);

        TDocTemplate read;
        QVERIFY(read.LoadFromBytes(bytes));
        QWidget *again = Create(2);
        // The target starts with the opposite value, so the compare after ApplyTo shows the value
        // came from the file.
        WriteBool(again, QStringLiteral("ReadOnly"), !readOnly);
        read.Graphs().At(0)->ApplyTo(again);
        QCOMPARE(ReadBool(again, QStringLiteral("ReadOnly")), readOnly);
    }
}

void TestElementRecords::fillCharacter_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("record");
    QTest::newRow("minus sign kept") << "-"
                                     << "-";
    // An element with no fill character gives "#" in the record, and "#" goes back into the
    // element when the record is applied.
    QTest::newRow("none gives number sign") << ""
                                            << "#";
}

void TestElementRecords::fillCharacter()
{
    QFETCH(QString, element);
    QFETCH(QString, record);
    QWidget *edit = Create(2);
    WriteString(edit, QStringLiteral("EmptyFillChar"), element);
    TGraph g(edit);
    QCOMPARE(g.Str(F::EmptyFillChar), record);
    QWidget *fresh = Create(2);
    g.ApplyTo(fresh);
    QCOMPARE(ReadString(fresh, QStringLiteral("EmptyFillChar")), record);
}

void TestElementRecords::linksCanonicalAndCutReported()
{
    QWidget *edit = Create(2);
    QObject *links = ReadObject(edit, QStringLiteral("ConvertItems"));
    WriteString(edit, QStringLiteral("Name"), QStringLiteral("ThisNameIsLongerThanTwenty"));
    // Spaces around the parts are trimmed, and the entry with only two parts ("bad||1") is
    // dropped.
    WriteString(links, QStringLiteral("Text"), QStringLiteral(" Edit3 || 2 || null @@bad||1"));
    TGraph g(edit);
    QCOMPARE(g.Str(F::ConvertItems), QStringLiteral("Edit3||2||null"));
    // The name is cut to its first 20 characters: the 26 characters of
    // "ThisNameIsLongerThanTwenty" become "ThisNameIsLongerThan", and the cut is reported by field
    // name.
    QCOMPARE(g.ElemName(), QStringLiteral("ThisNameIsLongerThan"));
    QCOMPARE(g.CutFields(), QStringList { "ElemName" });

    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("Edit%1||7||param%1").arg(i);
    WriteString(links, QStringLiteral("Text"), many.join(QLatin1String("@@")));
    // Binding the element again rebuilds the record from its new link text, and the cut list is
    // filled again as well.
    g.SetComponent(edit);
    QVERIFY(g.CutFields().contains(QStringLiteral("ConvertItems")));
    QCOMPARE(g.Str(F::ConvertItems).size(), 254);

    QWidget *target = Create(2);
    g.ApplyTo(target);
    // Applying the cut list keeps its leading entries in their original order.
    QVERIFY(ReadString(ReadObject(target, QStringLiteral("ConvertItems")), QStringLiteral("Text"))
                .startsWith(QLatin1String("Edit0||7||param0@@Edit1||7||param1")));
}

void TestElementRecords::missingPropertiesSkipped()
{
    // A line has no font, no text and no binding: those fields stay empty and
    // applying a full record to it touches only what it publishes.
    QWidget *edit = Create(2);
    WriteString(edit, QStringLiteral("Text"), QStringLiteral("text"));
    WriteString(edit, QStringLiteral("DBField"), QStringLiteral("F1"));
    TGraph g(edit);
    QWidget *line = Create(4);
    // The record of an edit is applied to a line, which publishes none of the edit's text, binding
    // or font properties.
    g.ApplyTo(line);
    const TGraph fromLine(line);
    QCOMPARE(fromLine.Str(F::DBField), QString());
    QCOMPARE(fromLine.TextBlock(), QString());
    // The line has no fill character of its own, so the record gets "#", as fillCharacter shows
    // for an edit.
    QCOMPARE(fromLine.Str(F::EmptyFillChar), QStringLiteral("#"));
}

void TestElementRecords::tableAndUnknownKindsPassThrough()
{
    TDocTemplate source;
    // The same fixture is both the source and the golden file, so rebuilding through elements must
    // give back its exact bytes.
    QVERIFY(source.LoadFromFile(QStringLiteral(FORMTRAK_FIXTURES "/document/kind07-table.xml")));
    TDocTemplate rebuilt;
    ElementRoundTrip::Rebuild(source, rebuilt);
    QFile golden(QStringLiteral(FORMTRAK_FIXTURES "/document/kind07-table.xml"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(rebuilt.ToBytes()), QString::fromLatin1(golden.readAll()));
}

QTEST_MAIN(TestElementRecords)
#include "tst_elementrecords.moc"
