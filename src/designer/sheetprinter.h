#pragma once

#include "document/pageformat.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QWidget;
class TSampleValues;

// Test printing of a template's pages onto a blank: every printable element
// drawn at its millimetre position from the paper's top-left corner, as on
// the screen but at the device's resolution, moved by the printer's offset;
// input fields show sample values.
namespace SheetPrinter {

struct TOptions
{
    // Added to every position, millimetres (right and down positive).
    QPointF OffsetMM;
    // Values by element or policy field name; none: the fallbacks below.
    const TSampleValues *Values = nullptr;
    // Without a value a bound field shows its dictionary caption (FieldName,
    // the designer) or else its policy field name (DBField, the tool).
    bool Captions = false;
    // Scans of the blank shown faintly under each page (by page index), in
    // page pixels like the elements. For the preview only: never printed.
    struct TUnderlay
    {
        QImage Image;
        QRect Target;
    };
    QList<TUnderlay> Underlays;
};

// How faint the scan of the blank is under the preview.
constexpr double UnderlayOpacity = 0.3;

// One template page: its elements (copies the printer may change; it keeps
// no pointer). Non-printable elements are left out.
using TPage = QList<QWidget *>;

// The paper of the format as shown, full page without margins.
QPageLayout PageLayout(const TPageFormat &format);

// The text an input element shows; its empty filling when the value is empty
// and EmptyFilling is set. For elements without text nothing.
QString SampleText(QWidget *element, const TOptions &options);

// Paints every page on its own device page. False with a message when the
// device cannot be painted on.
bool PaintPages(
    QPagedPaintDevice *device, const QList<TPage> &pages, const TOptions &options, QString *error);

// The same into a PDF file.
bool PrintToPdf(const QString &path, const TPageFormat &format, const QList<TPage> &pages,
    const TOptions &options, QString *error);

} // namespace SheetPrinter
