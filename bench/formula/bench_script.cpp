// Times the scripts of the interpreter: the loop that runs into the
// iteration limit (target under 0.5 s) and a mixed script with blocks and calls.
#include "formula/calcul.h"
#include "formula/interpreter.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One measurement: the fastest round's time, and the success flag, error text and named variable
// as the last round left them.
struct Timing
{
    double bestSeconds = 0;
    bool ok = false;
    QString error;
    QString variable;
};

Timing Measure(const QString &script, const QString &name, int rounds)
{
    std::vector<double> seconds;
    Timing timing;
    for (int round = 0; round < rounds; ++round) {
        // A fresh calculator and interpreter each round, so no variable carries over between
        // rounds. Only Execute sits inside the timed span, not the setup.
        TCalcul calcul;
        TInterpreter interpreter;
        interpreter.SetCalculator(&calcul);
        interpreter.SetScript(script);
        QElapsedTimer timer;
        timer.start();
        timing.ok = interpreter.Execute();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        timing.error = interpreter.ErrorText();
        // Looked up by the upper-case name the caller passes, while the scripts assign lower-case
        // i and s.
        timing.variable = calcul.Variables().GetValue(name);
    }
    // rounds must be at least 1, or min_element returns end and dereferencing it is undefined.
    timing.bestSeconds = *std::min_element(seconds.begin(), seconds.end());
    return timing;
}

} // namespace

int main()
{
    const int rounds = 5;
    const QString limitScript = QStringLiteral("i:=0 ПОКА 1 ТО { i:=i+1 } КОНЕЦ.");
    const Timing limit = Measure(limitScript, QStringLiteral("I"), rounds);
    const bool limitRight = !limit.ok
        && limit.error == QStringLiteral("Переполнение предела ПОКА (max. 65000)")
        && limit.variable == QStringLiteral("65001");
    std::printf("loop-limit script: %.3f s (best of %d), I=%s, message %s, target < 0.5 s: %s\n",
        limit.bestSeconds, rounds, qPrintable(limit.variable), limitRight ? "as expected" : "WRONG",
        limit.bestSeconds < 0.5 ? "met" : "MISSED");

    // S should end at 10000: of i = 1..20000, the 10000 even values add 2 through ADD (+20000) and
    // the 10000 odd values subtract 1 (-10000). The procedure is declared after the main program's
    // END.
    const QString mixed = QStringLiteral(
        "i:=0; s:=0 WHILE i < 20000 DO { i:=i+1 IF i mod 2 = 0 THEN { EXEC ADD } ELSE { s:=s-1 } } END.\n"
        "ПРОЦЕДУРА ADD { s:=s+2 }");
    const Timing mixedRun = Measure(mixed, QStringLiteral("S"), rounds);
    std::printf("mixed script (20000 iterations, if/else, calls): %.3f s (best of %d), S=%s%s\n",
        mixedRun.bestSeconds, rounds, qPrintable(mixedRun.variable),
        mixedRun.ok ? "" : qPrintable(QStringLiteral(", error: ") + mixedRun.error));
    // Only the limit check decides the exit code; the mixed run is only printed.
    return limitRight ? 0 : 1;
}
