// Reading template files: every value form and default, broken structures,
// files that cannot be read at all, and saving that fails safely.
#include "templatesamples.h"

#include "document/cp1251.h"
#include "document/doctemplate.h"
#include "document/templateerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using F = TGraphField;

namespace {

const QString kFixtures = QStringLiteral(FORMTRAK_FIXTURES "/document/");

// Fixture folder for this suite; FORMTRAK_FIXTURES must be a string literal from the build,
// because it is pasted next to the literal suffix.
QByteArray Encoded(const QString &text)
{
    // Builds the bytes one UTF-16 code unit at a time, so the text matches the windows-1251
    // declaration that each built file carries.
    QByteArray bytes;
    // Each code unit gives exactly one byte, so a surrogate pair gives two bytes and the byte
    // count equals the QString length.
    for (const QChar c : text)
        bytes += char(Cp1251::ByteOf(c.unicode()));
    return bytes;
}

// One page, 297 high and 210 wide; brokenStructure shows that dropping or spoiling any of these
// values makes the load fail.
const QString kHeader
    = QStringLiteral("<header><pages>1</pages><height>297</height><width>210</width></header>");

// A one-page file holding the given page content.
QByteArray File(const QString &pageContent, const QString &header = kHeader)
{
    // Page content goes inside page1 with pageno 1, which matches the single page that kHeader
    // declares.
    return Encoded(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<documemt>") + header
        + QStringLiteral("<page1 pageno=\"1\">") + pageContent + QStringLiteral("</page1></documemt>"));
}

// True only when the file opens and every byte is written, so a short write counts as a failure.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray FileBytes(const QString &path)
{
    // Gives an empty array when the file cannot be opened, so a missing file and an empty file
    // compare the same.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one Qt test; a slot ending in _data supplies rows to the slot of the same
// name, which reads them with QFETCH.
class TestTemplateReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elementValues_data();
    void elementValues();
    void headerAndRoot();
    void foreignFile();
    void brokenStructure_data();
    void brokenStructure();
    void notWellFormed_data();
    void notWellFormed();
    void missingFile();
    void pageNumbers_data();
    void pageNumbers();
    void languageSurvivesSave_data();
    void languageSurvivesSave();
    void textsSurviveRepeatedSaves_data();
    void textsSurviveRepeatedSaves();
    void saveFailureReported_data();
    void saveFailureReported();
    void failedWriteKeepsOldFile();
};

// Each row gives one elem, the field to read back by name, and the expected value; elementValues
// compares doubles as numbers and everything else as strings.
void TestTemplateReader::elementValues_data()
{
    QTest::addColumn<QString>("elem");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    // %1 takes extra attributes and %2 takes child elements, so each row changes only the part
    // under test.
    const QString e = QStringLiteral("<elem type=\"2\" name=\"E\" %1>%2</elem>");
    // 300 does not fit the field, and the expected 44 is 300 − 256, the low-order byte.
    QTest::newRow("integer wider than its field keeps the low-order part")
        << e.arg("", "<fsize>300</fsize>") << "FontSize" << QVariant(qint64(44));
    QTest::newRow("negative colour") << e.arg("", "<color>-16777201</color>") << "Color"
                                     << QVariant(qint64(-16777201));
    QTest::newRow("real attribute with comma") << e.arg("left=\"12,5\"", "") << "Left" << QVariant(12.5);
    // The halfway value 0.125 comes back as 0.12, not 0.13.
    QTest::newRow("geometry rounded to hundredths") << e.arg("top=\"0.125\"", "") << "Top" << QVariant(0.12);
    QTest::newRow("real child with comma")
        << e.arg("", "<valuestep>0,5</valuestep>") << "ValueStep" << QVariant(0.5);
    // A real child that is not a number reads 0 here, while brokenStructure shows that letters in
    // an integer child or a real attribute fail the load.
    QTest::newRow("real child not a number reads 0")
        << e.arg("", "<valuestep>abc</valuestep>") << "ValueStep" << QVariant(0.0);
    QTest::newRow("Boolean as word") << e.arg("", "<required>True</required>") << "Required"
                                     << QVariant(true);
    // A Boolean child holding a number other than 0 or 1, here 5, reads true; a word other than
    // True or true fails (see brokenStructure).
    QTest::newRow("Boolean as other number")
        << e.arg("", "<required>5</required>") << "Required" << QVariant(true);
    QTest::newRow("Boolean attribute as word")
        << e.arg("isblank=\"true\"", "") << "IsBlank" << QVariant(true);
    QTest::newRow("missing Boolean is false") << e.arg("", "") << "Printable" << QVariant(false);
    // The absent and the empty fill character both fall back to "*"; a longer value keeps only its
    // first character.
    QTest::newRow("fill character absent") << e.arg("", "") << "EmptyFillChar" << QVariant("*");
    QTest::newRow("fill character empty")
        << e.arg("", "<emptyfillchar></emptyfillchar>") << "EmptyFillChar" << QVariant("*");
    QTest::newRow("fill character number sign")
        << e.arg("", "<emptyfillchar>#</emptyfillchar>") << "EmptyFillChar" << QVariant("#");
    QTest::newRow("fill character first of several")
        << e.arg("", "<emptyfillchar>ab</emptyfillchar>") << "EmptyFillChar" << QVariant("a");
    // Enabled is stored as the inverse of readonly, so no readonly child means Enabled.
    QTest::newRow("no readonly means Enabled") << e.arg("", "") << "Enabled" << QVariant(true);
    QTest::newRow("readonly 1 means not Enabled")
        << e.arg("", "<readonly>1</readonly>") << "Enabled" << QVariant(false);
    QTest::newRow("column count defaults to 1") << e.arg("", "") << "ColCount" << QVariant(qint64(1));
    // page="0" is replaced by the number of the page element being read, here 1.
    QTest::newRow("page 0 is the page being read")
        << e.arg("page=\"0\"", "") << "PageNo" << QVariant(qint64(1));
    // Text made only of spaces and line breaks becomes an empty string.
    QTest::newRow("white space only is no text")
        << e.arg("", "<dbfield>  \r\n </dbfield>") << "DBField" << QVariant("");
    QTest::newRow("entities resolved")
        << e.arg("", "<dbfield>a&amp;b&lt;&gt;&quot;'</dbfield>") << "DBField" << QVariant("a&b<>\"'");
    QTest::newRow("numeric references")
        << e.arg("", "<hint>&#8805;&#x2116;</hint>") << "Hint" << QVariant("≥№");
    // Of repeated children, only the first one's value is kept.
    QTest::newRow("first of two children counts")
        << e.arg("", "<group>1</group><group>2</group>") << "Group" << QVariant(qint64(1));
    QTest::newRow("hint is read") << e.arg("", "<hint>Подсказка</hint>") << "Hint" << QVariant("Подсказка");
    // 26 letters are cut to the first 20, ABCDEFGHIJKLMNOPQRST.
    QTest::newRow("name cut at 20") << QStringLiteral(
        "<elem type=\"2\" name=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"/>")
                                    << "ElemName" << QVariant("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("text of a text element") << e.arg("", "<text>abc</text>") << "Text" << QVariant("abc");
    // Only the final break together with the indentation before the end tag is dropped; the CR LF
    // pairs become LF.
    QTest::newRow("writer's line break before end tag removed")
        << e.arg("", "<text>a\r\nb\r\n      </text>") << "Text" << QVariant("a\nb");
    // A break followed by text is kept, so only trailing white space after the last break counts
    // as the writer's indentation.
    QTest::newRow("other trailing text kept")
        << e.arg("", "<text>a\r\n b</text>") << "Text" << QVariant("a\n b");
    // TextLength 0 shows that type 9 ignores a text child and type 2 ignores a caption; type 3
    // keeps its caption.
    QTest::newRow("text not kept for a list")
        << QStringLiteral("<elem type=\"9\"><text>abc</text></elem>") << "TextLength" << QVariant(qint64(0));
    QTest::newRow("caption not kept for a text element")
        << e.arg("", "<caption>abc</caption>") << "TextLength" << QVariant(qint64(0));
    QTest::newRow("caption of a label") << QStringLiteral("<elem type=\"3\"><caption>Итого</caption></elem>")
                                        << "Caption" << QVariant("Итого");
    QTest::newRow("unknown children and attributes ignored")
        << e.arg("foo=\"x\"", "<foo>1</foo><bar/>") << "CellType" << QVariant(qint64(2));
    // The id attribute is ignored; the record gets ID 1 as the first record on its page.
    QTest::newRow("id attribute not read") << e.arg("id=\"9\"", "") << "ID" << QVariant(qint64(1));
}

void TestTemplateReader::elementValues()
{
    QFETCH(QString, elem);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    TDocTemplate doc;
    // File wraps the elem in a valid one-page document, so a false result comes from the elem
    // alone.
    QVERIFY(doc.LoadFromBytes(File(elem)));
    QCOMPARE(doc.Graphs().Count(), 1);
    const QVariant read = doc.Graphs().At(0)->Value(field);
    // The double rows compare numerically, so 0.12 must match exactly; qint64 and string values
    // compare through toString.
    if (value.typeId() == QMetaType::Double)
        QCOMPARE(read.toDouble(), value.toDouble());
    else
        QCOMPARE(read.toString(), value.toString());
}

void TestTemplateReader::headerAndRoot()
{
    // The header adds optional children: a real with a comma, letters in toffset, orient, a
    // formula with a trailing break, and language 7.
    const QString header = QStringLiteral(
        "<header><pages>1</pages><height>297,5</height><width>210</width><toffset>x</toffset>"
        "<orient>1</orient><evalfunc>a\r\nb\r\n    </evalfunc><language>7</language></header>");
    // The root has a name other than the usual one and still loads; guid, name and country are
    // read from its attributes.
    const QByteArray bytes
        = Encoded(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
                                 "<any guid=\"{abc}\" name=\"Н&amp;\" country=\"804;abc;4;; 804\">")
            + header + QStringLiteral("<page1 pageno=\"1\"/></any>"));
    TDocTemplate doc;
    QVERIFY(doc.LoadFromBytes(bytes));
    QCOMPARE(doc.Guid(), QStringLiteral("{abc}"));
    // The &amp; entity in an attribute is resolved, so the name ends in a plain ampersand.
    QCOMPARE(doc.TemplateName, QStringLiteral("Н&"));
    // BlankName stays empty when the root has no attribute for it.
    QCOMPARE(doc.BlankName, QString());
    // 804;abc;4;; 804 gives {0, 4, 804}: entries that are not numbers and empty entries read 0,
    // spaces are ignored, and the list is sorted with duplicates merged.
    QCOMPARE(doc.Countries(), (QList<int> { 0, 4, 804 }));
    // No pcolor on the page leaves the template default.
    QCOMPARE(doc.PageColor, TDocTemplate::DefaultPageColor);
    const TGraphList &g = doc.Graphs();
    QCOMPARE(g.PageParam(0), 297.5);
    QCOMPARE(g.PageParam(2), 0.0); // letters in a real child read 0
    QCOMPARE(g.PageParam(3), 0.0); // a missing child reads 0, not the default of a new template
    QCOMPARE(g.Landscape(), 1);
    // evalfunc follows the same trailing-break rule as element text.
    QCOMPARE(g.EvalFunc(), QStringLiteral("a\nb"));
    // An index outside 0 to 2 gives UA, the same code that index 0 gives in languageSurvivesSave.
    QCOMPARE(doc.LanguageCode(), QStringLiteral("UA")); // unknown language index
    QVERIFY(g.Indexed());
}

void TestTemplateReader::foreignFile()
{
    TDocTemplate doc;
    // foreign-forms.xml has two pages and a two-column table, and its label's font size does not
    // fit.
    QVERIFY(doc.LoadFromFile(kFixtures + QStringLiteral("foreign-forms.xml")));
    TGraphList &g = doc.Graphs();
    QCOMPARE(g.PageCount(), 2);
    QCOMPARE(doc.LanguageCode(), QStringLiteral("EN"));
    QCOMPARE(doc.Countries(), (QList<int> { 4, 804 }));
    QCOMPARE(doc.PageColor, 0x00FFFFFF);
    QCOMPARE(g.EvalFunc(), QStringLiteral("ПАРАМЕТРЫ\n  Сумма = 100\nКОНЕЦ"));

    // SelectPage sets the page that CountOnPage and FindByID work on.
    g.SelectPage(1);
    QCOMPARE(g.CountOnPage(), 3);
    const TGraph *label = g.FindByID(1);
    QCOMPARE(label->Caption(), QStringLiteral("Итого: <сумма>"));
    // The fixture's font size is cut to 44; CutFields names the field on the record, and CutReport
    // at the end names it as ElemName.Field.
    QCOMPARE(label->Num(F::FontSize), qint64(44));
    QCOMPARE(label->CutFields(), QStringList { "FontSize" });
    const TGraph *edit = g.FindByID(2);
    // Line breaks in the text become LF, and the No and ≥ signs survive.
    QCOMPARE(edit->Text(), QStringLiteral("Первая строка\nВторая № ≥ 1"));
    QCOMPARE(edit->Str(F::EmptyFillChar), QStringLiteral("#"));
    QVERIFY(edit->Flag(F::Enabled));
    const TGraph *check = g.FindByID(3);
    QVERIFY(check->Flag(F::Checked));
    // The separator-joined convert items are kept as one string.
    QCOMPARE(check->Str(F::ConvertItems), QStringLiteral("Edit1||10||null"));

    g.SelectPage(2);
    // Looking up ID 1 again on page 2 gives the list, not the page-1 label.
    const TGraph *list = g.FindByID(1); // IDs restart on every page
    QCOMPARE(list->ElemName(), QStringLiteral("List1"));
    QCOMPARE(list->PageNo(), quint16(2));
    // Left is read in millimetres as a real.
    QCOMPARE(list->MM(F::Left), 10.5);
    QVERIFY(list->Flag(F::Printable));
    QCOMPARE(list->Num(F::DropDownCount), qint64(5));
    QCOMPARE(list->ValueStep(), 0.25);
    QVERIFY(list->Flag(F::EditContents));
    const TGraph *table = g.FindByID(2);
    QCOMPARE(table->Columns().size(), 2);
    const TGraphBlock &col1 = table->Columns().at(0);
    const TGraphBlock &col2 = table->Columns().at(1);
    QCOMPARE(col1.Str(F::DBField), QStringLiteral("A"));
    // A column keeps its readonly as written, so col1 is enabled and col2 is not; both are checked
    // to show the column values are not mixed up.
    QVERIFY(col1.Flag(F::Enabled)); // a column's readonly is kept as it stands
    QVERIFY(!col2.Flag(F::Enabled));
    QCOMPARE(col2.MM(F::Left), 50.0);
    // A column's item string keeps its separators.
    QCOMPARE(col2.Str(F::StrItems), QStringLiteral("x@@"));
    QCOMPARE(col2.Str(F::Hint), QStringLiteral("h"));
    // Both columns take RefAutoSave from the table, while RefKeyField stays false on col1.
    QVERIFY(col1.Flag(F::RefAutoSave) && col2.Flag(F::RefAutoSave)); // taken from the table
    QVERIFY(!col1.Flag(F::RefKeyField));
    QCOMPARE(doc.CutReport(), QStringList { "Label1.FontSize" });
}

// Every row is well-formed XML whose structure or value is wrong, and LoadFromBytes must return
// false for it.
void TestTemplateReader::brokenStructure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString page = QStringLiteral("<page1 pageno=\"1\"/>");
    // Builds a document without kHeader, so each row supplies its own header, or none.
    auto doc = [](const QString &inner) {
        return Encoded(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?><documemt>") + inner
            + QStringLiteral("</documemt>"));
    };
    QTest::newRow("no header") << doc(page);
    // The header declares two pages but only page1 is present.
    QTest::newRow("missing page element") << doc(
        QStringLiteral("<header><pages>2</pages><height>297</height><width>210</width></header>") + page);
    // Without a pages child the load fails.
    QTest::newRow("no pages") << doc(
        QStringLiteral("<header><height>297</height><width>210</width></header>") + page);
    // Letters in the height fail the load, although elementValues shows that letters in an
    // element's real child read 0.
    QTest::newRow("page height letters read 0") << doc(
        QStringLiteral("<header><pages>1</pages><height>abc</height><width>210</width></header>") + page);
    // The width child is missing, so the width is 0 and the load fails.
    QTest::newRow("page width 0") << doc(
        QStringLiteral("<header><pages>1</pages><height>297</height></header>") + page);
    // A height of 700 fails the load.
    QTest::newRow("page larger than the header holds") << doc(
        QStringLiteral("<header><pages>1</pages><height>700</height><width>210</width></header>") + page);
    // The page count must be a whole number; 1a fails the load.
    QTest::newRow("letters in page count") << doc(
        QStringLiteral("<header><pages>1a</pages><height>297</height><width>210</width></header>") + page);
    QTest::newRow("letters in an integer")
        << File(QStringLiteral("<elem type=\"2\"><fsize>12a</fsize></elem>"));
    QTest::newRow("letters in a real attribute") << File(QStringLiteral("<elem type=\"2\" left=\"abc\"/>"));
    QTest::newRow("word in a Boolean")
        << File(QStringLiteral("<elem type=\"2\"><required>yes</required></elem>"));
    QTest::newRow("word in a Boolean attribute")
        << File(QStringLiteral("<elem type=\"2\" printable=\"yes\"/>"));
    QTest::newRow("letters in a column")
        << File(QStringLiteral("<elem type=\"7\"><colcount>1</colcount><col1 width=\"x\"/></elem>"));
    // pcolor must be hexadecimal.
    QTest::newRow("page colour not hexadecimal")
        << doc(QStringLiteral("<header><pages>1</pages><height>297</height><width>210</width></header>"
                              "<page1 pageno=\"1\" pcolor=\"GG\"/>"));
    QTest::newRow("page number letters")
        << doc(QStringLiteral("<header><pages>1</pages><height>297</height><width>210</width></header>"
                              "<page1 pageno=\"x\"/>"));
}

// A thrown exception would also fail this test, because only a false return passes.
void TestTemplateReader::brokenStructure()
{
    QFETCH(QByteArray, bytes);
    TDocTemplate doc;
    QVERIFY(!doc.LoadFromBytes(bytes));
}

// These inputs are not well-formed XML; the expected fragment names the line of the error.
void TestTemplateReader::notWellFormed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");
    QTest::newRow("mismatched end tag") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
                                                      "<documemt>\r\n  <header></head>\r\n</documemt>")
                                        << "строке 3";
    QTest::newRow("empty file") << QByteArray() << "строке 1";
    QTest::newRow("undeclared entity") << QByteArray("<documemt>&nbsp;</documemt>") << "строке 1";
}

// Unlike brokenStructure, these inputs throw ETemplateFileError, and QFAIL catches a load that
// returns normally.
void TestTemplateReader::notWellFormed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    TDocTemplate doc;
    try {
        doc.LoadFromBytes(bytes);
        QFAIL("no error raised");
    } catch (const ETemplateFileError &e) {
        // On failure QVERIFY2 prints the whole message.
        QVERIFY2(e.Message().contains(where), qPrintable(e.Message()));
        // The message must also carry the column position.
        QVERIFY(e.Message().contains(QStringLiteral("позиция")));
    }
}

// Checks both entry points: LoadFromFile throws for a missing file, while Load returns FileError
// with a message.
void TestTemplateReader::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.xml"));
    TDocTemplate doc;
    QVERIFY_THROWS_EXCEPTION(ETemplateFileError, doc.LoadFromFile(path));
    QString message;
    QCOMPARE(doc.Load(path, &message), TDocTemplate::TLoadStatus::FileError);
    // The message names the file that could not be opened.
    QVERIFY(message.contains(QLatin1String("absent.xml")));
    // File(QString()) is a valid page with no elements, so the same object loads once the file
    // exists.
    QVERIFY(WriteFile(path, File(QString())));
    QCOMPARE(doc.Load(path, &message), TDocTemplate::TLoadStatus::Loaded);
}

// Columns: the header page count, one entry per page element, whether the load succeeds, and the
// record count when it does.
void TestTemplateReader::pageNumbers_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QStringList>("pageNumbers"); // one page element each; "-" has no pageno
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("records");
    // Each page element below holds one type 3 elem, so the record count is the number of page
    // elements kept.
    QTest::newRow("numbered as named") << "2" << QStringList { "1", "2" } << true << 2;
    QTest::newRow("no pageno") << "2" << QStringList { "-", "-" } << true << 2;
    // Both page elements name page 1: the second one's elem is skipped, leaving one record.
    QTest::newRow("another counted page: its elements skipped")
        << "2" << QStringList { "1", "1" } << true << 1;
    QTest::newRow("beyond the count") << "2" << QStringList { "1", "3" } << false << 0;
    QTest::newRow("65535 in a one-page file") << "1" << QStringList { "65535" } << false << 0;
    // 131071 is 0x1FFFF, which would become 65535 if cut to 16 bits, and is still rejected.
    QTest::newRow("wraps to 65535 in 16 bits") << "1" << QStringList { "131071" } << false << 0;
    // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits; it is rejected, so an
    // oversized number is not wrapped into range.
    QTest::newRow("wraps to 1 in 32 bits") << "1" << QStringList { "4294967297" } << false << 0;
    QTest::newRow("zero") << "1" << QStringList { "0" } << false << 0;
    QTest::newRow("negative") << "1" << QStringList { "-1" } << false << 0;
    // 65537 would become 1 if cut to 16 bits; it is rejected.
    QTest::newRow("page count wraps to 1 in 16 bits") << "65537" << QStringList { "1" } << false << 0;
    QTest::newRow("negative page count") << "-1" << QStringList { "1" } << false << 0;
}

// Builds the text directly, so each row can set pageno freely while the elements stay named page1,
// page2 and so on.
void TestTemplateReader::pageNumbers()
{
    QFETCH(QString, pages);
    QFETCH(QStringList, pageNumbers);
    QFETCH(bool, loaded);
    QFETCH(int, records);
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?><documemt><header><pages>%1</pages>"
        "<height>297</height><width>210</width></header>")
                       .arg(pages);
    for (int i = 0; i < pageNumbers.size(); ++i) {
        const QString number = pageNumbers.at(i);
        const QString attribute
            = number == QLatin1String("-") ? QString() : QStringLiteral(" pageno=\"%1\"").arg(number);
        text
            += QStringLiteral("<page%1%2><elem type=\"3\" name=\"L%1\"/></page%1>").arg(i + 1).arg(attribute);
    }
    text += QStringLiteral("</documemt>");
    TDocTemplate doc;
    QCOMPARE(doc.LoadFromBytes(Encoded(text)), loaded);
    if (!loaded)
        return;
    // PageCount comes from the header even when a page element's contents are skipped.
    QCOMPARE(doc.Graphs().PageCount(), pages.toInt());
    QCOMPARE(doc.Graphs().Count(), records);
}

void TestTemplateReader::languageSurvivesSave_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("Ukrainian") << 0 << "UA";
    QTest::newRow("Russian") << 1 << "RU";
    QTest::newRow("English") << 2 << "EN";
}

// ToBytes and LoadFromBytes round trip; both the index and the code must come back.
void TestTemplateReader::languageSurvivesSave()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    TDocTemplate doc;
    TemplateSamples::FillHeader(doc);
    // The index is set after FillHeader, so the header's own language does not override it.
    doc.Graphs().SetLanguageIndex(index);
    TDocTemplate read;
    QVERIFY(read.LoadFromBytes(doc.ToBytes()));
    QCOMPARE(read.Graphs().LanguageIndex(), index);
    QCOMPARE(read.LanguageCode(), code);
}

void TestTemplateReader::textsSurviveRepeatedSaves_data()
{
    // formula is written to both EvalFunc and TemplateName; expected is the EvalFunc after every
    // reload.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one line") << "Сумма = 1"
                              << "Сумма = 1";
    QTest::newRow("several lines, CR LF") << "a\r\n  b\r\nc"
                                          << "a\n  b\nc";
    QTest::newRow("several lines, LF") << "a\nb"
                                       << "a\nb";
    // The final break is dropped, the same as a break before an end tag when reading.
    QTest::newRow("final line break is not kept") << "a\nb\n"
                                                  << "a\nb";
    // The file is windows-1251, yet Greek, an emoji, ≥ and é come back unchanged.
    QTest::newRow("characters outside the code page") << "Ελλάδα 😀 ≥ é"
                                                      << "Ελλάδα 😀 ≥ é";
    // The literal is split so that c is not read as a hex digit of \x01; the control character
    // comes back as a space.
    QTest::newRow("tab kept, other control characters blank") << "a\tb\x01"
                                                                 "c"
                                                              << "a\tb c";
    QTest::newRow("markup characters") << "<a & \"b\">"
                                       << "<a & \"b\">";
}

// Three save and load rounds; from the second round on, the bytes written must equal the previous
// ones, so the output settles after one reload.
void TestTemplateReader::textsSurviveRepeatedSaves()
{
    QFETCH(QString, formula);
    QFETCH(QString, expected);
    TDocTemplate doc;
    TemplateSamples::FillHeader(doc);
    doc.Graphs().SetEvalFunc(formula);
    doc.TemplateName = formula; // an attribute value, breaks included
    QByteArray bytes = doc.ToBytes();
    for (int round = 0; round < 3; ++round) {
        TDocTemplate read;
        QVERIFY(read.LoadFromBytes(bytes));
        QCOMPARE(read.Graphs().EvalFunc(), expected);
        // Breaks and tabs in attributes are written as references and come back as they were.
        if (!formula.contains(QLatin1Char('\x01')))
            QCOMPARE(read.TemplateName, formula);
        const QByteArray again = read.ToBytes();
        // Round 0 is not compared, so the first reload may differ from what the in-memory document
        // wrote.
        if (round > 0)
            QCOMPARE(again, bytes);
        bytes = again;
    }
}

// Three targets that cannot be written: an existing folder, a path under a missing folder, and a
// path under a regular file.
void TestTemplateReader::saveFailureReported_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("parent folder missing") << "missing/t.xml";
    QTest::newRow("parent is a file") << "file.txt/t.xml";
}

void TestTemplateReader::saveFailureReported()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    // The folder and file.txt both hold data, so a failed save must not touch the folder's
    // contents or the file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("folder/inside.xml")), "old"));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("file.txt")), "old"));
    TDocTemplate doc;
    TemplateSamples::MakeKindSample(doc, 2);
    // A failed save returns false and leaves a reason in LastError.
    QVERIFY(!doc.SaveToFile(dir.filePath(target)));
    QVERIFY(!doc.LastError().isEmpty());
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("folder/inside.xml"))), QByteArray("old"));
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("file.txt"))), QByteArray("old"));
    // Only folder and file.txt remain, so no new file or partial output is left beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

// Saves one sample, tries to overwrite it with another while writing is made to fail, and then
// saves again without hindrance.
void TestTemplateReader::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("policy.xml"));
    TDocTemplate first;
    TemplateSamples::MakeKindSample(first, 3);
    QVERIFY(first.SaveToFile(path));
    QVERIFY2(first.LastError().isEmpty(), qPrintable(first.LastError()));
    const QByteArray old = FileBytes(path);
    // The saved file holds exactly what ToBytes produces.
    QCOMPARE(old, first.ToBytes());

    TDocTemplate second;
    TemplateSamples::MakeKindSample(second, 9);
#ifdef Q_OS_UNIX
    // A write that fails half-way: the file size limit bites even for root,
    // where a read-only folder would not.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 256 bytes; sample kind 9 must be larger than this for the write to stop part-way.
    small.rlim_cur = 256;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const bool saved1 = second.SaveToFile(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!saved1);
    // The system's reason, not "Unknown error".
    QVERIFY2(second.LastError().contains(qt_error_string(EFBIG)), qPrintable(second.LastError()));
    QCOMPARE(FileBytes(path), old);
    // policy.xml is the only file left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
    // Root ignores folder permissions, so this part runs only for other users.
    if (::geteuid() != 0) {
        // A read-only folder refuses the temporary file.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!second.SaveToFile(path));
        // Write permission comes back so the later save and the temporary folder's cleanup work.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(FileBytes(path), old);
    }
#endif
    // With both hindrances gone, the same object saves and replaces the old bytes.
    QVERIFY(second.SaveToFile(path));
    QCOMPARE(FileBytes(path), second.ToBytes());
}

// Builds main with a QCoreApplication; the moc include is needed because the Q_OBJECT class lives
// in this .cpp.
QTEST_GUILESS_MAIN(TestTemplateReader)
#include "tst_templatereader.moc"
