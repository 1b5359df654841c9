/*
 * Checks how the edit elements move text in and out through their string properties. Reading
 * SimpleText gives plain text with CR LF line breaks, and SimpleText never interprets markup.
 * Reading RichText gives RTF markup, and Text loads a string as RTF only when it begins with the
 * RTF header, as plain text otherwise. Every test goes through the PropertyAccess readers and
 * writers and then inspects the element's QTextDocument directly. Where both element kinds share a
 * behaviour, the test runs on a TctEdit and a TctRichEdit through their common TctCustomRichEdit
 * base.
 */
#include "core/propertyaccess.h"
#include "elements/ctedit.h"
#include "elements/ctrichedit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace PropertyAccess;

namespace {

// Both element kinds share TctCustomRichEdit, whose Document() holds the text the properties read
// and write.
QTextDocument *documentOf(TctCustomRichEdit &edit)
{
    return edit.Document();
}

QTextCharFormat formatAt(TctCustomRichEdit &edit, int position)
{
    QTextCursor cursor(documentOf(edit));
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes one past position to read the character at position. Position must therefore be below
    // the document's last position.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

class tst_RichTextTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyElementGivesEmptyTexts();
    void simpleText_data();
    void simpleText();
    void formattingSurvivesRichText();
    void textLoadsMarkupOrPlainText_data();
    void textLoadsMarkupOrPlainText();
    void emptyRichTextEmptiesTheElement();
    void richEditSampleReads();
    void alignmentOfTheCaretParagraph();
};

void tst_RichTextTransfer::emptyElementGivesEmptyTexts()
{
    // Each element kind is created fresh. The unique_ptr frees each one even when a failing
    // QCOMPARE returns from the test early.
    for (TctCustomRichEdit *edit :
        std::initializer_list<TctCustomRichEdit *> { new TctEdit, new TctRichEdit }) {
        std::unique_ptr<TctCustomRichEdit> owner(edit);
        QCOMPARE(ReadString(edit, "SimpleText"), QString());
        QCOMPARE(ReadString(edit, "RichText"), QString());
        QCOMPARE(ReadString(edit, "Text"), QString());
    }
}

void tst_RichTextTransfer::simpleText_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    // SimpleText reads back with trailing blanks and breaks removed and leading blanks kept, and
    // with every line break as CR LF.
    QTest::newRow("one line comes back without a break") << "Страховой полис"
                                                         << "Страховой полис";
    QTest::newRow("trailing blanks and breaks removed") << "abc \t\r\n\r\n "
                                                        << "abc";
    QTest::newRow("leading blanks kept") << "  abc"
                                         << "  abc";
    QTest::newRow("CR LF lines") << "a\r\nb"
                                 << "a\r\nb";
    QTest::newRow("LF lines become CR LF") << "a\nb\n\nc"
                                           << "a\r\nb\r\n\r\nc";
    // A text of only blanks and breaks trims to nothing.
    QTest::newRow("only blanks reads empty") << " \r\n"
                                             << "";
    // An RTF header written through SimpleText stays literal text.
    QTest::newRow("braces stay text") << "{\\rtf1 x}"
                                      << "{\\rtf1 x}";
}

void tst_RichTextTransfer::simpleText()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    TctEdit edit;
    QVERIFY(WriteString(&edit, "SimpleText", written));
    QCOMPARE(ReadString(&edit, "SimpleText"), read);
}

void tst_RichTextTransfer::formattingSurvivesRichText()
{
    TctRichEdit source;
    QTextCursor cursor(documentOf(source));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontFamilies({ QStringLiteral("Arial") });
    bold.setFontPointSize(12);
    // Positions 0–4 hold the bold 'Полис'. The red italic run starts at 5, so position 7, the '5',
    // lies inside it.
    cursor.insertText(QStringLiteral("Полис"), bold);
    QTextCharFormat red;
    red.setFontFamilies({ QStringLiteral("Arial") });
    red.setFontPointSize(10);
    red.setFontItalic(true);
    red.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral(" №5 ǅ"), red);

    // The output is one complete RTF group: header first, closing brace last.
    const QString rtf = ReadString(&source, "RichText");
    QVERIFY(rtf.startsWith(QLatin1String("{\\rtf")));
    QVERIFY(rtf.endsWith(QLatin1Char('}')));

    // A record applies the stored text through Text; markup loads formatted.
    TctRichEdit target;
    QVERIFY(WriteString(&target, "Text", rtf));
    QCOMPARE(ReadString(&target, "SimpleText"), QStringLiteral("Полис №5 ǅ"));
    QCOMPARE(
        documentOf(target)->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(formatAt(target, 0).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(target, 0).fontPointSize(), 12.0);
    QVERIFY(!formatAt(target, 0).fontItalic());
    QVERIFY(formatAt(target, 7).fontItalic());
    QCOMPARE(formatAt(target, 7).foreground().color(), QColor(255, 0, 0));
    // And it writes the same markup again.
    QCOMPARE(ReadString(&target, "RichText"), rtf);
}

void tst_RichTextTransfer::textLoadsMarkupOrPlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("bold");
    QTest::newRow("markup") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b Bold\\par}"
                            << "Bold" << true;
    QTest::newRow("no header: plain text") << "\\b Bold"
                                           << "\\b Bold" << false;
    QTest::newRow("header not at the start: plain text") << " {\\rtf1 x}"
                                                         << " {\\rtf1 x}" << false;
}

void tst_RichTextTransfer::textLoadsMarkupOrPlainText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(bool, bold);
    for (TctCustomRichEdit *edit :
        std::initializer_list<TctCustomRichEdit *> { new TctEdit, new TctRichEdit }) {
        std::unique_ptr<TctCustomRichEdit> owner(edit);
        QVERIFY(WriteString(edit, "Text", text));
        QCOMPARE(ReadString(edit, "Text"), plain);
        // Bold at position 0 tells whether the markup was interpreted or kept as characters.
        QCOMPARE(formatAt(*edit, 0).fontWeight() == QFont::Bold, bold);
        // Writing the same string to RichText gives the same plain text, so both properties decide
        // about markup the same way.
        QVERIFY(WriteString(edit, "RichText", text));
        QCOMPARE(ReadString(edit, "SimpleText"), plain);
    }
}

void tst_RichTextTransfer::emptyRichTextEmptiesTheElement()
{
    TctEdit edit;
    WriteString(&edit, "SimpleText", QStringLiteral("abc"));
    // An empty RichText clears the element and the write reports success.
    QVERIFY(WriteString(&edit, "RichText", QString()));
    QCOMPARE(ReadString(&edit, "SimpleText"), QString());
    QCOMPARE(ReadString(&edit, "RichText"), QString());
}

// Text as a rich-edit control writes it: code-page and Unicode escapes,
// a font table with Cyrillic and Western fonts, a colour table.
void tst_RichTextTransfer::richEditSampleReads()
{
    QFile file(QStringLiteral(FORMTRAK_FIXTURES "/elements/edit_text.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the RTF escapes reach the parser unchanged and
    // are decoded there.
    const QString sample = QString::fromLatin1(file.readAll());
    TctEdit edit;
    QVERIFY(WriteString(&edit, "Text", sample));
    // The sample's two paragraphs come back joined by CR LF.
    QCOMPARE(ReadString(&edit, "SimpleText"), QStringLiteral("Полис № 5\r\nTahoma"));
    QTextDocument *doc = documentOf(edit);
    QCOMPARE(doc->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(formatAt(edit, 0).fontWeight(), int(QFont::Bold));
    // Index 8 is the '5', which the sample leaves unbolded, so format changes inside the first
    // paragraph survive.
    QCOMPARE(formatAt(edit, 8).fontWeight(), int(QFont::Normal));
    // A block's position() is that of its first character, so the checks that follow read the
    // first character of 'Tahoma'.
    const int second = doc->begin().next().position();
    QVERIFY(formatAt(edit, second).fontItalic());
    QCOMPARE(formatAt(edit, second).foreground().color(), QColor(0, 0, 255));
    QCOMPARE(formatAt(edit, second).fontPointSize(), 8.0);
    // Written back, the Cyrillic travels escaped, never as raw characters.
    const QString rtf = ReadString(&edit, "RichText");
    // Raw Cyrillic in the output would show that escaping was skipped. The reload into a second
    // element then confirms that the escaped form decodes to the same text.
    QVERIFY(!rtf.contains(QStringLiteral("Полис")));
    TctEdit again;
    WriteString(&again, "Text", rtf);
    QCOMPARE(ReadString(&again, "SimpleText"), QStringLiteral("Полис № 5\r\nTahoma"));
}

void tst_RichTextTransfer::alignmentOfTheCaretParagraph()
{
    TctRichEdit edit;
    WriteString(&edit, "SimpleText", QStringLiteral("one\r\ntwo"));
    // Plain text leaves paragraphs left-aligned, which reads as 0.
    QCOMPARE(ReadOrdinal(&edit, "Alignment"), 0);
    // The caret is in the first paragraph: only that one changes.
    QVERIFY(WriteOrdinal(&edit, "Alignment", 2));
    QCOMPARE(ReadOrdinal(&edit, "Alignment"), 2);
    QTextDocument *doc = documentOf(edit);
    QCOMPARE(doc->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!(doc->begin().next().blockFormat().alignment() & Qt::AlignHCenter));
    QVERIFY(WriteOrdinal(&edit, "Alignment", 1));
    QCOMPARE(ReadOrdinal(&edit, "Alignment"), 1);
    // Plain text written afterwards takes the alignment over.
    WriteString(&edit, "SimpleText", QStringLiteral("three\r\nfour"));
    // The second block never held the caret, so its right alignment shows that the whole new text
    // took the last Alignment written.
    QVERIFY(doc->begin().next().blockFormat().alignment() & Qt::AlignRight);
}

QTEST_MAIN(tst_RichTextTransfer)
#include "tst_richtexttransfer.moc"
