// Evaluations per second of a short assignment chain, and the process memory
// across a million evaluations (it must stay flat: every tree is freed).
#include "formula/calcul.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Resident memory in KiB where the platform tells it cheaply, else -1.
long residentKiB()
{
#ifdef Q_OS_LINUX
    // Reads the kernel's per-process status text. VmRSS appears as a line like "VmRSS:    5120
    // kB", so dropping the six-character label, trimming and taking the first space-separated
    // field gives 5120.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
#endif
    // Also reached on Linux when the file holds no line starting with "VmRSS:".
    return -1; // no cheap figure on this platform
}

// Runs SetFormula then Evaluate count times on the same calculator, so each pass replaces the
// previous formula. A failed evaluation or a result other than expected clears *allRight, which
// the caller starts at true and shares across all runs. The rate is count divided by the elapsed
// nanoseconds turned into seconds.
double evaluationsPerSecond(
    TCalcul &calc, const QString &formula, int count, bool *allRight, const QString &expected)
{
    QString result;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        calc.SetFormula(formula);
        if (!calc.Evaluate(result) || result != expected)
            *allRight = false;
    }
    return double(count) / (double(timer.nsecsElapsed()) / 1e9);
}

} // namespace

int main()
{
    // a is 2 and b is 2 * 3, so every evaluation must give "6".
    const QString formula = QStringLiteral("a:=2; b:=a * 3; b");
    TCalcul calc;
    bool allRight = true;

    evaluationsPerSecond(calc, formula, 20000, &allRight, QStringLiteral("6")); // warm up
    // Sampled after the warm-up, so one-time allocations of the first evaluations do not count as
    // growth.
    const long before = residentKiB();
    const int count = 1000000;
    const double rate = evaluationsPerSecond(calc, formula, count, &allRight, QStringLiteral("6"));
    const long after = residentKiB();

    std::printf("formula: %s\n", qPrintable(formula));
    std::printf("evaluations per second: %.0f (%d evaluations)\n", rate, count);
    if (before >= 0)
        std::printf("resident memory: %ld KiB before, %ld KiB after, growth %ld KiB\n", before, after,
            after - before);
    else
        std::printf("resident memory: not measured on this platform\n");

    const QString functions = QStringLiteral("copy(upper(s), 2, length(s) - 2) | iff(x < 10, \"a\", \"b\")");
    // Supplies the s and x that the second formula reads. Its expected "BCDEa" is copy of "ABCDEF"
    // from the 2nd character for 6 - 2 = 4 characters ("BCDE"), joined with "a" because 5 < 10.
    calc.SetVariables(QStringLiteral("s=\"abcdef\"\nx=5"));
    const double functionRate
        = evaluationsPerSecond(calc, functions, 200000, &allRight, QStringLiteral("\"BCDEa\""));
    std::printf("evaluations per second of %s: %.0f\n", qPrintable(functions), functionRate);

    std::printf("results right: %s\n", allRight ? "yes" : "NO");
    // Without a figure the memory counts as flat; otherwise growth must stay under 1024 KiB.
    const bool flat = before < 0 || after - before < 1024;
    std::printf("memory flat (growth under 1 MiB): %s\n", flat ? "yes" : "NO");
    return allRight && flat ? 0 : 1;
}
