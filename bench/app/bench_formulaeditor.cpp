// Times the formula editor's work on a formula of 5,000 lines: colouring it
// all (target under 100 ms) and the check that lists its faults (target
// under 100 ms).
#include "app/formulahighlighter.h"
#include "formula/formulacheck.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Declarations, then sections of statements, conditions, loops, calls,
// texts and comments; one fault in every 500 lines.
QString MakeFormula(int lines)
{
    // The header is 7 lines, which is where the line count starts.
    QString text = QStringLiteral("; benchmark formula\r\n[ПАРАМЕТРЫ]\r\nТариф=1,5\r\nСумма=1000\r\n"
                                  "[ПЕРЕМЕННЫЕ]\r\nИтог=0\r\nСчет=0\r\n");
    int written = 7;
    int section = 0;
    // A full section is one header line, 48 statement lines and 2 closing lines, 51 lines in all.
    while (written < lines) {
        text += QStringLiteral("[Раздел%1]\r\n").arg(++section);
        ++written;
        // The six statement forms cycle, so each appears 8 times in a full section.
        for (int i = 0; i < 48 && written < lines; ++i, ++written) {
            switch (i % 6) {
            case 0:
                text += QStringLiteral("Итог:=Сумма * Тариф + %1;\r\n").arg(i);
                break;
            case 1:
                text += QStringLiteral("ЕСЛИ Итог > 100 ТОГДА { Счет:=Счет+1 } ИНАЧЕ { Счет:=0 }\r\n");
                break;
            case 2:
                text += QStringLiteral("ПОКА Счет < 3 ТО { Счет:=Счет+1 } /* цикл */\r\n");
                break;
            case 3:
                text += QStringLiteral("s:=copy(\"полис %1\", 1, 5) | trim(\" x \");\r\n").arg(i);
                break;
            case 4:
                // A form-4 line takes the faulty variant only when the current line count's
                // remainder by 500 is below 6. The count goes into its text, so no two faults are
                // alike.
                text += (written % 500 < 6 ? QStringLiteral("x:=нет%1;\r\n").arg(written)
                                           : QStringLiteral("x:=abs(Итог - 2) / 3;\r\n"));
                break;
            default:
                text += QStringLiteral("ВЫПОЛНИТЬ Шаг\r\n");
                break;
            }
        }
        // The closing pair is added whole, so the text can end one line past the request; this is
        // why main counts the lines itself.
        if (written < lines) {
            text += QStringLiteral("КОНЕЦ.\r\nПРОЦЕДУРА Шаг { Итог:=Итог+1 }\r\n");
            written += 2;
        }
    }
    return text;
}

// Returns the fastest round in milliseconds, or 1e9 if rounds is not positive.
double Best(int rounds, const std::function<void()> &work)
{
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = 5;
    const QString formula = MakeFormula(5000);
    const int lines = int(formula.count(QStringLiteral("\r\n")));

    QTextDocument document;
    document.setPlainText(formula);
    // The highlighter starts with no document; attaching it is part of each timed round.
    TFormulaHighlighter highlighter(nullptr);
    const double colouring = Best(rounds, [&] {
        highlighter.setDocument(&document);
        highlighter.UpdateNames();
        highlighter.rehighlight(); // every block, as on opening the editor
    });
    std::printf("colouring %d lines: %.1f ms (best of %d), target < 100 ms: %s\n", lines, colouring, rounds,
        colouring < 100 ? "met" : "MISSED");

    // Any argument prints up to the first eight problems found.
    if (argc > 1) {
        for (const TFormulaCheck::Problem &problem : TFormulaCheck::Run(formula).mid(0, 8))
            std::printf("  %s\n", qPrintable(TFormulaCheck::Describe(problem)));
    }
    qsizetype faults = 0;
    // The fault count printed is the one from the last round.
    const double checking = Best(rounds, [&] { faults = TFormulaCheck::Run(formula).size(); });
    std::printf("checking %d lines: %.1f ms (best of %d), %lld faults listed, target < 100 ms: %s\n", lines,
        checking, rounds, qlonglong(faults), checking < 100 ? "met" : "MISSED");
    // Missed targets are printed but do not change the exit code.
    return 0;
}
