// Alignment of the selected controls along one axis at a time.
#include "designer/designsurface.h"

#include "core/roundhalfeven.h"
#include "elements/ctpage.h"

#include <algorithm>

namespace {

struct Span
{
    QWidget *control;
    int start;
    int size;
};

int startOf(const QRect &r, bool horizontal)
{
    return horizontal ? r.left() : r.top();
}
int sizeOf(const QRect &r, bool horizontal)
{
    return horizontal ? r.width() : r.height();
}

// New starts for one axis, or an empty list when the mode does nothing.
QList<int> alignedStarts(const QList<Span> &spans, int mode, int pageExtent)
{
    const qsizetype n = spans.size();
    QList<int> starts;
    switch (mode) {
    case 1: {
        if (n < 2)
            return {};
        int least = spans.first().start;
        for (const Span &s : spans)
            least = qMin(least, s.start);
        for (qsizetype i = 0; i < n; ++i)
            starts.append(least);
        return starts;
    }
    case 2: {
        if (n < 2)
            return {};
        const int c = spans.first().start + spans.first().size / 2;
        for (const Span &s : spans)
            starts.append(c - s.size / 2);
        return starts;
    }
    case 3: {
        if (n < 2)
            return {};
        int end = spans.first().start + spans.first().size;
        for (const Span &s : spans)
            end = qMax(end, s.start + s.size);
        for (const Span &s : spans)
            starts.append(end - s.size);
        return starts;
    }
    case 4: {
        if (n < 3)
            return {};
        // Start edges spread evenly between the outermost two.
        QList<qsizetype> order(n);
        for (qsizetype i = 0; i < n; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
            [&](qsizetype a, qsizetype b) { return spans.at(a).start > spans.at(b).start; });
        const int first = spans.at(order.first()).start;
        const int last = spans.at(order.last()).start;
        for (const Span &s : spans)
            starts.append(s.start);
        for (qsizetype k = 1; k < n - 1; ++k) {
            const double step = double(k * (last - first)) / double(n - 1);
            starts[order.at(k)] = first + RoundHalfEvenToInt(step);
        }
        return starts;
    }
    case 5: {
        if (n < 1)
            return {};
        const int c = pageExtent / 2;
        for (const Span &s : spans)
            starts.append(c - s.size / 2);
        return starts;
    }
    default:
        return {};
    }
}

} // namespace

void TDesignSurface::Align(int horizontalMode, int verticalMode)
{
    if (!m_page || m_selection.IsEmpty())
        return;
    QWidget *last = m_selection.Item(m_selection.Count() - 1);
    if (last == m_page)
        return;

    TSurfaceSelection::UpdateGuard guard(m_selection);
    // Only controls that share the parent of the last one; the page and the
    // margin frame are never aligned.
    for (QWidget *control : m_selection.Items())
        if (control->parentWidget() != last->parentWidget() || control == m_page || control == m_fixed)
            m_selection.Remove(control);

    // Both axes are one change; each axis reads only its own edges, so the
    // vertical pass sees the same tops whether or not the horizontal moved.
    QList<TGeometryChange> changes;
    for (QWidget *control : m_selection.Items())
        changes.append({ control, control->geometry(), control->geometry() });
    bool moved = false;
    for (const bool horizontal : { true, false }) {
        const int mode = horizontal ? horizontalMode : verticalMode;
        QList<Span> spans;
        for (QWidget *control : m_selection.Items())
            spans.append({ control, startOf(control->geometry(), horizontal),
                sizeOf(control->geometry(), horizontal) });
        const QList<int> starts = alignedStarts(spans, mode, horizontal ? m_page->width() : m_page->height());
        if (starts.isEmpty())
            continue;
        moved = true;
        for (qsizetype i = 0; i < spans.size(); ++i) {
            if (horizontal)
                changes[i].after.moveLeft(starts.at(i));
            else
                changes[i].after.moveTop(starts.at(i));
        }
    }
    if (moved)
        SetGeometries(changes, QStringLiteral("выравнивание"));
}
