/*
 * Tests the `TCalcul` formula evaluator through tables of formula, variable text and expected
 * outcome. The variable text holds `name=value` lines. `checkResult` and `errors` build a fresh
 * evaluator for each row, set its variables before its formula, and call `Evaluate` with a
 * sentinel result, so success and failure can both be told from the returned text. The remaining
 * slots drive one evaluator through several formulas. They check that assignments persist in the
 * variable store, that stores can be shared between evaluators and fed by a lookup hook, and that
 * the quote character is configurable. Result and error texts are compared exactly.
 */
#include "formula/calcul.h"

#include <QtTest>

namespace {

// This is the default quote character, which `Evaluate` puts around a text-kind result.
const QString Q = QStringLiteral("\"");

// `quoted` builds the expected form of a text-kind result, for example "12" with its quotes.
QString quoted(const QString &text)
{
    return Q + text + Q;
}

} // namespace

class TstCalcul : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operators_data();
    void operators();
    void functions_data();
    void functions();
    void errors_data();
    void errors();
    void assignmentsUpdateStore();
    void evaluateContract();
    void sharedStoreAndHook();
    void quoteCharacter();

private:
    // `addResultColumns` gives `operators_data` and `functions_data` the same three columns, and
    // `checkResult` is the shared body, so those two slots only delegate.
    void addResultColumns();
    void checkResult();
};

void TstCalcul::addResultColumns()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("expected");
}

void TstCalcul::checkResult()
{
    QFETCH(QString, formula);
    QFETCH(QString, variables);
    QFETCH(QString, expected);
    TCalcul calc;
    // Variables are loaded before the formula is set, matching the order used in `errors`.
    calc.SetVariables(variables);
    calc.SetFormula(formula);
    // The sentinel must be replaced by a successful evaluation.
    QString result = QStringLiteral("<untouched>");
    const bool ok = calc.Evaluate(result);
    // On failure the evaluator's error text becomes the test message.
    QVERIFY2(ok && !calc.HasError(), qPrintable(calc.ErrorText()));
    QCOMPARE(result, expected);
}

// Expected texts are what Evaluate delivers: a text-kind result comes
// enclosed in quotes.
void TstCalcul::operators_data()
{
    addResultColumns();
    // arithmetic
    QTest::newRow("sum") << "1 + 2"
                         << ""
                         << "3";
    QTest::newRow("difference") << "5 - 7"
                                << ""
                                << "-2";
    QTest::newRow("product") << "1.5 * 2"
                             << ""
                             << "3";
    // Computed numbers are shown with at most 12 decimals, so 1/3 becomes 0.333333333333.
    QTest::newRow("third") << "1 / 3"
                           << ""
                           << "0.333333333333";
    QTest::newRow("two thirds rounded") << "2/3"
                                        << ""
                                        << "0.666666666667";
    // A divisor this close to zero yields 0 rather than 1e10.
    QTest::newRow("divide by near zero") << "10 / 0.000000001"
                                         << ""
                                         << "0";
    // `y` is unknown, yet there is no error: with a zero divisor the dividend is never evaluated.
    QTest::newRow("zero divisor skips dividend") << "y / 0"
                                                 << ""
                                                 << "0";
    // 2^3^2 groups as (2^3)^2 = 64, not 2^9 = 512.
    QTest::newRow("power is left associative") << "2^3^2"
                                               << ""
                                               << "64";
    QTest::newRow("parenthesized exponent leaf") << "2^(3)"
                                                 << ""
                                                 << "8";
    // A minus written before a literal belongs to the number, so this is (-2)^2 = 4.
    QTest::newRow("leading minus literal") << "-2 ^ 2"
                                           << ""
                                           << "4";
    // Before a variable, the minus negates the whole term: -(2^2) = -4.
    QTest::newRow("minus negates whole term") << "-x ^ 2"
                                              << "x=2"
                                              << "-4";
    QTest::newRow("minus after minus") << "1 - -2"
                                       << ""
                                       << "3";
    QTest::newRow("parenthesized negative") << "2 * (-3)"
                                            << ""
                                            << "-6";
    // `div` truncates toward zero: -7 / 2 = -3.5 becomes -3.
    QTest::newRow("div truncates toward zero") << "-7 div 2"
                                               << ""
                                               << "-3";
    QTest::newRow("div by zero") << "7 div 0"
                                 << ""
                                 << "0";
    // Operands of `div` are read as integers. A value within a small distance of an integer snaps
    // to it, so 2.9999999 reads as 3, while 2.5 truncates to 2.
    QTest::newRow("integer reading rounds up near") << "2.9999999 div 1"
                                                    << ""
                                                    << "3";
    QTest::newRow("integer reading truncates") << "2.5 div 1"
                                               << ""
                                               << "2";
    QTest::newRow("negative integer reading") << "-2.9999999 div 1"
                                              << ""
                                              << "-3";
    // The `mod` result takes the sign of the dividend: -7 mod 3 = -1.
    QTest::newRow("mod has sign of a") << "-7 mod 3"
                                       << ""
                                       << "-1";
    // A lone literal comes back exactly as written, while any arithmetic reformats it, so 1.50 + 0
    // gives 1.5.
    QTest::newRow("literal kept as written") << "1.50"
                                             << ""
                                             << "1.50";
    QTest::newRow("leading zeros kept") << "007"
                                        << ""
                                        << "007";
    QTest::newRow("computed number reformatted") << "1.50 + 0"
                                                 << ""
                                                 << "1.5";
    QTest::newRow("exponent literal") << "1e3 + 0"
                                      << ""
                                      << "1000";
    // In variable values a comma is read as the decimal point.
    QTest::newRow("comma in a variable is a point") << "x + 0"
                                                    << "x=1,5"
                                                    << "1.5";
    // The values are .5, 5., +3 and 1,5e1 with blanks around it, so 0.5 + 5 + 3 + 15 = 23.5.
    QTest::newRow("number forms in variables") << "a + b + c + d"
                                               << "a=.5\nb=5.\nc=+3\nd= 1,5e1 "
                                               << "23.5";
    // -1e-13 rounds to zero at 12 decimals and is shown without a minus sign.
    QTest::newRow("tiny negative has no sign") << "0 - 0.0000000000001"
                                               << ""
                                               << "0";
    // binding
    QTest::newRow("comparison binds tighter than plus") << "1 + 2 = 3"
                                                        << ""
                                                        << "1";
    QTest::newRow("parenthesized sum compared") << "(1 + 2) = 3"
                                                << ""
                                                << "1";
    // This groups as (2 = 2) + 1 = 1 + 1 = 2.
    QTest::newRow("plus after comparison") << "2 = 2 + 1"
                                           << ""
                                           << "2";
    // The result is 0, while (a = 1) or (b = 2) would be 1, so "or" does not bind looser than "=".
    QTest::newRow("or before comparison") << "a = 1 or b = 2"
                                          << "a=1\nb=0"
                                          << "0";
    // This groups as -(x = 1) = -(1) = -1.
    QTest::newRow("minus negates comparison") << "-x = 1"
                                              << "x=1"
                                              << "-1";
    // The unrecognised "&" ends the formula, so only the 1 before it is evaluated.
    QTest::newRow("other character ends the text") << "1 & 2"
                                                   << ""
                                                   << "1";
    // With a blank before ":=" the text is not an assignment, so the stored x of 7 is read.
    QTest::newRow("blank before := reads variable") << "x := 5"
                                                    << "x=7"
                                                    << "7";
    // Parts separated by ";" are evaluated in turn, and the last part gives the result.
    QTest::newRow("semicolon yields the right value") << "1; 2"
                                                      << ""
                                                      << "2";
    // texts
    QTest::newRow("concatenation is text") << "1 | 2"
                                           << "" << quoted("12");
    QTest::newRow("doubled bar") << "\"a\" || \"b\""
                                 << "" << quoted("ab");
    // A doubled quote inside a literal stands for one quote character, so the delivered text is
    // a"b in quotes.
    QTest::newRow("doubled quote in literal") << "\"a\"\"b\""
                                              << ""
                                              << "\"a\"b\"";
    // A text literal is cut to 255 characters.
    QTest::newRow("literal cut to 255")
        << quoted(QString(300, QLatin1Char('z'))) << "" << quoted(QString(255, QLatin1Char('z')));
    // A quoted stored value is text kind. Its quotes are removed on storage and added back on
    // delivery.
    QTest::newRow("stored text loses quotes, kind text") << "x"
                                                         << "x=\"abc\"" << quoted("abc");
    // Leading blanks are stripped from stored values.
    QTest::newRow("stored value loses leading blanks") << "x"
                                                       << "x=  5"
                                                       << "5";
    // Variable names match without regard to case, for Cyrillic letters too.
    QTest::newRow("variable names ignore case") << "Сумма + 1"
                                                << "СУММА=1"
                                                << "2";
    // comparisons and logic
    QTest::newRow("equal compares texts") << "5 = 5.0"
                                          << ""
                                          << "0";
    QTest::newRow("not equal compares texts") << "5 <> 5.0"
                                              << ""
                                              << "1";
    QTest::newRow("equal is case sensitive") << "\"A\" = \"a\""
                                             << ""
                                             << "0";
    // "<" compares numerically here. As texts, "2" < "10" would be false.
    QTest::newRow("less compares numbers") << "2 < 10"
                                           << ""
                                           << "1";
    QTest::newRow("greater or equal") << "10 >= 10"
                                      << ""
                                      << "1";
    QTest::newRow("less or equal") << "11 <= 10"
                                   << ""
                                   << "0";
    // When an operand is not a number, the comparison falls back to texts, and "abc" < "10" is
    // false.
    QTest::newRow("non-numbers compare as texts") << "x < 10"
                                                  << "x=\"abc\""
                                                  << "0";
    QTest::newRow("text order") << "\"abc\" < \"abd\""
                                << ""
                                << "1";
    QTest::newRow("and") << "1 and 0"
                         << ""
                         << "0";
    QTest::newRow("or") << "0 or 2"
                        << ""
                        << "1";
    // `y` is unknown but never evaluated, because the left operand decides the result.
    QTest::newRow("and skips right operand") << "0 and y"
                                             << ""
                                             << "0";
    QTest::newRow("or skips right operand") << "1 or y"
                                            << ""
                                            << "1";
    QTest::newRow("in list") << "x in [1, 2, 3]"
                             << "x=2"
                             << "1";
    // 2.0 matches 2.00, so list membership compares numbers, not texts.
    QTest::newRow("in list of reals") << "x in [1.0, 2.00]"
                                      << "x=2.0"
                                      << "1";
    QTest::newRow("not in list") << "x in [1, 2, 3]"
                                 << "x=5"
                                 << "0";
    QTest::newRow("in list of texts") << "\"b\" in [\"a\", \"b\"]"
                                      << ""
                                      << "1";
    // "%" matches any run of characters and "_" matches one character. Hello matches h%l_o despite
    // the capital H, and the result is delivered quoted.
    QTest::newRow("like keeps the formula's kind") << "\"Hello\" like \"h%l_o\""
                                                   << "" << quoted("1");
    QTest::newRow("like mismatch") << "x like \"a_\""
                                   << "x=\"abc\"" << quoted("0");
    // "[a-h]" matches one character from a range, and "[!a-h]" matches one character outside it.
    QTest::newRow("wildcard set") << "x wildcard \"[a-h]*\""
                                  << "x=\"Hello\"" << quoted("1");
    QTest::newRow("wildcard negated set") << "x wildcard \"[!a-h]*\""
                                          << "x=\"Hello\"" << quoted("0");
    // special names
    QTest::newRow("pi") << "_ПИ"
                        << ""
                        << "3.14159265";
    // `_LF` yields a carriage return followed by a line feed.
    QTest::newRow("line feed") << "_LF"
                               << "" << quoted("\r\n");
    QTest::newRow("tab joins") << "\"a\" | _TB | \"b\""
                               << "" << quoted("a\tb");
}

void TstCalcul::operators()
{
    checkResult();
}

void TstCalcul::functions_data()
{
    addResultColumns();
    // numbers
    QTest::newRow("abs") << "abs(-2)"
                         << ""
                         << "2";
    QTest::newRow("sqrt") << "sqrt(16)"
                          << ""
                          << "4";
    QTest::newRow("ln") << "ln(1)"
                        << ""
                        << "0";
    QTest::newRow("exp") << "exp(1)"
                         << ""
                         << "2.718281828459";
    QTest::newRow("sin cos tg") << "sin(0) + cos(0) + tg(0)"
                                << ""
                                << "1";
    QTest::newRow("ctg") << "ctg(1)"
                         << ""
                         << "0.642092615934";
    // ctg(0) gives 0 instead of an error.
    QTest::newRow("ctg where tangent is zero") << "ctg(0)"
                                               << ""
                                               << "0";
    QTest::newRow("arcsin") << "arcsin(1)"
                            << ""
                            << "1.570796326795";
    QTest::newRow("arccos") << "arccos(1)"
                            << ""
                            << "0";
    QTest::newRow("arctg") << "arctg(1)"
                           << ""
                           << "0.785398163397";
    QTest::newRow("arcctg") << "arcctg(0)"
                            << ""
                            << "1.570796326795";
    QTest::newRow("sh ch th") << "sh(0) + ch(0) + th(0)"
                              << ""
                              << "1";
    QTest::newRow("cth") << "cth(1)"
                         << ""
                         << "1.313035285499";
    QTest::newRow("sign inside band") << "sign(-0.00000005)"
                                      << ""
                                      << "0";
    QTest::newRow("sign below band") << "sign(-0.0000002)"
                                     << ""
                                     << "-1";
    QTest::newRow("sign above band") << "sign(0.00000002)"
                                     << ""
                                     << "1";
    // heaviside(0) is 1, and `h` gives the same function.
    QTest::newRow("heaviside at zero") << "heaviside(0)"
                                       << ""
                                       << "1";
    QTest::newRow("h of negative") << "h(-1)"
                                   << ""
                                   << "0";
    // `frac` keeps the sign of its argument: frac(-2.5) = -0.5.
    QTest::newRow("frac keeps sign") << "frac(-2.5)"
                                     << ""
                                     << "-0.5";
    QTest::newRow("trunc") << "trunc(-2.7)"
                           << ""
                           << "-2";
    // not(0.5) is 1, so 0.5 counts as false. The two results concatenate to "01".
    QTest::newRow("not") << "not(1) | not(0.5)"
                         << "" << quoted("01");
    // `logic` snaps values near an integer, so 0.9999999 becomes 1, while 0.5 becomes 0.
    QTest::newRow("logic rounds near integers") << "logic(0.9999999)"
                                                << ""
                                                << "1";
    QTest::newRow("logic of half") << "logic(0.5)"
                                   << ""
                                   << "0";
    // `numeric` drops blanks and reads the comma as a point: " 1 234,5" becomes 1234.5.
    QTest::newRow("numeric") << "numeric(\" 1 234,5\")"
                             << ""
                             << "1234.5";
    QTest::newRow("function names ignore case") << "ABS(-1) + Sqrt(4)"
                                                << ""
                                                << "3";
    QTest::newRow("maxval") << "maxval(1, 5, 3)"
                            << ""
                            << "5";
    QTest::newRow("minval") << "minval(4, 2, 8)"
                            << ""
                            << "2";
    QTest::newRow("sumval") << "sumval(1, 2, 3)"
                            << ""
                            << "6";
    QTest::newRow("avgval") << "avgval(1, 2)"
                            << ""
                            << "1.5";
    // Aggregate arguments can be expressions: maxval(2, 4) + 1 = 5.
    QTest::newRow("aggregate over expressions") << "maxval(1 + 1, 2 * 2) + 1"
                                                << ""
                                                << "5";
    // texts
    QTest::newRow("string") << "string(5)"
                            << "" << quoted("5");
    // `length` counts characters, not bytes: three Cyrillic letters give 3.
    QTest::newRow("length") << "length(\"абв\")"
                            << ""
                            << "3";
    QTest::newRow("trim") << "trim(\" a \") | trimleft(\" b \") | trimright(\" c \")"
                          << "" << quoted("ab  c");
    QTest::newRow("upper Cyrillic") << "upper(\"абвgh\")"
                                    << "" << quoted("АБВGH");
    QTest::newRow("lower Cyrillic") << "lower(\"АБВGH\")"
                                    << "" << quoted("абвgh");
    // `char` maps a Windows-1251 code to its character, so 192 gives Cyrillic А.
    QTest::newRow("char of cp1251 code") << "char(192)"
                                         << "" << quoted("А");
    // The code is taken modulo 256: 448 - 256 = 192.
    QTest::newRow("char modulo 256") << "char(448)"
                                     << "" << quoted("А");
    QTest::newRow("ascii of last letter") << "ascii(\"я\")"
                                          << ""
                                          << "255";
    // `ascii` of an empty text returns an empty result rather than a number.
    QTest::newRow("ascii of empty") << "ascii(\"\")"
                                    << ""
                                    << "";
    // `copy` takes a 1-based start and a count: "abcdef" from position 2 for 3 characters gives
    // "bcd".
    QTest::newRow("copy") << "copy(\"abcdef\", 2, 3)"
                          << "" << quoted("bcd");
    // The text argument is trimmed first, so " abc" is treated as "abc".
    QTest::newRow("copy arguments trimmed") << "copy(\" abc\", 1, 2)"
                                            << "" << quoted("ab");
    // A start below 1 is treated as 1.
    QTest::newRow("copy from below 1") << "copy(\"abc\", 0, 2)"
                                       << "" << quoted("ab");
    QTest::newRow("copy default count") << "copy(\"abc\", 2)"
                                        << "" << quoted("bc");
    QTest::newRow("copy past end") << "copy(\"abc\", 4)"
                                   << "" << quoted("");
    QTest::newRow("copy with expressions") << "copy(s, 1 + 1, n - 1)"
                                           << "s=\"abcdef\"\nn=4" << quoted("bcd");
    QTest::newRow("nested copy") << "copy(copy(\"abcdef\", 2, 4), 2, 2)"
                                 << "" << quoted("cd");
    // `copyto` takes an inclusive end position: positions 2 to 4 give "bcd".
    QTest::newRow("copyto") << "copyto(\"abcdef\", 2, 4)"
                            << "" << quoted("bcd");
    QTest::newRow("copyto reversed") << "copyto(\"abc\", 3, 2)"
                                     << "" << quoted("");
    // `pos` returns a 1-based position, and 0 when the text is not found.
    QTest::newRow("pos") << "pos(\"cd\", \"abcdef\")"
                         << ""
                         << "3";
    QTest::newRow("pos missing") << "pos(\"x\", \"abc\")"
                                 << ""
                                 << "0";
    QTest::newRow("delete keeps the formula's kind") << "delete(\"abcdef\", 2, 2)"
                                                     << "" << quoted("adef");
    // Unlike `copy`, `delete` starting below 1 removes nothing.
    QTest::newRow("delete from below 1") << "delete(\"abc\", 0, 1)"
                                         << "" << quoted("abc");
    // By default `replace` replaces every match without regard to case. The two extra 0 arguments
    // make it replace the first match only and respect case.
    QTest::newRow("replace all ignoring case") << "replace(\"aXbxc\", \"x\", \"-\")"
                                               << "" << quoted("a-b-c");
    QTest::newRow("replace first, case sensitive") << "replace(\"aXbxcx\", \"x\", \"-\", 0, 0)"
                                                   << "" << quoted("aXb-cx");
    QTest::newRow("insert") << "insert(\"abc\", \"Z\", 2)"
                            << "" << quoted("aZbc");
    // Insert positions outside the text are clamped, so the piece goes to the end or the start.
    QTest::newRow("insert past end") << "insert(\"abc\", \"Z\", 99)"
                                     << "" << quoted("abcZ");
    QTest::newRow("insert before start") << "insert(\"abc\", \"Z\", -5)"
                                         << "" << quoted("Zabc");
    QTest::newRow("insert into empty") << "insert(\"\", \"Z\", 5)"
                                       << "" << quoted("Z");
    // `prefix` pads on the left to the given width, with a blank when no pad character is given. A
    // longer text is kept whole.
    QTest::newRow("prefix with pad") << "prefix(5, \"0\", 7)"
                                     << "" << quoted("00007");
    QTest::newRow("prefix with blank") << "prefix(5, 7)"
                                       << "" << quoted("    7");
    QTest::newRow("prefix of longer text") << "prefix(2, \"0\", 123)"
                                           << "" << quoted("123");
    QTest::newRow("numbase") << "numbase(255, 16)"
                             << "" << quoted("FF");
    // A negative number is shown as its 32-bit two's complement.
    QTest::newRow("numbase of negative") << "numbase(-1, 16)"
                                         << "" << quoted("FFFFFFFF");
    // A base below 2 is raised to 2, so 5 is shown as binary 101.
    QTest::newRow("numbase base limited") << "numbase(5, 1)"
                                          << "" << quoted("101");
    QTest::newRow("basenum") << "basenum(\"ff\", 16)"
                             << ""
                             << "255";
    // `basenum` yields an empty result both for zero and for an invalid digit.
    QTest::newRow("basenum of zero is empty") << "basenum(\"0\", 10)"
                                              << ""
                                              << "";
    QTest::newRow("basenum of bad digit is empty") << "basenum(\"1G\", 16)"
                                                   << ""
                                                   << "";
    // The second argument is chosen only when the condition is exactly 1, and the result is
    // delivered as text.
    QTest::newRow("iff exactly one") << "iff(1, \"a\", \"b\")"
                                     << "" << quoted("a");
    QTest::newRow("iff other value") << "iff(2, 10, 20)"
                                     << "" << quoted("20");
    // dates
    QTest::newRow("weekday Monday") << "weekday(\"2024/01/01\")"
                                    << ""
                                    << "1";
    QTest::newRow("weekday Sunday") << "weekday(\"2024/01/07\")"
                                    << ""
                                    << "7";
    QTest::newRow("year of date and time") << "year(\"2024/01/01 10:30\")"
                                           << ""
                                           << "2024";
    QTest::newRow("month and day") << "month(d) * 100 + day(d)"
                                   << "d=\"2024/02/29\""
                                   << "229";
    QTest::newRow("hour minute sec") << "hour(t) | minute(t) | sec(t)"
                                     << "t=\"2024/01/01 10:30:15\"" << quoted("103015");
    // A stamp counts days from 1899/12/30, and the fraction is the time of day: 06:00 is 0.25.
    QTest::newRow("strtostamp") << "strtostamp(\"2024/01/01 06:00\")"
                                << ""
                                << "45292.25";
    QTest::newRow("stamptodatestr") << "stamptodatestr(45292.25)"
                                    << "" << quoted("2024/01/01");
    QTest::newRow("stamptotimestr") << "stamptotimestr(0.25)"
                                    << "" << quoted("06:00:00.000");
    QTest::newRow("stamptostr") << "stamptostr(0.5)"
                                << "" << quoted("1899/12/30 12:00:00.000");
    // 45337 = 45292 + 45 falls on 2024/02/15, and February of that leap year ends on the 29th.
    QTest::newRow("lastday") << "lastday(45337)"
                             << ""
                             << "29";
    // store
    QTest::newRow("existvar") << "existvar(\"x\") | existvar(\"y\")"
                              << "x=1" << quoted("10");
    // "|" takes its right operand first: existvar, then the right freevar.
    QTest::newRow("freevar") << "freevar(\"x\") | freevar(\"x\") | existvar(\"x\")"
                             << "x=1" << quoted("011");
    QTest::newRow("eval") << "eval(\"[1+2]\") * 2"
                          << ""
                          << "6";
    // A variable value may hold formula text, and `eval` evaluates it.
    QTest::newRow("eval of text") << "eval(s)"
                                  << "s=copy(\"abc\", 2)" << quoted("bc");
    // The failing inner formula gives an empty part without failing the outer formula.
    QTest::newRow("eval errors stay inside") << "eval(\"1+\") | \"x\""
                                             << "" << quoted("x");
}

void TstCalcul::functions()
{
    checkResult();
}

void TstCalcul::errors_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("error");

    const QString bad = QStringLiteral("неверная формула");
    // Each row must fail, and the error column holds the exact expected error text.
    QTest::newRow("empty formula") << ""
                                   << ""
                                   << "? операнд ";
    // A minus directly after a binary operator is rejected, although "1 - -2" and "2 * (-3)" are
    // accepted.
    QTest::newRow("minus after operator") << "2 * -3"
                                          << ""
                                          << "? операнд ";
    QTest::newRow("minus after comparison") << "a = -1"
                                            << "a=1"
                                            << "? операнд ";
    QTest::newRow("unterminated literal") << "\"abc"
                                          << ""
                                          << "Ошибка в конце строки";
    // In a formula a number cannot end with a point, although a variable value of "5." is
    // accepted.
    QTest::newRow("point without digit") << "1."
                                         << ""
                                         << "Неверный номер в 1.";
    QTest::newRow("exponent without digit") << "1e+"
                                            << ""
                                            << "Неверный номер в 1e+";
    // The message quotes the working text of the formula, in which call arguments appear in
    // parentheses.
    QTest::newRow("number error quotes working text") << "copy(\"a\", 1.)"
                                                      << ""
                                                      << "Неверный номер в copy((\"a\"),( 1.))";
    QTest::newRow("list without end") << "x in [1, 2"
                                      << "x=1"
                                      << "Неверный параметр [..]";
    QTest::newRow("name opened by last letter") << "яabc"
                                                << ""
                                                << "Неверное имя переменной яabc";
    QTest::newRow("unknown function") << "max(1, 2)"
                                      << ""
                                      << "Неверная функция max(...)";
    // An exponent must be a literal or a parenthesised literal. 2^(3) works, but a call or an
    // expression fails.
    QTest::newRow("function as exponent") << "2 ^ abs(1)"
                                          << ""
                                          << "Неверные значения";
    QTest::newRow("expression as exponent") << "2^(1+1)"
                                            << "" << bad;
    // A blank between a function name and its "(" makes the expression invalid.
    QTest::newRow("blank before call parenthesis") << "copy (s, 1)"
                                                   << "s=1"
                                                   << "Неверное выражение";
    QTest::newRow("two operands in a row") << "1 2"
                                           << ""
                                           << "Неверное выражение";
    QTest::newRow("unknown variable") << "y + 1"
                                      << ""
                                      << "Неизвестная переменная:y";
    // Special names match only in their exact case, so `_pi` is not `_ПИ`.
    QTest::newRow("special names keep case") << "_pi"
                                             << ""
                                             << "Неизвестная переменная:_pi";
    // The unknown operand reports its error even though the comparison would fall back to texts.
    QTest::newRow("operand error survives text compare") << "x < y"
                                                         << "x=1"
                                                         << "Неизвестная переменная:y";
    QTest::newRow("text as number") << "\"abc\" + 1"
                                    << ""
                                    << "Ошибка, преобразование в число:abc";
    // Only decimal number forms convert, so hexadecimal, nan and out-of-range values are all
    // rejected.
    QTest::newRow("hexadecimal is not a number") << "x + 1"
                                                 << "x=0x10"
                                                 << "Ошибка, преобразование в число:0x10";
    QTest::newRow("nan is not a number") << "x + 1"
                                         << "x=nan"
                                         << "Ошибка, преобразование в число:nan";
    QTest::newRow("overflowing number") << "x + 1"
                                        << "x=1e999"
                                        << "Ошибка, преобразование в число:1e999";
    QTest::newRow("position as number") << "copy(\"abc\", x)"
                                        << "x=\"a\""
                                        << "Ошибка, преобразование в число:a";
    QTest::newRow("too few arguments") << "copy(\"abc\")"
                                       << ""
                                       << "Не хватает параметров";
    QTest::newRow("too few for replace") << "replace(\"a\", \"b\")"
                                         << ""
                                         << "Не хватает параметров";
    QTest::newRow("in without list") << "x in 5"
                                     << "x=5"
                                     << "Неверный параметр для операции в [..]";
    // `mod` by zero is an error, while `div` by zero gives 0.
    QTest::newRow("mod by zero") << "7 mod 0"
                                 << "" << bad;
    QTest::newRow("comma outside a call") << "1, 2"
                                          << "" << bad;
    QTest::newRow("comma in one-argument function") << "abs(1, 2)"
                                                    << "" << bad;
    // An error inside a nested call fails the whole formula.
    QTest::newRow("comma in one-argument function inside call") << "copy(\"abc\", 1, abs(1, 2))"
                                                                << "" << bad;
    QTest::newRow("missing closing parenthesis") << "(1 + 2"
                                                 << "" << bad;
    QTest::newRow("surplus closing parenthesis") << "1 + 2)"
                                                 << "" << bad;
    QTest::newRow("square root of negative") << "sqrt(-1)"
                                             << "" << bad;
    QTest::newRow("logarithm of zero") << "ln(0)"
                                       << "" << bad;
    QTest::newRow("invalid mask") << "x wildcard \"[ab\""
                                  << "x=\"a\"" << bad;
    // Years beyond 9999 are rejected, both in date texts and in stamps.
    QTest::newRow("year beyond 9999") << "year(\"10000/01/01\")"
                                      << "" << bad;
    QTest::newRow("date number beyond 9999") << "stamptostr(1e9)"
                                             << "" << bad;
    QTest::newRow("power sign without parenthesis") << "2 * ^3"
                                                    << "" << bad;
    QTest::newRow("power sign as function") << "2 * ^(3)"
                                            << ""
                                            << "Ошибка в формлуе (..)";
    // The second assignment to one name fails, and the message names it with an "@@" prefix.
    QTest::newRow("second assignment to one name") << "x:=1; x:=x+1"
                                                   << ""
                                                   << "Неизвестная переменная:@@x";
}

void TstCalcul::errors()
{
    QFETCH(QString, formula);
    QFETCH(QString, variables);
    QFETCH(QString, error);
    TCalcul calc;
    calc.SetVariables(variables);
    calc.SetFormula(formula);
    QString result = QStringLiteral("<untouched>");
    QVERIFY(!calc.Evaluate(result));
    QVERIFY(calc.HasError());
    QCOMPARE(calc.ErrorText(), error);
    // A failed evaluation leaves the caller's result text untouched.
    QCOMPARE(result, QStringLiteral("<untouched>"));
}

void TstCalcul::assignmentsUpdateStore()
{
    TCalcul calc;
    QString result;
    calc.SetFormula(QStringLiteral("a:=2; b:=a * 3; b"));
    QVERIFY(calc.Evaluate(result));
    QCOMPARE(result, QStringLiteral("6"));
    // Assigned names are stored upper-cased, in assignment order, and are looked up without regard
    // to case.
    QCOMPARE(calc.Variables().Names(), QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    QCOMPARE(calc.Variables().GetValue(QStringLiteral("b")), QStringLiteral("6"));

    calc.SetFormula(QStringLiteral("s:=\"x\""));
    QVERIFY(calc.Evaluate(result));
    QCOMPARE(result, quoted("x"));
    calc.SetFormula(QStringLiteral("s | \"y\""));
    QVERIFY(calc.Evaluate(result));
    QCOMPARE(result, quoted("xy"));
    // The stored text kind of s carries into the concatenation.
    QCOMPARE(calc.ResultKind(), TResultKind::Text);
    // Text values are stored with their quotes.
    QCOMPARE(calc.Variables().GetValue(QStringLiteral("S")), quoted("x"));

    // A ";" inside quotes does not end the assigned text.
    calc.SetFormula(QStringLiteral("t:=\"a;b\"; u:=length(t)"));
    QVERIFY(calc.Evaluate(result));
    QCOMPARE(calc.Variables().GetValue(QStringLiteral("T")), quoted("a;b"));
    QCOMPARE(calc.Variables().GetValue(QStringLiteral("U")), QStringLiteral("3"));

    // A failing assigned expression stores an empty value without failing.
    calc.SetFormula(QStringLiteral("v:=1+"));
    QVERIFY(calc.Evaluate(result));
    QCOMPARE(result, QString());
    QVERIFY(calc.Variables().Exists(QStringLiteral("V")));
    QCOMPARE(calc.Variables().GetValue(QStringLiteral("V")), QString());
    // No "@@" prefixed name remains in the store after evaluation.
    for (const QString &name : calc.Variables().Names())
        QVERIFY2(!name.startsWith(QLatin1String("@@")), qPrintable(name));
}

void TstCalcul::evaluateContract()
{
    TCalcul calc;
    // A new evaluator starts with the formula "0" and the double quote as its quote character.
    QCOMPARE(calc.Formula(), QStringLiteral("0"));
    QCOMPARE(calc.QuoteChar(), QLatin1Char('"'));
    QString result;
    calc.SetFormula(QStringLiteral("1 + 2 ; ;  "));
    QVERIFY(calc.Evaluate(result));
    // Trailing empty ";" parts and blanks are dropped from the stored formula.
    QCOMPARE(calc.Formula(), QStringLiteral("1 + 2"));
    QCOMPARE(result, QStringLiteral("3"));
    QCOMPARE(calc.ResultKind(), TResultKind::Number);

    calc.SetFormula(QStringLiteral("1 +"));
    QVERIFY(!calc.Evaluate(result));
    // The failed evaluation keeps the previous result of 3.
    QCOMPARE(result, QStringLiteral("3"));
    calc.SetFormula(QStringLiteral("4"));
    QVERIFY(calc.Evaluate(result));
    // A later successful evaluation clears the earlier error state and text.
    QVERIFY(!calc.HasError());
    QVERIFY(calc.ErrorText().isEmpty());

    // The kind of a text-valued eval comes from the inner evaluation.
    calc.SetVariables(QStringLiteral("s=\"string(7)\""));
    calc.SetFormula(QStringLiteral("eval(s)"));
    QVERIFY(calc.Evaluate(result));
    QCOMPARE(result, quoted("7"));
    QCOMPARE(calc.ResultKind(), TResultKind::Text);

    calc.SetVariables(QString());
    // Setting an empty variable text empties the store.
    QVERIFY(calc.Variables().IsEmpty());
}

void TstCalcul::sharedStoreAndHook()
{
    TCalcul owner;
    TCalcul borrower;
    {
        TCalcul shortLived;
        // The borrower shares the store before any variables exist. Variables set later on the
        // lender are still visible through it.
        borrower.ShareVariables(&shortLived);
        shortLived.SetVariables(QStringLiteral("k=1"));
    }
    // The store outlives the evaluator it was borrowed from.
    QCOMPARE(borrower.Variables().GetValue(QStringLiteral("K")), QStringLiteral("1"));

    // Sharing again switches the borrower to the owner's store.
    borrower.ShareVariables(&owner);
    QVERIFY(borrower.SharesVariables());
    QString result;
    owner.SetFormula(QStringLiteral("z:=5"));
    QVERIFY(owner.Evaluate(result));
    borrower.SetFormula(QStringLiteral("z * 2"));
    // z was assigned through the owner and is read through the borrower: 5 * 2 = 10.
    QVERIFY(borrower.Evaluate(result));
    QCOMPARE(result, QStringLiteral("10"));

    QStringList asked;
    // The hook is asked for names the formula uses. It returns true only after filling the value,
    // and returning false leaves the name unknown.
    owner.SetOnGetVariable([&asked](TCalcul *, const QString &name, int index, QVariant &value) {
        asked << name;
        if (index != 0 || name.compare(QLatin1String("ext"), Qt::CaseInsensitive) != 0)
            return false;
        value = QStringLiteral(" \"t\"");
        return true;
    });
    owner.SetFormula(QStringLiteral("ext | \"!\""));
    QVERIFY(owner.Evaluate(result));
    // The supplied value keeps its leading blank, so it is not a quoted text.
    QCOMPARE(result, quoted(" \"t\"!"));
    owner.SetFormula(QStringLiteral("nope"));
    QVERIFY(!owner.Evaluate(result));
    QCOMPARE(owner.ErrorText(), QStringLiteral("Неизвестная переменная:nope"));
    // The hook receives the names exactly as they are written in the formula.
    QCOMPARE(asked, QStringList({ QStringLiteral("ext"), QStringLiteral("nope") }));
}

void TstCalcul::quoteCharacter()
{
    TCalcul calc;
    // After the switch, "'" delimits text, a doubled "''" stands for one quote character, and "\""
    // no longer opens a literal.
    calc.SetQuoteChar(QLatin1Char('\''));
    QString result;
    // The comma inside the quoted literal is part of the text, not an argument separator.
    calc.SetFormula(QStringLiteral("copy('a,b', 1, 3) | '''' | eval('[''x'']')"));
    QVERIFY2(calc.Evaluate(result), qPrintable(calc.ErrorText()));
    QCOMPARE(result, QStringLiteral("'a,b''x''"));
    calc.SetFormula(QStringLiteral("\"a\""));
    // With "'" as the quote character, a double-quoted literal is rejected.
    QVERIFY(!calc.Evaluate(result));
}

// The evaluator needs no GUI, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TstCalcul)
#include "tst_calcul.moc"
