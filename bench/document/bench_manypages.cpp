// Reading templates of 8,192 and 65,535 empty pages. Prints the best of a few
// runs of each and their ratio; reading is linear in the page count when the
// ratio stays near 8 (target: under 10).
#include "document/doctemplate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {

constexpr int kRuns = 3;

QByteArray EmptyPages(int pages)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<documemt>\r\n  <header><pages>"
        + QByteArray::number(pages) + "</pages><height>297</height><width>210</width></header>\r\n";
    for (int i = 1; i <= pages; ++i)
        bytes += "  <page" + QByteArray::number(i) + " pageno=\"" + QByteArray::number(i)
            + "\" count=\"0\"/>\r\n";
    return bytes + "</documemt>\r\n";
}

// Best time in milliseconds of reading the file, which must load.
double BestRead(const QByteArray &bytes, int pages)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        TDocTemplate doc;
        QElapsedTimer timer;
        timer.start();
        const bool loaded = doc.LoadFromBytes(bytes);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!loaded || doc.Graphs().PageCount() != pages)
            return -1;
        best = std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int sizes[] = { 8192, 65535 };
    double times[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QByteArray bytes = EmptyPages(sizes[i]);
        times[i] = BestRead(bytes, sizes[i]);
        if (times[i] < 0) {
            out << "reading " << sizes[i] << " pages failed\n";
            return 1;
        }
        out << QStringLiteral("read %1 empty pages (%2 KB): %3 ms\n")
                   .arg(sizes[i])
                   .arg(bytes.size() / 1024)
                   .arg(times[i], 0, 'f', 1);
    }
    const double ratio = times[1] / std::max(times[0], 1e-3);
    out << QStringLiteral("ratio 65535/8192 pages: %1 (linear: about 8; target under 10)\n")
               .arg(ratio, 0, 'f', 2);
    return ratio < 10 ? 0 : 1;
}
