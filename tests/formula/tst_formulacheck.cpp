/*
 * Tests the dry run of template formulas: TFormulaCheck::Run reads the whole text and lists its
 * problems, and Describe turns each one into "line:column: message" with 1-based positions.
 * faults_data pairs formulas with the exact described list, in text order, while
 * cleanFormulas_data lists formulas that must give none. The other slots check the section a
 * problem is filed under, the OneLine flattening of messages, and how TFormulaSource::Locate maps
 * a position in a section's normalized script back to its source line. Messages and keywords are
 * the checker's own Russian text and are compared verbatim.
 */
#include "formula/formulacheck.h"
#include "formula/formulasource.h"

#include <QtTest>

// The dry run of a template formula: every fault with its line and column.
class TstFormulaCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faults_data();
    void faults();
    void cleanFormulas_data();
    void cleanFormulas();
    void sectionOfEachFault();
    void oneLine();
    void locateEntryLines();
};

namespace {

const QString Declarations = QStringLiteral("[ПАРАМЕТРЫ]\r\nСумма = 10\r\n[ПЕРЕМЕННЫЕ]\r\nИтог=0\r\n");

// Line breaks inside a message come out as single blanks, as OneLine does: "...:y\r\n формула:..."
// reads "...:y формула:...".
QStringList Described(const QString &formula)
{
    QStringList lines;
    for (const TFormulaCheck::Problem &problem : TFormulaCheck::Run(formula))
        lines.append(TFormulaCheck::Describe(problem));
    return lines;
}

} // namespace

void TstFormulaCheck::faults_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("expected");

    // Statements, conditions, loops and calls of a named section.
    QTest::newRow("unknown name in a statement")
        << Declarations + "[Расчет]\r\n  Итог:=Сумма * 2;\r\n  Сумма + y КОНЕЦ.\r\n"
        << QStringList { "7:3: Неизвестная переменная:y формула:Сумма + y" };
    // The two lines join into one statement; column 9 is where the expression begins after two
    // blanks and "Итог:=".
    QTest::newRow("a line break does not end a statement")
        << Declarations + "[Расчет]\r\n  Итог:=Сумма * 2\r\n  Сумма КОНЕЦ.\r\n"
        << QStringList { "6:9: Неверное выражение формула:Сумма * 2 Сумма" };
    // A statement before a comment on the same line is reported at its own start, column 1.
    QTest::newRow("a comment drops the statement before it")
        << Declarations + "[Расчет]\r\nИтог:=1 /* note */ КОНЕЦ.\r\n"
        << QStringList { "6:1: Оператор перед комментарием не выполняется" };
    // Column 13 is the start of "Сумма+ zz", after "Итог:=1; x:="; x is assigned there, so its
    // later use raises nothing.
    QTest::newRow("assignment value the evaluator would swallow")
        << Declarations + "[Расчет]\r\nИтог:=1; x:=Сумма+ zz; Итог:=x КОНЕЦ.\r\n"
        << QStringList { "6:13: Неизвестная переменная:zz формула:Сумма+ zz" };
    // Column 8 points at the ":" of ":=" that follows the blank.
    QTest::newRow("blank before := in an ini-style line")
        << Declarations + "[Расчет]\r\n  Итог := Сумма * 2 КОНЕЦ.\r\n"
        << QStringList { "6:8: Пробел перед \":=\": это не присваивание формула:Итог :=Сумма * 2" };
    // Column 6 is the condition's start after "ЕСЛИ ", and conditions use "Формула:" with a
    // capital letter.
    QTest::newRow("condition of ЕСЛИ")
        << Declarations + "[Расчет]\r\nЕСЛИ Итог > q ТОГДА { Итог:=1 }\r\nКОНЕЦ.\r\n"
        << QStringList { "6:6: Неизвестная переменная:q Формула: Итог > q" };
    // IF 1 would never take the ELSE branch at run time, yet it is still checked; w is at column
    // 10 after three blanks and "Итог:=".
    QTest::newRow("ELSE branch is checked too")
        << Declarations + "[Расчет]\r\nIF 1 THEN { Итог:=1 } ELSE {\r\n   Итог:=w\r\n} END.\r\n"
        << QStringList { "7:10: Неизвестная переменная:w формула:w" };
    QTest::newRow("loop body checked once")
        << Declarations + "[Расчет]\r\nПОКА Итог < 3 ТО {\r\n  Итог:=Итог+1; v:=u\r\n}\r\nКОНЕЦ.\r\n"
        << QStringList { "7:20: Неизвестная переменная:u формула:u" };
    // Column 8 is the "{" that stands where ТОГДА should be, and the message repeats that
    // position.
    QTest::newRow("missing ТОГДА") << Declarations + "[Расчет]\r\nЕСЛИ 1 { }\r\nКОНЕЦ.\r\n"
                                   << QStringList { "6:8: Синтаксическая ошибка с 8" };
    // The position is just after the unknown name, at the end of the line.
    QTest::newRow("unknown procedure") << Declarations + "[Расчет]\r\nВЫПОЛНИТЬ Нет\r\nКОНЕЦ.\r\n"
                                       << QStringList { "6:14: Неверное имя процедуры в EXEC с 14" };
    // A procedure defined after КОНЕЦ. is still checked; column 8 starts "Итог+k" after a blank
    // and "Итог:=".
    QTest::newRow("procedure body after КОНЕЦ.")
        << Declarations + "[Расчет]\r\nВЫПОЛНИТЬ Шаг КОНЕЦ.\r\nПРОЦЕДУРА Шаг {\r\n Итог:=Итог+k }\r\n"
        << QStringList { "8:8: Неизвестная переменная:k формула:Итог+k" };
    // Column 9 is the stray closing brace.
    QTest::newRow("brace without its pair")
        << Declarations + "[Расчет]\r\nИтог:=1 }\r\nКОНЕЦ.\r\n"
        << QStringList { "6:9: Неверный синтаксис: количество угловых скобок, от 9" };
    QTest::newRow("control character before ELSE's brace, which a run skips")
        << Declarations + QString::fromUtf8("[Расчет]\r\nIF 1 THEN { Итог:=1 } ELSE \x0e{ Итог:=2 } END.\r\n")
        << QStringList {};
    // ИНАЧЕ only follows the block of a condition, not a bare block.
    QTest::newRow("ELSE after a plain block")
        << Declarations + "[Расчет]\r\n{ Итог:=1 } ИНАЧЕ { }\r\nКОНЕЦ.\r\n"
        << QStringList { "6:18: Некорректный синтаксис ?ИНАЧЕ с 18" };
    // Statements count only when a КОНЕЦ. follows them.
    QTest::newRow("last statement without КОНЕЦ.")
        << Declarations + "[Расчет]\r\nИтог:=1\r\n"
        << QStringList { "6:1: Оператор не выполняется: после него нет КОНЕЦ." };
    // x assigned in [А] is unknown in [Б]: each section sees the declarations but not the other
    // sections' assignments.
    QTest::newRow("each section starts from the declarations")
        << Declarations + "[А]\r\nx:=1 КОНЕЦ.\r\n[Б]\r\nИтог:=x КОНЕЦ.\r\n"
        << QStringList { "8:7: Неизвестная переменная:x формула:x" };

    // Text after КОНЕЦ. that defines no procedure never runs: once per stretch.
    const QString dead = QStringLiteral("Текст после КОНЕЦ. не выполняется: это не определение процедуры");
    // Two dead statements give one problem at the first line of the stretch.
    QTest::newRow("statements after КОНЕЦ.")
        << Declarations + "[Расчет]\r\nИтог:=1 КОНЕЦ.\r\nИтог:=2;\r\nИтог:=3\r\n"
        << QStringList { "7:1: " + dead };
    // Only the line between the procedures is dead; the procedures themselves are not reported.
    QTest::newRow("text between procedures after КОНЕЦ.") << Declarations
            + "[Расчет]\r\nВЫПОЛНИТЬ А КОНЕЦ.\r\nПРОЦЕДУРА А { }\r\nИтог:=1\r\nПРОЦЕДУРА Б { }\r\n"
                                                          << QStringList { "8:1: " + dead };
    // Only ПРОЦЕДУРА defines a procedure, although END. is accepted as the end word.
    QTest::newRow("English PROCEDURE defines nothing") << Declarations
            + "[Расчет]\r\nEND.\r\nPROCEDURE P { }\r\n" << QStringList { "7:1: " + dead };

    // Line breaks here are bare LF.
    QTest::newRow("README: check example")
        << "[ПАРАМЕТРЫ]\nСумма=0\n[Расчет]\nИтог:=Сумма * 2;\nЕСЛИ Итог > Лимит ТОГДА { } КОНЕЦ.\n"
        << QStringList { "5:6: Неизвестная переменная:Лимит Формула: Итог > Лимит" };

    // Layout and declarations.
    QTest::newRow("line before the first section")
        << "  Сумма=1\r\n" + Declarations << QStringList { "1:3: Строка вне раздела не используется" };
    // Column 2 skips the leading blank.
    QTest::newRow("declaration without =") << "[ПАРАМЕТРЫ]\r\n Сумма\r\n"
                                           << QStringList { "2:2: Нет знака \"=\" в объявлении: Сумма" };
    // A and a collide, so declaration names are compared without case; the second one is reported
    // and the first kept.
    QTest::newRow("declared twice") << "[ПАРАМЕТРЫ]\r\nA=1\r\n[ПЕРЕМЕННЫЕ]\r\na=2\r\n"
                                    << QStringList { "4:1: Повторное объявление a: действует первое" };
    // A name may not start with a digit.
    QTest::newRow("bad variable name") << "[ПЕРЕМЕННЫЕ]\r\n1x=2\r\n"
                                       << QStringList { "2:1: Неверное имя переменной 1x" };
    // Section names compare without case too; the repeat's lines are ignored, so its unknown y
    // raises nothing.
    QTest::newRow("section repeated")
        << "[Расчет]\r\nКОНЕЦ.\r\n[расчет]\r\nx:=y КОНЕЦ.\r\n"
        << QStringList { "3:1: Повторный раздел [расчет]: его строки не используются" };
    QTest::newRow("lone CR and LF count as line breaks") << QStringLiteral(
        "[S]\rx:=1;\ny:=q КОНЕЦ.") << QStringList { "3:4: Неизвестная переменная:q формула:q" };
    // Problems from statements, conditions and missing КОНЕЦ. come out together, sorted by
    // position.
    QTest::newRow("several faults in text order")
        << "[S]\r\nx:=a;\r\nЕСЛИ 1 ТОГДА { y:=b }\r\nz\r\n"
        << QStringList { "2:4: Неизвестная переменная:a формула:a",
               "3:19: Неизвестная переменная:b формула:b",
               "4:1: Оператор не выполняется: после него нет КОНЕЦ." };
}

// The whole list is compared, so count and order both matter.
void TstFormulaCheck::faults()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, expected);
    QCOMPARE(Described(formula), expected);
}

void TstFormulaCheck::cleanFormulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::newRow("empty") << QString();
    // Lines starting with ";" are comments here, and blank lines raise nothing.
    QTest::newRow("comments and blanks only") << QStringLiteral("; note\r\n\r\n   \r\n");
    // A comment line between a statement and its КОНЕЦ., and a section with no lines, are both
    // accepted.
    QTest::newRow("README: sections example")
        << QStringLiteral("; template formula\r\n[ПАРАМЕТРЫ]\r\nСумма = 0\r\n[ПЕРЕМЕННЫЕ]\r\nИтог=0\r\n"
                          "[Расчет]\r\nИтог:=Сумма * 2\r\n; note\r\n  КОНЕЦ.\r\n[Empty]\r\n");
    QTest::newRow("README: procedure")
        << QStringLiteral("[Шаги]\ni:=0 ПОКА i < 3 ТО { ВЫПОЛНИТЬ Шаг } КОНЕЦ.\nПРОЦЕДУРА Шаг { i:=i+1 }\n");
    // The ";" and "}" inside the quoted text and the braces inside the comment must not be read as
    // syntax; the procedure is defined with ПРОЦЕДУРА and called with EXEC.
    QTest::newRow("every keyword, English") << QStringLiteral(
        "[S]\r\n/* note { } */ x:=0; s:=\"a;b}\"\r\nWHILE x < 2 DO { x:=x+1; IF x = 1 THEN { "
        "CONTINUE } ELSE { BREAK } } EXEC P; BEEP END.\r\n"
        "ПРОЦЕДУРА P { ЕСЛИ x > 0 ТОГДА { ВЫХОД } }\r\n");
    // A comment after КОНЕЦ. is not dead text.
    QTest::newRow("only a comment after КОНЕЦ.") << QStringLiteral("[S]\r\nКОНЕЦ. /* note */\r\n");
    // The dry run reports names and syntax, not the values an evaluation would produce.
    QTest::newRow("division by zero is not a fault") << QStringLiteral("[S]\r\nx:=1/0 КОНЕЦ.\r\n");
}

void TstFormulaCheck::cleanFormulas()
{
    QFETCH(QString, formula);
    QCOMPARE(Described(formula), QStringList());
}

// The line before any section is filed under an empty section name, and blanks inside "[ Расчет ]"
// are trimmed.
void TstFormulaCheck::sectionOfEachFault()
{
    const QList<TFormulaCheck::Problem> problems
        = TFormulaCheck::Run(QStringLiteral("x\r\n[ПАРАМЕТРЫ]\r\nbad\r\n[ Расчет ]\r\ny:=q КОНЕЦ.\r\n"));
    QCOMPARE(problems.size(), 3);
    QCOMPARE(problems.at(0).section, QString());
    QCOMPARE(problems.at(1).section, QStringLiteral("ПАРАМЕТРЫ"));
    QCOMPARE(problems.at(2).section, QStringLiteral("Расчет"));
    // The raw message keeps its "\r\n " break, which Describe flattens.
    QCOMPARE(problems.at(2).message, QStringLiteral("Неизвестная переменная:q\r\n формула:q"));
}

void TstFormulaCheck::oneLine()
{
    // A run of CR, LF and the blanks after them becomes one blank, so "\r\r" gives a single blank.
    QCOMPARE(TFormulaCheck::OneLine(QStringLiteral("a\r\n b\nc\r\rd")), QStringLiteral("a b c d"));
    // A break at the very start is dropped rather than turned into a blank.
    QCOMPARE(TFormulaCheck::OneLine(QStringLiteral("\r\nx")), QStringLiteral("x"));
}

// Positions inside an entry line whose blanks around "=" were dropped.
void TstFormulaCheck::locateEntryLines()
{
    const TFormulaSource source(QStringLiteral("[S]\r\n   ab  =   cd\r\n"));
    const TFormulaSource::Section &section = source.Sections().at(0);
    // The entry line's leading blanks and the blanks around "=" are dropped from the section's
    // script.
    QCOMPARE(TFormulaSource::ScriptOf(section), QStringLiteral("ab=cd\r\n"));
    // Each pair maps a 1-based script position to a 0-based source column: position 1, "a", is
    // column 3 after three blanks; position 3, "=", jumps to column 7 past the dropped blanks;
    // position 6, just after "d", is column 13, the line's end.
    const QList<std::pair<int, int>> expected
        = { { 1, 3 }, { 2, 4 }, { 3, 7 }, { 4, 11 }, { 5, 12 }, { 6, 13 } };
    for (const auto &[position, column] : expected) {
        // Both start at -1, so the checks prove Locate wrote them.
        int line = -1;
        int col = -1;
        TFormulaSource::Locate(section, position, line, col);
        QCOMPARE(line, 1);
        QCOMPARE(col, column);
    }
}

QTEST_GUILESS_MAIN(TstFormulaCheck)
#include "tst_formulacheck.moc"
