// formtrak-formula as a script runs it; the expected texts are written out,
// never made by the evaluator the tool runs.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// exitCode stays -1 and both texts stay empty when the tool does not finish normally, so any
// expected output fails to match.
struct Outcome
{
    int exitCode = -1;
    QString out;
    QString err;
};

QString ToolPath()
{
#ifdef Q_OS_WIN
    // FORMTRAK_BINARY_DIR must be a string literal from the build, since it is joined to the file
    // name at compile time.
    return QStringLiteral(FORMTRAK_BINARY_DIR "/formtrak-formula.exe");
#else
    return QStringLiteral(FORMTRAK_BINARY_DIR "/formtrak-formula");
#endif
}

Outcome RunTool(const QStringList &arguments)
{
    QProcess process;
    process.start(ToolPath(), arguments);
    Outcome outcome;
    // The tool gets 60 seconds; a timeout or a crash returns the default Outcome.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    // Both streams are decoded as UTF-8, so the Cyrillic messages compare as text.
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

} // namespace

class TstFormulaTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eval_data();
    void eval();
    void run_data();
    void run();
    void sections();
    void check();
    void usage_data();
    void usage();
    void unreadableFile();

private:
    QString Write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

void TstFormulaTool::initTestCase()
{
    // initTestCase runs once before every other slot, so a missing binary or temporary directory
    // fails the whole run early.
    QVERIFY(QFileInfo::exists(ToolPath()));
    QVERIFY(m_dir.isValid());
}

// An open failure returns an empty path, which the tool then gets as its argument. Rows that reuse
// a name overwrite the same file, because WriteOnly truncates it.
QString TstFormulaTool::Write(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

// Expression, variables file content (none when empty), expected output and exit code.
void TstFormulaTool::eval_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QByteArray>("vars");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("number") << "1 + 2 = 3" << QByteArray() << "1\n" << 0;
    // The leading "-2" must not be taken for an option; "4" means the minus applies to 2 before
    // "^".
    QTest::newRow("leading minus is an expression, not an option") << "-2 ^ 2" << QByteArray() << "4\n" << 0;
    // Text results are printed with their double quotes.
    QTest::newRow("text result keeps its quotes") << "\"x\" | \"y\"" << QByteArray() << "\"xy\"\n" << 0;
    QTest::newRow("variables from file") << "a * 3 + Сумма" << QByteArray("a=2\r\nСумма=4\n") << "10\n" << 0;
    // The literal is split so that the "a" after "\xBF" is not read as one more hex digit of the
    // escape.
    QTest::newRow("variables file with BOM") << "a + 1"
                                             << QByteArray("\xEF\xBB\xBF"
                                                           "a=2\n")
                                             << "3\n"
                                             << 0;
    // An operand expected after "*": the message ends with a blank.
    QTest::newRow("error") << "2 * -3" << QByteArray() << "ERROR: ? операнд \n" << 1;
    // Evaluation errors go to standard output with exit code 1.
    QTest::newRow("unknown variable") << "b" << QByteArray("a=1") << "ERROR: Неизвестная переменная:b\n" << 1;
}

void TstFormulaTool::eval()
{
    QFETCH(QString, expression);
    QFETCH(QByteArray, vars);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    QStringList arguments { QStringLiteral("eval"), expression };
    if (!vars.isEmpty())
        arguments << QStringLiteral("--vars") << Write(QStringLiteral("eval.vars"), vars);
    const Outcome outcome = RunTool(arguments);
    QCOMPARE(outcome.out, output);
    QCOMPARE(outcome.exitCode, exitCode);
}

void TstFormulaTool::run_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("vars");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

    // run prints every stored variable upper-cased, in the order the script first assigns them.
    QTest::newRow("variables in order of definition")
        << QByteArray("b:=2; a:=1 КОНЕЦ.") << QByteArray() << "B=2\nA=1\n"
        << 0;
    // Variables loaded from the file come before the ones the script assigns.
    QTest::newRow("loaded variables come first")
        << QByteArray("Итог:=Сумма * 2 END.") << QByteArray("Сумма=5") << "СУММА=5\nИТОГ=10\n"
        << 0;
    QTest::newRow("procedure") << QByteArray("ВЫПОЛНИТЬ Расчет КОНЕЦ.\r\nПРОЦЕДУРА Расчет { x:=5 }")
                               << QByteArray() << "X=5\n"
                               << 0;
    // The variables stored before the failure are printed first. The error carries a number, and
    // the line break in its message is written as the two characters backslash and n.
    QTest::newRow("error after the variables, line break shown as \\n")
        << QByteArray("x:=1 ЕСЛИ q ТОГДА { } КОНЕЦ.") << QByteArray()
        << "X=1\nERROR 18: Неизвестная переменная:q\\nФормула: q\n"
        << 1;
    QTest::newRow("interpreter error")
        << QByteArray("}") << QByteArray() << "ERROR 1: Неверный синтаксис: количество угловых скобок, от 1\n"
        << 1;
}

void TstFormulaTool::run()
{
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, vars);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    QStringList arguments { QStringLiteral("run"), Write(QStringLiteral("run.script"), script) };
    if (!vars.isEmpty())
        arguments << QStringLiteral("--vars=") + Write(QStringLiteral("run.vars"), vars);
    const Outcome outcome = RunTool(arguments);
    QCOMPARE(outcome.out, output);
    QCOMPARE(outcome.exitCode, exitCode);
}

void TstFormulaTool::sections()
{
    // The file has a comment before the first header, blanks around "=", a comment inside a
    // section and a trailing empty section.
    const QString path = Write(QStringLiteral("formula.txt"),
        "; template formula\r\n"
        "[ПАРАМЕТРЫ]\r\nСумма = 0\r\n"
        "[ПЕРЕМЕННЫЕ]\r\nИтог=0\r\n"
        "[Расчет]\r\nИтог:=Сумма * 2\r\n; note\r\n  КОНЕЦ.\r\n"
        "[Empty]\r\n");
    const Outcome outcome = RunTool({ QStringLiteral("sections"), path });
    QCOMPARE(outcome.exitCode, 0);
    // Parameters are listed again as VAR lines, and section lines are printed trimmed with a
    // two-blank indent. The comment line is dropped, and an empty section gives only its SECTION
    // line.
    QCOMPARE(outcome.out,
        QStringLiteral("PARAM Сумма=0\n"
                       "VAR Сумма=0\n"
                       "VAR Итог=0\n"
                       "SECTION Расчет\n"
                       "  Итог:=Сумма * 2\n"
                       "  КОНЕЦ.\n"
                       "SECTION Empty\n"));
}

void TstFormulaTool::check()
{
    const QString clean = Write(QStringLiteral("clean.txt"),
        "[ПАРАМЕТРЫ]\r\nСумма = 0\r\n[Расчет]\r\nИтог:=Сумма * 2\r\n  КОНЕЦ.\r\n");
    Outcome outcome = RunTool({ QStringLiteral("check"), clean });
    QCOMPARE(outcome.exitCode, 0);
    // A formula without errors gives exit code 0 and prints nothing.
    QCOMPARE(outcome.out, QString());

    const QString faulty
        = Write(QStringLiteral("faulty.txt"), "[Расчет]\r\nx:=y;\r\nЕСЛИ x ТОГДА { } КОНЕЦ.\r\n");
    outcome = RunTool({ QStringLiteral("check"), faulty });
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QStringLiteral("2:4: Неизвестная переменная:y формула:y\n"));
}

void TstFormulaTool::usage_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Each row is a command line the tool must reject.
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList { "calc", "1" };
    QTest::newRow("missing expression") << QStringList { "eval" };
    QTest::newRow("two expressions") << QStringList { "eval", "1", "2" };
    QTest::newRow("unknown option") << QStringList { "eval", "1", "--verbose" };
    QTest::newRow("vars without file") << QStringList { "eval", "1", "--vars" };
    QTest::newRow("vars twice") << QStringList { "eval", "1", "--vars", "a", "--vars", "b" };
    QTest::newRow("sections takes no vars") << QStringList { "sections", "f", "--vars", "v" };
    QTest::newRow("check takes no vars") << QStringList { "check", "f", "--vars", "v" };
}

void TstFormulaTool::usage()
{
    QFETCH(QStringList, arguments);

    const Outcome outcome = RunTool(arguments);
    // A usage error gives exit code 2 with nothing on standard output and a usage text on standard
    // error.
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QString());
    QVERIFY(outcome.err.contains(QStringLiteral("Usage:")));
}

void TstFormulaTool::unreadableFile()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    // A missing file fails every command the same way, including the variables file of eval, and
    // the error names the path.
    for (const QStringList &arguments : { QStringList { "run", missing }, QStringList { "sections", missing },
             QStringList { "check", missing }, QStringList { "eval", "1", "--vars", missing } }) {
        const Outcome outcome = RunTool(arguments);
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.out, QString());
        QVERIFY(outcome.err.contains(missing));
    }
}

QTEST_GUILESS_MAIN(TstFormulaTool)
#include "tst_formulatool.moc"
