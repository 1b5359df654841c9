#include "elements/rtf.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// One run of the test documents, every property explicit.
struct Run
{
    QString text;
    QString family = QStringLiteral("Arial");
    // Point size. The writer's \fs unit is half-points, so the default of 10 is written as \fs20.
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor color; // invalid: automatic
};

struct Para
{
    Qt::Alignment align = Qt::AlignLeft;
    QList<Run> runs;
};

using Doc = QList<Para>;

// The first paragraph reuses the block a new document already has, via setBlockFormat. Inserting a
// block for it would leave an empty paragraph in front.
void Build(const Doc &content, QTextDocument *doc)
{
    QTextCursor cursor(doc);
    for (int p = 0; p < content.size(); ++p) {
        QTextBlockFormat block;
        block.setAlignment(content[p].align);
        if (p == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        for (const Run &r : content[p].runs) {
            QTextCharFormat f;
            f.setFontFamilies({ r.family });
            f.setFontPointSize(r.points);
            f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(r.italic);
            f.setFontUnderline(r.underline);
            f.setFontStrikeOut(r.strike);
            // An invalid colour leaves the foreground unset, which Describe reports as auto.
            // Setting black instead gives an explicit colour.
            if (r.color.isValid())
                f.setForeground(r.color);
            cursor.insertText(r.text, f);
        }
    }
}

// Any alignment without the centre, justify or right bit, an empty one included, reads as left.
QString AlignName(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (a & Qt::AlignJustify)
        return QStringLiteral("justify");
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

// A readable picture of a document: one line per paragraph, one per run
// (adjacent runs of the same format joined), so a failure shows what differs.
QStringList Describe(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        lines << QStringLiteral("paragraph ") + AlignName(b.blockFormat().alignment());
        QString lastFormat;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The first font family stands for the run; an empty family list gives an empty name.
            QString format = QStringLiteral(" | %1 %2pt")
                                 .arg(f.fontFamilies().toStringList().value(0))
                                 .arg(f.fontPointSize());
            // Weights from DemiBold up count as bold, so Bold and heavier weights describe alike.
            if (f.fontWeight() >= QFont::DemiBold)
                format += QStringLiteral(" bold");
            if (f.fontItalic())
                format += QStringLiteral(" italic");
            if (f.fontUnderline())
                format += QStringLiteral(" underline");
            if (f.fontStrikeOut())
                format += QStringLiteral(" strike");
            // A foreground without a brush is the automatic colour; any set brush shows its colour
            // name, black included.
            format += f.foreground().style() == Qt::NoBrush ? QStringLiteral(" auto")
                                                            : " " + f.foreground().color().name();
            const QString text = it.fragment().text();
            // A fragment whose format matches the previous one is inserted before that line's
            // closing "' |", so a run described as one line does not depend on how Qt splits
            // fragments. lastFormat restarts with each paragraph, so runs never join across
            // paragraphs.
            if (format == lastFormat)
                lines.last().insert(lines.last().indexOf(QLatin1String("' |")), text);
            else
                lines << "  '" + text + "'" + format;
            lastFormat = format;
        }
    }
    return lines;
}

QStringList Blocks(const QTextDocument &doc)
{
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

QString Read(const QString &rtf, bool *complete = nullptr)
{
    QTextDocument doc;
    const bool ok = Rtf::ToDocument(rtf, &doc);
    if (complete)
        *complete = ok;
    return Blocks(doc).join(QLatin1Char('\n'));
}

Run R(const QString &text)
{
    Run run;
    run.text = text;
    return run;
}

} // namespace

// Registers Doc so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Doc)

class TestRtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void writerOutput();
    void emptyDocument();
    void richEditSample();
    void cyrillicEscapes_data();
    void cyrillicEscapes();
    void cyrillicFontName();
    void paragraphs_data();
    void paragraphs();
    void formattingScope();
    void malformed_data();
    void malformed();
    void plainText();
    void rewriteSettles_data();
    void rewriteSettles();
    void damagedSample();
};

void TestRtf::roundTrip_data()
{
    QTest::addColumn<Doc>("content");

    QTest::newRow("plain latin") << Doc { { Qt::AlignLeft, { R("Hello, world") } } };

    Run bold = R("bold"), italic = R("italic"), under = R("under"), strike = R("strike"), all = R("all");
    bold.bold = true;
    italic.italic = true;
    under.underline = true;
    strike.strike = true;
    all.bold = all.italic = all.underline = all.strike = true;
    // Styles switch between adjacent runs, so each must be turned off again as well as on.
    QTest::newRow("styles switch on and off")
        << Doc { { Qt::AlignLeft, { R("a "), bold, R(" "), italic, under, R(" "), strike, all, R("z") } } };

    Run red = R("red"), black = R("black"), navy = R("navy");
    red.color = Qt::red;
    black.color = Qt::black; // explicit black is not the automatic colour
    navy.color = QColor(0, 0, 128);
    QTest::newRow("colours") << Doc { { Qt::AlignLeft, { red, R("auto"), black, navy, red } } };

    Run times = R("Times 14"), courier = R("Courier 8.5"), big = R("big");
    times.family = QStringLiteral("Times New Roman");
    times.points = 14;
    courier.family = QStringLiteral("Courier New");
    // 8.5 points is 17 half-points, a fractional size that must survive the round trip.
    courier.points = 8.5;
    big.points = 72;
    QTest::newRow("fonts and sizes") << Doc { { Qt::AlignLeft, { times, courier, big } } };

    QTest::newRow("alignments") << Doc { { Qt::AlignLeft, { R("left") } },
        { Qt::AlignHCenter, { R("centre") } }, { Qt::AlignRight, { R("right") } },
        { Qt::AlignJustify, { R("justified") } } };

    // A trailing empty paragraph must come back, although a final \par alone only ends the
    // document (see paragraphs_data).
    QTest::newRow("empty paragraphs, also the last")
        << Doc { { Qt::AlignLeft, { R("a") } }, { Qt::AlignLeft, {} }, { Qt::AlignHCenter, {} },
               { Qt::AlignLeft, { R("b") } }, { Qt::AlignLeft, {} } };

    // Backslash, braces, tab, a line separator and ';' each need escaping or special handling in
    // RTF text.
    QTest::newRow("characters RTF escapes") << Doc { { Qt::AlignLeft,
        { R(QStringLiteral("a\\b{c}d\te") + QChar(QChar::LineSeparator) + "f ;") } } };

    Run cyr = R(QStringLiteral("Привет, мир! Ёё № «ы» — 10 €"));
    cyr.bold = true;
    QTest::newRow("cyrillic") << Doc { { Qt::AlignHCenter, { cyr, R(QStringLiteral(" Страховой полис")) } } };

    QTest::newRow("outside windows-1251") << Doc { { Qt::AlignLeft,
        { R(QStringLiteral("Ωμέγα 中文 ") + QString::fromUtf8("\xF0\x9F\x98\x80") + "\uF0B7") } } };

    Run cyrFont = R("x");
    // Cyrillic, braces, ';' and a backslash in a font name exercise the font table's escaping,
    // where ';' ends a name.
    cyrFont.family = QStringLiteral("Шрифт {1}; \\2");
    QTest::newRow("font name needing escapes") << Doc { { Qt::AlignLeft, { cyrFont } } };
}

void TestRtf::roundTrip()
{
    QFETCH(Doc, content);
    QTextDocument original;
    Build(content, &original);
    const QString rtf = Rtf::FromDocument(original);
    QTextDocument copy;
    QVERIFY(Rtf::ToDocument(rtf, &copy));
    // Description lists are compared, so a failure prints the lines that differ.
    QCOMPARE(Describe(copy), Describe(original));
    // Writing the copy gives the same RTF: nothing drifts on repeated saves.
    QCOMPARE(Rtf::FromDocument(copy), rtf);
}

void TestRtf::writerOutput()
{
    QTextDocument doc;
    Build({ { Qt::AlignRight, { R(QStringLiteral("Привет Ω")) } } }, &doc);
    const QString rtf = Rtf::FromDocument(doc);
    // The header names windows-1251 as the code page, which the hex escapes checked next depend
    // on.
    QVERIFY2(rtf.startsWith(QLatin1String("{\\rtf1\\ansi\\ansicpg1251\\deff0")), qPrintable(rtf));
    QVERIFY(rtf.endsWith(QLatin1Char('}')));
    QVERIFY(rtf.contains(QLatin1String("\\fcharset204 Arial;")));
    QVERIFY(rtf.contains(QLatin1String("\\qr")));
    QVERIFY(rtf.contains(QLatin1String("\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\u937?")));
    QVERIFY(rtf.contains(QLatin1String("\\fs20")));
    QVERIFY(rtf.contains(QLatin1String("\\par")));
    // Only 7-bit text: everything else travels as escapes.
    for (QChar c : rtf)
        QVERIFY2(c.unicode() < 0x80, qPrintable(rtf));
    // Equal brace counts roughly show that every group closes; the text contains no braces that
    // escaping would add.
    QCOMPARE(rtf.count(QLatin1Char('{')), rtf.count(QLatin1Char('}')));
}

void TestRtf::emptyDocument()
{
    QTextDocument empty;
    const QString rtf = Rtf::FromDocument(empty);
    QTextDocument doc;
    // Old text that loading must replace rather than extend.
    doc.setPlainText(QStringLiteral("old text"));
    QVERIFY(Rtf::ToDocument(rtf, &doc));
    // An empty document still has one block, so the result is a single empty string.
    QCOMPARE(Blocks(doc), QStringList { QString() });
}

void TestRtf::richEditSample()
{
    QFile file(QStringLiteral(FORMTRAK_FIXTURES "/elements/rtf/richedit_sample.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    // Undo is switched on so the check after loading means something: a load must not be recorded
    // as an undoable edit.
    doc.setUndoRedoEnabled(true);
    QVERIFY(Rtf::ToDocument(QString::fromLatin1(file.readAll()), &doc));
    QVERIFY(!doc.isUndoAvailable()); // loading is not an edit

    // The final 'paragraph left' has no run lines: the sample ends with an empty paragraph.
    const QStringList expected {
        "paragraph center",
        "  'СВИДЕТЕЛЬСТВО' | Arial CYR 14pt bold auto",
        "paragraph left",
        "  'Полис № ' | Times New Roman 10pt auto",
        "  '12345' | Times New Roman 10pt underline #ff0000",
        "  ', ' | Times New Roman 10pt auto",
        "  'выдан' | Times New Roman 10pt italic auto",
        "  ' ' | Times New Roman 10pt auto",
        "  'Tahoma' | Tahoma 10pt auto",
        "  '.' | Times New Roman 10pt auto",
        "paragraph right",
        "  'Старый' | Times New Roman 10pt strike #000080",
        "paragraph left",
        "  'Новый €' | Times New Roman 10pt auto",
        "paragraph left",
    };
    QCOMPARE(Describe(doc), expected);
}

void TestRtf::cyrillicEscapes_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("text");
    const QString pri = QStringLiteral("При");
    // The first three rows decode \' hex bytes: by \ansicpg, by the font's \fcharset 204, and by
    // \fcharset 0 as cp1252 even under \ansicpg1251. The same byte e9 therefore gives é and then
    // й.
    QTest::newRow("hex in the document code page") << "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}" << pri;
    QTest::newRow("hex in the font's character set")
        << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 X;}}\\f0 \\'cf\\'f0\\'e8}" << pri;
    QTest::newRow("western font set decodes as cp1252")
        << "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 X;}{\\f1\\fcharset204 "
           "Y;}}\\f0\\'e9\\f1\\'e9}"
        << QStringLiteral("éй");
    QTest::newRow("unicode with question-mark fallback")
        << "{\\rtf1\\ansi\\uc1\\u1055?\\u1088?\\u1080?}" << pri;
    QTest::newRow("unicode with hex fallback")
        << "{\\rtf1\\ansi\\ansicpg1251\\uc1\\u1055\\'cf\\u1088\\'f0\\u1080\\'e8}" << pri;
    QTest::newRow("uc2 skips two") << "{\\rtf1\\uc2\\u1055??\\u1088\\'3f\\'3fи}" << pri;
    QTest::newRow("uc0 skips none") << "{\\rtf1\\uc0\\u1055\\u1088 и}" << pri;
    QTest::newRow("uc belongs to its group") << "{\\rtf1{\\uc2\\u1055??}\\u1088?\\u1080?}" << pri;
    // A negative N is a signed 16-bit value: −3913 + 65536 = 61623 = 0xF0B7.
    QTest::newRow("negative unicode") << "{\\rtf1\\u-3913?}" << QStringLiteral("\uF0B7");
    // −10179 and −8704 give 0xD83D and 0xDE00, a high and a low surrogate that join into one
    // character.
    QTest::newRow("surrogate pair") << "{\\rtf1\\u-10179?\\u-8704?}" << QString::fromUtf8("\xF0\x9F\x98\x80");
}

void TestRtf::cyrillicEscapes()
{
    QFETCH(QString, rtf);
    QFETCH(QString, text);
    QCOMPARE(Read(rtf), text);
}

void TestRtf::cyrillicFontName()
{
    QTextDocument doc;
    // The font name itself is written in hex escapes and decoded with the font's \fcharset 204.
    QVERIFY(Rtf::ToDocument(
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset204 \\'d2\\'e5\\'f1\\'f2;}}\\f0 a}", &doc));
    // Entry 1 of the description is the run. With no \fs the size defaults to 12 points.
    QCOMPARE(Describe(doc).value(1), QStringLiteral("  'a' | Тест 12pt auto"));
}

void TestRtf::paragraphs_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QStringList>("blocks");
    // A final \par ends the last paragraph instead of opening an empty one; a second \par adds the
    // empty paragraph.
    QTest::newRow("last par is the end mark") << "{\\rtf1 abc\\par}" << QStringList { "abc" };
    QTest::newRow("empty last line kept") << "{\\rtf1 abc\\par\\par}" << QStringList { "abc", "" };
    QTest::newRow("no last par") << "{\\rtf1 abc\\par def}" << QStringList { "abc", "def" };
    // The final \par still counts as the end mark when only formatting controls and a space follow
    // it.
    QTest::newRow("end mark behind formatting")
        << "{\\rtf1 abc\\par\\pard\\plain\\f0 }" << QStringList { "abc" };
    // A backslash followed by a newline is a paragraph break, while bare CR and LF in the RTF are
    // ignored.
    QTest::newRow("backslash line break is a par") << "{\\rtf1 abc\\\ndef}" << QStringList { "abc", "def" };
    QTest::newRow("line breaks of the RTF ignored") << "{\\rtf1 ab\r\ncd\n}" << QStringList { "abcd" };
    // \cell ends a cell with a tab, and \row ends the paragraph.
    QTest::newRow("table cells and rows")
        << "{\\rtf1\\trowd a\\cell b\\cell\\row c}" << QStringList { "a\tb\t", "c" };
}

void TestRtf::paragraphs()
{
    QFETCH(QString, rtf);
    QFETCH(QStringList, blocks);
    QTextDocument doc;
    QVERIFY(Rtf::ToDocument(rtf, &doc));
    QCOMPARE(Blocks(doc), blocks);
}

void TestRtf::formattingScope()
{
    QTextDocument doc;
    QVERIFY(Rtf::ToDocument(
        "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fswiss Courier;}}{\\colortbl;\\red0\\green128\\blue0;}"
        "\\f1\\fs30\\cf1\\b{\\i a}b\\plain c\\par\\qc{\\qr\\ul d}\\par\\pard e}",
        &doc));
    // Braces restore bold Courier 15pt green after the italic group, since \fs30 is 15 points in
    // half-points and \cf1 is the colour table's first real entry after the empty entry 0. \plain
    // resets to the \deff0 font at 12pt automatic. For 'd', \qr dies with its group before \par,
    // so \qc holds.
    const QStringList expected {
        "paragraph left",
        "  'a' | Courier 15pt bold italic #008000",
        "  'b' | Courier 15pt bold #008000",
        "  'c' | Arial 12pt auto",
        // Paragraph properties are those in force where the paragraph ends.
        "paragraph center",
        "  'd' | Arial 12pt underline auto",
        "paragraph left",
        "  'e' | Arial 12pt auto",
    };
    QCOMPARE(Describe(doc), expected);
}

void TestRtf::malformed_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    // A missing closing brace keeps the text read so far and reports the document incomplete.
    QTest::newRow("unclosed group") << "{\\rtf1 abc"
                                    << "abc" << false;
    QTest::newRow("unclosed inner group") << "{\\rtf1 {\\b abc\\par def"
                                          << "abc\ndef" << false;
    // Anything after the outermost group closes is ignored, and the document still counts as
    // complete.
    QTest::newRow("text after the end") << "{\\rtf1 abc} def}"
                                        << "abc" << true;
    QTest::newRow("backslash at the end") << "{\\rtf1 abc\\"
                                          << "abc" << false;
    // A \' without two hex digits is dropped, and the characters after it are read as text.
    QTest::newRow("bad hex escape") << "{\\rtf1 a\\'zzb}"
                                    << "azzb" << true;
    QTest::newRow("hex escape cut by the end") << "{\\rtf1 a\\'c"
                                               << "ac" << false;
    QTest::newRow("huge parameters") << "{\\rtf1\\fs99999999999999 a\\f-99999999999 b\\cf77 c\\uc99999 d}"
                                     << "abcd" << true;
    QTest::newRow("unknown control words") << "{\\rtf1\\foo\\bar123 a\\zzz-5 b\\u c}"
                                           << "abc" << true;
    QTest::newRow("control characters dropped") << "{\\rtf1 a\\u10?b\x01\\u13?c\\u9?d}"
                                                << "abc\td" << true;
    // What the writer cannot write must not be read either.
    QTest::newRow("hex-escaped control characters dropped") << "{\\rtf1 a\\'00b\\'01\\'1fc\\'09d}"
                                                            << "abc\td" << true;
    // A \* destination is skipped together with its nested groups and text.
    QTest::newRow("star destination skipped") << "{\\rtf1 a{\\*\\unknown {nested \\par} text}b}"
                                              << "ab" << true;
    // After the delimiting space, \bin3 takes the next three characters '}}{' as data, so only the
    // '}' after them closes the group.
    QTest::newRow("binary data with braces") << "{\\rtf1 a{\\*\\blip\\bin3 }}{}b}"
                                             << "ab" << true;
    // A \bin length beyond the input consumes the rest and leaves the document incomplete.
    QTest::newRow("binary length past the end") << "{\\rtf1 a\\bin999 xyz"
                                                << "a" << false;
    QTest::newRow("info and style sheet skipped")
        << "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}a}"
        << "a" << true;
    // Of a field only the \fldrslt text appears; the instruction is skipped.
    QTest::newRow("field shows its result")
        << "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}"
        << "link" << true;
    // \~ gives a no-break space, \_ a non-breaking hyphen, and \\, \{, \} their literal
    // characters; \-, \| and \: leave nothing.
    QTest::newRow("control symbols") << "{\\rtf1 a\\~b\\-c\\_d\\\\e\\{f\\}\\|\\:}"
                                     << QStringLiteral("a\u00A0bc\u2011d\\e{f}") << true;
    QTest::newRow("empty document") << "{\\rtf1}"
                                    << "" << true;
    // A \cf1 with no table entry and font entries without names must not fail the load; \f1 still
    // decodes \'e0 to à.
    QTest::newRow("colour table without entries") << "{\\rtf1{\\colortbl}\\cf1 a}"
                                                  << "a" << true;
    QTest::newRow("font table without names") << "{\\rtf1{\\fonttbl\\f0\\f1;}\\f1\\'e0}"
                                              << "à" << true;
    // With 100000 open groups, reading stops before 'b', keeps only 'a' and reports the document
    // incomplete.
    QTest::newRow("deep nesting stops") << "{\\rtf1 a" + QString(100000, QLatin1Char('{')) + "b"
                                        << "a" << false;
}

void TestRtf::malformed()
{
    QFETCH(QString, rtf);
    QFETCH(QString, text);
    QFETCH(bool, complete);
    // The flag starts opposite to the expected value, so the comparison fails if Read never sets
    // it.
    bool ok = !complete;
    QCOMPARE(Read(rtf, &ok), text);
    QCOMPARE(ok, complete);
}

// Read, written, read and written again: the two texts are the same.
void TestRtf::rewriteSettles_data()
{
    QTest::addColumn<QString>("rtf");
    // Each row puts a NUL or a control character, which the writer cannot write, into a font name
    // or into the text.
    QTest::newRow("control character in a font name") << "{\\rtf1{\\fonttbl{\\f0\\u0 ;}}\\f0 x}";
    QTest::newRow("hex-escaped control character in a font name")
        << "{\\rtf1{\\fonttbl{\\f0 A\\'01B;}}\\f0 x}";
    QTest::newRow("tab in a font name") << "{\\rtf1{\\fonttbl{\\f0 A\\tab B;}}\\f0 x}";
    QTest::newRow("hex-escaped NUL") << "{\\rtf1\\'00}";
}

void TestRtf::rewriteSettles()
{
    QFETCH(QString, rtf);
    QTextDocument first;
    // The first read is not checked; only the written forms are compared.
    Rtf::ToDocument(rtf, &first);
    const QString written = Rtf::FromDocument(first);
    QTextDocument second;
    QVERIFY(Rtf::ToDocument(written, &second));
    // The second write must equal the first: once written, the RTF stays the same on every further
    // save.
    QCOMPARE(Rtf::FromDocument(second), written);
}

void TestRtf::plainText()
{
    QTextDocument doc;
    // Input without an RTF header is plain text: braces and control words stay, and both CR LF and
    // a lone CR split lines.
    QVERIFY(Rtf::ToDocument(QStringLiteral("a{b}\\par c\r\nвторая\rтретья"), &doc));
    QCOMPARE(
        Blocks(doc), (QStringList { "a{b}\\par c", QStringLiteral("вторая"), QStringLiteral("третья") }));
    // Blanks before the header do not make RTF plain text.
    QCOMPARE(Read(QStringLiteral(" \r\n{\\rtf1 x}")), QStringLiteral("x"));
    // '{\rt' is not the header, so the string stays plain text.
    QCOMPARE(Read(QStringLiteral("{\\rt x}")), QStringLiteral("{\\rt x}"));
    // An empty string gives one empty block, which joins to an empty string.
    QCOMPARE(Read(QString()), QString());
}

void TestRtf::damagedSample()
{
    // Cut and garbled copies of a real sample: each must load without a
    // crash or hang and keep the text before the damage.
    QFile file(QStringLiteral(FORMTRAK_FIXTURES "/elements/rtf/richedit_sample.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sample = QString::fromLatin1(file.readAll());
    QTextDocument full;
    QVERIFY(Rtf::ToDocument(sample, &full));
    const QString fullText = Blocks(full).join(QLatin1Char('\n'));

    // A fixed seed makes every run damage the sample the same way, so a failure can be repeated.
    QRandomGenerator random(20240611);
    const QString noise = QStringLiteral("{}\\';*0-9 u");
    // Even rounds cut the sample at a random length below its full size. Odd rounds overwrite one
    // to seven random positions with characters that matter to the RTF syntax.
    for (int round = 0; round < 3000; ++round) {
        QString damaged = sample;
        if (round % 2 == 0) {
            damaged.truncate(random.bounded(int(sample.size())));
        } else {
            for (int n = random.bounded(1, 8); n > 0; --n)
                damaged[random.bounded(int(damaged.size()))] = noise.at(random.bounded(int(noise.size())));
        }
        QTextDocument doc;
        // Garbled copies are not checked further; they only need to load and return.
        Rtf::ToDocument(damaged, &doc);
        if (round % 2 == 0 && damaged.size() > 400) {
            // A cut copy keeps what came before the cut; the last character
            // may differ where the cut shortened a \uN.
            const QString text = Blocks(doc).join(QLatin1Char('\n'));
            // chopped(1) drops the last character, which may differ. An empty text matches
            // trivially.
            QVERIFY2(fullText.startsWith(text.chopped(1)), qPrintable(damaged));
        }
    }
}

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
