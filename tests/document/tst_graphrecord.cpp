// Building records from elements and applying them back, by property name,
// against stand-in objects that publish the element properties.
#include "fakeelements.h"

#include "document/doctemplate.h"
#include "document/graph.h"

#include <QTest>

using F = TGraphField;

class TestGraphRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindFromClassName();
    void textElementFieldsBothWays();
    void geometryInHundredthsHalfToEven();
    void labelKeepsCaption();
    void comboItems();
    void checkBoxHasNoFontAndOneLink();
    void fillCharacter_data();
    void fillCharacter();
    void readOnlyThroughFile();
    void linksCanonicalAndCutReported();
    void missingPropertiesSkipped();
};

void TestGraphRecord::kindFromClassName()
{
    TctRichEdit rich;
    TctCheckBox check;
    QObject plain;
    QCOMPARE(TGraph(&rich).CellType(), 1);
    QCOMPARE(TGraph(&check).CellType(), 10);
    QCOMPARE(TGraph(&plain).CellType(), 0);
}

void TestGraphRecord::textElementFieldsBothWays()
{
    TctEdit source;
    source.setObjectName(QStringLiteral("Edit1"));
    source.m_Hint = QStringLiteral("Подсказка");
    source.m_Alignment = 2;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    font.setUnderline(true);
    source.m_Font = font;
    source.m_FontColor = 255;
    source.m_FontCharset = 204;
    source.m_Color = -16777201;
    source.m_Group = 3;
    source.m_MaxLength = 40;
    source.m_DataKind = 2;
    source.m_DBField = QStringLiteral("POLICYNO");
    source.m_DatasetID = 17;
    source.m_RefID = 5;
    source.m_RefField = QStringLiteral("NAME");
    source.m_RefAutoSave = true;
    source.m_RefKeyField = true;
    source.m_EmptyFilling = true;
    source.m_ReadOnly = true;
    source.m_Required = true;
    source.m_TextOffset = 4;
    source.m_EvaluateFunc = 6;
    source.m_ValidateFunc = 9;
    source.m_FormuleField = QStringLiteral("Итог");
    source.m_ConstValue = QStringLiteral("Тариф");
    source.m_MinValue = QStringLiteral("1");
    source.m_MaxValue = QStringLiteral("99");
    source.m_Text = QStringLiteral("{\\rtf1 x}");
    source.m_links.m_text = QStringLiteral("Edit3||2||null");
    source.m_IsBlank = true;
    source.m_Printable = false;

    const TGraph g(&source);
    QCOMPARE(g.Component(), &source);
    QCOMPARE(g.CellType(), 2);
    QCOMPARE(g.ElemName(), QStringLiteral("Edit1"));
    QCOMPARE(g.Num(F::CharSet), qint64(204));
    QCOMPARE(g.Str(F::FontName), QStringLiteral("Arial"));
    QCOMPARE(g.Num(F::FontSize), qint64(12));
    QCOMPARE(g.Num(F::FontStyle), qint64(1 + 4));
    QCOMPARE(g.Num(F::FontColor), qint64(255));
    QCOMPARE(g.Num(F::Color), qint64(-16777201));
    QVERIFY(g.Flag(F::Enabled)); // the element's ReadOnly
    QCOMPARE(g.Text(), QStringLiteral("{\\rtf1 x}"));
    QCOMPARE(g.Str(F::ConvertItems), QStringLiteral("Edit3||2||null"));
    QVERIFY(!g.AnyCut());

    TctEdit target;
    TGraph copy(g);
    copy.ApplyTo(&target);
    QCOMPARE(copy.Component(), &target);
    QCOMPARE(target.objectName(), source.objectName());
    QCOMPARE(target.m_Font.family(), QStringLiteral("Arial"));
    QCOMPARE(target.m_Font.pointSize(), 12);
    QVERIFY(target.m_Font.bold() && target.m_Font.underline() && !target.m_Font.italic());
    // Applying a built record negates Enabled: a record is applied only after
    // reading, where Enabled holds the negated file value.
    QCOMPARE(target.m_ReadOnly, false);
    target.m_ReadOnly = true;
    const TGraph again(&target);
    for (int i = 0; i < GraphFieldCount; ++i) {
        const auto f = TGraphField(i);
        QVERIFY2(again.Str(f) == g.Str(f), GraphFields::Name(f));
    }
    QCOMPARE(again.TextBlock(), g.TextBlock());
}

void TestGraphRecord::geometryInHundredthsHalfToEven()
{
    TctLine line;
    line.m_LeftMM = 0.125;
    line.m_TopMM = 0.375;
    line.m_WidthMM = 10.0541666;
    line.m_HeightMM = -3.0; // no place for it in the record
    const TGraph g(&line);
    QCOMPARE(g.Num(F::Left), qint64(12));
    QCOMPARE(g.Num(F::Top), qint64(38));
    QCOMPARE(g.Num(F::Width), qint64(1005));
    QCOMPARE(g.Num(F::Height), qint64(0));
    QCOMPARE(g.CutFields(), QStringList { "Height" });
    TctLine target;
    TGraph(g).ApplyTo(&target);
    QCOMPARE(target.m_WidthMM, 10.05);
}

void TestGraphRecord::labelKeepsCaption()
{
    TctLabel label;
    label.m_Caption = QStringLiteral("Страхователь");
    label.m_AutoSize = true;
    TGraph g(&label);
    QCOMPARE(g.Caption(), QStringLiteral("Страхователь"));
    g.SetText(QStringLiteral("other"));
    QCOMPARE(g.Caption(), QStringLiteral("Страхователь"));
    TctLabel target;
    g.ApplyTo(&target);
    QCOMPARE(target.m_Caption, QStringLiteral("Страхователь"));
    QVERIFY(target.m_AutoSize);
}

void TestGraphRecord::comboItems()
{
    TctComboEdit combo;
    combo.m_StrItems = QStringList { "A", "B" };
    combo.m_DropDownCount = 7;
    combo.m_ValueStep = 0.25;
    combo.m_EditContents = true;
    TGraph g(&combo);
    QCOMPARE(g.Str(F::StrItems), QStringLiteral("A@@B@@"));
    QCOMPARE(g.Num(F::DropDownCount), qint64(7));
    QCOMPARE(g.ValueStep(), 0.25);
    TctComboEdit target;
    g.ApplyTo(&target);
    QCOMPARE(target.m_StrItems, (QStringList { "A", "B" }));
    QCOMPARE(target.m_ValueStep, 0.25);
    QVERIFY(target.m_EditContents);
}

void TestGraphRecord::checkBoxHasNoFontAndOneLink()
{
    TctCheckBox check;
    check.m_ConvertControl = QStringLiteral("Edit2");
    check.m_ConvertType = 9;
    check.m_CheckWidth = 3;
    TGraph g(&check);
    for (const F f : { F::CharSet, F::FontSize, F::FontStyle, F::FontColor })
        QCOMPARE(g.Num(f), qint64(0));
    QCOMPARE(g.Str(F::FontName), QString());
    QCOMPARE(g.Str(F::ConvertItems), QStringLiteral("Edit2||9||null"));

    TctCheckBox target;
    target.m_ConvertParam = QStringLiteral("old");
    g.ApplyTo(&target);
    QCOMPARE(target.m_ConvertControl, QStringLiteral("Edit2"));
    QCOMPARE(target.m_ConvertType, 9);
    QCOMPARE(target.m_ConvertParam, QString());
    QCOMPARE(target.m_CheckWidth, 3);

    TctCheckBox unlinked;
    QCOMPARE(TGraph(&unlinked).Str(F::ConvertItems), QString());
}

void TestGraphRecord::fillCharacter_data()
{
    QTest::addColumn<QChar>("element");
    QTest::addColumn<QString>("record");
    QTest::newRow("minus sign kept") << QChar(u'-') << "-";
    QTest::newRow("none gives number sign") << QChar() << "#";
}

void TestGraphRecord::fillCharacter()
{
    QFETCH(QChar, element);
    QFETCH(QString, record);
    TctEdit edit;
    edit.m_EmptyFillChar = element;
    TGraph g(&edit);
    QCOMPARE(g.Str(F::EmptyFillChar), record);
    TctEdit target;
    g.ApplyTo(&target);
    QCOMPARE(target.m_EmptyFillChar, record.at(0));
}

void TestGraphRecord::readOnlyThroughFile()
{
    for (const bool readOnly : { true, false }) {
        TctEdit edit;
        edit.setObjectName(QStringLiteral("Edit1"));
        edit.m_ReadOnly = readOnly;
        TDocTemplate doc;
        doc.Graphs().SetPageParam(0, 297);
        doc.Graphs().SetPageParam(1, 210);
        doc.Graphs().AddElement(&edit);
        const QByteArray bytes = doc.ToBytes();
        QCOMPARE(bytes.contains("<readonly>1</readonly>"), readOnly);

        TDocTemplate read;
        QVERIFY(read.LoadFromBytes(bytes));
        TctEdit target;
        target.m_ReadOnly = !readOnly;
        read.Graphs().At(0)->ApplyTo(&target);
        QCOMPARE(target.m_ReadOnly, readOnly);
    }
}

void TestGraphRecord::linksCanonicalAndCutReported()
{
    TctEdit edit;
    edit.setObjectName(QStringLiteral("ThisNameIsLongerThanTwenty"));
    edit.m_links.m_text = QStringLiteral(" Edit3 || 2 || null @@bad||1");
    TGraph g(&edit);
    QCOMPARE(g.Str(F::ConvertItems), QStringLiteral("Edit3||2||null"));
    QCOMPARE(g.ElemName(), QStringLiteral("ThisNameIsLongerThan"));
    QCOMPARE(g.CutFields(), QStringList { "ElemName" });

    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("Edit%1||7||param%1").arg(i);
    edit.m_links.m_text = many.join(QLatin1String("@@"));
    g.SetComponent(&edit);
    QVERIFY(g.CutFields().contains(QStringLiteral("ConvertItems")));
    QCOMPARE(g.Str(F::ConvertItems).size(), 254);

    TctEdit target;
    g.ApplyTo(&target);
    QVERIFY(target.m_links.m_text.startsWith(QLatin1String("Edit0||7||param0@@Edit1||7||param1")));
}

void TestGraphRecord::missingPropertiesSkipped()
{
    // A line has no font, no text and no links: those fields stay empty and
    // applying a full record to it touches only what it publishes.
    TctEdit edit;
    edit.m_Text = QStringLiteral("text");
    edit.m_DBField = QStringLiteral("F1");
    TGraph g(&edit);
    TctLine line;
    g.ApplyTo(&line);
    const TGraph fromLine(&line);
    QCOMPARE(fromLine.Str(F::DBField), QString());
    QCOMPARE(fromLine.TextBlock(), QString());
    QCOMPARE(fromLine.Str(F::EmptyFillChar), QStringLiteral("#"));
}

QTEST_GUILESS_MAIN(TestGraphRecord)
#include "tst_graphrecord.moc"
