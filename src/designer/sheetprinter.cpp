#include "designer/sheetprinter.h"

#include "designer/samplevalues.h"
#include "elements/ctcheckbox.h"
#include "elements/ctcomboedit.h"
#include "elements/ctcontrol.h"
#include "elements/ctcustomrichedit.h"
#include "elements/ctdateedit.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"
#include "elements/units.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>

#include <cmath>

namespace SheetPrinter {

namespace {

    QString StringProperty(const QObject *element, const char *name)
    {
        return element->property(name).toString();
    }

    bool IsChecked(const QString &value)
    {
        static const QStringList yes = { QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("да"),
            QStringLiteral("x"), QStringLiteral("on"), QStringLiteral("yes") };
        return yes.contains(value.trimmed().toLower());
    }

    QString Filling(const TctTextControl *element)
    {
        const QChar c = element->EmptyFillChar().isNull() ? QLatin1Char('*') : element->EmptyFillChar();
        const QFontMetricsF metrics(element->Font());
        const double advance = metrics.horizontalAdvance(c);
        const int count = advance > 0 ? int(std::floor((element->width() - 4) / advance)) : 1;
        return QString(std::max(1, count), c);
    }

    // Date and list fields print their value alone, without the drop-down button.
    void PaintPlainField(QPainter &painter, TctTextControl *element, const QString &text)
    {
        const QRect rect(QPoint(0, 0), element->size());
        painter.fillRect(rect, ElementColor::ToQColor(element->Color()));
        // The painter sizes points for its device; the element's points are the
        // screen's, which the painter's scale then brings to the device.
        QFont font = element->Font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * Units::ScreenPpi() / painter.device()->logicalDpiY());
        painter.setFont(font);
        painter.setPen(ElementColor::ToQColor(element->FontColor()));
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Ct::ToQtHorizontal(element->Alignment());
        painter.drawText(rect.adjusted(2, 0, -2, 0), flags, text);
    }

    void PaintElement(QPainter &painter, QWidget *element, const TOptions &options)
    {
        const QString text = SampleText(element, options);
        if (auto *check = qobject_cast<TctCheckBox *>(element)) {
            if (options.Values) {
                if (const auto value = options.Values->Find(check->objectName(), check->DBField()))
                    check->SetChecked(IsChecked(*value));
            }
        } else if (auto *rich = qobject_cast<TctCustomRichEdit *>(element)) {
            if (rich->Text() != text)
                rich->SetText(text);
        } else if (qobject_cast<TctDateEdit *>(element) || qobject_cast<TctComboEdit *>(element)) {
            PaintPlainField(painter, static_cast<TctTextControl *>(element), text);
            return;
        }
        if (painter.device()->devType() == QInternal::Printer) {
            // Onto a printer (a real one, or a file through the print dialog)
            // QWidget::render draws through a bitmap; recorded as a picture
            // first, the element stays vector and its text stays text.
            QPicture picture;
            QPainter recorder(&picture);
            element->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
            recorder.end();
            painter.drawPicture(0, 0, picture);
            return;
        }
        element->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    }

} // namespace

QPageLayout PageLayout(const TPageFormat &format)
{
    // Landscape when the sheet is shown wider than high: the upright paper turned.
    const bool turned = format.WidthMM > format.HeightMM;
    const QSizeF upright
        = turned ? QSizeF(format.HeightMM, format.WidthMM) : QSizeF(format.WidthMM, format.HeightMM);
    const QPageSize size(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, turned ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
        QPageLayout::Millimeter);
}

QString SampleText(QWidget *element, const TOptions &options)
{
    auto *input = qobject_cast<TctTextControl *>(element);
    if (!input)
        return {};
    const QString name = element->objectName();
    const QString field = StringProperty(element, "DBField");
    std::optional<QString> value;
    if (options.Values)
        value = options.Values->Find(name, field);
    if (!value) {
        const QString caption = options.Captions ? StringProperty(element, "FieldName") : field;
        const QString own = StringProperty(element, "Text");
        value = !caption.isEmpty() ? caption : !own.isEmpty() ? own : name;
    }
    if (value->isEmpty() && input->EmptyFilling())
        return Filling(input);
    return *value;
}

bool PaintPages(QPagedPaintDevice *device, const QList<TPage> &pages, const TOptions &options, QString *error)
{
    // A picture played back sizes its fonts for the device: a printer works
    // at the screen's resolution, which vector output does not notice.
    if (auto *printer = dynamic_cast<QPrinter *>(device))
        printer->setResolution(qRound(Units::ScreenPpi()));
    QPainter painter;
    if (!painter.begin(device)) {
        if (error)
            *error = QStringLiteral("Печать не началась: устройство печати недоступно.");
        return false;
    }
    // Element pixels are screen pixels; the device draws them at its own resolution.
    const double ppi = Units::ScreenPpi();
    const double scaleX = device->logicalDpiX() / ppi;
    const double scaleY = device->logicalDpiY() / ppi;
    const QPointF offset(options.OffsetMM.x() / Units::MillimetresPerInch * device->logicalDpiX(),
        options.OffsetMM.y() / Units::MillimetresPerInch * device->logicalDpiY());
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device->newPage()) {
            if (error)
                *error = QStringLiteral("Печать прервана: новая страница не начата.");
            return false;
        }
        // Nothing reaches past the sheet's edge, in the preview as on paper.
        painter.setClipRect(QRect(0, 0, device->width(), device->height()));
        if (p < options.Underlays.size() && !options.Underlays.at(p).Image.isNull()) {
            const TOptions::TUnderlay &underlay = options.Underlays.at(p);
            // The blank lies where it lies: the printer's shift moves only the print.
            painter.save();
            painter.scale(scaleX, scaleY);
            painter.setOpacity(UnderlayOpacity);
            painter.drawImage(underlay.Target, underlay.Image);
            painter.restore();
        }
        for (QWidget *element : pages.at(p)) {
            const auto *control = qobject_cast<TctControl *>(element);
            if (!control || !control->Printable())
                continue;
            painter.save();
            painter.translate(offset);
            painter.scale(scaleX, scaleY);
            painter.translate(element->pos());
            painter.setClipRect(QRect(QPoint(0, 0), element->size()), Qt::IntersectClip);
            PaintElement(painter, element, options);
            painter.restore();
        }
    }
    return painter.end();
}

bool PrintToPdf(const QString &path, const TPageFormat &format, const QList<TPage> &pages,
    const TOptions &options, QString *error)
{
    {
        // QPdfWriter reports no failure to create its file: try it first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error)
                *error = QStringLiteral("Файл %1 не создан: %2").arg(path, probe.errorString());
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Formtrak"));
    writer.setPageLayout(PageLayout(format));
    return PaintPages(&writer, pages, options, error);
}

} // namespace SheetPrinter
