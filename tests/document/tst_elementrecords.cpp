// Records through the real element classes: every kind with non-default
// values in every property the file keeps goes element -> record -> file ->
// record -> new element -> record -> file and comes back unchanged.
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
        return QStringLiteral("Font");
    case F::Enabled:
        return QStringLiteral("ReadOnly");
    case F::LineDir:
        return QStringLiteral("LineDirection");
    default:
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
    WriteString(e, QStringLiteral("ConvertControl"), QStringLiteral("Edit2"));
    WriteOrdinal(e, QStringLiteral("ConvertType"), 7);
    WriteString(e, QStringLiteral("ConvertParam"), QStringLiteral("грн"));
    if (QObject *links = ReadObject(e, QStringLiteral("ConvertItems")))
        WriteString(links, QStringLiteral("Text"), QStringLiteral("Edit2||7||null@@Edit3||1||грн"));
}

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

class TestElementRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKindThroughFile_data();
    void everyKindThroughFile();
    void readOnlyTextElementComesBackReadOnly();
    void labelSizedByHandKeepsItsRectangle_data();
    void labelSizedByHandKeepsItsRectangle();
    void fillCharacterMinus();
    void checkBoxWithoutFont();
    void tableAndUnknownKindsPassThrough();
};

void TestElementRecords::everyKindThroughFile_data()
{
    QTest::addColumn<int>("kind");
    for (const int kind : { 1, 2, 3, 4, 5, 6, 8, 9, 10 })
        QTest::newRow(qPrintable(ElementRegistry::ClassNameOfKind(kind))) << kind;
}

void TestElementRecords::everyKindThroughFile()
{
    QFETCH(int, kind);
    QWidget page;
    QWidget *source = ElementRegistry::CreateByKind(kind, &page);
    QVERIFY(source);
    SetEverything(source, kind);
    const QByteArray first = Saved(source);

    TDocTemplate read;
    QVERIFY(read.LoadFromBytes(first));
    QCOMPARE(read.Graphs().Count(), 1);
    QWidget *target = ElementRegistry::CreateByKind(kind, &page);
    read.Graphs().At(0)->ApplyTo(target);
    QCOMPARE(QString::fromLatin1(Saved(target)), QString::fromLatin1(first));

    // Every child the kind can write is written (each value is non-default)
    // when the element holds the property, and comes back into the element.
    for (const TChild &child : TemplateSchema::ElemChildren(kind)) {
        const QString property = PropertyOfChild(child);
        const bool held = HasProperty(source, property)
            || (child.field == F::ConvertItems
                && (HasProperty(source, QStringLiteral("ConvertItems"))
                    || HasProperty(source, QStringLiteral("ConvertControl"))));
        const QByteArray tag = QByteArray("<") + child.name + '>';
        QVERIFY2(first.contains(tag) == held || child.when == TemplateSchema::TWhen::Always,
            qPrintable(QStringLiteral("%1 written: %2, element holds %3: %4")
                           .arg(QLatin1String(child.name))
                           .arg(first.contains(tag))
                           .arg(property)
                           .arg(held)));
        if (held && child.field != F::ConvertItems)
            QCOMPARE(ReadProperty(target, property), ReadProperty(source, property));
    }
}

void TestElementRecords::readOnlyTextElementComesBackReadOnly()
{
    QWidget page;
    QWidget *edit = ElementRegistry::CreateByKind(2, &page);
    edit->setObjectName(QStringLiteral("Edit1"));
    WriteBool(edit, QStringLiteral("ReadOnly"), true);
    TDocTemplate read;
    QVERIFY(read.LoadFromBytes(Saved(edit)));
    QWidget *again = ElementRegistry::CreateByKind(2, &page);
    read.Graphs().At(0)->ApplyTo(again);
    QVERIFY(ReadBool(again, QStringLiteral("ReadOnly")));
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
    const Units::ScopedPpi ppi(96);
    QWidget page;
    QWidget *label = ElementRegistry::CreateByKind(3, &page);
    label->setObjectName(QStringLiteral("Label1"));
    WriteOrdinal(label, QStringLiteral("Alignment"), alignment);
    WriteBool(label, QStringLiteral("AutoSize"), true);
    WriteString(label, QStringLiteral("Caption"), QStringLiteral("Страхователь"));
    label->setGeometry(QRect(40, 50, 300, 90));
    TDocTemplate read;
    QVERIFY(read.LoadFromBytes(Saved(label)));
    QWidget *again = ElementRegistry::CreateByKind(3, &page);
    read.Graphs().At(0)->ApplyTo(again);
    QCOMPARE(again->geometry(), QRect(40, 50, 300, 90));
}

void TestElementRecords::fillCharacterMinus()
{
    QWidget page;
    QWidget *edit = ElementRegistry::CreateByKind(2, &page);
    WriteString(edit, QStringLiteral("EmptyFillChar"), QStringLiteral("-"));
    TGraph record(edit);
    QCOMPARE(record.Str(F::EmptyFillChar), QStringLiteral("-"));
    QWidget *fresh = ElementRegistry::CreateByKind(2, &page);
    record.ApplyTo(fresh);
    QCOMPARE(ReadString(fresh, QStringLiteral("EmptyFillChar")), QStringLiteral("-"));
}

void TestElementRecords::checkBoxWithoutFont()
{
    QWidget page;
    QWidget *check = ElementRegistry::CreateByKind(10, &page);
    const TGraph record(check);
    QCOMPARE(record.CellType(), 10);
    for (const F f : { F::CharSet, F::FontSize, F::FontStyle, F::FontColor })
        QCOMPARE(record.Num(f), qint64(0));
    QCOMPARE(record.Str(F::FontName), QString());
}

void TestElementRecords::tableAndUnknownKindsPassThrough()
{
    TDocTemplate source;
    QVERIFY(source.LoadFromFile(QStringLiteral(FORMTRAK_FIXTURES "/document/kind07-table.xml")));
    TDocTemplate rebuilt;
    ElementRoundTrip::Rebuild(source, rebuilt);
    QFile golden(QStringLiteral(FORMTRAK_FIXTURES "/document/kind07-table.xml"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(rebuilt.ToBytes()), QString::fromLatin1(golden.readAll()));
}

QTEST_MAIN(TestElementRecords)
#include "tst_elementrecords.moc"
