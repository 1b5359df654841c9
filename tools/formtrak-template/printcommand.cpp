/*
 * Prints a template's pages into a PDF for checking its layout. It reads two file names and the
 * optional --values and --offset arguments, then loads the sample values and the template. It
 * makes the elements with ElementRoundTrip::CreateElements and groups them per page in record
 * order before handing them to SheetPrinter::PrintToPdf. The elements object owns the widgets that
 * the pages list only points to, so it must stay alive until printing returns.
 */
#include "printcommand.h"

#include "elementroundtrip.h"
#include "templatecommands.h"

#include "designer/samplevalues.h"
#include "designer/sheetprinter.h"
#include "document/doctemplate.h"
#include "document/pageformat.h"

#include <QFileInfo>
#include <QTextStream>
#include <QWidget>

#include <cmath>

namespace {

// An offset above 100 mm in either direction is rejected, and the error message quotes this bound.
constexpr double MaxOffsetMM = 100.0;

// Takes "DX,DY", so "1.5,-2" gives (1.5, -2). One part, three parts, text that is not a number or
// a value that is not finite all return false and leave offset unchanged.
bool ParseOffset(const QString &text, QPointF *offset)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool okX = false;
    bool okY = false;
    const double x = parts.at(0).trimmed().toDouble(&okX);
    const double y = parts.at(1).trimmed().toDouble(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y) || std::abs(x) > MaxOffsetMM
        || std::abs(y) > MaxOffsetMM)
        return false;
    *offset = QPointF(x, y);
    return true;
}

} // namespace

int RunPrint(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QStringList files;
    QString valuesPath;
    QPointF offset;
    // Options may stand before, between or after the file names. A trailing --values or --offset
    // with no value after it fails the i + 1 test and is reported as an unknown option.
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--values") && i + 1 < args.size()) {
            valuesPath = args.at(++i);
        } else if (arg == QLatin1String("--offset") && i + 1 < args.size()) {
            if (!ParseOffset(args.at(++i), &offset)) {
                err << "print: --offset takes DX,DY in millimetres, each within " << MaxOffsetMM
                    << " (for example 1.5,-2)" << Qt::endl;
                return 2;
            }
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "print: unknown option " << arg << Qt::endl;
            return 2;
        } else {
            files << arg;
        }
    }
    if (files.size() != 2) {
        err << "usage: formtrak-template print IN OUT.pdf [--values FILE] [--offset DX,DY]" << Qt::endl;
        return 2;
    }

    TSampleValues values;
    QString error;
    // The values are read before the template, so a bad values file ends with 1 before the
    // template is opened.
    if (!valuesPath.isEmpty() && !values.Load(valuesPath, &error)) {
        err << error << Qt::endl;
        return 1;
    }
    TDocTemplate doc;
    if (!LoadTemplate(files.at(0), doc, err))
        return 1;

    const std::unique_ptr<ElementRoundTrip::TElementPages> elements = ElementRoundTrip::CreateElements(doc);
    TGraphList &graphs = doc.Graphs();
    QList<SheetPrinter::TPage> pages;
    int printable = 0;
    for (int p = 1; p <= graphs.PageCount(); ++p) {
        SheetPrinter::TPage page;
        for (const TGraph *record : graphs.RecordsOfPage(p)) {
            // Records without an element, such as tables, are left out, but an empty page is still
            // appended so the PDF keeps every page.
            if (QWidget *element = elements->elementOf.value(record)) {
                page.append(element);
                // Counts only elements whose Printable property is true, not every element passed
                // to the printer.
                printable += element->property("Printable").toBool() ? 1 : 0;
            }
        }
        pages.append(page);
    }
    SheetPrinter::TOptions options;
    options.OffsetMM = offset;
    // A null pointer stands for "no sample values" when --values was not given.
    options.Values = valuesPath.isEmpty() ? nullptr : &values;
    if (!SheetPrinter::PrintToPdf(files.at(1), PageFormatOf(graphs), pages, options, &error)) {
        err << error << Qt::endl;
        return 1;
    }
    out << QStringLiteral("%1: pages %2; elements printed %3")
               .arg(QFileInfo(files.at(1)).fileName())
               .arg(pages.size())
               .arg(printable)
        << Qt::endl;
    return 0;
}
