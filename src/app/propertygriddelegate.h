#pragma once

#include <QStyledItemDelegate>

class TPropertyGrid;

// Cell editors of the property grid: a line edit for text rows, a combo box
// for drop-down rows (a choice is committed at once), none for labels. Button
// rows get no editor: the delegate paints an ellipsis button at the right of
// the value and reports a click on it.
class TPropertyGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TPropertyGridDelegate(TPropertyGrid *grid);

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // Tall enough for the text wrapped into the cell's width, up to the
    // grid's MaxShownLines lines.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    // The row's tool tip (TPropertyGrid::RowToolTip).
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // Where the ellipsis button of a button row is drawn inside its cell.
    static QRect ButtonRect(const QRect &cell);

private:
    TPropertyGrid *m_grid;
};
