/*
 * Checks the named properties of every registered element class, building each element through
 * ElementRegistry by class name or kind and reading and writing only through the PropertyAccess
 * helpers. Data functions list per-class defaults, the property names each kind must publish, enum
 * ordinals and value rules, and the test slots check them after fresh construction. Several tests
 * walk the meta-object from the end of QWidget's properties, so every property the element classes
 * add is covered without listing it. Other tests pin write-time rules, such as refused maxima,
 * ignored counts and widths, and style changes that drive EditContents, and one rebuilds a copy
 * from the stored properties alone.
 */
#include "core/propertyaccess.h"
#include "elements/convertitem.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"
#include "elements/elementregistry.h"

#include <QApplication>
#include <QFont>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace PropertyAccess;

// Properties are what the files, the inspector and the link editing reach by
// name, so these tests go through the named access only.
class tst_ElementProperties : public QObject
{
    Q_OBJECT

private:
    // Creates the element with no parent and hands ownership to the caller, so each element is
    // deleted when the test ends.
    static std::unique_ptr<QWidget> make(const char *className)
    {
        return std::unique_ptr<QWidget>(
            ElementRegistry::CreateByClassName(QString::fromLatin1(className), nullptr));
    }

private Q_SLOTS:
    void constructionDefaults_data();
    void constructionDefaults();
    void constructionSize_data();
    void constructionSize();
    void publishedNames_data();
    void publishedNames();
    void everyPropertyRoundTrips_data();
    void everyPropertyRoundTrips();
    void enumerationOrdinals_data();
    void enumerationOrdinals();
    void colourValuesKeptExactly_data();
    void colourValuesKeptExactly();
    void insertModeRaisesOnlyOnChange();
    void emptyFillChar_data();
    void emptyFillChar();
    void bounds_data();
    void bounds();
    void dropDownCountAcceptsOnlyPositive();
    void editContentsFollowsStyle_data();
    void editContentsFollowsStyle();
    void dateEditAlwaysReportsDate();
    void dateEditEmptyAndText();
    void comboTextAndItems();
    void checkWidthRange_data();
    void checkWidthRange();
    void linkListIsOwnedAndNamed();
    void storedPropertiesRebuildTheElement_data();
    void storedPropertiesRebuildTheElement();
};

// One row per class and property, holding the value it has right after construction. Colours are
// stored as ElementColor ints and enums as ordinals.
void tst_ElementProperties::constructionDefaults_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // Shared by both edit classes' BorderColor rows.
    const QVariant inactiveBorder = int(ElementColor::clInactiveBorder);
    struct Row
    {
        const char *cls;
        const char *prop;
        QVariant value;
    };
    const Row rows[] = {
        { "TctEdit", "BorderLeft", false },
        { "TctEdit", "BorderTop", false },
        { "TctEdit", "BorderRight", false },
        { "TctEdit", "BorderBottom", false },
        { "TctEdit", "BorderColor", inactiveBorder },
        { "TctEdit", "BorderThick", 1 },
        { "TctEdit", "TextOffset", 2 },
        { "TctEdit", "InsertMode", true },
        { "TctEdit", "Validated", false },
        { "TctEdit", "EmptyFillChar", QStringLiteral("*") },
        { "TctEdit", "EmptyFilling", false },
        { "TctEdit", "DataKind", int(Ct::dtNone) },
        { "TctEdit", "DatasetID", 0 },
        { "TctEdit", "RefID", 0 },
        { "TctEdit", "Group", 0 },
        { "TctEdit", "EvaluateFunc", 0 },
        { "TctEdit", "ValidateFunc", 0 },
        { "TctEdit", "DBField", QString() },
        { "TctEdit", "MinValue", QString() },
        { "TctEdit", "RefAutoSave", false },
        { "TctEdit", "RefKeyField", false },
        { "TctEdit", "IsBlank", false },
        { "TctEdit", "Printable", true },
        { "TctEdit", "SecondPrint", true },
        { "TctEdit", "SimpleText", QString() },
        { "TctEdit", "RichText", QString() },
        { "TctRichEdit", "BorderLeft", true },
        { "TctRichEdit", "BorderTop", true },
        { "TctRichEdit", "BorderRight", true },
        { "TctRichEdit", "BorderBottom", true },
        { "TctRichEdit", "BorderColor", inactiveBorder },
        { "TctRichEdit", "TextOffset", 2 },
        { "TctRichEdit", "InsertMode", true },
        { "TctRichEdit", "Printable", true },
        { "TctDateEdit", "EmptyFillChar", QStringLiteral("*") },
        { "TctDateEdit", "EmptyFilling", false },
        { "TctDateEdit", "InsertMode", true },
        { "TctDateEdit", "DataKind", int(Ct::dtDate) },
        { "TctDateEdit", "IsBlank", false },
        { "TctDateEdit", "Printable", true },
        { "TctDateEdit", "SecondPrint", true },
        { "TctDateEdit", "AutoSize", false },
        { "TctDateEdit", "Text", QString() },
        { "TctComboEdit", "DropDownStyle", int(Ct::lsFixedList) },
        { "TctComboEdit", "DropDownCount", 10 },
        { "TctComboEdit", "StrItems", QStringList() },
        { "TctComboEdit", "EmptyFillChar", QStringLiteral("*") },
        { "TctComboEdit", "InsertMode", true },
        { "TctComboEdit", "DataKind", int(Ct::dtNone) },
        { "TctComboEdit", "ValueStep", 0.0 },
        { "TctComboEdit", "InitByRef", false },
        { "TctComboEdit", "ComplexValue", false },
        { "TctComboEdit", "RefAutoSave", false },
        { "TctComboEdit", "EditContents", false },
        { "TctComboEdit", "Printable", true },
        { "TctComboEdit", "AutoSize", false },
        { "TctLabel", "Printable", false },
        { "TctLabel", "SecondPrint", false },
        { "TctLabel", "IsBlank", false },
        { "TctLabel", "Angle", 0 },
        { "TctLabel", "OffsetX", 0 },
        { "TctLabel", "OffsetY", 0 },
        { "TctLabel", "Layout", int(Ct::tlTop) },
        { "TctLine", "PenStyle", int(Ct::psSolid) },
        { "TctLine", "PenWidth", 1 },
        { "TctLine", "LineDirection", int(Ct::ldLT2RT) },
        { "TctLine", "Printable", true },
        { "TctLine", "SecondPrint", true },
        { "TctLine", "IsBlank", false },
        { "TctShape", "Shape", int(Ct::stRectangle) },
        { "TctShape", "Printable", true },
        { "TctShape", "PenWidth", 1 },
        { "TctShape", "PenStyle", int(Ct::psSolid) },
        { "TctImage", "IsBlank", false },
        { "TctImage", "Printable", true },
        { "TctImage", "SecondPrint", true },
        { "TctCheckBox", "Checked", false },
        { "TctCheckBox", "CheckerType", int(Ct::ctVtype) },
        { "TctCheckBox", "CheckWidth", 1 },
        { "TctCheckBox", "CheckInRect", true },
        { "TctCheckBox", "ClearBox", false },
        { "TctCheckBox", "Color", int(ElementColor::clWhite) },
        { "TctCheckBox", "CheckColor", int(ElementColor::clBlack) },
        { "TctCheckBox", "FrameColor", int(ElementColor::clBlack) },
        { "TctCheckBox", "ReadOnly", false },
        { "TctCheckBox", "IsBlank", false },
        { "TctCheckBox", "Printable", false },
        { "TctCheckBox", "SecondPrint", false },
        { "TctCheckBox", "Validated", false },
        { "TctCheckBox", "Group", 0 },
        { "TctCheckBox", "ConvertControl", QString() },
        { "TctCheckBox", "ConvertType", 0 },
        { "TctCheckBox", "ConvertParam", QString() },
    };
    // Row names take the form "Class.Property", so a failure names both.
    for (const Row &row : rows)
        QTest::addRow("%s.%s", row.cls, row.prop)
            << QString::fromLatin1(row.cls) << QString::fromLatin1(row.prop) << row.value;
}

// Enumerated properties are compared by ordinal and string lists as lists. Everything else is
// compared as the text ReadString gives against QVariant::toString of the expected value, for
// example the int 1 against "1".
void tst_ElementProperties::constructionDefaults()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    std::unique_ptr<QWidget> element(ElementRegistry::CreateByClassName(className, nullptr));
    QVERIFY(element);
    // Checked before reading, so a missing property reports its name instead of failing the
    // compare.
    QVERIFY2(HasProperty(element.get(), property), qPrintable(property));
    const QMetaProperty meta = FindProperty(element.get(), property);
    if (meta.isEnumType())
        QCOMPARE(ReadOrdinal(element.get(), property), expected.toInt());
    else if (expected.typeId() == QMetaType::QStringList)
        QCOMPARE(ReadProperty(element.get(), property).toStringList(), expected.toStringList());
    else
        QCOMPARE(ReadString(element.get(), property), expected.toString());
}

// Sizes of an element made from its kind number alone, with no resize.
void tst_ElementProperties::constructionSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("date") << int(ElementRegistry::KindDateEdit) << QSize(120, 22);
    QTest::newRow("drop-down") << int(ElementRegistry::KindComboEdit) << QSize(120, 22);
    QTest::newRow("rectangle") << int(ElementRegistry::KindShape) << QSize(65, 65);
    QTest::newRow("check box") << int(ElementRegistry::KindCheckBox) << QSize(16, 16);
}

void tst_ElementProperties::constructionSize()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    std::unique_ptr<QWidget> element(ElementRegistry::CreateByKind(kind, nullptr));
    QVERIFY(element);
    QCOMPARE(element->size(), size);
}

// The names the field records and template files read and write, per kind.
void tst_ElementProperties::publishedNames_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QList<int>>("kinds");

    // Kind numbers whose classes must publish the named property. A registered class whose kind is
    // in a row's list must have the property, and any other class must not. Kind 7 appears in none
    // of the lists.
    const QList<int> all { 1, 2, 3, 4, 5, 6, 8, 9, 10 };
    const QList<int> input { 1, 2, 8, 9, 10 };
    const QList<int> text { 1, 2, 8, 9 };
    const QList<int> font { 1, 2, 3, 8, 9 };
    const QList<int> ref { 1, 2, 9 };
    const struct
    {
        const char *name;
        QList<int> kinds;
    } rows[] = {
        { "Name", all },
        { "Hint", all },
        { "LeftMM", all },
        { "TopMM", all },
        { "WidthMM", all },
        { "HeightMM", all },
        { "IsBlank", all },
        { "Printable", all },
        { "SecondPrint", all },
        { "Font", font },
        { "FontColor", font },
        { "FontCharset", font },
        { "Alignment", font },
        { "DBField", input },
        { "FieldName", input },
        { "DatasetID", input },
        { "DataSource", input },
        { "FormuleField", input },
        { "ConstValue", input },
        { "Group", input },
        { "Required", input },
        { "ReadOnly", input },
        { "Color", { 1, 2, 3, 8, 9, 10 } },
        { "EvaluateFunc", text },
        { "ValidateFunc", text },
        { "ConvertItems", text },
        { "InsertMode", text },
        { "EmptyFilling", text },
        { "EmptyFillChar", text },
        { "RefID", ref },
        { "RefName", ref },
        { "RefField", ref },
        { "RefFieldName", ref },
        { "RefAutoSave", ref },
        { "RefKeyField", ref },
        { "RichDataSource", { 1, 2 } },
        { "InitByRef", { 9 } },
        { "ComplexValue", { 9 } },
        { "DataKind", { 2, 8, 9 } },
        { "MinValue", { 2, 9 } },
        { "MaxValue", { 2, 9 } },
        { "ValueStep", { 9 } },
        { "Validated", { 2, 8, 10 } },
        { "TextOffset", { 1, 2 } },
        { "MaxLength", { 1, 2 } },
        { "SimpleText", { 1, 2 } },
        { "RichText", { 1, 2 } },
        { "Text", { 1, 2, 8, 9 } },
        { "BorderLeft", { 1, 2 } },
        { "BorderThick", { 1, 2 } },
        { "BorderColor", { 1, 2 } },
        { "WordWrap", { 1, 2, 3 } },
        { "PlainText", { 1, 2 } },
        { "WantReturns", { 1, 2 } },
        { "Caption", { 3 } },
        { "Transparent", { 3, 6 } },
        { "AutoSize", { 3, 6, 8, 9 } },
        { "Layout", { 3 } },
        { "Angle", { 3 } },
        { "OffsetX", { 3 } },
        { "OffsetY", { 3 } },
        { "PenColor", { 4, 5 } },
        { "PenStyle", { 4, 5 } },
        { "PenWidth", { 4, 5 } },
        { "LineDirection", { 4 } },
        { "Shape", { 5 } },
        { "BrushColor", { 5 } },
        { "BrushStyle", { 5 } },
        { "Picture", { 6 } },
        { "Stretch", { 6 } },
        { "FileExt", { 6 } },
        { "Date", { 8 } },
        { "StrItems", { 9 } },
        { "DropDownCount", { 9 } },
        { "DropDownStyle", { 9 } },
        { "EditContents", { 9 } },
        { "Checked", { 10 } },
        { "CheckerType", { 10 } },
        { "CheckWidth", { 10 } },
        { "CheckInRect", { 10 } },
        { "ClearBox", { 10 } },
        { "CheckColor", { 10 } },
        { "FrameColor", { 10 } },
        { "ConvertControl", { 10 } },
        { "ConvertType", { 10 } },
        { "ConvertParam", { 10 } },
    };
    // The property name doubles as the row name.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.kinds;
}

// Every registered class is created and checked against the row, so a property that leaks onto an
// extra kind fails as much as a missing one.
void tst_ElementProperties::publishedNames()
{
    QFETCH(QString, property);
    QFETCH(QList<int>, kinds);
    for (const ElementRegistry::ElementClass &c : ElementRegistry::Classes()) {
        std::unique_ptr<QWidget> element(c.create(nullptr));
        // The exact spelling must be published, not just a Qt property that differs in case.
        const int index = element->metaObject()->indexOfProperty(property.toLatin1().constData());
        QVERIFY2((index >= 0) == kinds.contains(c.kind),
            qPrintable(QStringLiteral("%1 on %2").arg(property, QLatin1String(c.className))));
    }
}

// One row per registered class.
void tst_ElementProperties::everyPropertyRoundTrips_data()
{
    QTest::addColumn<QString>("className");
    for (const ElementRegistry::ElementClass &c : ElementRegistry::Classes())
        QTest::newRow(c.className) << QString::fromLatin1(c.className);
}

// Every published property written by name reads back what was written
// (geometry on the pixel grid: a second write of the read value is stable).
void tst_ElementProperties::everyPropertyRoundTrips()
{
    QFETCH(QString, className);
    std::unique_ptr<QWidget> element(ElementRegistry::CreateByClassName(className, nullptr));
    // Properties are visited from the end of QWidget's own ones, so only those the element classes
    // declare are exercised.
    const QMetaObject *meta = element->metaObject();
    // Values that depend on another property or are derived get their own tests.
    const QStringList derived { "RichText", "Text", "Date", "DataKind", "EditContents", "DropDownStyle",
        "DataSource", "RichDataSource", "ConvertItems", "Picture" };
    int checked = 0;
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QString name = QLatin1String(p.name());
        if (!p.isWritable() || derived.contains(name))
            continue;
        // A sample value is picked per property: the last key of an enum, a fixed colour int, the
        // flipped current bool, 3, 12.5, a text, a two-item list or a bold italic 14-point Arial.
        // Any other type fails the test so no property goes unchecked.
        QVariant value;
        if (p.isEnumType()) {
            const QMetaEnum e = p.enumerator();
            value = e.value(e.keyCount() - 1);
        } else if (name.endsWith(QLatin1String("Color"))) {
            value = name == QLatin1String("BorderColor") ? int(ElementColor::clBtnFace) : 0x00123456;
        } else {
            switch (p.metaType().id()) {
            case QMetaType::Bool:
                // Flipping the value read now guarantees the write is a change.
                value = !p.read(element.get()).toBool();
                break;
            case QMetaType::Int:
                value = 3;
                break;
            case QMetaType::Double:
                value = 12.5;
                break;
            case QMetaType::QString:
                // EmptyFillChar is one character.
                value
                    = name == QLatin1String("EmptyFillChar") ? QStringLiteral("Ж") : QStringLiteral("Поле_1");
                break;
            case QMetaType::QStringList:
                value = QStringList { QStringLiteral("первый"), QStringLiteral("второй") };
                break;
            case QMetaType::QFont:
                value = QFont(QStringLiteral("Arial"), 14, QFont::Bold, true);
                break;
            default:
                QFAIL(qPrintable(QStringLiteral("no sample for %1").arg(name)));
            }
        }
        QVERIFY2(WriteProperty(element.get(), name, value), qPrintable(name));
        QVariant back = ReadProperty(element.get(), name);
        // Millimetre geometry is held on the pixel grid, so the first read need only be within
        // 0.3. Writing that read value back must then be exact.
        if (name.endsWith(QLatin1String("MM"))) {
            QVERIFY2(qAbs(back.toDouble() - value.toDouble()) < 0.3, qPrintable(name));
            WriteProperty(element.get(), name, back);
            value = back;
            back = ReadProperty(element.get(), name);
        }
        if (p.isEnumType())
            QCOMPARE(ReadOrdinal(element.get(), name), value.toInt());
        else if (p.metaType().id() == QMetaType::QFont)
            QCOMPARE(back.value<QFont>(), value.value<QFont>());
        else if (p.metaType().id() == QMetaType::QStringList)
            QCOMPARE(back.toStringList(), value.toStringList());
        else
            QVERIFY2(back.toString() == value.toString(),
                qPrintable(QStringLiteral("%1: %2 != %3").arg(name, back.toString(), value.toString())));
        ++checked;
    }
    // Guards against a class whose loop skipped nearly everything.
    QVERIFY(checked >= 10);
}

// Pairs each enum key with the ordinal it must have, so the published numbering cannot drift. For
// example psClear must be 5 and dtIncrement 15.
void tst_ElementProperties::enumerationOrdinals_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<int>("ordinal");
    QTest::newRow("psDashDotDot") << "TctLine"
                                  << "PenStyle"
                                  << "psDashDotDot" << 4;
    QTest::newRow("psClear") << "TctShape"
                             << "PenStyle"
                             << "psClear" << 5;
    QTest::newRow("psInsideFrame") << "TctShape"
                                   << "PenStyle"
                                   << "psInsideFrame" << 6;
    QTest::newRow("bsClear") << "TctShape"
                             << "BrushStyle"
                             << "bsClear" << 1;
    QTest::newRow("bsFDiagonal") << "TctShape"
                                 << "BrushStyle"
                                 << "bsFDiagonal" << 4;
    QTest::newRow("bsDiagCross") << "TctShape"
                                 << "BrushStyle"
                                 << "bsDiagCross" << 7;
    QTest::newRow("taRightJustify") << "TctLabel"
                                    << "Alignment"
                                    << "taRightJustify" << 1;
    QTest::newRow("taCenter") << "TctComboEdit"
                              << "Alignment"
                              << "taCenter" << 2;
    QTest::newRow("stRoundSquare") << "TctShape"
                                   << "Shape"
                                   << "stRoundSquare" << 3;
    QTest::newRow("stCircle") << "TctShape"
                              << "Shape"
                              << "stCircle" << 5;
    QTest::newRow("ldLB2RT") << "TctLine"
                             << "LineDirection"
                             << "ldLB2RT" << 3;
    QTest::newRow("ctHorzLine") << "TctCheckBox"
                                << "CheckerType"
                                << "ctHorzLine" << 2;
    QTest::newRow("tlBottom") << "TctLabel"
                              << "Layout"
                              << "tlBottom" << 2;
    QTest::newRow("dtIncrement") << "TctEdit"
                                 << "DataKind"
                                 << "dtIncrement" << 15;
    QTest::newRow("lsEditList") << "TctComboEdit"
                                << "DropDownStyle"
                                << "lsEditList" << 1;
    QTest::newRow("cctDirectory") << "TctCheckBox"
                                  << "ConvertType"
                                  << "cctDirectory" << 11;
}

// Checks both directions: a key name written maps to the ordinal, and an ordinal written maps back
// to the key name.
void tst_ElementProperties::enumerationOrdinals()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QString, valueName);
    QFETCH(int, ordinal);
    std::unique_ptr<QWidget> element(ElementRegistry::CreateByClassName(className, nullptr));
    QVERIFY(WriteProperty(element.get(), property, valueName));
    QCOMPARE(ReadOrdinal(element.get(), property), ordinal);
    // Writing 0 first means the final ordinal write is a real change, not a no-op.
    QVERIFY(WriteOrdinal(element.get(), property, 0));
    QVERIFY(WriteOrdinal(element.get(), property, ordinal));
    QCOMPARE(ReadEnumName(element.get(), property), valueName);
}

// Colour ints whose high byte is set must survive unchanged. For example int(0xFF00000F) is
// -16777201, and ReadInteger must return that same signed value.
void tst_ElementProperties::colourValuesKeptExactly_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::newRow("button face") << "TctLabel"
                                 << "Color" << int(0xFF00000F);
    QTest::newRow("window text") << "TctEdit"
                                 << "FontColor" << int(0xFF000008);
    QTest::newRow("plain BGR") << "TctShape"
                               << "BrushColor" << 0x00DEEBFA;
    QTest::newRow("palette form") << "TctLine"
                                  << "PenColor" << 0x02102030;
    QTest::newRow("none") << "TctCheckBox"
                          << "FrameColor" << 0x1FFFFFFF;
}

void tst_ElementProperties::colourValuesKeptExactly()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(int, value);
    std::unique_ptr<QWidget> element(ElementRegistry::CreateByClassName(className, nullptr));
    QVERIFY(WriteInteger(element.get(), property, value));
    // Compared as qint64, so a read that widened the value unsigned would not match.
    QCOMPARE(ReadInteger(element.get(), property), qint64(value));
    element->resize(30, 30);
    // grab forces a paint with the odd colour form. The test only needs it not to crash.
    element->grab(); // painting must cope with every form
}

// For each class, InsertMode starts true, so writing true emits nothing. Writing false emits once
// with the element and false, and a second false emits nothing more.
void tst_ElementProperties::insertModeRaisesOnlyOnChange()
{
    for (const char *cls : { "TctEdit", "TctRichEdit", "TctDateEdit", "TctComboEdit" }) {
        auto element = make(cls);
        // String-based connection, so the signal signature must match exactly.
        QSignalSpy spy(element.get(), SIGNAL(OnInsModeChange(QObject *, bool)));
        QVERIFY(WriteBool(element.get(), "InsertMode", true));
        QCOMPARE(spy.count(), 0);
        QVERIFY(WriteBool(element.get(), "InsertMode", false));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QObject *>(), element.get());
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        QVERIFY(WriteBool(element.get(), "InsertMode", false));
        QCOMPARE(spy.count(), 1);
    }
}

// Character 0 becomes '*' only while EmptyFilling is on. Any other character, or character 0
// without filling, is stored as written.
void tst_ElementProperties::emptyFillChar_data()
{
    QTest::addColumn<bool>("filling");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::newRow("filling, character 0 -> *") << true << QString(QChar(0)) << QStringLiteral("*");
    QTest::newRow("not filling, character 0 kept") << false << QString(QChar(0)) << QString(QChar(0));
    QTest::newRow("minus sign kept") << true << QStringLiteral("-") << QStringLiteral("-");
    QTest::newRow("number sign kept") << false << QStringLiteral("#") << QStringLiteral("#");
}

void tst_ElementProperties::emptyFillChar()
{
    QFETCH(bool, filling);
    QFETCH(QString, written);
    QFETCH(QString, stored);
    for (const char *cls : { "TctEdit", "TctRichEdit", "TctDateEdit", "TctComboEdit" }) {
        auto element = make(cls);
        // EmptyFilling is written before the character in every row, so the replacement sees the
        // row's filling state.
        QVERIFY(WriteBool(element.get(), "EmptyFilling", filling));
        // The character is passed as a QChar variant, not as a string.
        QVERIFY(WriteProperty(element.get(), "EmptyFillChar", QVariant::fromValue(written.at(0))));
        QCOMPARE(ReadString(element.get(), "EmptyFillChar"), stored);
    }
}

// For integer and float kinds a MaxValue below MinValue is refused and the previous maximum kept.
// Text that is not a number counts as 0, so with minimum 10, "abc" is refused and 20 stays. Other
// kinds, and an empty minimum, accept any maximum.
void tst_ElementProperties::bounds_data()
{
    QTest::addColumn<int>("dataKind");
    QTest::addColumn<QString>("minValue");
    QTest::addColumn<QString>("previousMax");
    QTest::addColumn<QString>("writeMax");
    QTest::addColumn<QString>("expectedMax");

    QTest::newRow("integer: max below min refused") << int(Ct::dtInteger) << "10"
                                                    << "20"
                                                    << "5"
                                                    << "20";
    QTest::newRow("integer: not a number counts as 0") << int(Ct::dtInteger) << "10"
                                                       << "20"
                                                       << "abc"
                                                       << "20";
    QTest::newRow("integer: equal accepted") << int(Ct::dtInteger) << "10"
                                             << "20"
                                             << "10"
                                             << "10";
    // "7.5" is not an integer, counts as 0, and is below the minimum 1, so 20 stays.
    QTest::newRow("integer: decimal text counts as 0") << int(Ct::dtInteger) << "1"
                                                       << "20"
                                                       << "7.5"
                                                       << "20";
    QTest::newRow("float: below refused") << int(Ct::dtFloat) << "1.5"
                                          << "3"
                                          << "1.25"
                                          << "3";
    // A comma is read as the decimal separator: 2,5 is not below 1,5, so it is stored.
    QTest::newRow("float: comma accepted") << int(Ct::dtFloat) << "1,5"
                                           << "3"
                                           << "2,5"
                                           << "2,5";
    QTest::newRow("none: any pair") << int(Ct::dtNone) << "10"
                                    << "20"
                                    << "5"
                                    << "5";
    QTest::newRow("date kind: any pair") << int(Ct::dtDate) << "10"
                                         << "20"
                                         << "abc"
                                         << "abc";
    QTest::newRow("no minimum: anything") << int(Ct::dtInteger) << ""
                                          << "20"
                                          << "-5"
                                          << "-5";
}

void tst_ElementProperties::bounds()
{
    QFETCH(int, dataKind);
    QFETCH(QString, minValue);
    QFETCH(QString, previousMax);
    QFETCH(QString, writeMax);
    QFETCH(QString, expectedMax);
    // The same rules are checked on both classes that publish MinValue and MaxValue.
    for (const char *cls : { "TctEdit", "TctComboEdit" }) {
        auto element = make(cls);
        QVERIFY(WriteOrdinal(element.get(), "DataKind", dataKind));
        // The maximum is set before the minimum, and every row's minimum is at most 20, so this
        // setup write is never refused.
        QVERIFY(WriteString(element.get(), "MaxValue", previousMax));
        QVERIFY(WriteString(element.get(), "MinValue", minValue));
        QCOMPARE(ReadString(element.get(), "MinValue"), minValue);
        // The result is not verified because a refused write is the expected outcome in several
        // rows. Only the stored value counts.
        WriteString(element.get(), "MaxValue", writeMax);
        QCOMPARE(ReadString(element.get(), "MaxValue"), expectedMax);
    }
}

// Starting from the default of 10, zero and negative counts are ignored and only 4 is stored.
void tst_ElementProperties::dropDownCountAcceptsOnlyPositive()
{
    auto element = make("TctComboEdit");
    WriteInteger(element.get(), "DropDownCount", 0);
    QCOMPARE(ReadInteger(element.get(), "DropDownCount"), 10);
    WriteInteger(element.get(), "DropDownCount", -3);
    QCOMPARE(ReadInteger(element.get(), "DropDownCount"), 10);
    WriteInteger(element.get(), "DropDownCount", 4);
    QCOMPARE(ReadInteger(element.get(), "DropDownCount"), 4);
}

void tst_ElementProperties::editContentsFollowsStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("editContents");
    QTest::newRow("lsEditFixedList") << int(Ct::lsEditFixedList) << false;
    QTest::newRow("lsEditList") << int(Ct::lsEditList) << true;
    QTest::newRow("lsFixedList") << int(Ct::lsFixedList) << false;
}

// A style write sets EditContents, which is true only for lsEditList. Writing EditContents back
// sets lsEditList for true and lsFixedList for false, whatever style came before.
void tst_ElementProperties::editContentsFollowsStyle()
{
    QFETCH(int, style);
    QFETCH(bool, editContents);
    auto element = make("TctComboEdit");
    QVERIFY(WriteOrdinal(element.get(), "DropDownStyle", style));
    QCOMPARE(ReadBool(element.get(), "EditContents"), editContents);

    QVERIFY(WriteBool(element.get(), "EditContents", true));
    QCOMPARE(ReadOrdinal(element.get(), "DropDownStyle"), int(Ct::lsEditList));
    QVERIFY(WriteBool(element.get(), "EditContents", false));
    QCOMPARE(ReadOrdinal(element.get(), "DropDownStyle"), int(Ct::lsFixedList));
}

// The write itself reports success, but the kind read back is still dtDate.
void tst_ElementProperties::dateEditAlwaysReportsDate()
{
    auto element = make("TctDateEdit");
    QVERIFY(WriteOrdinal(element.get(), "DataKind", Ct::dtInteger));
    QCOMPARE(ReadOrdinal(element.get(), "DataKind"), int(Ct::dtDate));
}

// A fresh date element has no valid Date. Text in day.month.year form sets the Date, an ISO-form
// text is also accepted and reads back in the dotted form, and empty text clears the Date again.
void tst_ElementProperties::dateEditEmptyAndText()
{
    auto element = make("TctDateEdit");
    QVERIFY(!ReadProperty(element.get(), "Date").toDate().isValid());
    QVERIFY(WriteString(element.get(), "Text", QStringLiteral("05.03.2024")));
    QCOMPARE(ReadProperty(element.get(), "Date").toDate(), QDate(2024, 3, 5));
    QCOMPARE(ReadString(element.get(), "Text"), QStringLiteral("05.03.2024"));
    QVERIFY(WriteString(element.get(), "Text", QStringLiteral("2023-12-31")));
    QCOMPARE(ReadString(element.get(), "Text"), QStringLiteral("31.12.2023"));
    QVERIFY(WriteString(element.get(), "Text", QString()));
    QCOMPARE(ReadString(element.get(), "Text"), QString());
    QVERIFY(!ReadProperty(element.get(), "Date").toDate().isValid());
}

// The list starts with the fixed-list style, so text that is not one of the items reads back
// empty.
void tst_ElementProperties::comboTextAndItems()
{
    auto element = make("TctComboEdit");
    const QStringList items { QStringLiteral("А"), QStringLiteral("Б") };
    QVERIFY(WriteProperty(element.get(), "StrItems", items));
    QCOMPARE(ReadProperty(element.get(), "StrItems").toStringList(), items);
    // A fixed list shows only texts of its items.
    WriteString(element.get(), "Text", QStringLiteral("Б"));
    QCOMPARE(ReadString(element.get(), "Text"), QStringLiteral("Б"));
    WriteString(element.get(), "Text", QStringLiteral("В"));
    QCOMPARE(ReadString(element.get(), "Text"), QString());
    // A free list keeps any text, also across a change of its items and style.
    WriteBool(element.get(), "EditContents", true);
    WriteString(element.get(), "Text", QStringLiteral("В"));
    QCOMPARE(ReadString(element.get(), "Text"), QStringLiteral("В"));
    WriteProperty(element.get(), "StrItems", QStringList { QStringLiteral("Г") });
    QCOMPARE(ReadString(element.get(), "Text"), QStringLiteral("В"));
    // Neither replacing the items nor moving to lsEditFixedList drops the free text.
    WriteOrdinal(element.get(), "DropDownStyle", Ct::lsEditFixedList);
    QCOMPARE(ReadString(element.get(), "Text"), QStringLiteral("В"));
}

// Only 1 to 9 are stored; any other width leaves the previous value, 5.
void tst_ElementProperties::checkWidthRange_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");
    QTest::newRow("9 accepted") << 9 << 9;
    QTest::newRow("1 accepted") << 1 << 1;
    QTest::newRow("0 ignored") << 0 << 5;
    QTest::newRow("10 ignored") << 10 << 5;
    QTest::newRow("negative ignored") << -1 << 5;
}

void tst_ElementProperties::checkWidthRange()
{
    QFETCH(int, written);
    QFETCH(int, stored);
    auto element = make("TctCheckBox");
    // Sets a known width first so that an ignored write reads back 5.
    QVERIFY(WriteInteger(element.get(), "CheckWidth", 5));
    WriteInteger(element.get(), "CheckWidth", written);
    QCOMPARE(ReadInteger(element.get(), "CheckWidth"), stored);
}

// Each edit class exposes its ConvertItems as a child object and the link list starts empty.
void tst_ElementProperties::linkListIsOwnedAndNamed()
{
    for (const char *cls : { "TctEdit", "TctRichEdit", "TctDateEdit", "TctComboEdit" }) {
        auto element = make(cls);
        auto *links = qobject_cast<TConvertItems *>(ReadObject(element.get(), "ConvertItems"));
        QVERIFY(links);
        QCOMPARE(links->parent(), element.get());
        QCOMPARE(links->Count(), 0);
        // The text holds two entries separated by "@@", so Count becomes 2, and reading Text must
        // return the same string.
        QVERIFY(WriteString(links, "Text", QStringLiteral("Edit3||2||null@@Edit4||1||5")));
        QCOMPARE(links->Count(), 2);
        QCOMPARE(ReadString(links, "Text"), QStringLiteral("Edit3||2||null@@Edit4||1||5"));
    }
}

// Each row holds properties whose values depend on one another, for example DataKind with bounds
// or style with free text. A copy built from stored properties is expected to reproduce them.
void tst_ElementProperties::storedPropertiesRebuildTheElement_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVariantMap>("properties");
    const QString rtf
        = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\qc\\f0\\b Жирный\\b0  текст\\par}");
    QTest::newRow("formatted text") << "TctRichEdit"
                                    << QVariantMap { { "RichText", rtf }, { "TextOffset", 7 } };
    QTest::newRow("text") << "TctEdit"
                          << QVariantMap { { "RichText", rtf }, { "DataKind", 2 }, { "MinValue", "1" },
                                 { "MaxValue", "9" }, { "EmptyFillChar", "-" } };
    QTest::newRow("date") << "TctDateEdit" << QVariantMap { { "Text", "31.12.2024" }, { "Alignment", 2 } };
    QTest::newRow("list, typed from items")
        << "TctComboEdit"
        << QVariantMap { { "StrItems", QStringList { "a", "b" } }, { "DropDownStyle", 0 }, { "Text", "b" } };
    QTest::newRow("list, free") << "TctComboEdit"
                                << QVariantMap { { "StrItems", QStringList { "a" } },
                                       { "EditContents", true }, { "Text", "z" }, { "DropDownCount", 3 } };
    QTest::newRow("turned label") << "TctLabel"
                                  << QVariantMap { { "Caption", "Надпись" }, { "Angle", 90 },
                                         { "OffsetX", 2 } };
    QTest::newRow("check box") << "TctCheckBox"
                               << QVariantMap { { "Checked", true }, { "ConvertControl", "Edit1" },
                                      { "ConvertType", 7 }, { "CheckWidth", 3 } };
}

// A copy made from the stored properties alone, in their published order,
// equals the original in every property (as a clipboard copy is made).
void tst_ElementProperties::storedPropertiesRebuildTheElement()
{
    QFETCH(QString, className);
    QFETCH(QVariantMap, properties);
    std::unique_ptr<QWidget> original(ElementRegistry::CreateByClassName(className, nullptr));
    original->resize(150, 40);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QVERIFY2(WriteProperty(original.get(), it.key(), it.value()), qPrintable(it.key()));
    // The link list is an object, not a value, so it is filled through SetText rather than through
    // a property write.
    if (auto *links = qobject_cast<TConvertItems *>(ReadObject(original.get(), "ConvertItems")))
        links->SetText(QStringLiteral("Edit3||2||null"));

    // Created separately with defaults and never resized, so it differs from the original until
    // the properties are copied.
    std::unique_ptr<QWidget> copy(ElementRegistry::CreateByClassName(className, nullptr));
    const QMetaObject *meta = original->metaObject();
    // Writable stored properties are copied in declaration order, the original's meta-object is
    // used for the copy as both are the same class, and the order alone has to give the same
    // values.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isWritable() && p.isStored())
            p.write(copy.get(), p.read(original.get()));
    }
    // The link text is carried over separately, since only the pointer property would be copied
    // otherwise.
    if (auto *links = qobject_cast<TConvertItems *>(ReadObject(original.get(), "ConvertItems")))
        qobject_cast<TConvertItems *>(ReadObject(copy.get(), "ConvertItems"))->SetText(links->Text());

    // Every property is compared, read-only and not-stored ones included, so derived values must
    // come out equal as well.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // Object-pointer properties are skipped because each element owns a different object.
        if (p.metaType().flags() & QMetaType::PointerToQObject)
            continue;
        QVERIFY2(p.read(copy.get()) == p.read(original.get()),
            qPrintable(QStringLiteral("%1: %2 / %3")
                           .arg(QLatin1String(p.name()), p.read(copy.get()).toString(),
                               p.read(original.get()).toString())));
    }
}

QTEST_MAIN(tst_ElementProperties)
#include "tst_elementproperties.moc"
