/*
 * Command-line front end for the formula library. Main splits the arguments into a command,
 * exactly one positional argument and an optional --vars file, then hands off to Eval, Run,
 * Sections or Check. Each of these reads its input as UTF-8, prints results line by line on stdout
 * and returns the exit code. The codes are 0 when done, 1 when the formula, script or check
 * reported a fault, and 2 for usage errors and unreadable files. All output passes through Write,
 * which flushes after every piece, so stdout and stderr appear in the order written.
 */
#include "formulatool.h"

#include "formula/calcul.h"
#include "formula/formulacheck.h"
#include "formula/formulaparser.h"
#include "formula/interpreter.h"

#include <QFile>
#include <QStringDecoder>

#include <cstdio>

namespace FormulaTool {

namespace {

    // Writes the UTF-8 bytes directly with fwrite.
    void Write(FILE *stream, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
        std::fflush(stream);
    }

    void Out(const QString &line)
    {
        Write(stdout, line + u'\n');
    }

    // Reads a UTF-8 text file (a leading byte-order mark is dropped).
    bool ReadText(const QString &path, QString &text)
    {
        QFile file(path);
        // The error goes to stderr, and the caller turns the false into exit code 2.
        if (!file.open(QIODevice::ReadOnly)) {
            Write(stderr,
                QStringLiteral("formtrak-formula: cannot read %1: %2\n").arg(path, file.errorString()));
            return false;
        }
        // Malformed UTF-8 does not fail the read; the decoder puts replacement characters in its
        // place.
        QStringDecoder decoder(QStringConverter::Utf8);
        text = decoder.decode(file.readAll());
        return true;
    }

    bool LoadVariables(TCalcul &calcul, const QString &varsFile)
    {
        // An empty name means no --vars was given; Main already rejects --vars with an empty
        // value.
        if (varsFile.isEmpty())
            return true;
        QString text;
        if (!ReadText(varsFile, text))
            return false;
        calcul.SetVariables(text);
        return true;
    }

    // Keeps a message on one line of output.
    QString OneLine(QString text)
    {
        // CRLF is replaced first so it becomes one \n, not two: "a\r\nb" gives "a\nb" with a
        // literal backslash.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        text.replace(u'\r', QStringLiteral("\\n"));
        text.replace(u'\n', QStringLiteral("\\n"));
        return text;
    }

} // namespace

QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  formtrak-formula eval EXPR [--vars FILE]\n"
        "      Evaluate one expression and print its result.\n"
        "  formtrak-formula run SCRIPT_FILE [--vars FILE]\n"
        "      Run a script and print every variable as NAME=value.\n"
        "  formtrak-formula sections FORMULA_FILE\n"
        "      Print the parameters, variables and named sections of a template formula.\n"
        "  formtrak-formula check FORMULA_FILE\n"
        "      Check a template formula without running it; print line:column: message per fault.\n"
        "Files are UTF-8; FILE of --vars holds lines name=value.\n"
        "Exit codes: 0 done, 1 the formula or script failed, 2 usage or unreadable file.\n");
}

// Variables are loaded before the formula is set. A fault prints "ERROR: " and the error text on
// stdout and returns 1.
int Eval(const QString &expression, const QString &varsFile)
{
    TCalcul calcul;
    if (!LoadVariables(calcul, varsFile))
        return 2;
    calcul.SetFormula(expression);
    QString result;
    calcul.Evaluate(result);
    if (calcul.HasError()) {
        Out(QStringLiteral("ERROR: ") + calcul.ErrorText());
        return 1;
    }
    Out(result);
    return 0;
}

// The script is read before the variables, so an unreadable script is reported first. The
// interpreter evaluates through calcul, and afterwards calcul's store is printed as NAME=value
// whether or not the run succeeded. A failure adds one ERROR line with the position and the
// message kept on one line.
int Run(const QString &scriptFile, const QString &varsFile)
{
    QString script;
    if (!ReadText(scriptFile, script))
        return 2;
    TCalcul calcul;
    if (!LoadVariables(calcul, varsFile))
        return 2;
    TInterpreter interpreter;
    interpreter.SetCalculator(&calcul);
    // A beep from the script writes a BEL character to stderr.
    interpreter.SetBeepHandler([] { Write(stderr, QStringLiteral("\a")); });
    interpreter.SetScript(script);
    const bool ok = interpreter.Execute();

    const TText &store = calcul.Variables();
    const QStringList names = store.Names();
    for (const QString &name : names)
        Out(name + u'=' + store.GetValue(name));
    if (ok)
        return 0;
    Out(QStringLiteral("ERROR %1: %2").arg(interpreter.ErrorPos()).arg(OneLine(interpreter.ErrorText())));
    return 1;
}

int Sections(const QString &formulaFile)
{
    QString formula;
    if (!ReadText(formulaFile, formula))
        return 2;
    TFormulaParser parser;
    const bool ok = parser.Parse(formula);
    // Whatever the parser collected is printed even when parsing failed.
    for (const TFormulaParser::Entry &entry : parser.Parameters())
        Out(QStringLiteral("PARAM ") + entry.name + u'=' + entry.value);
    for (const TFormulaParser::Entry &entry : parser.Variables())
        Out(QStringLiteral("VAR ") + entry.name + u'=' + entry.value);
    for (const TFormulaParser::Entry &entry : parser.Sections()) {
        Out(QStringLiteral("SECTION ") + entry.name);
        // Section bodies are split at CRLF, empty lines are dropped, and each remaining line is
        // indented two spaces.
        const QStringList lines = entry.value.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString &line : lines)
            Out(QStringLiteral("  ") + line);
    }
    if (ok)
        return 0;
    Out(QStringLiteral("ERROR: Формула шаблона содержит ошибку !"));
    return 1;
}

int Check(const QString &formulaFile)
{
    QString formula;
    if (!ReadText(formulaFile, formula))
        return 2;
    const QList<TFormulaCheck::Problem> problems = TFormulaCheck::Run(formula);
    for (const TFormulaCheck::Problem &problem : problems)
        Out(TFormulaCheck::Describe(problem));
    // One line per problem, from Describe; any problem gives exit code 1.
    return problems.isEmpty() ? 0 : 1;
}

int Main(const QStringList &arguments)
{
    const auto usage = [] {
        Write(stderr, UsageText());
        return 2;
    };
    // Help is shown only when it is the sole argument; after a command it goes to usage like any
    // other unknown option.
    if (arguments.size() == 1 && (arguments.at(0) == u"--help" || arguments.at(0) == u"-h")) {
        Write(stdout, UsageText());
        return 0;
    }
    if (arguments.isEmpty())
        return usage();

    const QString &command = arguments.at(0);
    QStringList positional;
    QString varsFile;
    bool hasVars = false;
    bool optionsEnd = false;
    // Trace: eval "-2 ^ 2" --vars v.txt gives positional ["-2 ^ 2"] and varsFile "v.txt".
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A single "-" starts expressions such as -2 ^ 2, so only "--" marks options.
        if (optionsEnd || !arg.startsWith(QStringLiteral("--"))) {
            positional.append(arg);
        } else if (arg == u"--") {
            optionsEnd = true;
        } else if (arg == u"--vars" && i + 1 < arguments.size() && !hasVars) {
            varsFile = arguments.at(++i);
            hasVars = true;
        } else if (arg.startsWith(QStringLiteral("--vars=")) && !hasVars) {
            // 7 is the length of "--vars=".
            varsFile = arg.mid(7);
            hasVars = true;
        } else {
            return usage();
        }
    }
    // Exactly one positional argument is allowed; "--vars=" with nothing after it is a usage
    // error.
    if (positional.size() != 1 || (hasVars && varsFile.isEmpty()))
        return usage();
    if (command == u"eval")
        return Eval(positional.at(0), varsFile);
    if (command == u"run")
        return Run(positional.at(0), varsFile);
    // sections and check take no variables, so --vars with them is a usage error.
    if (command == u"sections" && !hasVars)
        return Sections(positional.at(0));
    if (command == u"check" && !hasVars)
        return Check(positional.at(0));
    return usage();
}

} // namespace FormulaTool
