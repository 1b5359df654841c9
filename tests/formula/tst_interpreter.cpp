/*
 * Tests TInterpreter running scripts over a TCalcul bound with SetCalculator. Statements reach the
 * calculator only at an end keyword, and then pass through blocks, conditions, loops and procedure
 * calls. Each test sets a script, calls Execute and reads the results from calcul.Variables(), or
 * compares ErrorText and ErrorPos. EvaluatorError asks a fresh calculator for its own message, so
 * the rows that test evaluator failures state only what the interpreter adds to it. loopLimit
 * shows that SetLoopLimit takes a per-loop limit and an optional limit for the whole run, and that
 * the message names the per-loop limit.
 */
#include "formula/calcul.h"
#include "formula/interpreter.h"

#include <QtTest>

namespace {

// What the evaluator itself reports for a formula, so expected messages do not
// restate the evaluator's wording.
QString EvaluatorError(const QString &formula, const QString &variables = QString())
{
    TCalcul calcul;
    calcul.SetVariables(variables);
    calcul.SetFormula(formula);
    QString result;
    calcul.Evaluate(result);
    return calcul.ErrorText();
}

const QString Limit = QStringLiteral("Переполнение предела ПОКА (max. 65000)");

} // namespace

class TstInterpreter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runs_data();
    void runs();
    void errors_data();
    void errors();
    void evaluatorErrors_data();
    void evaluatorErrors();
    void loopLimit();
    void withoutCalculator();
    void procedureTable();
    void findKeyword_data();
    void findKeyword();
    void storeSurvivesRuns();
    void beepCallsHandler();
};

// Script, variables loaded first, then expectations: "NAME=value" must hold,
// "!NAME" must be absent. Every row runs without error.
void TstInterpreter::runs_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QStringList>("expected");

    // Without an end keyword the pending text never reaches the calculator, so neither name is
    // stored.
    QTest::newRow("no boundary runs nothing") << "a:=1; b:=2"
                                              << "" << QStringList { "!A", "!B" };
    QTest::newRow("end hands over the pending statement") << "a:=1; b:=2 КОНЕЦ."
                                                          << "" << QStringList { "A=1", "B=2" };
    QTest::newRow("END. in English, lower case") << "a:=1 end."
                                                 << "" << QStringList { "A=1" };
    // "КОНЕЦ." directly followed by a letter is no boundary, so nothing runs.
    QTest::newRow("end needs a delimiter") << "a:=1 КОНЕЦ.x"
                                           << "" << QStringList { "!A" };
    // Everything after the first end keyword is ignored, including a second assignment and end
    // keyword.
    QTest::newRow("text after end is not run") << "a:=1 КОНЕЦ. b:=2 КОНЕЦ."
                                               << "" << QStringList { "A=1", "!B" };
    QTest::newRow("if true skips else") << "ЕСЛИ (a = 1) ТОГДА { b:=2 } ИНАЧЕ { b:=3 } КОНЕЦ."
                                        << "a=1" << QStringList { "B=2" };
    QTest::newRow("if false runs else") << "ЕСЛИ (a = 1) ТОГДА { b:=2 } ИНАЧЕ { b:=3 } КОНЕЦ."
                                        << "a=0" << QStringList { "B=3" };
    QTest::newRow("no blank before brace") << "ЕСЛИ a = 1 ТОГДА{ b:=2 } КОНЕЦ."
                                           << "a=1" << QStringList { "B=2" };
    QTest::newRow("English if/else") << "IF a = 1 THEN { b:=2 } ELSE { b:=3 } END."
                                     << "a=0" << QStringList { "B=3" };
    QTest::newRow("else on the next line") << "IF 1 THEN {\r\n b:=2\r\n}\r\nELSE\r\n{\r\n b:=3\r\n}\r\nEND."
                                           << "" << QStringList { "B=2" };
    QTest::newRow("nested blocks") << "ЕСЛИ 1 ТОГДА { ЕСЛИ 0 ТОГДА { x:=1 } ИНАЧЕ { x:=2 } y:=3 } КОНЕЦ."
                                   << "" << QStringList { "X=2", "Y=3" };
    // The false branch is passed over by brace matching alone, so the end keyword inside it
    // neither stops the run nor runs "x:=1".
    QTest::newRow("skipped block ignores keywords") << "ЕСЛИ 0 ТОГДА { КОНЕЦ. x:=1 } y:=2 КОНЕЦ."
                                                    << "" << QStringList { "!X", "Y=2" };
    QTest::newRow("while counts up") << "i:=0 ПОКА i < 5 ТО { i:=i+1 } КОНЕЦ."
                                     << "" << QStringList { "I=5" };
    QTest::newRow("while false skips body") << "i:=7 WHILE i < 5 DO { i:=i+1 } END."
                                            << "" << QStringList { "I=7" };
    // Breaking when i reaches 3 leaves the loop before the condition stops it at 5.
    QTest::newRow("break") << "i:=0 ПОКА i < 5 ТО { i:=i+1 ЕСЛИ i = 3 ТОГДА { ПРЕРВАТЬ } } КОНЕЦ."
                           << "" << QStringList { "I=3" };
    QTest::newRow("break skips rest of body") << "i:=0 WHILE 1 DO { i:=i+1 BREAK i:=100 } END."
                                              << "" << QStringList { "I=1" };
    // A break outside a loop is ignored and the next statement still runs.
    QTest::newRow("break outside a loop does nothing") << "BREAK x:=1 END."
                                                       << "" << QStringList { "X=1" };
    // The continue skips adding 3, so s = 1 + 2 + 4 + 5 = 12.
    QTest::newRow("continue")
        << "i:=0; s:=0 ПОКА i < 5 ТО { i:=i+1 ЕСЛИ i = 3 ТОГДА { ПРОДОЛЖИТЬ } s:=s+i } КОНЕЦ."
        << "" << QStringList { "I=5", "S=12" };
    // Continue goes back to the condition; once i is 2 the condition fails, the loop ends normally
    // and "x:=1" runs.
    QTest::newRow("continue ends a loop whose condition fails")
        << "i:=0 WHILE i < 2 DO { i:=i+1 CONTINUE } x:=1 END."
        << "" << QStringList { "I=2", "X=1" };
    // An ELSE block after a loop runs once the loop has ended by its condition.
    QTest::newRow("else after a finished loop runs") << "i:=0 WHILE i < 2 DO { i:=i+1 } ELSE { e:=1 } END."
                                                     << "" << QStringList { "I=2", "E=1" };
    // The inner loop runs 4 times for each of the 3 outer passes, so s = 12.
    QTest::newRow("nested loops")
        << "s:=0; i:=0 ПОКА i < 3 ТО { i:=i+1; j:=0 ПОКА j < 4 ТО { j:=j+1; s:=s+1 } } КОНЕЦ."
        << "" << QStringList { "S=12" };
    QTest::newRow("call") << "ВЫПОЛНИТЬ Расчет КОНЕЦ. ПРОЦЕДУРА Расчет { x:=5 }"
                          << "" << QStringList { "X=5" };
    // An all-capital call finds the mixed-case definition, whereas the "small first letter" row in
    // errors_data shows that the all-lower "расчет" does not.
    QTest::newRow("call in capitals finds the procedure")
        << "ВЫПОЛНИТЬ РАСЧЕТ КОНЕЦ. ПРОЦЕДУРА Расчет { x:=5 }"
        << "" << QStringList { "X=5" };
    QTest::newRow("EXEC of lower-case name") << "EXEC calc END. ПРОЦЕДУРА calc { x:=5 }"
                                             << "" << QStringList { "X=5" };
    QTest::newRow("EXEC of upper-case definition") << "EXEC calc END. ПРОЦЕДУРА CALC { x:=5 }"
                                                   << "" << QStringList { "X=5" };
    // The first of two definitions whose names differ only in case is the one called.
    QTest::newRow("first of two definitions wins") << "EXEC P END. ПРОЦЕДУРА P { x:=1 } ПРОЦЕДУРА p { x:=2 }"
                                                   << "" << QStringList { "X=1" };
    // After the procedure returns, running resumes right after its name, so y = 5 + 1 = 6.
    QTest::newRow("call returns after the name") << "ВЫПОЛНИТЬ P y:=x+1 КОНЕЦ. ПРОЦЕДУРА P { x:=5 }"
                                                 << "" << QStringList { "X=5", "Y=6" };
    // B sets x to 10 and control returns into A, which adds 1, giving 11.
    QTest::newRow("nested calls") << "EXEC A END. ПРОЦЕДУРА A { EXEC B x:=x+1 } ПРОЦЕДУРА B { x:=10 }"
                                  << "" << QStringList { "X=11" };
    QTest::newRow("exit returns from a call") << "ВЫПОЛНИТЬ P y:=1 КОНЕЦ. ПРОЦЕДУРА P { x:=5 ВЫХОД x:=6 }"
                                              << "" << QStringList { "X=5", "Y=1" };
    QTest::newRow("exit leaves blocks inside a call")
        << "EXEC P y:=1 END. ПРОЦЕДУРА P { IF 1 THEN { x:=5 EXIT } x:=6 }"
        << "" << QStringList { "X=5", "Y=1" };
    // An exit outside any procedure ends the whole run, so "x:=2" is never stored.
    QTest::newRow("exit in the main program ends the run") << "x:=1 ВЫХОД x:=2 КОНЕЦ."
                                                           << "" << QStringList { "X=1" };
    QTest::newRow("recursion that ends") << "n:=0 EXEC R END. ПРОЦЕДУРА R { n:=n+1 IF n < 5 THEN { EXEC R } }"
                                         << "" << QStringList { "N=5" };
    QTest::newRow("call inside a loop")
        << "i:=0; s:=0 WHILE i < 3 DO { i:=i+1 EXEC ADD } END. ПРОЦЕДУРА ADD { s:=s+i }"
        << "" << QStringList { "S=6" };
    // "IF" at the end of "TARIF" is no keyword, because a keyword needs a blank after it.
    QTest::newRow("keyword needs its blank") << "TARIF:=1 КОНЕЦ."
                                             << "" << QStringList { "TARIF=1" };
    QTest::newRow("braces in double quotes do not count") << "s:=\"{\" КОНЕЦ."
                                                          << "" << QStringList { "S=\"{\"" };
    QTest::newRow("keyword in double quotes") << "s:=\"КОНЕЦ.\" КОНЕЦ."
                                              << "" << QStringList { "S=\"КОНЕЦ.\"" };
    // A brace in single quotes is passed over when braces are counted, and the run still succeeds
    // with x stored.
    QTest::newRow("braces in single quotes do not count") << "x:=1 '}' КОНЕЦ."
                                                          << "" << QStringList { "X=1" };
    QTest::newRow("comment is not run") << "/* y:=1 } КОНЕЦ. */ x:=1 КОНЕЦ."
                                        << "" << QStringList { "!Y", "X=1" };
    // The text "x:=1" pending before the comment is dropped, so only y is stored.
    QTest::newRow("comment drops the text before it") << "x:=1 /* c */ y:=2 КОНЕЦ."
                                                      << "" << QStringList { "!X", "Y=2" };
    QTest::newRow("quotes inside a comment") << "/* \" */ x:=1 КОНЕЦ."
                                             << "" << QStringList { "X=1" };
    // An unclosed comment swallows the end keyword, so nothing runs, and the run still reports no
    // error.
    QTest::newRow("open comment at the end") << "x:=1 /* КОНЕЦ."
                                             << "" << QStringList { "!X" };
    QTest::newRow("bare block at the outer level") << "{ x:=1 } y:=2 КОНЕЦ."
                                                   << "" << QStringList { "X=1", "Y=2" };
    // The pending statement before the block keyword runs first.
    QTest::newRow("statement before a block keyword") << "x:=1 ЕСЛИ 1 ТОГДА { } КОНЕЦ."
                                                      << "" << QStringList { "X=1" };
    QTest::newRow("empty script") << ""
                                  << "" << QStringList();
}

void TstInterpreter::runs()
{
    QFETCH(QString, script);
    QFETCH(QString, variables);
    QFETCH(QStringList, expected);

    TCalcul calcul;
    calcul.SetVariables(variables);
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(script);
    const bool ok = interpreter.Execute();
    QVERIFY2(ok, qPrintable(interpreter.ErrorText()));
    QCOMPARE(interpreter.HasError(), false);
    // A successful run leaves ErrorPos at 0.
    QCOMPARE(interpreter.ErrorPos(), 0);
    for (const QString &item : expected) {
        if (item.startsWith(u'!')) {
            QVERIFY2(!calcul.Variables().Exists(item.mid(1)), qPrintable(item));
        } else {
            const QString name = item.section(u'=', 0, 0);
            QVERIFY2(calcul.Variables().Exists(name), qPrintable(item));
            // The store keeps names upper-cased and values as text, so a string value keeps its
            // double quotes.
            QCOMPARE(calcul.Variables().GetValue(name), item.section(u'=', 1));
        }
    }
}

// Errors whose text and position belong to the interpreter.
void TstInterpreter::errors_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");

    // Positions are 1-based: the lone "}" is at 1, and in "x:=1 } {" the "}" is the sixth
    // character.
    QTest::newRow("lone closing brace") << "}"
                                        << "Неверный синтаксис: количество угловых скобок, от 1" << 1;
    QTest::newRow("closing brace first") << "x:=1 } {"
                                         << "Неверный синтаксис: количество угловых скобок, от 6" << 6;
    // An opening brace left unclosed is reported at the end of the script, 6 being the length of
    // "{ x:=1".
    QTest::newRow("brace left open") << "{ x:=1"
                                     << "Неверный синтаксис: количество угловых скобок, от 6" << 6;
    // 11 is the position of the "1" that starts the name, right after "ПРОЦЕДУРА ".
    QTest::newRow("procedure name starts badly") << "ПРОЦЕДУРА 1x { }"
                                                 << "Неверный первый символ в имени процедуры (1) с 11" << 11;
    QTest::newRow("procedure without brace") << "ПРОЦЕДУРА P x"
                                             << "Неверное определение процедуры с 13" << 13;
    // The message for a misplaced else names the keyword in the spelling used in the script.
    QTest::newRow("else without closing brace")
        << "x:=1 ИНАЧЕ { }"
        << "Некорректный синтаксис:  не хватает \"}\" перед ИНАЧЕ с 6" << 6;
    QTest::newRow("ELSE without closing brace")
        << "x:=1 ELSE { }"
        << "Некорректный синтаксис:  не хватает \"}\" перед ELSE с 6" << 6;
    QTest::newRow("else without opening brace")
        << "IF 1 THEN { } ELSE x"
        << "Некорректный синтаксис: не хватает \"{\" после ELSE с 20" << 20;
    QTest::newRow("ИНАЧЕ without opening brace")
        << "ЕСЛИ 1 ТОГДА { } ИНАЧЕ x"
        << "Некорректный синтаксис: не хватает \"{\" после ИНАЧЕ с 24" << 24;
    // An else is accepted only after the closing brace of an IF block, not after a bare block or a
    // nested brace.
    QTest::newRow("else after a bare block") << "{ x:=1 } ELSE { }"
                                             << "Некорректный синтаксис ?ELSE с 14" << 14;
    QTest::newRow("else after a nested brace") << "ЕСЛИ 1 ТОГДА { { } ИНАЧЕ { } }"
                                               << "Некорректный синтаксис ?ИНАЧЕ с 25" << 25;
    // The position is where the condition starts: "1" is the sixth character of "ЕСЛИ 1 x".
    QTest::newRow("missing ending word")
        << "ЕСЛИ 1 x"
        << "Некорректный синтаксис: не хватает \"ТОГДА\" ключевого слова с 6" << 6;
    // "THEN" at the very end of the script is not accepted as the ending word.
    QTest::newRow("ending word at the very end")
        << "IF 1 THEN"
        << "Некорректный синтаксис: не хватает \"THEN\" ключевого слова с 4" << 4;
    // "ТО" inside "СТО" is not taken as the ending word.
    QTest::newRow("ending word inside a word")
        << "ПОКА СТО < 5 x"
        << "Некорректный синтаксис: не хватает \"ТО\" ключевого слова с 6" << 6;
    // 11 is the "x" that stands between THEN and the brace.
    QTest::newRow("no brace after THEN") << "IF 1 THEN x { }"
                                         << "Некорректный синтаксис:THEN не хватает \"{\" с 11" << 11;
    QTest::newRow("no brace after ТО") << "ПОКА 1 ТО x { }"
                                       << "Некорректный синтаксис:ТО не хватает \"{\" с 11" << 11;
    // A semicolon or a brace inside a condition is reported at that character: ";" is the seventh
    // character and "{" the ninth.
    QTest::newRow("semicolon in condition") << "ЕСЛИ a;b ТОГДА { }"
                                            << "Синтаксическая ошибка с 7" << 7;
    QTest::newRow("brace in condition") << "WHILE a { DO { } }"
                                        << "Синтаксическая ошибка с 9" << 9;
    // An empty condition is reported just past the ending word, at 12.
    QTest::newRow("empty if condition") << "ЕСЛИ  ТОГДА { }"
                                        << "Некорректный синтаксис ЕСЛИ ... ТОГДА с 12" << 12;
    QTest::newRow("empty IF condition") << "IF  THEN { }"
                                        << "Некорректный синтаксис IF ... THEN с 9" << 9;
    QTest::newRow("empty while condition") << "ПОКА  ТО { }"
                                           << "Некорректный синтаксис ПОКА ?... ТО с 9" << 9;
    QTest::newRow("empty WHILE condition") << "WHILE  DO { }"
                                           << "Некорректный синтаксис WHILE ?... DO с 10" << 10;
    // An unknown name is reported just past the name: "EXEC nope" is 9 characters long, so the
    // error is at 10.
    QTest::newRow("unknown procedure") << "EXEC nope END."
                                       << "Неверное имя процедуры в EXEC с 10" << 10;
    QTest::newRow("small first letter in Cyrillic call")
        << "ВЫПОЛНИТЬ расчет КОНЕЦ. ПРОЦЕДУРА Расчет { x:=5 }"
        << "Неверное имя процедуры в EXEC с 17" << 17;
    QTest::newRow("call without a name") << "ВЫПОЛНИТЬ  ;"
                                         << "Неверное имя процедуры в EXEC с 12" << 12;
    // Both recursion rows overflow the block stack and report 27, the EXEC inside the first
    // procedure.
    QTest::newRow("endless recursion") << "EXEC R END. ПРОЦЕДУРА R { EXEC R }"
                                       << "Переполнение стека блоков (max. 10000) с 27" << 27;
    QTest::newRow("mutual recursion") << "EXEC A END. ПРОЦЕДУРА A { EXEC B } ПРОЦЕДУРА B { EXEC A }"
                                      << "Переполнение стека блоков (max. 10000) с 27" << 27;
    // A loop that only continues never ends by itself and hits the loop limit, reported at the
    // start of its condition.
    QTest::newRow("endless continue") << "ПОКА 1 ТО { ПРОДОЛЖИТЬ } КОНЕЦ." << Limit << 6;
}

void TstInterpreter::errors()
{
    QFETCH(QString, script);
    QFETCH(QString, message);
    QFETCH(int, position);

    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(script);
    QVERIFY(!interpreter.Execute());
    QVERIFY(interpreter.HasError());
    QCOMPARE(interpreter.ErrorText(), message);
    QCOMPARE(interpreter.ErrorPos(), position);
}

// Failures of the evaluator as the interpreter reports them: (script,
// formula the evaluator saw, text added after its message, position).
void TstInterpreter::evaluatorErrors_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("position");

    // With a blank after it, "IF" is a keyword, so only "TAR" reaches the calculator and fails; 4
    // is the position of that "IF".
    QTest::newRow("statement fails at a keyword") << "TARIF :=1 КОНЕЦ."
                                                  << "TAR"
                                                  << "\r\n формула:TAR" << 4;
    // An empty formula column marks a row where the faulty text follows the last end keyword and
    // the run succeeds.
    QTest::newRow("statement fails at end") << "x:=1 КОНЕЦ. y"
                                            << ""
                                            << "" << 0;
    // Statement failures add " формула:" and the statement text, while condition failures below
    // add "Формула: " with the formula wrapped in logic(...).
    QTest::newRow("statement fails inside a block") << "ЕСЛИ 1 ТОГДА { q } КОНЕЦ."
                                                    << "q"
                                                    << "\r\n формула:q" << 18;
    QTest::newRow("if condition fails") << "ЕСЛИ q ТОГДА { } КОНЕЦ."
                                        << "logic(q)"
                                        << "\r\nФормула: q" << 13;
    QTest::newRow("while condition fails") << "WHILE q + 1 DO { } END."
                                           << "logic(q + 1)"
                                           << "\r\nФормула: q + 1" << 15;
    // A failure of the loop condition at this point adds no formula suffix to the evaluator's
    // message.
    QTest::newRow("loop condition fails at its brace") << "i:=0 ПОКА i < 1 or q ТО { i:=i+1 } КОНЕЦ."
                                                       << "logic(i < 1 or q)"
                                                       << "" << 24;
    QTest::newRow("continue condition fails") << "i:=0 WHILE i < 1 or q DO { i:=i+1 CONTINUE } END."
                                              << "logic(i < 1 or q)"
                                              << "\r\nФормула: i < 1 or q" << 43;
}

void TstInterpreter::evaluatorErrors()
{
    QFETCH(QString, script);
    QFETCH(QString, formula);
    QFETCH(QString, suffix);
    QFETCH(int, position);

    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(script);
    const bool ok = interpreter.Execute();
    if (formula.isEmpty()) {
        // Text after the last boundary never reaches the evaluator.
        QVERIFY(ok);
        return;
    }
    QVERIFY(!ok);
    // I=1 is the value i holds once a loop body in these rows has run, so the helper's message
    // matches the one the interpreter got.
    const QString evaluatorMessage = EvaluatorError(formula, QStringLiteral("I=1"));
    QVERIFY(!evaluatorMessage.isEmpty());
    QCOMPARE(interpreter.ErrorText(), evaluatorMessage + suffix);
    QCOMPARE(interpreter.ErrorPos(), position);
}

void TstInterpreter::loopLimit()
{
    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(QStringLiteral("i:=0 ПОКА 1 ТО { i:=i+1 } КОНЕЦ."));
    QVERIFY(!interpreter.Execute());
    QCOMPARE(interpreter.ErrorText(), Limit);
    // 11 is where the condition "1" starts.
    QCOMPARE(interpreter.ErrorPos(), 11);
    // Under the default limit of 65000 the endless loop still completes 65001 passes before the
    // run is stopped.
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("I")), QStringLiteral("65001"));

    // A loop that stops by its condition just in time is not cut short.
    interpreter.SetScript(QStringLiteral("i:=0 WHILE i < 65001 DO { i:=i+1 } END."));
    QVERIFY2(interpreter.Execute(), qPrintable(interpreter.ErrorText()));
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("I")), QStringLiteral("65001"));

    // A lowered limit is the one enforced and reported.
    interpreter.SetLoopLimit(300);
    interpreter.SetScript(QStringLiteral("i:=0 ПОКА 1 ТО { i:=i+1 } КОНЕЦ."));
    QVERIFY(!interpreter.Execute());
    QCOMPARE(interpreter.ErrorText(), QStringLiteral("Переполнение предела ПОКА (max. 300)"));
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("I")), QStringLiteral("301"));

    // Nested loops each under the per-loop limit stop at the run's limit.
    interpreter.SetLoopLimit(300, 1000);
    interpreter.SetScript(QStringLiteral(
        "n:=0; i:=0; ПОКА i<100 ТО { i:=i+1; j:=0; ПОКА j<100 ТО { j:=j+1; n:=n+1 } } КОНЕЦ."));
    QVERIFY(!interpreter.Execute());
    QCOMPARE(interpreter.ErrorText(), QStringLiteral("Переполнение предела ПОКА (max. 300)"));
    QVERIFY(calcul.Variables().GetValue(QStringLiteral("N")).toInt() <= 1001);
    // A run limit of 20000 covers all 100 × 100 inner passes, so n reaches 10000.
    interpreter.SetLoopLimit(300, 20000);
    QVERIFY2(interpreter.Execute(), qPrintable(interpreter.ErrorText()));
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("N")), QStringLiteral("10000"));
}

void TstInterpreter::withoutCalculator()
{
    TInterpreter interpreter;
    interpreter.SetScript(QStringLiteral("x:=1 END."));
    QVERIFY(!interpreter.Execute());
    // Without a bound calculator Execute fails at once, with position 0.
    QCOMPARE(interpreter.ErrorText(), QStringLiteral("Ошибка, объект CALCUL не создан !"));
    QCOMPARE(interpreter.ErrorPos(), 0);
}

void TstInterpreter::procedureTable()
{
    TInterpreter interpreter;
    // The script has definitions with and without a blank before the brace, one inside a comment,
    // one inside a string, a lower-case keyword and two with the same name.
    interpreter.SetScript(QStringLiteral("ПРОЦЕДУРА x{} ПРОЦЕДУРА Расчет \r\n {} /* ПРОЦЕДУРА C {} */ "
                                         "\"ПРОЦЕДУРА D {}\" процедура abc_1{} ПРОЦЕДУРА X{}"));
    QVERIFY2(interpreter.FindProcedures(), qPrintable(interpreter.ErrorText()));
    // Each entry is "name=position". Latin names are upper-cased, the Cyrillic name is kept as
    // written, and the commented and quoted definitions are not listed. Both X definitions stay in
    // the table.
    QCOMPARE(interpreter.ProcedureTable(), (QStringList { "X=11", "Расчет=34", "ABC_1=90", "X=104" }));
    // Lookup ignores case for Latin and Cyrillic names alike and returns the first X; an unknown
    // name gives -1.
    QCOMPARE(interpreter.ProcedurePosition(QStringLiteral("x")), 11);
    QCOMPARE(interpreter.ProcedurePosition(QStringLiteral("РАСЧЕТ")), 34);
    QCOMPARE(interpreter.ProcedurePosition(QStringLiteral("C")), -1);

    // Errors in definitions do not stop the pre-pass; the last one stands.
    interpreter.SetScript(QStringLiteral("ПРОЦЕДУРА 1 {} ПРОЦЕДУРА ok x {} ПРОЦЕДУРА 2 {}"));
    QVERIFY(!interpreter.FindProcedures());
    // The faulty definitions are left out, but "ok" is still listed, and the message and position
    // come from the last faulty definition.
    QCOMPARE(interpreter.ProcedureTable(), QStringList { "OK=28" });
    QCOMPARE(interpreter.ErrorText(), QStringLiteral("Неверный первый символ в имени процедуры (2) с 44"));
    QCOMPARE(interpreter.ErrorPos(), 44);
}

void TstInterpreter::findKeyword_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("next");

    // start is the 1-based position where the condition begins. The word matches whatever its
    // case, and after is the position just past the keyword: THEN ends at 13, so after is 14.
    QTest::newRow("plain") << "IF a = 1 THEN { }"
                           << "then" << 4 << "a = 1" << 14;
    QTest::newRow("after parenthesis") << "IF (a)THEN{ }"
                                       << "THEN" << 4 << "(a)" << 11;
    QTest::newRow("quoted word passed over") << "IF s = \" THEN {\" THEN { }"
                                             << "THEN" << 4 << "s = \" THEN {\"" << 22;
    QTest::newRow("word inside a word passed over") << "ПОКА СТО < 5 ТО { }"
                                                    << "ТО" << 6 << "СТО < 5" << 16;
    // The condition comes back without the line break that follows it.
    QTest::newRow("line breaks around") << "IF a\r\nTHEN\r\n{ }"
                                        << "THEN" << 4 << "a" << 11;
}

void TstInterpreter::findKeyword()
{
    QFETCH(QString, script);
    QFETCH(QString, word);
    QFETCH(int, start);
    QFETCH(QString, condition);
    QFETCH(int, next);

    TInterpreter interpreter;
    interpreter.SetScript(script);
    QString found;
    int after = 0;
    QVERIFY2(interpreter.FindKeyword(word, start, found, after), qPrintable(interpreter.ErrorText()));
    QCOMPARE(found, condition);
    QCOMPARE(after, next);
}

void TstInterpreter::storeSurvivesRuns()
{
    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    interpreter.SetScript(QStringLiteral("x:=1 КОНЕЦ."));
    QVERIFY(interpreter.Execute());
    // This run fails at the unknown "q".
    interpreter.SetScript(QStringLiteral("y:=x+1; q КОНЕЦ."));
    QVERIFY(!interpreter.Execute());
    // A failed run keeps what earlier statements stored, and a new run clears the error.
    interpreter.SetScript(QStringLiteral("z:=x+1 КОНЕЦ."));
    QVERIFY(interpreter.Execute());
    QCOMPARE(interpreter.ErrorText(), QString());
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("X")), QStringLiteral("1"));
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("Z")), QStringLiteral("2"));
}

void TstInterpreter::beepCallsHandler()
{
    TCalcul calcul;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    int beeps = 0;
    interpreter.SetBeepHandler([&beeps] { ++beeps; });
    interpreter.SetScript(QStringLiteral("i:=0 WHILE i < 3 DO { BEEP i:=i+1 } BEEPER:=1 END."));
    QVERIFY2(interpreter.Execute(), qPrintable(interpreter.ErrorText()));
    // The handler runs once per BEEP, three times in the loop, while "BEEPER" is an ordinary
    // variable name.
    QCOMPARE(beeps, 3);
    QCOMPARE(calcul.Variables().GetValue(QStringLiteral("BEEPER")), QStringLiteral("1"));
}

QTEST_APPLESS_MAIN(TstInterpreter)
#include "tst_interpreter.moc"
