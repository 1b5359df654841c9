#pragma once

#include <QStyledItemDelegate>

class QComboBox;

// Draws the element list's entries as the element's name with its kind
// beside it in grey ("Edit1   Текст"), so that inputs are told apart
// without selecting them. The entries' texts stay the bare names.
class TElementKindDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TElementKindDelegate(QObject *parent = nullptr);

    // Puts a delegate on the list's drop-down.
    static void Install(QComboBox *list);
    // The kind shown for an entry; empty when it holds no element.
    static QString KindText(const QModelIndex &index);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
