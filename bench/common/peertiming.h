#pragma once

#include <QList>

#include <functional>

// One figure measured beside a peer's in the same process: the two take turns
// (which goes first alternates too), so a machine busy with other work slows
// both alike, and the medians and their ratio are what is compared.
namespace PeerTiming {

struct TSample
{
    double wallMs = 0;
    double cpuMs = 0; // processor time of the whole process
    double probeMs = 0; // the machine probe's processor time just before; 0 when not taken
};

// Started on construction.
class TStopwatch
{
public:
    TStopwatch();
    TSample Elapsed() const;

private:
    qint64 m_startNs;
    double m_startCpuMs;
};

struct TRuns
{
    QList<TSample> samples;
    double Median(bool cpu) const;
    double Spread(bool cpu) const; // slowest minus fastest, as a share of the median
};

struct TResult
{
    TRuns ours, peer;
    double Ratio(bool cpu) const;
};

// A fixed piece of work of the kind the measured steps do (allocating,
// hashing and copying short strings), a few milliseconds long. On a shared
// virtual machine the processor itself runs slower for seconds at a time;
// the probe's time just before a turn tells how fast it runs then (printed
// with each turn when FORMTRAK_BENCH_TURNS is set).
double ProbeMs();

// A step measures itself (its set-up stays outside the stopwatch). Each runs
// once more, untimed, before the measured turns; the probe runs before each
// measured turn.
using TStep = std::function<TSample()>;
TResult Alternate(int runs, const TStep &ours, const TStep &peer);

// Prints both medians, the spread of ours and the ratios against the goal.
void Print(const char *what, const char *peerName, const TResult &result, double goal);

} // namespace PeerTiming
