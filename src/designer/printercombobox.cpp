/*
 * Draws a combo box whose list rows and closed field both show a printer picture followed by the
 * item's text. A private delegate paints each row through the static DrawItem and fixes the row
 * height at ItemHeight. paintEvent has the style draw the frame and arrow, then calls the same
 * DrawItem into the edit field, so the field and the list look alike.
 */
#include "designer/printercombobox.h"

#include "designer/printerpictures.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

namespace {

class TPrinterItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        TPrinterComboBox::DrawItem(*painter, option.rect, index.data().toString(), selected,
            selected && (option.state & QStyle::State_HasFocus), option.palette);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The default width plus 24 leaves room for the 16-pixel picture, since DrawItem starts
        // the text 24 pixels in.
        return { QStyledItemDelegate::sizeHint(option, index).width() + 24, TPrinterComboBox::ItemHeight };
    }
};

} // namespace

TPrinterComboBox::TPrinterComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new TPrinterItemDelegate(this));
}

void TPrinterComboBox::DrawItem(QPainter &painter, const QRect &rect, const QString &name, bool selected,
    bool focused, const QPalette &palette)
{
    painter.save();
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    // Built on the first call and reused by every later item.
    static const QPixmap picture = PrinterPictures::Printer();
    painter.drawPixmap(rect.left() + 1, rect.top() + 2, picture);
    painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text(rect.left() + 24, rect.top() + 2, rect.width() - 24, rect.height() - 2);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    if (focused) {
        painter.setPen(QPen(palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void TPrinterComboBox::paintEvent(QPaintEvent *event)
{
    // With no current text the standard painting is kept, so an empty box looks like any combo
    // box.
    if (currentText().isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    // The box with its arrow, and the current printer drawn like an item.
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Cleared so the style does not draw the text that DrawItem draws over the field.
    option.currentText.clear();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect field
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Centred vertically in the edit field at item height; focus drives both the highlight and the
    // dotted frame.
    DrawItem(painter,
        QRect(field.left(), field.top() + (field.height() - ItemHeight) / 2, field.width(), ItemHeight),
        currentText(), hasFocus(), hasFocus(), palette());
}
