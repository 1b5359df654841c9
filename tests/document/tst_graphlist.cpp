// The record list and its template-wide header; the record itself without
// any element.
#include "document/doctemplate.h"
#include "document/graphlist.h"

#include <QRegularExpression>
#include <QTest>

using F = TGraphField;

namespace {

// Builds a bare record of cell type 2 with the given page, ID and name; tests pass page 0 or ID 0
// to see what Add fills in for them.
std::unique_ptr<TGraph> Record(int page, int id, const QString &name)
{
    auto g = std::make_unique<TGraph>(quint16(id));
    g->SetPageNo(quint16(page));
    g->SetElemName(name);
    g->SetCellType(2);
    return g;
}

} // namespace

// Covers the record list, its page header of six millimetre parameters, and single TGraph records
// with no element behind them.
class TestGraphList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerDefaults();
    void pageParamRounding_data();
    void pageParamRounding();
    void selectPageGrows();
    void shrinkingDropsRecordsOfDroppedPages();
    void formulaCutAndReported();
    void addNumbersByPositionAndCurrentPage();
    void findByIdOnCurrentPage();
    void dropUnnamed();
    void clearKeepsHeader();
    void textFieldsCutAtLimit_data();
    void textFieldsCutAtLimit();
    void numbersKeepLowOrderPart_data();
    void numbersKeepLowOrderPart();
    void textBlockByKind();
    void passThroughCopyFlipsReadOnlySense();
    void valuesByName();
    void documentDefaults();
};

// A new list has one page, current page 1, language index 0, and is not indexed. Page parameters 2
// to 5 start at 10 mm and 0 and 1 at zero, and an index outside 0..5, such as 6 or -1, reads as 0.
void TestGraphList::headerDefaults()
{
    TGraphList list;
    QCOMPARE(list.PageCount(), 1);
    QCOMPARE(list.PageParam(0), 0.0);
    QCOMPARE(list.PageParam(1), 0.0);
    for (int i = 2; i < 6; ++i)
        QCOMPARE(list.PageParam(i), 10.0);
    QCOMPARE(list.PageParam(6), 0.0);
    QCOMPARE(list.PageParam(-1), 0.0);
    QCOMPARE(list.Landscape(), 0);
    QCOMPARE(list.CurrentPage(), 1);
    QCOMPARE(list.LanguageIndex(), 0);
    QVERIFY(!list.Indexed());
}

void TestGraphList::pageParamRounding_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    // Parameters are kept in hundredths of a millimetre, a half going to the even neighbour: 0.125
    // mm is 12.5 hundredths and becomes 12, and 0.375 is 37.5 and becomes 38.
    QTest::newRow("0.125 to even 12") << 0.125 << true << 12;
    QTest::newRow("0.375 to even 38") << 0.375 << true << 38;
    QTest::newRow("A4 height") << 297.0 << true << 29700;
    // The header holds 16 bits, so 655.35 mm, or 65535 hundredths, is the largest that fits; 700
    // mm would be 70000.
    QTest::newRow("largest the header holds") << 655.35 << true << 65535;
    // A refused value leaves the parameter as it was, the default 10 mm, which reads back as 1000
    // hundredths.
    QTest::newRow("too large is refused") << 700.0 << false << 1000;
    QTest::newRow("negative is refused") << -1.0 << false << 1000;
}

void TestGraphList::pageParamRounding()
{
    QFETCH(double, mm);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    TGraphList list;
    QCOMPARE(list.SetPageParam(TGraphList::TopMargin, mm), accepted);
    QCOMPARE(int(list.PageParamHundredths(TGraphList::TopMargin)), stored);
    // Index 6 is past the six parameters, so even a valid millimetre value is refused there.
    QVERIFY(!list.SetPageParam(6, 1.0));
}

void TestGraphList::selectPageGrows()
{
    TGraphList list;
    list.Add(Record(1, 0, "Edit1"));
    // Selecting page 3 of a one-page list raises the page count to 3; the record on page 1 is not
    // counted on the new current page.
    list.SelectPage(3);
    QCOMPARE(list.PageCount(), 3);
    QCOMPARE(list.CurrentPage(), 3);
    QCOMPARE(list.CountOnPage(), 0);
    // Going back to page 2 leaves the page count at 3.
    list.SelectPage(2);
    QCOMPARE(list.CountOnPage(), 0);
    QCOMPARE(list.PageCount(), 3);
}

void TestGraphList::shrinkingDropsRecordsOfDroppedPages()
{
    TGraphList list;
    list.SetPageCount(2);
    list.Add(Record(2, 1, "OnTwo"));
    list.Add(Record(1, 2, "OnOne"));
    list.Add(Record(2, 3, "AlsoOnTwo"));
    // Lowering the page count to 1 removes both page-2 records, keeps the page-1 one, and leaves
    // the list marked indexed.
    list.SetPageCount(1);
    QCOMPARE(list.PageCount(), 1);
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.At(0)->ElemName(), QStringLiteral("OnOne"));
    QVERIFY(list.Indexed());
}

void TestGraphList::formulaCutAndReported()
{
    TDocTemplate doc;
    // A 20000-character formula is cut to EvalFuncLimit characters; the setter returns false, the
    // list flags the cut, and the document's CutReport names it EvalFunc.
    QVERIFY(!doc.Graphs().SetEvalFunc(QString(20000, QLatin1Char('f'))));
    QCOMPARE(doc.Graphs().EvalFunc().size(), TGraphList::EvalFuncLimit);
    QVERIFY(doc.Graphs().EvalFuncCut());
    QCOMPARE(doc.CutReport(), QStringList { "EvalFunc" });
    // A formula that fits returns true and clears the cut flag left by the earlier one.
    QVERIFY(doc.Graphs().SetEvalFunc(QStringLiteral("ПАРАМЕТРЫ")));
    QVERIFY(!doc.Graphs().EvalFuncCut());
}

void TestGraphList::addNumbersByPositionAndCurrentPage()
{
    TGraphList list;
    list.SetPageCount(2);
    list.SelectPage(2);
    // A record with page 0 takes the current page, 2. One with ID 0 is numbered by its position
    // plus one, so A at index 0 gets 1 and C at index 2 gets 3, while B keeps its own 7.
    list.Add(Record(0, 0, "A"));
    list.Add(Record(0, 7, "B"));
    list.Add(Record(1, 0, "C"));
    QCOMPARE(list.At(0)->ID(), quint16(1));
    QCOMPARE(list.At(0)->PageNo(), quint16(2));
    QCOMPARE(list.At(1)->ID(), quint16(7));
    QCOMPARE(list.At(2)->ID(), quint16(3));
    QCOMPARE(list.At(2)->PageNo(), quint16(1));
    // Indexed: kept sorted by page, then ID, also on later additions.
    list.SetIndexed(true);
    QCOMPARE(list.At(0)->ElemName(), QStringLiteral("C"));
    // D (page 1, ID 4) sorts between C (page 1, ID 3) and A (page 2, ID 1), and Add returns the
    // index it landed at, 1.
    QCOMPARE(list.Add(Record(1, 4, "D")), 1);
    QCOMPARE(list.At(1)->ElemName(), QStringLiteral("D"));
}

void TestGraphList::findByIdOnCurrentPage()
{
    TGraphList list;
    list.SetPageCount(2);
    // Every ID from 1 to 5 is used on both pages, so a match by ID alone would be ambiguous.
    for (int id = 1; id <= 5; ++id) {
        list.Add(Record(1, id, QStringLiteral("P1_%1").arg(id)));
        list.Add(Record(2, id, QStringLiteral("P2_%1").arg(id)));
    }
    list.SetIndexed(true);
    list.SelectPage(2);
    QCOMPARE(list.CountOnPage(), 5);
    for (int id = 1; id <= 5; ++id) {
        // FindByID looks only among records of the current page, here page 2.
        TGraph *g = list.FindByID(id);
        QVERIFY(g);
        QCOMPARE(g->ElemName(), QStringLiteral("P2_%1").arg(id));
    }
    // ID 6 exists on neither page, so a null pointer comes back.
    QVERIFY(!list.FindByID(6));
    list.SelectPage(1);
    QCOMPARE(list.FindByID(3)->ElemName(), QStringLiteral("P1_3"));
}

void TestGraphList::dropUnnamed()
{
    TGraphList list;
    list.Add(Record(1, 2, "Named"));
    // An empty name counts as unnamed.
    list.Add(Record(1, 1, ""));
    auto noId = Record(1, 0, "NoId");
    list.Add(std::move(noId));
    // Add numbered this record 3 by its position, so its ID is set to 0 only after it is in the
    // list.
    list.At(2)->SetID(0);
    // Records with an empty name or ID 0 are removed, and the list is left indexed afterwards.
    list.DropUnnamed();
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.At(0)->ElemName(), QStringLiteral("Named"));
    QVERIFY(list.Indexed());
}

void TestGraphList::clearKeepsHeader()
{
    TGraphList list;
    list.SetPageCount(2);
    list.SetPageParam(0, 297);
    list.Add(Record(1, 1, "A"));
    list.SetIndexed(true);
    // Clear empties the records and the indexed mark but keeps the header: page count 2 and the
    // 297 mm parameter survive.
    list.Clear();
    QCOMPARE(list.Count(), 0);
    QVERIFY(!list.Indexed());
    QCOMPARE(list.PageCount(), 2);
    QCOMPARE(list.PageParam(0), 297.0);
}

void TestGraphList::textFieldsCutAtLimit_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("limit");
    // Each row pairs a text field with the most characters its record slot holds.
    QTest::newRow("ElemName 20") << int(F::ElemName) << 20;
    QTest::newRow("Hint 127") << int(F::Hint) << 127;
    QTest::newRow("FontName 30") << int(F::FontName) << 30;
    QTest::newRow("FileExt 5") << int(F::FileExt) << 5;
    QTest::newRow("DBField 25") << int(F::DBField) << 25;
    QTest::newRow("RefField 25") << int(F::RefField) << 25;
    QTest::newRow("StrItems 254") << int(F::StrItems) << 254;
    QTest::newRow("ConvertItems 254") << int(F::ConvertItems) << 254;
    QTest::newRow("FormuleField 25") << int(F::FormuleField) << 25;
    QTest::newRow("ConstValue 25") << int(F::ConstValue) << 25;
    QTest::newRow("MinValue 25") << int(F::MinValue) << 25;
    QTest::newRow("MaxValue 25") << int(F::MaxValue) << 25;
}

void TestGraphList::textFieldsCutAtLimit()
{
    QFETCH(int, field);
    QFETCH(int, limit);
    const auto f = TGraphField(field);
    TGraph g;
    // The limit counts characters: limit Cyrillic letters still fit and mark nothing as cut.
    QVERIFY(g.SetStr(f, QString(limit, QChar(u'ж'))));
    QVERIFY(!g.AnyCut());
    // One character more is refused and cut back to the limit, and the field's name from
    // GraphFields::Name becomes the single entry in CutFields.
    QVERIFY(!g.SetStr(f, QString(limit + 1, QChar(u'ж'))));
    QCOMPARE(g.Str(f).size(), limit);
    QCOMPARE(g.CutFields(), QStringList { QString::fromLatin1(GraphFields::Name(f)) });
}

void TestGraphList::numbersKeepLowOrderPart_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("cut");
    // Numbers keep their low-order part: 300 in a byte field is 300 − 256 = 44, and 70000 in a
    // word field is 70000 − 65536 = 4464; both count as cut.
    QTest::newRow("byte 300 is 44") << int(F::FontSize) << qint64(300) << qint64(44) << true;
    QTest::newRow("word 70000") << int(F::Group) << qint64(70000) << qint64(4464) << true;
    QTest::newRow("signed 32-bit") << int(F::RefID) << qint64(-5) << qint64(-5) << false;
    // 0xFF00000F is 4278190095; as a signed 32-bit value that is 4278190095 − 4294967296 =
    // −16777201. A colour written unsigned is not counted as cut.
    QTest::newRow("colour spelt unsigned")
        << int(F::Color) << qint64(0xFF00000F) << qint64(-16777201) << false;
    // A Boolean field stores any non-zero value as 1, without a cut.
    QTest::newRow("Boolean any non-zero") << int(F::Checked) << qint64(7) << qint64(1) << false;
}

void TestGraphList::numbersKeepLowOrderPart()
{
    QFETCH(int, field);
    QFETCH(qint64, value);
    QFETCH(qint64, stored);
    QFETCH(bool, cut);
    TGraph g;
    // SetNum returns true exactly when nothing was cut, so its result is the inverse of the row's
    // cut flag.
    QCOMPARE(g.SetNum(TGraphField(field), value), !cut);
    QCOMPARE(g.Num(TGraphField(field)), stored);
    QCOMPARE(g.AnyCut(), cut);
}

void TestGraphList::textBlockByKind()
{
    // Which text a record keeps depends on its cell type: type 3 keeps a caption and drops text,
    // type 2 keeps text and drops a caption, and type 9 keeps no text.
    TGraph label;
    label.SetCellType(3);
    label.SetCaption(QStringLiteral("Страхователь"));
    label.SetText(QStringLiteral("ignored"));
    QCOMPARE(label.Caption(), QStringLiteral("Страхователь"));
    QCOMPARE(label.Text(), QString());

    TGraph edit;
    edit.SetCellType(2);
    edit.SetCaption(QStringLiteral("ignored"));
    edit.SetText(QStringLiteral("abc\0def"));
    QCOMPARE(edit.Caption(), QString());
    QCOMPARE(edit.Text(), QStringLiteral("abc")); // a character 0 ends the text

    TGraph combo;
    combo.SetCellType(9);
    combo.SetText(QStringLiteral("x"));
    QCOMPARE(combo.Text(), QString());
}

void TestGraphList::passThroughCopyFlipsReadOnlySense()
{
    TGraph table;
    // A type-7 record with Enabled set and two columns.
    table.SetCellType(7);
    table.SetFlag(F::Enabled, true); // read from a file without readonly
    table.SetColumns(QList<TGraphBlock>(2));
    // The pass-through copy turns Enabled off, keeps the columns, and sets TextLength to their
    // count, 2.
    const TGraph copy = table.PassThroughCopy();
    QVERIFY(!copy.Flag(F::Enabled));
    QCOMPARE(copy.Columns().size(), 2);
    QCOMPARE(copy.Num(F::TextLength), qint64(2));
}

void TestGraphList::valuesByName()
{
    TGraph g;
    g.SetCellType(9);
    // Names are record field names, not property names, so leftmm is refused. Matching ignores
    // case: Left is set and left is read back.
    QVERIFY(g.SetValue(QStringLiteral("leftmm"), 1.0) == false); // not a record field
    // 12.345 mm is 1234.5 hundredths, which goes to the even 1234 and reads back as 12.34.
    QVERIFY(g.SetValue(QStringLiteral("Left"), 12.345));
    QCOMPARE(g.Num(F::Left), qint64(1234));
    QCOMPARE(g.Value(QStringLiteral("left")).toDouble(), 12.34);
    QVERIFY(g.SetValue(QStringLiteral("EmptyFillChar"), QStringLiteral("-")));
    QCOMPARE(g.Value(QStringLiteral("EmptyFillChar")).toString(), QStringLiteral("-"));
    QVERIFY(g.SetValue(QStringLiteral("ValueStep"), 0.5));
    QCOMPARE(g.ValueStep(), 0.5);
    // A Boolean field is read back as a bool variant, and an unknown name as an invalid variant.
    QCOMPARE(g.Value(QStringLiteral("Required")).typeId(), QMetaType::Bool);
    QVERIFY(!g.Value(QStringLiteral("NoSuchField")).isValid());
}

void TestGraphList::documentDefaults()
{
    TDocTemplate doc;
    QCOMPARE(doc.Guid(), QString());
    QCOMPARE(doc.LanguageCode(), QStringLiteral("UA"));
    QCOMPARE(doc.PageColor, 16444382);
    QVERIFY(doc.Countries().isEmpty());
    // Countries are kept sorted with duplicates dropped: 804, given twice, is stored once, and
    // AddCountry inserts 100 in order.
    doc.SetCountries({ 804, 4, 804, 112 });
    QCOMPARE(doc.Countries(), (QList<int> { 4, 112, 804 }));
    doc.AddCountry(100);
    QCOMPARE(doc.Countries(), (QList<int> { 4, 100, 112, 804 }));
    // EN is accepted and sets the list's language index to 2; DE is refused and leaves EN in
    // place.
    QVERIFY(doc.SetLanguageCode(QStringLiteral("EN")));
    QCOMPARE(doc.Graphs().LanguageIndex(), 2);
    QVERIFY(!doc.SetLanguageCode(QStringLiteral("DE")));
    QCOMPARE(doc.LanguageCode(), QStringLiteral("EN"));
    // A new GUID is braced upper-case hex in 8-4-4-4-12 groups.
    const QString guid = TDocTemplate::NewGuid();
    QVERIFY(QRegularExpression(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                .match(guid)
                .hasMatch());
}

// No window system is needed for these tests.
QTEST_GUILESS_MAIN(TestGraphList)
#include "tst_graphlist.moc"
