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
    long minflt = 0, invcsw = 0, vcsw = 0;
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
    long m_flt, m_iv, m_v;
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

// A step measures itself (its set-up stays outside the stopwatch). Each runs
// once more, untimed, before the measured turns.
using TStep = std::function<TSample()>;
TResult Alternate(int runs, const TStep &ours, const TStep &peer);

// Prints both medians, the spread of ours and the ratios against the goal.
void Print(const char *what, const char *peerName, const TResult &result, double goal);

} // namespace PeerTiming
