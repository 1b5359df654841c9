/*
 * Tests FormulaTokens::Scan, which splits one line into tokens of a TKind and keeps an int state
 * across lines for an open comment or string. Tests also cover DeclaredNames, which collects the
 * upper-cased parameter and variable names of a formula. Pieces runs Scan with fixed declared
 * names and keeps the text of the tokens of one kind.
 */
#include "formula/formulatokens.h"

#include <QtTest>

using FormulaTokens::TKind;

// Needed so that TKind can be a QTest data column.
Q_DECLARE_METATYPE(FormulaTokens::TKind)

// The token classes the formula editor colours.
class TstFormulaTokens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenClasses_data();
    void tokenClasses();
    void stateRunsOverLines();
    void declaredNames();
};

namespace {

// "text@start+length" of every token of a kind.
QStringList Pieces(const QString &line, TKind kind, int state = 0)
{
    // The names are stored in upper case, yet the rows show that "сумма" and "Сумма" both match,
    // so lookup ignores case.
    FormulaTokens::TNames names;
    names.parameters.insert(QStringLiteral("СУММА"));
    names.variables.insert(QStringLiteral("ИТОГ.ВСЕГО"));
    QStringList pieces;
    // Scan updates the state it is given, but here that is Pieces' own copy, so a caller's state
    // is never changed by Pieces.
    for (const FormulaTokens::TToken &token : FormulaTokens::Scan(line, state, names)) {
        if (token.kind == kind)
            pieces.append(line.mid(token.start, token.length));
    }
    return pieces;
}

} // namespace

void TstFormulaTokens::tokenClasses_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<TKind>("kind");
    QTest::addColumn<QStringList>("expected");

    // The header token starts and ends at the brackets and leaves out the blanks around them.
    QTest::newRow("section header") << "  [ Расчет ]  " << TKind::Section << QStringList { "[ Расчет ]" };
    QTest::newRow("ini comment line") << " ; ЕСЛИ 1" << TKind::Comment << QStringList { "; ЕСЛИ 1" };
    QTest::newRow("keywords, both spellings")
        << "если x тогда { } ИНАЧЕ { } WHILE y DO { exec P } ПОКА z ТО { ВЫПОЛНИТЬ P }" << TKind::Keyword
        << QStringList { "если", "тогда", "ИНАЧЕ", "WHILE", "DO", "exec", "ПОКА", "ТО", "ВЫПОЛНИТЬ" };
    // The end keyword's token includes its dot in either spelling.
    QTest::newRow("end takes its dot")
        << "x:=1 КОНЕЦ. end." << TKind::Keyword << QStringList { "КОНЕЦ.", "end." };
    QTest::newRow("word operators") << "a and b or c mod 2" << TKind::Keyword
                                    << QStringList { "and", "or", "mod" };
    QTest::newRow("keyword inside a name is no keyword")
        << "ЕСЛИМ ТОГДАШНИЙ" << TKind::Keyword << QStringList();
    // "abs (x)" is no function because of the blank before the bracket, and "nofunc(1)" is none
    // because the name is not known, so only "copy" and "Abs" count.
    QTest::newRow("functions need their bracket")
        << "copy(s, 1, 2) + Abs(x) + abs (x) + nofunc(1)" << TKind::Function << QStringList { "copy", "Abs" };
    QTest::newRow("strings of both quotes")
        << "s:=\"a 'b'\" | 'c \"d\"'" << TKind::String << QStringList { "\"a 'b'\"", "'c \"d\"'" };
    // The "2" in "y2" belongs to the name, so only standalone numbers count.
    QTest::newRow("numbers") << "x:=12.5 + y2 * 3" << TKind::Number << QStringList { "12.5", "3" };
    QTest::newRow("comment inside a line")
        << "x:=1 /* ЕСЛИ */ y" << TKind::Comment << QStringList { "/* ЕСЛИ */" };
    // "Суммаx" is a longer name and not the declared parameter.
    QTest::newRow("parameters, any case")
        << "сумма:=Сумма+1; Суммаx:=0" << TKind::Parameter << QStringList { "сумма", "Сумма" };
    QTest::newRow("variables with a dot")
        << "Итог.Всего:=1" << TKind::Variable << QStringList { "Итог.Всего" };
    QTest::newRow("keyword inside a string is text") << "s:=\"КОНЕЦ.\"" << TKind::Keyword << QStringList();
}

void TstFormulaTokens::tokenClasses()
{
    QFETCH(QString, line);
    QFETCH(TKind, kind);
    QFETCH(QStringList, expected);
    QCOMPARE(Pieces(line, kind), expected);
}

void TstFormulaTokens::stateRunsOverLines()
{
    FormulaTokens::TNames names;
    int state = FormulaTokens::Plain;
    FormulaTokens::Scan(QStringLiteral("x:=1 /* open"), state, names);
    QCOMPARE(state, int(FormulaTokens::InComment));
    // A header inside a comment is comment text.
    QCOMPARE(
        Pieces(QStringLiteral("[Расчет] */ КОНЕЦ."), TKind::Comment, state), QStringList { "[Расчет] */" });
    FormulaTokens::Scan(QStringLiteral("[Расчет] */ КОНЕЦ."), state, names);
    QCOMPARE(state, int(FormulaTokens::Plain));

    FormulaTokens::Scan(QStringLiteral("s:=\"open"), state, names);
    QCOMPARE(state, int(FormulaTokens::InDoubleQuote));
    // Resumed inside a double-quoted string, the token runs to the closing quote, and the keyword
    // after it is not part of the string.
    QCOMPARE(Pieces(QStringLiteral("end\" ЕСЛИ"), TKind::String, state), QStringList { "end\"" });
}

void TstFormulaTokens::declaredNames()
{
    const FormulaTokens::TNames names = FormulaTokens::DeclaredNames(
        QStringLiteral("[ПАРАМЕТРЫ]\r\nСумма=1\r\n[Переменные]\r\nИтог=0\r\n[Расчет]\r\nx:=1 КОНЕЦ.\r\n"));
    // Names are upper-cased, and the mixed-case "[Переменные]" header is still found as the
    // variable section.
    QCOMPARE(names.parameters, QSet<QString> { QStringLiteral("СУММА") });
    QCOMPARE(names.variables, QSet<QString> { QStringLiteral("ИТОГ") });
}

QTEST_GUILESS_MAIN(TstFormulaTokens)
#include "tst_formulatokens.moc"
