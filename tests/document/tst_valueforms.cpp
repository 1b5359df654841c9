// Number forms, the code page and the two text encodings of field records.
#include "core/linktext.h"
#include "document/cp1251.h"
#include "document/graphencodings.h"
#include "document/valueforms.h"

#include <QStringDecoder>
#include <QTest>

#include <cmath>

using LinkText::TLink;
// Registering the link list as a metatype lets QTest data columns hold it, which addColumn and
// QFETCH need.
Q_DECLARE_METATYPE(QList<TLink>)

class TestValueForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatReal_data();
    void formatReal();
    void parseInteger_data();
    void parseInteger();
    void parseReal_data();
    void parseReal();
    void parseRealExactly_data();
    void parseRealExactly();
    void parseBool_data();
    void parseBool();
    void hexColour();
    void codePageMatchesPlatform();
    void strItems_data();
    void strItems();
    void parseLinks_data();
    void parseLinks();
    void encodeLinks();
};

// The rows pin the written form. A whole number has no point. At most fifteen significant digits
// are kept, so 10.0541666666666666 rounds to 10.0541666666667. Plain notation covers 0.00001 up to
// 123456789012345, and the tiny and huge rows use a capital E exponent. Negative zero and infinity
// both come out as "0".
void TestValueForms::formatReal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer has no point") << 297.0 << "297";
    QTest::newRow("one decimal") << 10.5 << "10.5";
    QTest::newRow("hundredths") << 0.12 << "0.12";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -2.25 << "-2.25";
    QTest::newRow("fifteen significant digits") << 10.0541666666666666 << "10.0541666666667";
    QTest::newRow("tenth is not 0.1000000000000001") << 0.1 << "0.1";
    QTest::newRow("smallest fixed") << 0.00001 << "0.00001";
    QTest::newRow("below fixed range") << 0.0000015 << "1.5E-6";
    QTest::newRow("large fixed") << 123456789012345.0 << "123456789012345";
    QTest::newRow("beyond fixed range") << 1.5e20 << "1.5E20";
    QTest::newRow("not finite") << qInf() << "0";
}

// The comparison is on the exact string, so a trailing zero or a lower-case exponent fails.
void TestValueForms::formatReal()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ValueForms::FormatReal(value), text);
}

// Surrounding blanks and a plus sign are accepted. A point, letters, a bare sign and anything
// beyond 64 bits are refused, while the lowest qint64 itself still parses.
void TestValueForms::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    QTest::newRow("plain") << "300" << true << qint64(300);
    QTest::newRow("negative colour") << "-16777201" << true << qint64(-16777201);
    QTest::newRow("blanks around") << "  7 " << true << qint64(7);
    QTest::newRow("plus sign") << "+4" << true << qint64(4);
    QTest::newRow("letters") << "12a" << false << qint64(0);
    QTest::newRow("decimal point") << "1.5" << false << qint64(0);
    QTest::newRow("sign only") << "-" << false << qint64(0);
    QTest::newRow("too wide for 64 bits") << "99999999999999999999" << false << qint64(0);
    QTest::newRow("lowest 64-bit") << "-9223372036854775808" << true << std::numeric_limits<qint64>::min();
}

void TestValueForms::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    // The flag starts as the opposite of the expected result, so a ParseInteger that never writes
    // it fails the comparison.
    bool parsed = !ok;
    const qint64 v = ValueForms::ParseInteger(text, &parsed);
    QCOMPARE(parsed, ok);
    // The value of a refused text is not pinned, so it is checked only when parsing succeeds.
    if (ok)
        QCOMPARE(v, value);
}

// Point and comma both act as the decimal mark, an exponent is read, and "inf" is refused even
// though it is a valid double text.
void TestValueForms::parseReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "297.5" << true << 297.5;
    QTest::newRow("comma") << "297,5" << true << 297.5;
    QTest::newRow("exponent") << "1.5E-6" << true << 1.5e-6;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("infinity is not a size") << "inf" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
}

void TestValueForms::parseReal()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    bool parsed = !ok;
    const double v = ValueForms::ParseReal(text, &parsed);
    QCOMPARE(parsed, ok);
    // The value is compared on failure too, so a refused text must give 0.0.
    QCOMPARE(v, value);
}

// Plain decimals are read without the general conversion; the double must be
// the very one that conversion gives, bit for bit, sign of zero included.
void TestValueForms::parseRealExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tenth") << "0.1";
    QTest::newRow("not exact in binary") << "0.3";
    QTest::newRow("negative comma") << "-210,25";
    QTest::newRow("negative zero") << "-0";
    QTest::newRow("fifteen digits") << "123456789012345";
    QTest::newRow("fifteen decimals") << "0.000000000000001";
    QTest::newRow("sixteen digits") << "1234567890123456";
    QTest::newRow("seventeen decimals") << "0.12345678901234567";
    QTest::newRow("nines") << "9.99999999999999";
    QTest::newRow("spaces around") << " 12.5 ";
    QTest::newRow("leading zeros") << "007.5";
    QTest::newRow("trailing point") << "5.";
    QTest::newRow("leading point") << ".5";
    QTest::newRow("plus sign") << "+4.25";
}

void TestValueForms::parseRealExactly()
{
    QFETCH(QString, text);
    bool expectedOk = false;
    // The reference is Qt's general conversion of the trimmed text, with the comma turned into a
    // point.
    const double expected = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&expectedOk);
    bool ok = !expectedOk;
    const double v = ValueForms::ParseReal(text, &ok);
    QCOMPARE(ok, expectedOk);
    if (ok) {
        // The sign is checked apart because -0.0 == 0.0 holds, so "-0" would otherwise pass as a
        // positive zero.
        QCOMPARE(std::signbit(v), std::signbit(expected));
        // A plain == is used because QCOMPARE on doubles is fuzzy, and the message prints 17
        // significant digits, enough to tell any two doubles apart.
        QVERIFY2(v == expected, qPrintable(QString::number(v, 'g', 17)));
    }
}

// Any integer counts, nonzero being true, and the words true and false are matched in any case;
// other words such as "yes" are refused.
void TestValueForms::parseBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("value");
    QTest::newRow("one") << "1" << true << true;
    QTest::newRow("zero") << "0" << true << false;
    QTest::newRow("other number is true") << "-3" << true << true;
    QTest::newRow("word true") << "True" << true << true;
    QTest::newRow("word false") << "FALSE" << true << false;
    QTest::newRow("yes is not a Boolean") << "yes" << false << false;
}

void TestValueForms::parseBool()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, value);
    bool parsed = !ok;
    const bool v = ValueForms::ParseBool(text, &parsed);
    QCOMPARE(parsed, ok);
    if (ok)
        QCOMPARE(v, value);
}

// Colours are written as eight upper-case hex digits, top byte included, so a negative qint32
// prints with a leading FF. Lower-case digits parse, and one non-hex character fails the whole
// text.
void TestValueForms::hexColour()
{
    QCOMPARE(ValueForms::FormatHexColour(16444382), QStringLiteral("00FAEBDE"));
    QCOMPARE(ValueForms::FormatHexColour(qint32(0xFF00000F)), QStringLiteral("FF00000F"));
    bool ok = false;
    QCOMPARE(ValueForms::ParseHexColour(u"00faebde", &ok), 16444382);
    QVERIFY(ok);
    QCOMPARE(ValueForms::ParseHexColour(u"FF00000F", &ok), qint32(0xFF00000F));
    ValueForms::ParseHexColour(u"00FAEBDX", &ok);
    QVERIFY(!ok);
}

void TestValueForms::codePageMatchesPlatform()
{
    // Our table against the platform's converter, byte by byte.
    QByteArray all;
    // The input holds every byte value once, in order, so position b of the decoded text belongs
    // to byte b.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QStringDecoder platform("windows-1251");
    // Without the platform converter there is nothing to compare against, so the test is skipped
    // rather than failed.
    if (!platform.isValid())
        QSKIP("the platform has no windows-1251 converter");
    const QString expected = platform.decode(all);
    const QString ours = Cp1251::Decode(all);
    QCOMPARE(ours.size(), 256);
    for (int b = 0; b < 256; ++b) {
        // A byte the platform decodes to U+FFFD has no character to compare, so only assigned
        // bytes are checked.
        if (expected.at(b) == QChar(0xFFFD))
            continue; // unassigned in the platform's table
        QCOMPARE(ours.at(b), expected.at(b));
        // ByteOf must invert Decode, giving back the same byte for each assigned character.
        QCOMPARE(Cp1251::ByteOf(ours.at(b).unicode()), b);
    }
    // ByteOf also maps characters past Latin-1, and -1 stands for a character the code page lacks.
    QCOMPARE(Cp1251::ByteOf(U'\x20AC'), 0x88);
    QCOMPARE(Cp1251::ByteOf(U'\x00E9'), -1); // é has no place in the code page
}

// Each item is followed by "@@", not joined by it. So an empty list is empty text and a single
// empty item is "@@", and decoding can tell the two apart.
void TestValueForms::strItems_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::newRow("two items") << QStringList { "A", "B" } << "A@@B@@";
    QTest::newRow("no items") << QStringList {} << "";
    QTest::newRow("one empty item") << QStringList { "" } << "@@";
    QTest::newRow("cyrillic") << QStringList { "Да", "Нет" } << "Да@@Нет@@";
}

void TestValueForms::strItems()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(GraphEncodings::EncodeStrItems(lines), text);
    // Both directions are checked, so encoding and decoding must be exact inverses on these rows.
    QCOMPARE(GraphEncodings::DecodeStrItems(text), lines);
}

// Records are split on "@@" and fields on "||" as name, type and parameter. "null" in any case
// means empty, and a type that is not a number becomes 0. A record without exactly three fields is
// dropped and the next one still read. Blanks and control characters are trimmed and their runs
// collapse to one space, so " a\r\n  b  " gives "a b".
void TestValueForms::parseLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<TLink>>("links");
    // A 150-character parameter shows that long fields are kept whole.
    const QString longParam(150, QLatin1Char('x'));
    QTest::newRow("two links, first without parameter")
        << "Edit3||2||null@@Edit4||1||5" << QList<TLink> { { "Edit3", 2, "" }, { "Edit4", 1, "5" } };
    QTest::newRow("two fields add nothing") << "Edit3||2" << QList<TLink> {};
    QTest::newRow("type not a number is 0") << "Edit3||x||null" << QList<TLink> { { "Edit3", 0, "" } };
    QTest::newRow("null in any case") << "NULL||7||Null" << QList<TLink> { { "", 7, "" } };
    QTest::newRow("empty text") << "" << QList<TLink> {};
    QTest::newRow("trailing mark") << "Edit3||2||null@@" << QList<TLink> { { "Edit3", 2, "" } };
    QTest::newRow("blanks and control characters tidied")
        << "  Edit3 ||\t2|| a\r\n  b  " << QList<TLink> { { "Edit3", 2, "a b" } };
    QTest::newRow("long link kept whole")
        << "Edit5||3||" + longParam << QList<TLink> { { "Edit5", 3, longParam } };
    QTest::newRow("four fields skipped, next kept")
        << "a||1||b||c@@Edit1||4||p" << QList<TLink> { { "Edit1", 4, "p" } };
}

void TestValueForms::parseLinks()
{
    QFETCH(QString, text);
    QFETCH(QList<TLink>, links);
    QCOMPARE(LinkText::Parse(text), links);
}

// Empty fields are written as "null" and records are joined by "@@" with no trailing mark, unlike
// the item lists. Parsing the result must give back the same links.
void TestValueForms::encodeLinks()
{
    const QList<TLink> links { { "Edit3", 2, "" }, { "", 7, "Сумма" } };
    const QString text = LinkText::Encode(links);
    QCOMPARE(text, QStringLiteral("Edit3||2||null@@null||7||Сумма"));
    QCOMPARE(LinkText::Parse(text), links);
}

QTEST_GUILESS_MAIN(TestValueForms)
#include "tst_valueforms.moc"
