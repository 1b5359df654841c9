/*
 * Paints each entry of a combo drop-down as its usual text plus a right-aligned italic kind name,
 * and widens the entry's size hint to fit that name. paint and sizeHint both go through KindText,
 * so entries without an element keep the default look and width.
 */
#include "app/elementkinddelegate.h"

#include "elements/elementregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>

TElementKindDelegate::TElementKindDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void TElementKindDelegate::Install(QComboBox *list)
{
    // Parented to the list, so it is deleted along with it.
    list->setItemDelegate(new TElementKindDelegate(list));
}

QString TElementKindDelegate::KindText(const QModelIndex &index)
{
    const QObject *element = index.data(Qt::UserRole).value<QObject *>();
    // An element whose kind is 0 shows no kind.
    if (!element || ElementRegistry::KindOf(element) == 0)
        return QString();
    return ElementRegistry::StatusTypeName(element);
}

void TElementKindDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString kind = KindText(index);
    if (kind.isEmpty())
        return;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    // Highlighted text colour on a selected row, placeholder grey otherwise.
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
    QFont font = option.font;
    font.setItalic(true);
    painter->setFont(font);
    painter->drawText(option.rect.adjusted(4, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, kind);
    painter->restore();
}

QSize TElementKindDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString kind = KindText(index);
    if (!kind.isEmpty())
        size.rwidth() += QFontMetrics(option.font).horizontalAdvance(kind) + 24;
    return size;
}
