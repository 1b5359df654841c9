/*
 * Times one step of ours against a peer step, in alternating turns, and prints both sides. Each
 * step returns a TSample that it times itself with a TStopwatch, which records wall and process
 * processor time at construction. Alternate first runs each step once untimed, then runs a fixed
 * CPU probe before every timed turn and stores the probe's time on that turn's sample. TRuns
 * reduces the samples to a median and a spread, and Print reports these together with the ratio of
 * ours to the peer.
 */
#include "peertiming.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace PeerTiming {

namespace {

    double cpuNowMs()
    {
        // Processor time from std::clock, converted to milliseconds.
        return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    }

    qint64 wallNowNs()
    {
        // Started on first use; only differences between readings are ever used, so the starting
        // point does not matter.
        static QElapsedTimer clock = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return clock.nsecsElapsed();
    }

    QList<double> values(const TRuns &runs, bool cpu)
    {
        QList<double> v;
        for (const TSample &s : runs.samples)
            v << (cpu ? s.cpuMs : s.wallMs);
        return v;
    }

    // With an even count, the two middle values are averaged: {1, 2, 3, 10} gives 2.5.
    double median(QList<double> v)
    {
        if (v.isEmpty())
            return 0;
        std::sort(v.begin(), v.end());
        const qsizetype n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    // Spread is the range divided by the median: {8, 10, 14} gives 6 / 10 = 0.6. It returns 0 when
    // the list is empty or the median is not positive.
    double spread(QList<double> v)
    {
        const double m = median(v);
        if (v.isEmpty() || m <= 0)
            return 0;
        std::sort(v.begin(), v.end());
        return (v.last() - v.first()) / m;
    }

    // Keeps the probe's work from being optimised away.
    volatile int probeSink = 0;

    // The probe runs right before the step, so its time shows how fast the machine was for that
    // turn without being counted in the step's own times.
    TSample probed(const TStep &step)
    {
        const double probe = ProbeMs();
        TSample sample = step();
        sample.probeMs = probe;
        return sample;
    }

} // namespace

TStopwatch::TStopwatch()
    : m_startNs(wallNowNs())
    , m_startCpuMs(cpuNowMs())
{
}

TSample TStopwatch::Elapsed() const
{
    return { (wallNowNs() - m_startNs) / 1e6, cpuNowMs() - m_startCpuMs };
}

double TRuns::Median(bool cpu) const
{
    return median(values(*this, cpu));
}

double TRuns::Spread(bool cpu) const
{
    return spread(values(*this, cpu));
}

// The amount of work is fixed: 4 rounds of 2,000 inserts and 2,000 lookups. Because 7 and 2,000
// share no factor, i * 7 % 2000 visits every key exactly once per round.
double ProbeMs()
{
    const double start = cpuNowMs();
    QHash<QString, int> table;
    int sum = 0;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 2000; ++i)
            table.insert(QStringLiteral("Property%1").arg(i), i);
        for (int i = 0; i < 2000; ++i)
            sum += table.value(QStringLiteral("Property%1").arg(i * 7 % 2000));
        table.clear();
    }
    // Storing the sum in a volatile keeps the lookups from being dropped.
    probeSink = sum;
    return cpuNowMs() - start;
}

// Returns 0 when the peer median is not positive, rather than dividing by it.
double TResult::Ratio(bool cpu) const
{
    const double peerMedian = peer.Median(cpu);
    return peerMedian > 0 ? ours.Median(cpu) / peerMedian : 0;
}

TResult Alternate(int runs, const TStep &ours, const TStep &peer)
{
    // One untimed turn each first: what happens once per process (plug-ins,
    // fonts, caches) is no part of either figure.
    ours();
    // The probe is also warmed up once, so the first probed turn is not slowed by setup.
    peer();
    ProbeMs();
    TResult result;
    for (int run = 0; run < runs; ++run) {
        // Even turns run ours first and odd turns run the peer first, so neither side always goes
        // first. With 9 runs, ours leads 5 times.
        if (run % 2 == 0) {
            result.ours.samples << probed(ours);
            result.peer.samples << probed(peer);
        } else {
            result.peer.samples << probed(peer);
            result.ours.samples << probed(ours);
        }
    }
    return result;
}

void Print(const char *what, const char *peerName, const TResult &result, double goal)
{
    const auto line = [](const char *who, const TRuns &runs) {
        std::printf("  %-28s median %8.2f ms wall (spread %3.0f %%), %8.2f ms processor (spread %3.0f %%)\n",
            who, runs.Median(false), 100 * runs.Spread(false), runs.Median(true), 100 * runs.Spread(true));
    };
    std::printf("%s, %lld alternating runs each:\n", what, qlonglong(result.ours.samples.size()));
    line("ours:", result.ours);
    line(peerName, result.peer);
    // Both lists have one sample per turn from Alternate, so the same index finds the peer's
    // matching turn.
    if (qEnvironmentVariableIsSet("FORMTRAK_BENCH_TURNS")) {
        for (qsizetype i = 0; i < result.ours.samples.size(); ++i) {
            const TSample &o = result.ours.samples[i];
            const TSample &p = result.peer.samples[i];
            std::printf("    turn %2lld: ours %7.2f ms processor (probe %5.2f); peer %7.2f (probe %5.2f)\n",
                qlonglong(i + 1), o.cpuMs, o.probeMs, p.cpuMs, p.probeMs);
        }
    }
    // The goal is only printed here; nothing compares the ratio against it.
    std::printf("  ratio ours / peer: %.2f wall, %.2f processor (goal: at most %.1f)\n", result.Ratio(false),
        result.Ratio(true), goal);
}

} // namespace PeerTiming
