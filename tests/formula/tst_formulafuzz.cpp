// Random, mutated and hostile formulas and scripts: every run must end, with
// a result or a recorded error, never a crash or a hang. The seed is fixed so
// a failure can be replayed.
#include "formula/calcul.h"
#include "formula/formulaparser.h"
#include "formula/interpreter.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// clang-format off
const QStringList Tokens {
    "ЕСЛИ ", "IF ", "ТОГДА", "THEN", "ИНАЧЕ", "ELSE", "ПОКА ", "WHILE ", "ТО", "DO", "ПРЕРВАТЬ", "BREAK",
    "ПРОДОЛЖИТЬ", "CONTINUE", "ВЫПОЛНИТЬ ", "EXEC ", "ВЫХОД", "EXIT", "КОНЕЦ.", "END.", "BEEP", "ПРОЦЕДУРА ",
    "{", "}", "(", ")", "\"", "'", "/*", "*/", ";", " ", "\r\n", "\t", "x", "i", "P", "Расчет", ":=", "+", "-",
    "*", "/", "^", "=", "<", ">", "<>", "<=", "1", "0", "3", "65000", "i+1", ",", "[", "]", "|", "||", " and ",
    " or ", " div ", " mod ", " in ", " like ", " wildcard ", "eval(", "copy(", "iff(", "logic(", "numbase(",
    "replace(", "maxval(", "strtostamp(", "_LF", "_ПИ", "_x", "я", "@@", "\"{\"", "1.5e3", "1.", "&", "%", "?",
    "*", "!", "\"a*\"", "\"[a-\"", "lf",
};

// Starting points for mutation, covering operators, precedence and division by zero, along with
// the built-in functions.
const QStringList SeedFormulas {
    "1 + 2 = 3", "(1 + 2) = 3", "10 / 0", "7 div 0", "7 mod 0", "1.50 + 0", "2 * -3", "2 * (-3)", "-2 ^ 2",
    "2^3^2", "2^(1+1)", "1 & 2", "a:=2; b:=a * 3; b", "s:=\"x\"; s | \"y\"", "copy(\"abcdef\", 2, 3)",
    "copy(\" abc\", 1, 2)", "iff(2, 10, 20)", "weekday(\"2024/01/01\")", "year(\"2024/01/01 10:30\")",
    "x in [1, 2, 3]", "\"abc\" like \"a%\"", "\"abc\" wildcard \"[a-c]?[!x]\"", "eval(\"[1+2]\")",
    "numbase(-1, 16)", "basenum(\"ff\", 16)", "replace(\"aAa\", \"a\", \"b\", 1, 0)", "maxval(1, 2, 3)",
    "stamptostr(0.5)", "prefix(5, \"0\", 42)", "existvar(\"a\")", "freevar(\"a\")", "lastday(45000)",
    "upper(\"абв\") | char(192) | ascii(\"я\")", "trim(_LF | \" a \")", "max(1, 2)", "_pi", "я1я + 1",
};

// Starting scripts that use each statement keyword in Russian or English, plus a blank before
// ":=".
const QStringList SeedScripts {
    "a:=1; b:=2 КОНЕЦ.",
    "ЕСЛИ (a = 1) ТОГДА { b:=2 } ИНАЧЕ { b:=3 } КОНЕЦ.",
    "ЕСЛИ a = 1 ТОГДА{ b:=2 } КОНЕЦ.",
    "i:=0 ПОКА i < 5 ТО { i:=i+1 ЕСЛИ i = 3 ТОГДА { ПРЕРВАТЬ } } КОНЕЦ.",
    "i:=0; s:=0 WHILE i < 4 DO { i:=i+1 IF i = 2 THEN { CONTINUE } s:=s+i } END.",
    "ВЫПОЛНИТЬ Расчет КОНЕЦ. ПРОЦЕДУРА Расчет { x:=5 }",
    "n:=0 EXEC R END. ПРОЦЕДУРА R { n:=n+1 IF n < 4 THEN { EXEC R } ELSE { EXIT } }",
    "x:=1 /* comment { */ s:=\"}\" ВЫХОД КОНЕЦ.",
    "TARIF :=1 КОНЕЦ.",
    "i:=0 WHILE i < 3 DO { i:=i+1 BEEP EXEC P } END. ПРОЦЕДУРА P { j:=i * 2 }",
};
// clang-format on

class Fuzzer
{
public:
    // The same seed replays the same sequence of draws, and so the same inputs.
    explicit Fuzzer(quint32 seed)
        : m_random(seed)
    {
    }

    // The guard returns 0 for n <= 0, which also keeps a negative n from becoming a huge quint32.
    int Below(int n) { return n <= 0 ? 0 : int(m_random.bounded(quint32(n))); }

    // Tokens are joined with no separator, so the result is rarely balanced or valid.
    QString RandomTokens(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += Tokens.at(Below(int(Tokens.size())));
        return text;
    }

    // Four ranges, each a quarter of the draws: controls 0 to 31, printable ASCII 32 to 126, the
    // block from 0x0400 to 0x045F, and any code unit below the surrogate range 0xD800.
    QChar RandomChar()
    {
        switch (Below(4)) {
        case 0:
            return QChar(char16_t(Below(32))); // control characters, NUL included
        case 1:
            return QChar(char16_t(32 + Below(95)));
        case 2:
            return QChar(char16_t(0x0400 + Below(0x60)));
        default:
            return QChar(char16_t(Below(0xD800)));
        }
    }

    // Takes the text by value and applies one to four edits, each at a spot from 0 up to and
    // including the current size.
    QString Mutate(QString text, const QStringList &corpus)
    {
        const int steps = 1 + Below(4);
        for (int step = 0; step < steps; ++step) {
            const int at = Below(int(text.size()) + 1);
            switch (Below(5)) {
            case 0:
                text.insert(at, Tokens.at(Below(int(Tokens.size()))));
                break;
            case 1:
                // QString::remove clamps a range that runs past the end.
                text.remove(at, 1 + Below(10));
                break;
            case 2:
                // at may equal the size, one past the last character.
                if (at < text.size())
                    text[at] = RandomChar();
                break;
            case 3:
                // Duplicates a slice of up to 20 characters from elsewhere in the text; on empty
                // text the slice is empty.
                text.insert(at, text.mid(Below(int(text.size())), 1 + Below(20)));
                break;
            default:
                // Appends the tail of a random corpus entry, starting at an offset below 10.
                text += corpus.at(Below(int(corpus.size()))).mid(Below(10));
                break;
            }
        }
        return text;
    }

    QString Garbage(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(Below(256));
        // Half the time the bytes are decoded as UTF-8, where bad sequences are replaced, and half
        // as Latin-1, one character per byte.
        return Below(2) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }

private:
    QRandomGenerator m_random;
};

// Runs a formula; the evaluator must come back.
void Evaluate(const QString &formula)
{
    TCalcul calcul;
    // One name=value pair per line; a, x and s are the names the seed formulas use.
    calcul.SetVariables(QStringLiteral("a=1\nx=2\ns=\"abc\""));
    calcul.SetFormula(formula);
    QString result;
    // The result is discarded; the test only needs the call to return.
    calcul.Evaluate(result);
}

// Runs a script and checks the error fields agree with the outcome.
bool Run(const QString &script)
{
    TCalcul calcul;
    calcul.SetVariables(QStringLiteral("a=1\ni=0"));
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(script);
    const bool ok = interpreter.Execute();
    // Success together with HasError, or failure without it, means the two reports disagree.
    if (ok == interpreter.HasError())
        return false;
    if (!ok && interpreter.ErrorText().isEmpty())
        return false;
    // The error position must lie between 0 and the script length plus 1, e.g. 0 to 6 for a
    // five-character script.
    return interpreter.ErrorPos() >= 0 && interpreter.ErrorPos() <= script.size() + 1;
}

} // namespace

class TstFormulaFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formulas();
    void scripts();
    void garbage();
    void hostileScripts_data();
    void hostileScripts();
};

// No check follows each call: the test passes if all 1500 evaluations return without crashing.
void TstFormulaFuzz::formulas()
{
    Fuzzer fuzzer(20240105);
    for (int i = 0; i < 1500; ++i) {
        // Every third formula is 1 to 25 random tokens; the rest mutate the seeds in turn.
        const QString formula = i % 3 == 0
            ? fuzzer.RandomTokens(1 + fuzzer.Below(25))
            : fuzzer.Mutate(SeedFormulas.at(i % SeedFormulas.size()), SeedFormulas);
        Evaluate(formula);
    }
}

void TstFormulaFuzz::scripts()
{
    Fuzzer fuzzer(65000);
    // Mutated loops often lose their way out and then run into the iteration
    // limit, the slowest way a run can end: they are a minority here.
    for (int i = 0; i < 1600; ++i) {
        // i % 8 below 5 gives five random-token scripts in every eight and three mutated seeds.
        const QString script = i % 8 < 5
            ? fuzzer.RandomTokens(1 + fuzzer.Below(40))
            : fuzzer.Mutate(SeedScripts.at(fuzzer.Below(int(SeedScripts.size()))), SeedScripts);
        // The message prints the run number and the script so a failing case can be replayed.
        QVERIFY2(Run(script), qPrintable(QStringLiteral("run %1: %2").arg(i).arg(script)));
    }
}

void TstFormulaFuzz::garbage()
{
    Fuzzer fuzzer(1251);
    for (int i = 0; i < 300; ++i) {
        // Up to 2000 random characters, fed to the evaluator, the interpreter and the template
        // parser.
        const QString text = fuzzer.Garbage(1 + fuzzer.Below(2000));
        Evaluate(text);
        QVERIFY2(Run(text), qPrintable(QStringLiteral("garbage %1").arg(i)));
        TFormulaParser parser;
        // Parse must return true even for garbage placed as a declaration block and as a section
        // body.
        QVERIFY(parser.Parse(QStringLiteral("[ПАРАМЕТРЫ]\n") + text + QStringLiteral("\n[S]\n") + text));
    }
}

// Very large or deeply nested scripts: (script, error expected, variables expected).
void TstFormulaFuzz::hostileScripts_data()
{
    // An empty error means the run must succeed, otherwise the error text must contain it; each
    // expected item is "NAME=value" to compare or "!NAME" for a variable that must not exist.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("expected");

    const int tenMegabytes = 10 * 1024 * 1024;
    // Each block is 22 characters, so 10 485 760 / 22 = 476 625 copies come to just under 10 MiB.
    const QString blocks = QStringLiteral("ЕСЛИ 1 ТОГДА { x:=1 } ").repeated(tenMegabytes / 22);
    // The braces are inside a comment and must not count.
    QTest::newRow("10 MB comment") << "/*" + QString(tenMegabytes, u'{') + "*/ y:=1 КОНЕЦ."
                                   << "" << QStringList { "Y=1" };
    // ЕСЛИ 0 skips all the nested blocks, so x is never set.
    QTest::newRow("10 MB skipped block") << "ЕСЛИ 0 ТОГДА { " + blocks + "} y:=1 КОНЕЦ."
                                         << "" << QStringList { "!X", "Y=1" };
    QTest::newRow("10 MB text literal") << "s:=\"" + QString(tenMegabytes, u'я') + "\"; y:=1 КОНЕЦ."
                                        << "" << QStringList { "Y=1" };
    // Five million bare braces nest that deep yet must run, while the nested ЕСЛИ blocks below hit
    // the depth limit.
    QTest::newRow("10 MB of braces") << QString(tenMegabytes / 2, u'{') + QString(tenMegabytes / 2, u'}')
            + " y:=1 КОНЕЦ."
                                     << "" << QStringList { "Y=1" };
    QTest::newRow("10 MB condition without its word")
        << "ЕСЛИ " + QString(tenMegabytes, u'1') << "ТОГДА" << QStringList();
    // One unmatched "{" fails the brace count, and x stays unset, so no statement has run.
    QTest::newRow("unbalanced 10 MB") << "x:=1 " + blocks + "{"
                                      << "угловых скобок" << QStringList { "!X" };
    QTest::newRow("blocks nested 600000 deep")
        << QStringLiteral("ЕСЛИ 1 ТОГДА { ").repeated(600000) + QString(600000, u'}') << "max. 10000"
        << QStringList();
    QTest::newRow("loops nested 20000 deep")
        << QStringLiteral("ПОКА 1 ТО { ").repeated(20000) + QString(20000, u'}') << "max. 10000"
        << QStringList();
    // The recursion stops at the same limit, after x has been set.
    QTest::newRow("endless recursion") << "EXEC R END. ПРОЦЕДУРА R { x:=1 EXEC R }"
                                       << "max. 10000" << QStringList { "X=1" };
}

void TstFormulaFuzz::hostileScripts()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(QStringList, expected);

    // No variables are preset, so each "!" check sees only what the script left.
    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(script);
    const bool ok = interpreter.Execute();
    if (error.isEmpty()) {
        // Error texts can hold megabytes of script, so only their first 200 characters are
        // printed.
        QVERIFY2(ok, qPrintable(interpreter.ErrorText().left(200)));
    } else {
        QVERIFY(!ok);
        QVERIFY2(interpreter.ErrorText().contains(error), qPrintable(interpreter.ErrorText().left(200)));
    }
    for (const QString &item : expected) {
        if (item.startsWith(u'!'))
            QVERIFY(!calcul.Variables().Exists(item.mid(1)));
        else
            QCOMPARE(calcul.Variables().GetValue(item.section(u'=', 0, 0)), item.section(u'=', 1));
    }
}

// Builds a main without any application object, since none of these tests needs one.
QTEST_APPLESS_MAIN(TstFormulaFuzz)
#include "tst_formulafuzz.moc"
