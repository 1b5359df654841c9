/*
 * Supplies printers and their papers, either from the system or from a fixed list, and picks the
 * paper nearest to a page size.
 */
#include "designer/papersource.h"

#include "core/roundhalfeven.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cstdlib>
#include <limits>

QStringList TSystemPaperSource::PrinterNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString TSystemPaperSource::DefaultPrinter() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    // Without a default the first installed printer serves.
    return name.isEmpty() ? PrinterNames().value(0) : name;
}

QList<TPaper> TSystemPaperSource::Papers(const QString &printer) const
{
    QList<TPaper> papers;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    // An unknown printer yields no papers.
    if (info.isNull())
        return papers;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (const QPageSize &size : sizes) {
        // Stops at MaxPapers; each name is cut to MaxPaperName characters.
        if (papers.size() == MaxPapers)
            break;
        const QSizeF mm = size.size(QPageSize::Millimeter);
        // Sizes are stored in tenths rounded half to even, so 210 mm gives 2100.
        papers.append({ size.name().left(MaxPaperName), RoundHalfEvenToInt(mm.width() * 10.0),
            RoundHalfEvenToInt(mm.height() * 10.0) });
    }
    return papers;
}

TListPaperSource::TListPaperSource(QStringList printers, QList<TPaper> papers)
    : m_printers(std::move(printers))
    , m_papers(std::move(papers))
{
    // The fixed list keeps the same cap as the system papers.
    if (m_papers.size() > MaxPapers)
        m_papers.resize(MaxPapers);
}

QList<TPaper> TListPaperSource::Papers(const QString &printer) const
{
    // Every listed printer offers the same papers, and an unlisted one offers none.
    return m_printers.contains(printer) ? m_papers : QList<TPaper>();
}

namespace PaperChoice {

int FindClosestPaper(const QList<TPaper> &papers, int widthMM, int heightMM)
{
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int i = 0; i < papers.size(); ++i) {
        // The 10LL factor widens the value to long long before multiplying. A paper of 2100 by
        // 2970 tenths against a page of 210 by 297 gives a distance of 0.
        const long long distance = std::llabs(papers.at(i).WidthTenths - 10LL * widthMM)
            + std::llabs(papers.at(i).HeightTenths - 10LL * heightMM);
        // Strict less-than keeps the first paper on a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace PaperChoice
