#include "app/propertygriddelegate.h"

#include "app/propertygrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
TPropertyEditor EditorOf(const QModelIndex &index)
{
    return TPropertyEditor(index.siblingAtColumn(1).data(TPropertyGrid::EditorRole).toInt());
}

QString NameOf(const QModelIndex &index)
{
    return index.siblingAtColumn(1).data(TPropertyGrid::NameRole).toString();
}
} // namespace

TPropertyGridDelegate::TPropertyGridDelegate(TPropertyGrid *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

QRect TPropertyGridDelegate::ButtonRect(const QRect &cell)
{
    const int width = qMin(cell.height() + 4, cell.width());
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

QWidget *TPropertyGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(option);
    if (index.column() != 1)
        return nullptr;
    const QString name = NameOf(index);
    switch (EditorOf(index)) {
    case TPropertyEditor::Text: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    case TPropertyEditor::DropDown: {
        auto *combo = new QComboBox(parent);
        if (const TPropertyRow *row = m_grid->Row(name))
            combo->addItems(row->Items);
        // A choice is posted at once, not when the cell is left.
        connect(combo, &QComboBox::activated, this, [this, combo]() {
            Q_EMIT const_cast<TPropertyGridDelegate *>(this)->commitData(combo);
        });
        return combo;
    }
    default:
        return nullptr;
    }
}

void TPropertyGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString value = index.data(TPropertyGrid::ValueRole).toString();
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(value);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(combo->findText(value));
    }
}

void TPropertyGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    Q_UNUSED(model);
    QString value;
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        value = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        value = combo->currentText();
    else
        return;
    m_grid->CommitFromEditor(NameOf(index), value);
}

QSize TPropertyGridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view asks without a width; the cell's own one makes the text wrap.
    QStyleOptionViewItem opt = option;
    int width = m_grid->columnWidth(index.column());
    if (index.column() == 0) {
        int depth = m_grid->rootIsDecorated() ? 1 : 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        width -= depth * m_grid->indentation();
    } else if (EditorOf(index) == TPropertyEditor::Button) {
        width -= ButtonRect(QRect(0, 0, width, option.fontMetrics.height())).width();
    }
    opt.rect = QRect(0, 0, qMax(1, width), option.fontMetrics.height());
    return QStyledItemDelegate::sizeHint(opt, index);
}

void TPropertyGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The row's own background (button face on read-only rows) also under
    // the selection, so such rows keep their look while current.
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(option.rect, background.value<QBrush>());
    QStyleOptionViewItem opt = option;
    if (index.column() == 1 && EditorOf(index) == TPropertyEditor::Button)
        opt.rect.setRight(ButtonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, opt, index);
    if (index.column() == 1 && EditorOf(index) == TPropertyEditor::Button) {
        QStyleOptionButton button;
        button.rect = ButtonRect(option.rect);
        button.text = QStringLiteral("...");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }
}

bool TPropertyGridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                        const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease && index.column() == 1
        && EditorOf(index) == TPropertyEditor::Button) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
            Q_EMIT m_grid->ButtonClicked(NameOf(index));
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
