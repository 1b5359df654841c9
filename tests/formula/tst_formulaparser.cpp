/*
 * Tests TStrIniFile, which splits formula text into trimmed sections and entries, keeps that
 * content unchanged after write calls, and answers case-insensitive lookups. They also test
 * TFormulaParser, which fills parameter, variable and section lists from that split and offers
 * indexed and counted access to them. Each `_data` slot builds rows that QFETCH hands to the slot
 * of the same name. The last two slots check that Clear and every Parse reset the parser together
 * with its calculator and interpreter, and that the interpreter is bound to that same calculator.
 */
#include "formula/calcul.h"
#include "formula/formulaparser.h"
#include "formula/interpreter.h"
#include "formula/strinifile.h"

#include <QtTest>

class TstFormulaParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iniSections_data();
    void iniSections();
    void iniLookups();
    void iniIsReadOnly();
    void parse_data();
    void parse();
    void duplicateSections();
    void clearEmptiesEverything();
    void parserBindsItsInterpreter();
};

// Formula text -> section names and the kept lines of every section (joined by "|").
void TstFormulaParser::iniSections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("lines");

    // Empty text and text without any header both give no sections at all, so every later row
    // needs a "[...]" line to keep anything.
    QTest::newRow("empty") << QString() << QStringList() << QStringList();
    QTest::newRow("no header") << QStringLiteral("a=1\r\nb=2") << QStringList() << QStringList();
    QTest::newRow("lines before first section dropped")
        << QStringLiteral("x=1\n[A]\ny=2") << QStringList { "A" } << QStringList { "y=2" };
    QTest::newRow("entry trimmed around =")
        << QStringLiteral("[A]\n  Сумма  =  10  \n") << QStringList { "A" } << QStringList { "Сумма=10" };
    QTest::newRow("only first = splits")
        << QStringLiteral("[A]\na = b = c") << QStringList { "A" } << QStringList { "a=b = c" };
    QTest::newRow("plain line trimmed")
        << QStringLiteral("[A]\n\t x:=1 КОНЕЦ. \t") << QStringList { "A" } << QStringList { "x:=1 КОНЕЦ." };
    QTest::newRow("comments and blank lines dropped")
        << QStringLiteral("[A]\n; note\n\n   \n  ;x=1\nz") << QStringList { "A" } << QStringList { "z" };
    QTest::newRow("header name trimmed")
        << QStringLiteral("[  Расчет  ]\nq") << QStringList { "Расчет" } << QStringList { "q" };
    QTest::newRow("indented header") << QStringLiteral("   [B]   \nq") << QStringList { "B" }
                                     << QStringList { "q" };
    QTest::newRow("bracket not at end is a line")
        << QStringLiteral("[A]\n[x] y") << QStringList { "A" } << QStringList { "[x] y" };
    QTest::newRow("CR, LF and CR LF all end lines")
        << QStringLiteral("[A]\ra\nb\r\nc") << QStringList { "A" } << QStringList { "a|b|c" };
    QTest::newRow("empty section kept")
        << QStringLiteral("[A]\n[B]\nx") << QStringList { "A", "B" } << QStringList { "", "x" };
}

void TstFormulaParser::iniSections()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, lines);

    // Each section's entries are joined with '|', so every row expects one string per section, in
    // the same order as the names.
    const TStrIniFile ini(text);
    QCOMPARE(ini.SectionNames(), names);
    QStringList got;
    for (const QString &name : names)
        got.append(ini.SectionEntries(name).join(u'|'));
    QCOMPARE(got, lines);
}

void TstFormulaParser::iniLookups()
{
    // The two sections differ only in case; SectionNames lists both, while every lookup by name
    // below lands on the first one, "Сек".
    const TStrIniFile ini(QStringLiteral("[Сек]\nОдин=1\nтекст\nодин=2\n=пусто\n[сек]\nдва=3"));
    QCOMPARE(ini.SectionNames(), (QStringList { "Сек", "сек" }));
    QVERIFY(ini.SectionExists(QStringLiteral("СЕК")));
    QVERIFY(!ini.SectionExists(QStringLiteral("нет")));
    // Names of every kept line; a line without "=" has the empty name.
    QCOMPARE(ini.EntryNames(QStringLiteral("СЕК")), (QStringList { "Один", "", "один", "" }));
    QCOMPARE(ini.EntryNames(QStringLiteral("нет")), QStringList());
    // First line of a name, case ignored, Cyrillic included.
    QCOMPARE(ini.EntryValue(QStringLiteral("сек"), QStringLiteral("ОДИН"), QStringLiteral("d")),
        QStringLiteral("1"));
    // The empty name returns "пусто", not anything from "текст", so a line without "=" is listed
    // by EntryNames but never matched by EntryValue.
    QCOMPARE(ini.EntryValue(QStringLiteral("сек"), QString(), QStringLiteral("d")), QStringLiteral("пусто"));
    // "два" lives only in the second section "сек", which name lookups never reach, so the default
    // "d" comes back.
    QCOMPARE(ini.EntryValue(QStringLiteral("сек"), QStringLiteral("два"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(
        ini.EntryValue(QStringLiteral("нет"), QStringLiteral("x"), QStringLiteral("d")), QStringLiteral("d"));
    QStringList lines { QStringLiteral("old") };
    // After the call the list holds only the section's kept lines: the earlier "old" item is gone,
    // and the line without "=" is included.
    ini.SectionLines(QStringLiteral("сек"), lines);
    QCOMPARE(lines, (QStringList { "Один=1", "текст", "один=2", "=пусто" }));
}

void TstFormulaParser::iniIsReadOnly()
{
    // Each write, delete and erase call below, and UpdateFile, leaves the parsed content as it
    // was, as the two checks at the end show.
    TStrIniFile ini(QStringLiteral("[A]\nx=1"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("3"));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("x"));
    ini.EraseSection(QStringLiteral("A"));
    ini.UpdateFile();
    QCOMPARE(ini.SectionNames(), QStringList { "A" });
    QCOMPARE(ini.SectionEntries(QStringLiteral("A")), QStringList { "x=1" });
}

// Formula -> "name=value" of parameters and variables, "name:text" of sections.
void TstFormulaParser::parse_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("sections");

    QTest::newRow("empty") << QString() << QStringList() << QStringList() << QStringList();
    // Without any header nothing is collected, yet Parse still returns true, since the slot checks
    // that for every row.
    QTest::newRow("no section header")
        << QStringLiteral("Сумма=0\nИтог:=1 КОНЕЦ.") << QStringList() << QStringList() << QStringList();
    // Variables start with the parameters and then add the variable section. Neither of these
    // sections appears among the sections, and every kept line of a section ends with "\r\n".
    QTest::newRow("full example") << QStringLiteral(
        "[ПАРАМЕТРЫ]\r\nСумма=0\r\n[ПЕРЕМЕННЫЕ]\r\nИтог=0\r\n[Расчет]\r\nИтог:=Сумма * 2 КОНЕЦ.\r\n")
                                  << QStringList { "Сумма=0" } << QStringList { "Сумма=0", "Итог=0" }
                                  << QStringList { "Расчет:Итог:=Сумма * 2 КОНЕЦ.\r\n" };
    // The parameter section is found whatever the case of its header and after trimming blanks
    // inside the brackets.
    QTest::newRow("lower-case parameter section")
        << QStringLiteral("[параметры]\nА=1") << QStringList { "А=1" } << QStringList { "А=1" }
        << QStringList();
    QTest::newRow("blank-padded parameter section")
        << QStringLiteral("[ ПАРАМЕТРЫ ]\nА=1") << QStringList { "А=1" } << QStringList { "А=1" }
        << QStringList();
    QTest::newRow("blanks around =") << QStringLiteral("[ПАРАМЕТРЫ]\nСумма = 10")
                                     << QStringList { "Сумма=10" } << QStringList { "Сумма=10" }
                                     << QStringList();
    // Both entries keep their own names, but each value comes from a case-insensitive lookup that
    // finds "A=1" first, so "a" also gets 1.
    QTest::newRow("repeated parameter takes first value")
        << QStringLiteral("[ПАРАМЕТРЫ]\nA=1\na=2") << QStringList { "A=1", "a=1" }
        << QStringList { "A=1", "a=1" } << QStringList();
    // The plain line gives an entry with an empty name and an empty value, which Pairs prints as
    // just "=".
    QTest::newRow("line without = is a nameless parameter")
        << QStringLiteral("[ПАРАМЕТРЫ]\nfree\nB=2") << QStringList { "=", "B=2" }
        << QStringList { "=", "B=2" } << QStringList();
    // Variables follow the order of the sections in the text, so "V=1" precedes "P=2" although the
    // parameters come second.
    QTest::newRow("variables before parameters keep text order")
        << QStringLiteral("[переменные]\nV=1\n[ПАРАМЕТРЫ]\nP=2") << QStringList { "P=2" }
        << QStringList { "V=1", "P=2" } << QStringList();
    // The comment and the blank line are dropped, the indent of "  x:=1" is trimmed, and each line
    // is ended with "\r\n" even though the input used "\n".
    QTest::newRow("comment line dropped from section text")
        << QStringLiteral("[Calc]\n; comment\n  x:=1\n\ny:=2 END.") << QStringList() << QStringList()
        << QStringList { "Calc:x:=1\r\ny:=2 END.\r\n" };
    // An empty section has empty text with no trailing line break, while "q" gets one.
    QTest::newRow("empty named section") << QStringLiteral("[S1]\n[S2]\nq") << QStringList() << QStringList()
                                         << QStringList { "S1:", "S2:q\r\n" };
}

// Flattens entries into "name<separator>value" strings, so whole lists can be compared with a
// single QCOMPARE.
static QStringList Pairs(const QList<TFormulaParser::Entry> &list, QChar separator)
{
    QStringList out;
    for (const TFormulaParser::Entry &entry : list)
        out.append(entry.name + separator + entry.value);
    return out;
}

void TstFormulaParser::parse()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, sections);

    TFormulaParser parser;
    QVERIFY(parser.Parse(formula));
    QCOMPARE(Pairs(parser.Parameters(), u'='), parameters);
    QCOMPARE(Pairs(parser.Variables(), u'='), variables);
    QCOMPARE(Pairs(parser.Sections(), u':'), sections);
    QCOMPARE(parser.ParamCount(), parameters.size());
    QCOMPARE(parser.SectionCount(), sections.size());
    // QString::section(u'=', 0, 0) takes the text before the first '=', which is empty for the
    // nameless "=" entry.
    for (int i = 0; i < parameters.size(); ++i)
        QCOMPARE(parser.ParamName(i), parameters.at(i).section(u'=', 0, 0));
    for (int i = 0; i < sections.size(); ++i)
        QCOMPARE(parser.SectionName(i), sections.at(i).section(u':', 0, 0));
    // Out of range reads give the empty text.
    QCOMPARE(parser.ParamName(-1), QString());
    QCOMPARE(parser.ParamName(parameters.size()), QString());
    QCOMPARE(parser.SectionName(sections.size()), QString());
}

void TstFormulaParser::duplicateSections()
{
    // Lookups find the first section of a name: both records carry its text.
    TFormulaParser parser;
    QVERIFY(
        parser.Parse(QStringLiteral("[Расчет]\nx:=1\n[РАСЧЕТ]\ny:=2\n[ПАРАМЕТРЫ]\nA=1\n[параметры]\nB=2")));
    QCOMPARE(parser.SectionCount(), 2);
    QCOMPARE(parser.SectionName(0), QStringLiteral("Расчет"));
    QCOMPARE(parser.SectionName(1), QStringLiteral("РАСЧЕТ"));
    // Both records take their text from the first section matching the name case-insensitively, so
    // SectionText(1) is "x:=1\r\n" and not "y:=2\r\n".
    QCOMPARE(parser.SectionText(0), QStringLiteral("x:=1\r\n"));
    QCOMPARE(parser.SectionText(1), QStringLiteral("x:=1\r\n"));
    // The same holds for parameters: the second "[параметры]" section yields "A=1" again instead
    // of "B=2".
    QCOMPARE(Pairs(parser.Parameters(), u'='), (QStringList { "A=1", "A=1" }));
}

void TstFormulaParser::clearEmptiesEverything()
{
    TFormulaParser parser;
    QVERIFY(parser.Parse(QStringLiteral("[ПАРАМЕТРЫ]\nA=1\n[S]\nx")));
    // Filling the calculator's variables and formula and the interpreter's script lets the test
    // show that Clear reaches past the parser's own lists.
    parser.Calculator()->SetVariables(QStringLiteral("Q=5"));
    parser.Calculator()->SetFormula(QStringLiteral("Q"));
    parser.Interpreter()->SetScript(QStringLiteral("Q:=1 КОНЕЦ."));

    parser.Clear();
    QCOMPARE(parser.ParamCount(), 0);
    QCOMPARE(parser.VariableCount(), 0);
    QCOMPARE(parser.SectionCount(), 0);
    QVERIFY(!parser.Calculator()->Variables().Exists(QStringLiteral("Q")));
    QCOMPARE(parser.Calculator()->Formula(), QString());
    QCOMPARE(parser.Interpreter()->Script(), QString());

    // Parse starts from a cleared state as well.
    QVERIFY(parser.Parse(QStringLiteral("[ПАРАМЕТРЫ]\nB=2")));
    // The second Parse runs without a Clear in between, yet the parameter from the first one is
    // gone.
    QVERIFY(parser.Parse(QStringLiteral("[S2]\ny")));
    QCOMPARE(parser.ParamCount(), 0);
    QCOMPARE(parser.SectionCount(), 1);
    QCOMPARE(parser.SectionName(0), QStringLiteral("S2"));
}

void TstFormulaParser::parserBindsItsInterpreter()
{
    TFormulaParser parser;
    // The parser supplies a non-null calculator, and its interpreter refers to that same object.
    QVERIFY(parser.Calculator());
    QCOMPARE(parser.Interpreter()->Calculator(), parser.Calculator());
}

// No QCoreApplication is created, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TstFormulaParser)
#include "tst_formulaparser.moc"
