/*
 * Feeds TCalcul formulas built to be deeply nested, very long, self-referential or random, and
 * checks that each run ends with either a value or the generic formula error. Every check goes
 * through evaluate, which sets the formula, calls Evaluate and returns either the result or
 * ErrorText. A test reuses one TCalcul across calls, so variables from SetVariables or from
 * assignments carry over into later evaluations. textGrowthIsBounded relies on that to grow one
 * variable round by round.
 */
#include "formula/calcul.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

struct Outcome
{
    // True when Evaluate succeeded. Then text holds the result; otherwise it holds ErrorText.
    bool ok;
    QString text; // result or error
};

Outcome evaluate(TCalcul &calc, const QString &formula)
{
    calc.SetFormula(formula);
    QString result;
    const bool ok = calc.Evaluate(result);
    return { ok, ok ? result : calc.ErrorText() };
}

// This is the exact error text that every refusal below compares against. A different message for
// these cases fails the tests.
const QString Bad = QStringLiteral("неверная формула");

} // namespace

// Hostile and huge formulas end with a result or the generic formula error,
// never a crash, a stack overflow or a hang.
class TstCalculRobust : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deepNestingIsRefused_data();
    void deepNestingIsRefused();
    void moderateNestingWorks();
    void longChainsNeedNoStack();
    void reevaluationStormsEnd();
    void textGrowthIsBounded();
    void garbageEnds();
};

void TstCalculRobust::deepNestingIsRefused_data()
{
    QTest::addColumn<QString>("formula");
    // Each row nests far past what moderateNestingWorks accepts. The row must end in the generic
    // error, whether its brackets are balanced or not.
    const int n = 100000;
    QTest::newRow("parentheses") << QString(n, QLatin1Char('(')) + QLatin1Char('1')
            + QString(n, QLatin1Char(')'));
    QTest::newRow("unbalanced parentheses") << QString(n, QLatin1Char('('));
    QString calls;
    for (int i = 0; i < 5000; ++i)
        calls += QStringLiteral("abs(");
    QTest::newRow("calls") << calls + QLatin1Char('1') + QString(5000, QLatin1Char(')'));
    QString lists;
    for (int i = 0; i < 500; ++i)
        lists += QStringLiteral("copy(\"a\", ");
    QTest::newRow("argument lists") << lists + QLatin1Char('1') + QString(500, QLatin1Char(')'));
}

void TstCalculRobust::deepNestingIsRefused()
{
    QFETCH(QString, formula);
    TCalcul calc;
    const Outcome out = evaluate(calc, formula);
    QVERIFY(!out.ok);
    QCOMPARE(out.text, Bad);
}

void TstCalculRobust::moderateNestingWorks()
{
    TCalcul calc;
    const int n = 60;
    // Sixty parentheses and thirty nested three-argument copy calls must still evaluate. Text
    // results keep their quotes, so the expected value is "\"abc\"".
    QCOMPARE(
        evaluate(calc, QString(n, QLatin1Char('(')) + QLatin1Char('7') + QString(n, QLatin1Char(')'))).text,
        QStringLiteral("7"));
    QString calls;
    for (int i = 0; i < 30; ++i)
        calls += QStringLiteral("copy(");
    calls += QStringLiteral("\"abc\"");
    for (int i = 0; i < 30; ++i)
        calls += QStringLiteral(", 1, 3)");
    QCOMPARE(evaluate(calc, calls).text, QStringLiteral("\"abc\""));
}

void TstCalculRobust::longChainsNeedNoStack()
{
    TCalcul calc;
    QString sum = QStringLiteral("0");
    for (int i = 0; i < 100000; ++i)
        sum += QStringLiteral("+1");
    QCOMPARE(evaluate(calc, sum).text, QStringLiteral("100000"));

    QString concat = QStringLiteral("\"\"");
    for (int i = 0; i < 50000; ++i)
        concat += QStringLiteral("|\"x\"");
    // The result holds 50000 x characters plus the two quotes that text results carry, giving
    // 50002.
    QCOMPARE(evaluate(calc, concat).text.size(), 50002);

    QString assignments;
    for (int i = 0; i < 5000; ++i)
        assignments += QStringLiteral("v%1:=%1+1; ").arg(i);
    assignments += QStringLiteral("v4999");
    QCOMPARE(evaluate(calc, assignments).text, QStringLiteral("5000"));
    QCOMPARE(calc.Variables().Names().size(), 5000);

    QString arguments = QStringLiteral("sumval(1");
    for (int i = 0; i < 20000; ++i)
        arguments += QStringLiteral(", 1");
    // sumval gets 20001 arguments of 1, the first plus 20000 added in the loop.
    QCOMPARE(evaluate(calc, arguments + QLatin1Char(')')).text, QStringLiteral("20001"));
}

void TstCalculRobust::reevaluationStormsEnd()
{
    TCalcul calc;
    // Each text comparison evaluates its operands again: chained, that
    // doubles at every step.
    QString compares = QStringLiteral("\"a\"");
    // With sixty links, unbounded doubling could not finish. The test instead expects the generic
    // error.
    for (int i = 0; i < 60; ++i)
        compares += QStringLiteral(" < \"b\"");
    QCOMPARE(evaluate(calc, compares).text, Bad);

    // s evaluates itself directly, and in the next case through an assignment. Both must be cut
    // off rather than recurse without end.
    calc.SetVariables(QStringLiteral("s=eval(s)"));
    QCOMPARE(evaluate(calc, QStringLiteral("eval(s)")).text, Bad);
    calc.SetVariables(QStringLiteral("s=x:=eval(s)"));
    QCOMPARE(evaluate(calc, QStringLiteral("eval(s)")).text, Bad);

    // Each level evaluates s twice, so this case combines self-reference with doubling.
    calc.SetVariables(QStringLiteral("s=eval(s) | eval(s)"));
    QCOMPARE(evaluate(calc, QStringLiteral("eval(s)")).text, Bad);

    // The evaluator stays usable afterwards.
    QCOMPARE(evaluate(calc, QStringLiteral("1 + 1")).text, QStringLiteral("2"));
}

void TstCalculRobust::textGrowthIsBounded()
{
    TCalcul calc;
    calc.SetVariables(QStringLiteral("s=\"abcdefgh\""));
    Outcome out { true, {} };
    int rounds = 0;
    // The cap of 64 rounds ends the loop even if doubling were never refused.
    while (out.ok && rounds < 64) {
        out = evaluate(calc, QStringLiteral("s:=s|s"));
        ++rounds;
    }
    QVERIFY(!out.ok);
    QCOMPARE(out.text, Bad);
    QVERIFY(rounds < 30);
    // The refused round leaves the last value whole.
    const QString kept = calc.Variables().GetValue(QStringLiteral("S"));
    // Each accepted round doubles the eight characters. If round 4 is refused, three doublings
    // give 8<<3 = 64 characters, plus the 2 quotes, for 66.
    QCOMPARE(kept.size(), (8 << (rounds - 1)) + 2);
}

void TstCalculRobust::garbageEnds()
{
    QRandomGenerator random(77);
    const QStringList seeds = {
        QStringLiteral("a:=2; b:=a * 3; b"),
        QStringLiteral("copy(s, 1, n - 1) | \"x\""),
        QStringLiteral("x in [1, 2, 3] and (y < 5)"),
        QStringLiteral("iff(logic(x), eval(\"[1+2]\"), _ДАТА)"),
        QStringLiteral("replace(upper(s), \"A\", \"b\", 1, 0)"),
        QStringLiteral("-x ^ 2 / (3 div y) mod 4"),
    };
    const QString pieces = QStringLiteral("()[],;:=\"|^-+*/<>&_яЯaz09. ");
    TCalcul calc;
    calc.SetVariables(QStringLiteral("s=\"abc\"\nn=2\nx=1\ny=2"));
    for (int round = 0; round < 3000; ++round) {
        QString formula;
        if (round % 2 == 0) {
            // Raw bytes through the legacy code page, control characters included.
            const int length = random.bounded(1, 80);
            QByteArray bytes;
            for (int i = 0; i < length; ++i)
                bytes += char(random.bounded(256));
            formula = QString::fromLatin1(bytes);
        } else {
            formula = seeds.at(random.bounded(seeds.size()));
            for (int edits = random.bounded(1, 6); edits > 0; --edits) {
                // at can equal the length, so a removal happens only below it. Otherwise the piece
                // is inserted, which at the end appends it.
                const int at = random.bounded(formula.size() + 1);
                const QChar piece = pieces.at(random.bounded(pieces.size()));
                if (random.bounded(2) == 0 && at < formula.size())
                    formula.remove(at, 1);
                else
                    formula.insert(at, piece);
            }
        }
        const Outcome out = evaluate(calc, formula);
        // Every run ends, and a failure always explains itself.
        QVERIFY(out.ok || !out.text.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TstCalculRobust)
#include "tst_calculrobust.moc"
