/*
 * Checks WildcardMatch, which compares a whole text against a mask and returns a WildcardResult.
 * It runs a table of masks and then one mask built to force heavy backtracking. The table covers
 * '*' (any run, empty included) and '?' (exactly one character). It also covers bracket sets with
 * ranges and '!' negation, case-insensitive comparison including Cyrillic, and regex characters
 * taken literally. Malformed sets must give InvalidMask rather than a match result.
 */
#include "formula/wildcard.h"

#include <QtTest>

class TstCalculWildcard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masks_data();
    void masks();
    void hostileMaskEnds();
};

void TstCalculWildcard::masks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<WildcardResult>("expected");
    const auto yes = WildcardResult::Match;
    const auto no = WildcardResult::NoMatch;
    const auto invalid = WildcardResult::InvalidMask;

    QTest::newRow("star matches empty") << ""
                                        << "*" << yes;
    QTest::newRow("star inside") << "abbbc"
                                 << "a*c" << yes;
    QTest::newRow("stars in a row") << "a"
                                    << "**a" << yes;
    QTest::newRow("question needs one") << "ac"
                                        << "a?c" << no;
    QTest::newRow("question") << "abc"
                              << "a?c" << yes;
    QTest::newRow("whole text must match") << "ab"
                                           << "a" << no;
    QTest::newRow("star then missing letter") << "aaa"
                                              << "*b" << no;
    QTest::newRow("set") << "b"
                         << "[abc]" << yes;
    QTest::newRow("range ignores case") << "Bx"
                                        << "[a-c]x" << yes;
    QTest::newRow("negated set") << "d"
                                 << "[!a-c]" << yes;
    QTest::newRow("negated set rejects") << "a"
                                         << "[!a-c]" << no;
    // A hyphen at the end of a set is a plain character, not the start of a range.
    QTest::newRow("trailing hyphen is literal") << "-"
                                                << "[a-]" << yes;
    // A range whose ends are reversed is not swapped. It matches no character.
    QTest::newRow("reversed range matches nothing") << "b"
                                                    << "[c-a]" << no;
    QTest::newRow("case ignored") << "HELLO"
                                  << "h*o" << yes;
    QTest::newRow("Cyrillic case ignored") << "привет"
                                           << "ПР*" << yes;
    QTest::newRow("Cyrillic range") << "Жук"
                                    << "[а-я]*" << yes;
    QTest::newRow("regex characters are plain") << "a.b(c)+"
                                                << "a.b(c)+" << yes;
    QTest::newRow("regex dot is not any") << "axb"
                                          << "a.b" << no;
    QTest::newRow("open set") << "a"
                              << "[abc" << invalid;
    QTest::newRow("lone bracket") << "a"
                                  << "[" << invalid;
    // An empty set, negated or not, makes the mask invalid rather than matching nothing.
    QTest::newRow("empty set") << "a"
                               << "[]" << invalid;
    QTest::newRow("empty negated set") << "a"
                                       << "[!]" << invalid;
}

void TstCalculWildcard::masks()
{
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QFETCH(WildcardResult, expected);
    QCOMPARE(WildcardMatch(text, mask), expected);
}

void TstCalculWildcard::hostileMaskEnds()
{
    // The mask is 2000 pairs of "*a" ending in 'b', which the text lacks. Trying every split of
    // the stars would not finish. The call gets a third argument of 1000000, and the test accepts
    // either TooComplex or NoMatch.
    const QString text(20000, QLatin1Char('a'));
    QString mask;
    for (int i = 0; i < 2000; ++i)
        mask += QStringLiteral("*a");
    mask += QLatin1Char('b');
    const WildcardResult result = WildcardMatch(text, mask, 1000000);
    QVERIFY(result == WildcardResult::TooComplex || result == WildcardResult::NoMatch);
    // An ordinary mask with the default arguments must still match.
    QCOMPARE(WildcardMatch(text + QLatin1Char('b'), QStringLiteral("*a*b")), WildcardResult::Match);
}

QTEST_GUILESS_MAIN(TstCalculWildcard)
#include "tst_calculwildcard.moc"
