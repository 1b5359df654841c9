/*
 * Checks CalcBracketing::BracketArguments against fixed examples, against a slow reference rewrite
 * on random texts, and at its nesting limit. The function wraps each argument of a call in its own
 * parentheses. The reference and the fast function get the same text and quote character. A fault
 * in the reference must line up with a false return, and otherwise the two texts must be equal.
 * Text between quote characters or inside square brackets passes unchanged.
 */
#include "formula/calculbracketing.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The rewrite as first written: insert into the text in place and walk back
// from each first comma of a call to find its "(". Quadratic, but plainly
// right; the fast version must produce the same text.
QString referenceBracketing(QString s, QChar quote, bool *fault)
{
    *fault = false;
    if (!s.contains(QLatin1Char(',')))
        return s;
    // level counts the argument lists now open. counters[level] counts the parentheses opened
    // inside the current argument of that list. Inside square brackets the quote character is not
    // honoured, and inside quotes '[' is not honoured.
    bool inQuotes = false, inBrackets = false;
    int level = 0;
    int counters[CalcBracketing::MaxArgumentLevels + 1] = { 0 };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (inBrackets) {
            if (c == QLatin1Char(']'))
                inBrackets = false;
            continue;
        }
        if (c == quote) {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes)
            continue;
        if (c == QLatin1Char('[')) {
            inBrackets = true;
        } else if (c == QLatin1Char(',')) {
            // A comma with no open parenthesis in the current argument separates two arguments of
            // the same call. Close the previous argument and open the next, with no walk back.
            if (level > 0 && counters[level] == 0) {
                s.insert(i, QLatin1Char(')'));
                ++i;
                s.insert(i + 1, QLatin1Char('('));
                ++i;
            } else {
                int count = 0;
                // This is the first comma of a call, so walk back to its unmatched '('. For
                // "f(a,b)" this inserts '(' at 1, giving "f((a,b)", then ")(" around the comma
                // gives "f((a),(b)" and level 1. The final ')' then drives counters[1] to -1,
                // which adds the last ')': "f((a),(b))". If no '(' is found, as in "1, 2", nothing
                // is inserted before the comma.
                for (qsizetype k = i - 1; k >= 0; --k) {
                    count += s.at(k) == QLatin1Char('(') ? 1 : s.at(k) == QLatin1Char(')') ? -1 : 0;
                    if (count > 0) {
                        s.insert(k, QLatin1Char('('));
                        ++i;
                        break;
                    }
                }
                s.insert(i, QLatin1Char(')'));
                ++i;
                s.insert(i + 1, QLatin1Char('('));
                ++i;
                // The comma at level MaxArgumentLevels is the one too many. The insertions already
                // made are dropped because the fault returns an empty string.
                if (level >= CalcBracketing::MaxArgumentLevels) {
                    *fault = true;
                    return {};
                }
                counters[++level] = 0;
            }
        } else if ((c == QLatin1Char('(') || c == QLatin1Char(')')) && level > 0) {
            counters[level] += c == QLatin1Char('(') ? 1 : -1;
            // A negative count means this ')' closes the call itself. The last argument is closed
            // just before it and one level is dropped.
            if (counters[level] < 0) {
                s.insert(i, QLatin1Char(')'));
                ++i;
                --level;
            }
        }
    }
    return s;
}

} // namespace

class TstCalculBracketing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void examples_data();
    void examples();
    void matchesReferenceOnRandomTexts();
    void tooManyLevels();
};

void TstCalculBracketing::examples_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no comma unchanged") << "abs(x) + (1"
                                        << "abs(x) + (1";
    QTest::newRow("three arguments") << "copy(s, 1, n - 1)"
                                     << "copy((s),( 1),( n - 1))";
    QTest::newRow("nested call") << "copy(pos(a, b), 1)"
                                 << "copy((pos((a),( b))),( 1))";
    QTest::newRow("commas in quotes and lists pass") << "f(\"a,b\", x in [1,2])"
                                                     << "f((\"a,b\"),( x in [1,2]))";
    QTest::newRow("comma without a call") << "1, 2"
                                          << "1),( 2";
}

void TstCalculBracketing::examples()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString out;
    QVERIFY(CalcBracketing::BracketArguments(text, QLatin1Char('"'), &out));
    QCOMPARE(out, expected);
}

void TstCalculBracketing::matchesReferenceOnRandomTexts()
{
    QRandomGenerator random(20240601);
    // The alphabet repeats brackets and commas so that they come up often. sizeof minus one leaves
    // out the terminating NUL. The fixed seed makes a failing text reproducible, and the failure
    // message shows it.
    static const char alphabet[] = "(((,,,)))ab\"[] ";
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
        bool fault = false;
        const QString expected = referenceBracketing(text, QLatin1Char('"'), &fault);
        QString out;
        const bool ok = CalcBracketing::BracketArguments(text, QLatin1Char('"'), &out);
        QVERIFY2(ok == !fault, qPrintable(text));
        if (ok)
            QVERIFY2(out == expected,
                qPrintable(text + QStringLiteral(" -> ") + out + QStringLiteral(" / ") + expected));
    }
}

void TstCalculBracketing::tooManyLevels()
{
    QString text;
    // Each "f(a," opens one more argument level. MaxArgumentLevels of them must succeed, and one
    // more must fail.
    for (int i = 0; i < CalcBracketing::MaxArgumentLevels; ++i)
        text += QStringLiteral("f(a,");
    QString out;
    QVERIFY(CalcBracketing::BracketArguments(text, QLatin1Char('"'), &out));
    QVERIFY(!CalcBracketing::BracketArguments(text + QStringLiteral("f(a,"), QLatin1Char('"'), &out));
}

QTEST_GUILESS_MAIN(TstCalculBracketing)
#include "tst_calculbracketing.moc"
