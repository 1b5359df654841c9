#include "peertiming.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace PeerTiming {

namespace {

    double cpuNowMs()
    {
        return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    }

    qint64 wallNowNs()
    {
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
        std::sort(v.begin(), v.end());
        return v;
    }

} // namespace

TStopwatch::TStopwatch()
    : m_startNs(wallNowNs())
    , m_startCpuMs(cpuNowMs())
{
    rusage u; getrusage(RUSAGE_SELF, &u); m_flt = u.ru_minflt; m_iv = u.ru_nivcsw; m_v = u.ru_nvcsw;
}

TSample TStopwatch::Elapsed() const
{
    rusage u; getrusage(RUSAGE_SELF, &u);
    return { (wallNowNs() - m_startNs) / 1e6, cpuNowMs() - m_startCpuMs, u.ru_minflt - m_flt, u.ru_nivcsw - m_iv, u.ru_nvcsw - m_v };
}

double TRuns::Median(bool cpu) const
{
    const QList<double> v = values(*this, cpu);
    if (v.isEmpty())
        return 0;
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double TRuns::Spread(bool cpu) const
{
    const QList<double> v = values(*this, cpu);
    const double median = Median(cpu);
    return v.isEmpty() || median <= 0 ? 0 : (v.last() - v.first()) / median;
}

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
    peer();
    TResult result;
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            result.ours.samples << ours();
            result.peer.samples << peer();
        } else {
            result.peer.samples << peer();
            result.ours.samples << ours();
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
    if (qEnvironmentVariableIsSet("FORMTRAK_BENCH_TURNS")) {
        for (qsizetype i = 0; i < result.ours.samples.size(); ++i) {
            const auto &o = result.ours.samples[i]; const auto &q = result.peer.samples[i];
            std::printf("    turn %2lld: ours %7.2f wall %7.2f processor flt %ld iv %ld v %ld; peer %7.2f wall %7.2f processor flt %ld iv %ld v %ld\n",
                qlonglong(i + 1), o.wallMs, o.cpuMs, o.minflt, o.invcsw, o.vcsw, q.wallMs, q.cpuMs, q.minflt, q.invcsw, q.vcsw);
        }
    }
    std::printf("  ratio ours / peer: %.2f wall, %.2f processor (goal: at most %.1f)\n", result.Ratio(false),
        result.Ratio(true), goal);
}

} // namespace PeerTiming
