/*
 * Checks the element registry and the enum caption helpers through Qt Test slots, several of them
 * fed by data rows. Each row of table_data names one element class with its kind code, tool tag,
 * status name and hint. table checks that creating by name in any letter case and creating by kind
 * both give that class, and that every lookup maps between the values in both directions. The
 * other slots check that unknown names and codes create nothing, that kind lookup follows a
 * subclass but not a base class or a plain Qt class, which kinds are link targets, and how enum
 * values map to captions and back.
 */
#include "elements/ctedit.h"
#include "elements/ctlabel.h"
#include "elements/elementregistry.h"
#include "elements/enumcaptions.h"

#include <QApplication>
#include <QLabel>
#include <QMetaEnum>
#include <QTest>

#include <memory>

using namespace ElementRegistry;

// A class derived from an element class keeps the element's kind.
class TMyEdit : public TctEdit
{
    Q_OBJECT
public:
    using TctEdit::TctEdit;
};

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name without that suffix.
class tst_ElementRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_data();
    void table();
    void unknownNamesAndCodesCreateNothing_data();
    void unknownNamesAndCodesCreateNothing();
    void kindByClassNameWalk();
    void linkTargets();
    void enumCaptions_data();
    void enumCaptions();
    void captionsChooseValues();
};

// Kinds run from 1 to 10 with no 7, and tool tags do not rise with kind (date is kind 8 with tag
// 130, below label's 160), so each pairing is checked exactly as listed.
void tst_ElementRegistry::table_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("toolTag");
    QTest::addColumn<QString>("statusName");
    QTest::addColumn<QString>("hint");

    QTest::newRow("rich") << "TctRichEdit" << 1 << 100 << "ввод форматированного текста"
                          << "Элемент: ввод форматированного текста";
    QTest::newRow("text") << "TctEdit" << 2 << 110 << "ввод текста"
                          << "Элемент: ввод текста";
    QTest::newRow("label") << "TctLabel" << 3 << 160 << "надпись"
                           << "Элемент: надпись";
    QTest::newRow("line") << "TctLine" << 4 << 170 << "линия"
                          << "Элемент: линия";
    QTest::newRow("shape") << "TctShape" << 5 << 180 << "прямоугольник"
                           << "Элемент: прямоугольник";
    QTest::newRow("image") << "TctImage" << 6 << 190 << "картинка"
                           << "Элемент: точечный рисунок";
    QTest::newRow("date") << "TctDateEdit" << 8 << 130 << "ввод даты"
                          << "Элемент: дата";
    QTest::newRow("combo") << "TctComboEdit" << 9 << 140 << "выбор текста из списка"
                           << "Элемент: выпадающий список";
    QTest::newRow("check") << "TctCheckBox" << 10 << 150 << "отметить значение"
                           << "Элемент: флажок";
}

void tst_ElementRegistry::table()
{
    QFETCH(QString, className);
    QFETCH(int, kind);
    QFETCH(int, toolTag);
    QFETCH(QString, statusName);
    QFETCH(QString, hint);

    // unique_ptr deletes each parentless widget at the end of the row.
    std::unique_ptr<QWidget> byName(CreateByClassName(className, nullptr));
    QVERIFY(byName);
    QCOMPARE(QLatin1String(byName->metaObject()->className()), className);
    // The lower-cased name must resolve to the same class, so name lookup ignores case.
    std::unique_ptr<QWidget> byLowerName(CreateByClassName(className.toLower(), nullptr));
    QVERIFY(byLowerName);
    QCOMPARE(QLatin1String(byLowerName->metaObject()->className()), className);
    std::unique_ptr<QWidget> byKind(CreateByKind(kind, nullptr));
    QVERIFY(byKind);
    QCOMPARE(QLatin1String(byKind->metaObject()->className()), className);

    // Kind and tag are checked in both directions, so a mismatch in either mapping fails the row.
    QCOMPARE(KindOf(byName.get()), kind);
    QCOMPARE(KindOfClassName(className), kind);
    QCOMPARE(ClassNameOfKind(kind), className);
    QCOMPARE(ToolTagOfKind(kind), toolTag);
    QCOMPARE(KindOfToolTag(toolTag), kind);
    QCOMPARE(StatusTypeName(byName.get()), statusName);
    QCOMPARE(ToolHintOfKind(kind), hint);
    // toolHidden is expected to be true only in the row with tool tag 190 and false in every other
    // row.
    QCOMPARE(FindByKind(kind)->toolHidden, toolTag == 190);

    // The page owns what is created on it.
    QWidget page;
    // No unique_ptr here: page deletes the child when it leaves scope, and a second owner would
    // delete it twice.
    QWidget *child = CreateByKind(kind, &page);
    QCOMPARE(child->parentWidget(), &page);
}

void tst_ElementRegistry::unknownNamesAndCodesCreateNothing_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("kind");
    // Kind 7 is the gap in the table, 0 and 11 sit just outside 1..10, and -1 is negative. An
    // empty class name skips the name check for that row.
    QTest::newRow("table code 7") << "" << 7;
    QTest::newRow("code 0") << "" << 0;
    QTest::newRow("code 11") << "" << 11;
    QTest::newRow("negative") << "" << -1;
    // Class names that exist but have no entry in the registry must also create nothing.
    QTest::newRow("base class name") << "TctCustomLabel" << -1;
    QTest::newRow("Qt class") << "QLabel" << -1;
}

void tst_ElementRegistry::unknownNamesAndCodesCreateNothing()
{
    QFETCH(QString, className);
    QFETCH(int, kind);
    if (!className.isEmpty())
        QVERIFY(!CreateByClassName(className, nullptr));
    // Every row has a kind of at least -1, so this check runs for all rows.
    if (kind >= -1)
        QVERIFY(!CreateByKind(kind, nullptr));
    // Every unknown kind falls back to the same status text.
    QCOMPARE(StatusTypeNameOfKind(kind), QStringLiteral("не определен"));
}

void tst_ElementRegistry::kindByClassNameWalk()
{
    // A subclass with no entry of its own resolves through TctEdit, so it reports KindEdit and the
    // edit's status name.
    TMyEdit derived;
    QCOMPARE(KindOf(&derived), int(KindEdit));
    QCOMPARE(StatusTypeName(&derived), QStringLiteral("ввод текста"));
    // A class with no entry of its own yields KindNone, and so does a plain QLabel or a null
    // widget.
    TctCustomLabel base;
    QCOMPARE(KindOf(&base), int(KindNone));
    QLabel plain;
    QCOMPARE(KindOf(&plain), int(KindNone));
    QCOMPARE(StatusTypeName(&plain), QStringLiteral("не определен"));
    QCOMPARE(KindOf(nullptr), int(KindNone));
}

void tst_ElementRegistry::linkTargets()
{
    QList<int> targets;
    // Classes() is walked in its own order, so the expected list also fixes that order: text,
    // date, combo, check.
    for (const ElementClass &c : Classes()) {
        if (IsLinkTarget(c.kind))
            targets << c.kind;
    }
    QCOMPARE(targets, (QList<int> { 2, 8, 9, 10 }));
}

void tst_ElementRegistry::enumCaptions_data()
{
    QTest::addColumn<QByteArray>("enumName");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    // Each row gives an enum type name, an ordinal and the caption expected for that ordinal.
    QTest::newRow("dtYear") << QByteArray("TCellDataType") << 6 << "год (в зависимости от длины - 99, 9999)";
    QTest::newRow("dtIncrement") << QByteArray("TCellDataType") << 15 << "счетчик";
    QTest::newRow("ldLB2RT") << QByteArray("TLineDirection") << 3 << "в-диагональ";
    QTest::newRow("ctXtype") << QByteArray("TCheckerType") << 0 << "X-отметка";
    QTest::newRow("psInsideFrame") << QByteArray("TPenStyle") << 6 << "рамка";
    QTest::newRow("bsFDiagonal") << QByteArray("TBrushStyle") << 4 << "п-диагональ";
    QTest::newRow("bsBDiagonal") << QByteArray("TBrushStyle") << 5 << "л-диагональ";
    QTest::newRow("taCenter") << QByteArray("TAlignment") << 2 << "По центру";
    QTest::newRow("cctDateInc") << QByteArray("FCellConvertType") << 5 << "Дата  (автоувеличение)";
    // When a value has no caption, Caption falls back to the key name, and when no key matches, it
    // falls back to the ordinal as digits, as in the 42 row.
    QTest::newRow("cctDisabled has none") << QByteArray("FCellConvertType") << 9 << "cctDisabled";
    QTest::newRow("layout has none") << QByteArray("TTextLayout") << 1 << "tlCenter";
    QTest::newRow("shape has none") << QByteArray("TShapeType") << 5 << "stCircle";
    QTest::newRow("unknown ordinal") << QByteArray("TPenStyle") << 42 << "42";
}

void tst_ElementRegistry::enumCaptions()
{
    QFETCH(QByteArray, enumName);
    QFETCH(int, value);
    QFETCH(QString, caption);
    QCOMPARE(EnumCaptions::Caption(enumName.constData(), value), caption);
}

void tst_ElementRegistry::captionsChooseValues()
{
    TctLabel label;
    const QMetaProperty alignment
        = label.metaObject()->property(label.metaObject()->indexOfProperty("Alignment"));
    const QMetaEnum e = alignment.enumerator();
    // Captions come in ordinal order, so the second caption maps back to 1 and the third to 2.
    QCOMPARE(EnumCaptions::Captions(e), (QStringList { "Влево", "Вправо", "По центру" }));
    bool ok = false;
    QCOMPARE(EnumCaptions::ValueOfCaption(e, QStringLiteral("Вправо"), &ok), 1);
    QVERIFY(ok);
    // A key name is accepted as well as a caption, so taCenter gives 2.
    QCOMPARE(EnumCaptions::ValueOfCaption(e, QStringLiteral("taCenter"), &ok), 2);
    // Text that matches neither a caption nor a key returns -1 and sets ok to false.
    QCOMPARE(EnumCaptions::ValueOfCaption(e, QStringLiteral("нет такого"), &ok), -1);
    QVERIFY(!ok);
}

// QTEST_MAIN creates the QApplication the widgets need before any slot runs. The moc include
// supplies the meta-objects for both Q_OBJECT classes defined in this file.
QTEST_MAIN(tst_ElementRegistry)
#include "tst_elementregistry.moc"
