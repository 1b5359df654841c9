/*
 * Paints a combo-box look for an element that has no live editor. It asks the element's style for
 * the arrow and field rectangles, so they match a real combo box in that style. ComboLikeHeight
 * asks the same style for the height.
 */
#include "elements/editorlook.h"

#include "elements/designlook.h"
#include "elements/elementenums.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace EditorLook {

namespace {

    // initFrom takes the rect, state and font from the element; the palette is then replaced by
    // the caller's, and the frame is turned off for the borderless look.
    QStyleOptionComboBox option(const QWidget *element, const QPalette &palette, bool editable)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(element);
        opt.palette = palette;
        opt.editable = editable;
        opt.frame = false;
        opt.subControls = QStyle::SC_All;
        return opt;
    }

} // namespace

void PaintComboLike(QPainter &painter, QWidget *element, const QPalette &palette, const QString &text,
    int alignment, bool editable, bool calendar)
{
    const QStyleOptionComboBox opt = option(element, palette, editable);
    QStyle *style = element->style();
    // The field in the element's colour, the drop-down button at its right.
    painter.fillRect(element->rect(), palette.color(QPalette::Base));
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, element);
    QStyleOption button;
    button.initFrom(element);
    button.rect = arrow;
    // The button uses the element's own palette rather than the one passed in, so it keeps the
    // style's button colours.
    button.palette = element->palette();
    style->drawPrimitive(QStyle::PE_PanelButtonTool, &button, &painter, element);
    // The calendar glyph appears only in the design view; a printed date, or one not on a page,
    // gets the ordinary arrow.
    if (calendar && DesignLook::Shown(painter, element))
        DesignLook::PaintCalendarGlyph(painter, arrow, element->palette().color(QPalette::ButtonText));
    else
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &button, &painter, element);

    const QRect field
        = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, element);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Ct::ToQtHorizontal(alignment);
    painter.setFont(element->font());
    painter.setPen(palette.color(QPalette::Text));
    if (text.isEmpty() && DesignLook::Shown(painter, element))
        DesignLook::PaintEmptyHint(painter, field.adjusted(2, 0, -2, 0), element, element->font(), flags);
    else
        painter.drawText(field.adjusted(2, 0, -2, 0), flags, text);
}

int ComboLikeHeight(const QWidget *element)
{
    const QStyleOptionComboBox opt = option(element, element->palette(), true);
    // The width is the element's and the height one font line; the style adds its frame and
    // padding, and only the resulting height is used.
    const QSize content(element->width(), element->fontMetrics().height());
    return element->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, element).height();
}

} // namespace EditorLook
