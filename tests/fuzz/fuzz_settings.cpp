// The designer's own settings as read at start, on any text: the window
// placement, the printers' offsets and the recent files (the last folder is
// only handed to the file dialogs).
#include "fuzzinput.h"

#include "app/mrufilelist.h"
#include "app/printeroffsets.h"
#include "app/windowplacement.h"

#include <QSize>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzText(data, size);

    TWindowPlacement current;
    current.left = 10;
    current.top = 20;
    current.right = 810;
    current.bottom = 620;
    for (const QSize &screen : { QSize(1920, 1080), QSize(640, 480) }) {
        const TPlacementDecision d = ResolveWindowPlacement(text, current, screen, false);
        // Whatever was stored, the window's corner is on the screen.
        if (d.topLeft.x() < 0 || d.topLeft.x() > screen.width() || d.topLeft.y() < 0
            || d.topLeft.y() > screen.height() || d.size.width() <= 0 || d.size.height() <= 0)
            std::abort();
    }
    FormatWindowPlacement(ParseWindowPlacement(text, current));

    const TPrinterOffsets offsets = TPrinterOffsets::FromText(text);
    const TPrinterOffsets again = TPrinterOffsets::FromText(offsets.Text());
    for (const QString &printer : { QStringLiteral("PDF"), text.section(QLatin1Char(';'), 2) }) {
        const QPointF shift = again.Shift(printer);
        if (!std::isfinite(shift.x()) || !std::isfinite(shift.y())
            || std::fabs(shift.x()) > TPrinterOffsets::Limit || std::fabs(shift.y()) > TPrinterOffsets::Limit)
            std::abort();
    }

    TMRUFileList recent;
    recent.SetText(text);
    if (recent.Items().size() > TMRUFileList::MaxEntries)
        std::abort();
    return 0;
}
