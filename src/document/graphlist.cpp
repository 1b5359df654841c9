/*
 * Keeps a template's field records, owned through unique_ptr, along with its page count, page
 * parameters, evaluation formula and language index. Records are held either in arrival order or,
 * once indexed, sorted by page and then by ID. When indexed, Add inserts a record at its sorted
 * place, and FindByID's binary search over the current page depends on that order. DropUnnamed,
 * shrinking the page count and SetIndexed(true) turn indexing on and sort; Clear turns it off.
 */
#include "document/graphlist.h"

#include "core/roundhalfeven.h"

#include <algorithm>

namespace {

// Page first, then ID; records with the same page and ID keep their relative order through
// stable_sort and upper_bound.
bool Before(const std::unique_ptr<TGraph> &a, const std::unique_ptr<TGraph> &b)
{
    if (a->PageNo() != b->PageNo())
        return a->PageNo() < b->PageNo();
    return a->ID() < b->ID();
}

} // namespace

TGraphList::TGraphList() = default;
TGraphList::~TGraphList() = default;

void TGraphList::SetPageCount(int count)
{
    // Counts outside 0..65535 are ignored without a report.
    if (count < 0 || count > 0xFFFF)
        return;
    if (count < m_pageCount) {
        // Pages are removed from the last one down: going from 5 pages to 3 deletes the records on
        // pages 5 and 4.
        while (count < m_pageCount) {
            const quint16 last = m_pageCount;
            std::erase_if(
                m_records, [last](const std::unique_ptr<TGraph> &g) { return g->PageNo() == last; });
            --m_pageCount;
        }
        SetIndexed(true);
    }
    m_pageCount = quint16(count);
}

double TGraphList::PageParam(int index) const
{
    return PageParamHundredths(index) / 100.0;
}

quint16 TGraphList::PageParamHundredths(int index) const
{
    if (index < 0 || index >= PageParamCount)
        return 0;
    return m_pageParams[size_t(index)];
}

bool TGraphList::SetPageParam(int index, double mm)
{
    if (index < 0 || index >= PageParamCount)
        return false;
    const double hundredths = mm * 100.0;
    // Only values that round into 0..65535 hundredths are taken: -0.004 mm (-0.4) stores 0, while
    // 655.36 mm and NaN fail the comparison and leave the parameter as it was.
    if (!(hundredths > -0.5 && hundredths < 65535.5))
        return false;
    m_pageParams[size_t(index)] = quint16(RoundHalfEven(hundredths));
    return true;
}

bool TGraphList::SetEvalFunc(const QString &formula)
{
    // The cut flag reflects only the latest call.
    m_evalFuncCut = formula.size() > EvalFuncLimit;
    m_evalFunc = m_evalFuncCut ? formula.left(EvalFuncLimit) : formula;
    return !m_evalFuncCut;
}

void TGraphList::SetLanguageIndex(int index)
{
    // An index outside 0..2 keeps the current language.
    if (index >= 0 && index <= 2)
        m_languageIndex = index;
}

void TGraphList::SelectPage(int page)
{
    // Selecting a page beyond the count first grows the count to that page.
    if (page > m_pageCount)
        SetPageCount(page);
    m_currentPage = page;
}

int TGraphList::Add(std::unique_ptr<TGraph> record)
{
    TGraph *g = record.get();
    // ID 0 means unassigned; the record gets the record count plus one, so the fourth record added
    // gets 4.
    if (g->ID() == 0)
        g->SetID(quint16(m_records.size() + 1));
    // Page 0 means unassigned and takes the current page.
    if (g->PageNo() == 0)
        g->SetPageNo(quint16(m_currentPage));
    if (!m_indexed) {
        m_records.push_back(std::move(record));
        return Count() - 1;
    }
    // upper_bound places the record after any with the same page and ID, so equal keys stay in
    // arrival order.
    const auto at = std::upper_bound(m_records.begin(), m_records.end(), record, Before);
    const auto placed = m_records.insert(at, std::move(record));
    return int(placed - m_records.begin());
}

int TGraphList::Add(const TGraph &record)
{
    return Add(std::make_unique<TGraph>(record));
}

int TGraphList::AddElement(QObject *element)
{
    return Add(std::make_unique<TGraph>(element));
}

TGraph *TGraphList::FindByID(int id) const
{
    size_t low = 0;
    size_t high = m_records.size();
    // The search compares page and then ID against the current page and the wanted ID; it finds
    // the record only while the list is sorted.
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const TGraph *g = m_records[mid].get();
        const int page = g->PageNo();
        if (page == m_currentPage && g->ID() == id)
            return m_records[mid].get();
        if (page < m_currentPage || (page == m_currentPage && g->ID() < id))
            low = mid + 1;
        else
            high = mid;
    }
    return nullptr;
}

int TGraphList::CountOnPage() const
{
    return int(std::count_if(m_records.begin(), m_records.end(),
        [this](const std::unique_ptr<TGraph> &g) { return g->PageNo() == m_currentPage; }));
}

QList<TGraph *> TGraphList::RecordsOfPage(int page) const
{
    QList<TGraph *> result;
    // Scanning every record makes this work whether or not the list is indexed; the stable sort
    // then orders the page by ID.
    for (const std::unique_ptr<TGraph> &g : m_records) {
        if (g->PageNo() == page)
            result << g.get();
    }
    std::stable_sort(
        result.begin(), result.end(), [](const TGraph *a, const TGraph *b) { return a->ID() < b->ID(); });
    return result;
}

void TGraphList::Delete(int index)
{
    // The index counts over all pages in list order; an out-of-range index is ignored.
    if (index >= 0 && index < Count())
        m_records.erase(m_records.begin() + index);
}

void TGraphList::Clear()
{
    // Only the records and the indexed state are reset; page count, page parameters, formula and
    // language stay.
    m_indexed = false;
    m_records.clear();
}

void TGraphList::DropUnnamed()
{
    // A record with ID 0 or with an empty ElemName is dropped.
    std::erase_if(
        m_records, [](const std::unique_ptr<TGraph> &g) { return g->ID() == 0 || g->ElemName().isEmpty(); });
    SetIndexed(true);
}

void TGraphList::SetIndexed(bool on)
{
    m_indexed = on;
    // Turning indexing off leaves the current order unchanged.
    if (on)
        Sort();
}

void TGraphList::Sort()
{
    std::stable_sort(m_records.begin(), m_records.end(), Before);
}
