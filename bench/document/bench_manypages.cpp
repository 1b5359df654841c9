// Reading templates of 8,192 and 65,535 empty pages, the two sizes taking
// turns so that a machine busy with other work slows both alike. Prints the
// medians and their ratio; reading is linear in the page count when the
// ratio stays near 8 (target: under 10).
#include "peertiming.h"

#include "document/doctemplate.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The number of alternating turns for each of the two sizes.
constexpr int kRuns = 9;

// Builds a header that holds the page count, then one empty self-closing element per page numbered
// from 1, then the closing tag; the output grows linearly with pages.
QByteArray EmptyPages(int pages)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<documemt>\r\n  <header><pages>"
        + QByteArray::number(pages) + "</pages><height>297</height><width>210</width></header>\r\n";
    for (int i = 1; i <= pages; ++i)
        bytes += "  <page" + QByteArray::number(i) + " pageno=\"" + QByteArray::number(i)
            + "\" count=\"0\"/>\r\n";
    return bytes + "</documemt>\r\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int small = 8192;
    const int large = 65535;
    // Both texts are built before any timing, and they outlive every step that refers to them.
    const QByteArray smallBytes = EmptyPages(small);
    const QByteArray largeBytes = EmptyPages(large);
    bool failed = false;
    // Makes one step per size; each step captures its bytes by reference and its expected page
    // count by value.
    const auto reader = [&failed](const QByteArray &bytes, int pages) {
        return [&failed, &bytes, pages] {
            // The document is built before the stopwatch starts, and the check after Elapsed, so
            // neither is counted.
            TDocTemplate doc;
            const PeerTiming::TStopwatch watch;
            const bool loaded = doc.LoadFromBytes(bytes);
            const PeerTiming::TSample sample = watch.Elapsed();
            // A failed load or a wrong page count in any turn makes the whole run fail.
            failed = failed || !loaded || doc.Graphs().PageCount() != pages;
            return sample;
        };
    };
    const PeerTiming::TResult result
        = PeerTiming::Alternate(kRuns, reader(largeBytes, large), reader(smallBytes, small));
    if (failed) {
        std::fprintf(stderr, "reading the empty pages failed\n");
        return 1;
    }
    std::printf("read %d empty pages (%lld KB) and %d (%lld KB), %d alternating runs each:\n", large,
        qlonglong(largeBytes.size() / 1024), small, qlonglong(smallBytes.size() / 1024), kRuns);
    std::printf("  %5d pages: median %7.1f ms wall, %7.1f ms processor\n", large, result.ours.Median(false),
        result.ours.Median(true));
    std::printf("  %5d pages: median %7.1f ms wall, %7.1f ms processor\n", small, result.peer.Median(false),
        result.peer.Median(true));
    // Decided on processor time; 65535 / 8192 is about 8.0, so linear reading gives a ratio near
    // 8, and 10 or more exits with 1.
    const double ratio = result.Ratio(true);
    std::printf("ratio %d/%d pages: %.2f processor, %.2f wall (linear: about 8; target under 10)\n", large,
        small, ratio, result.Ratio(false));
    return ratio < 10 ? 0 : 1;
}
