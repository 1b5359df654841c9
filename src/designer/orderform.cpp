/*
 * A dialog for reordering element names. TOrderListBox is a single-selection list in which a left
 * press starts dragging the pressed row, the row under the mouse is outlined, and release moves
 * the item there. TOrderForm places the list and six buttons by hand on every show and resize, and
 * its four arrow buttons move the current row to the top, one place up, one place down or to the
 * end. EditElementOrder fills the dialog from names, runs it modally and writes the new order back
 * only on OK; F1 calls the help callback when one is set.
 */
#include "designer/orderform.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// Width of every button, and the vertical distance between the tops of neighbouring buttons.
constexpr int ButtonWidth = 75;
constexpr int ButtonPitch = 33;

// An arrow up or down, with a bar at its head for "to the end".
QIcon arrowIcon(bool up, bool bar)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The down arrow is the up arrow flipped about the pixmap's middle line: translate by 16, then
    // scale y by -1.
    if (!up) {
        p.translate(0, 16);
        p.scale(1, -1);
    }
    const QColor ink(30, 70, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Head from y 3 to 9, shaft down to y 15, bar along the top edge; the flip puts the bar at the
    // bottom of a down arrow.
    p.drawPolygon(QPolygonF({ QPointF(8, 3), QPointF(14, 9), QPointF(2, 9) }));
    p.drawRect(QRectF(6, 9, 4, 6));
    if (bar)
        p.drawRect(QRectF(2, 0.5, 12, 2));
    return QIcon(pixmap);
}

QPushButton *pictureButton(QWidget *parent, const char *name, bool up, bool bar, const QString &text)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(arrowIcon(up, bar));
    button->setToolTip(text);
    button->setAccessibleName(text);
    // Not auto-default, so focusing an arrow button does not make Enter press it.
    button->setAutoDefault(false);
    return button;
}
} // namespace

TOrderListBox::TOrderListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Dragging is our own, so it can mark its target the dialog's way.
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

int TOrderListBox::rowAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    // -1 where no item lies under the point, such as below the last row.
    return index.isValid() ? index.row() : -1;
}

void TOrderListBox::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first, so selection and focus behave as usual; a drag starts only on a
    // left press over an item, with the target at the pressed row.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(event->position().toPoint());
    if (row < 0)
        return;
    setCurrentRow(row);
    m_dragging = true;
    m_target = row;
}

void TOrderListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    const int row = rowAt(event->position().toPoint());
    if (row != m_target) {
        m_target = row;
        viewport()->update();
    }
}

void TOrderListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    // The dragged row is the one made current at the press.
    const int from = currentRow();
    const int to = rowAt(event->position().toPoint());
    m_target = -1;
    viewport()->update();
    // Only an existing row other than the dragged one takes the drop.
    if (from < 0 || to < 0 || to == from)
        return;
    // Taking the item out first shifts later rows up, so a drop on a later row lands after that
    // row's item: dragging row 1 onto row 3 of 0..4 gives 0, 2, 3, 1, 4.
    QListWidgetItem *item = takeItem(from);
    insertItem(to, item);
    setCurrentRow(to);
}

void TOrderListBox::focusInEvent(QFocusEvent *event)
{
    // Taking the focus chooses no row: the move buttons act on the user's choice only.
    const bool none = currentRow() < 0;
    // The base handler may make a row current on focus; that is undone only when no row was
    // current before.
    QListWidget::focusInEvent(event);
    if (none && currentRow() >= 0) {
        setCurrentRow(-1);
        clearSelection();
    }
}

void TOrderListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // No outline when not dragging, off the items, or over the dragged row itself.
    if (!m_dragging || m_target < 0 || m_target == currentRow())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The outline is the style's focus frame plus a dotted rectangle in the text colour around the
    // target row.
    option.rect = visualRect(model()->index(m_target, 0));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
}

TOrderForm::TOrderForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_list(new TOrderListBox(this))
    , m_ok(new QPushButton(QStringLiteral("ОК"), this))
    , m_cancel(new QPushButton(QStringLiteral("Отмена"), this))
    , m_top(pictureButton(this, "btnTop", true, true, QStringLiteral("В начало списка")))
    , m_next(pictureButton(this, "btnNext", true, false, QStringLiteral("Выше")))
    , m_prev(pictureButton(this, "btnPrev", false, false, QStringLiteral("Ниже")))
    , m_bottom(pictureButton(this, "btnBottom", false, true, QStringLiteral("В конец списка")))
{
    setObjectName(QStringLiteral("OrderForm"));
    setWindowTitle(QStringLiteral("Порядок элементов в списке"));
    setWindowIcon(QIcon());
    m_list->setObjectName(QStringLiteral("ListBox"));
    m_list->setAccessibleName(QStringLiteral("Элементы"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_top, &QPushButton::clicked, this, &TOrderForm::btnTopClick);
    connect(m_next, &QPushButton::clicked, this, &TOrderForm::btnNextClick);
    connect(m_prev, &QPushButton::clicked, this, &TOrderForm::btnPrevClick);
    connect(m_bottom, &QPushButton::clicked, this, &TOrderForm::btnBottomClick);
    // Only the starting size; showEvent fixes the width and the minimum height at whatever size
    // the dialog first shows with.
    resize(260, 320);
}

QStringList TOrderForm::Names() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names.append(m_list->item(i)->text());
    return names;
}

void TOrderForm::SetNames(const QStringList &names)
{
    m_list->clear();
    m_list->addItems(names);
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
}

void TOrderForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // It can only grow in height.
    setMinimumWidth(width());
    setMaximumWidth(width());
    setMinimumHeight(height());
    // Controls are placed from the size the dialog actually has when shown.
    placeControls();
}

void TOrderForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void TOrderForm::placeControls()
{
    const int margin = 8;
    // The list ends 15 pixels above the bottom edge: at 260 by 320 the buttons' column starts at x
    // 177, and the list is 161 wide and 297 high at (8, 8).
    const int listHeight = height() - 15;
    const int column = width() - ButtonWidth - margin;
    m_list->setGeometry(margin, margin, column - 2 * margin, listHeight - margin);
    const int buttonHeight = m_ok->sizeHint().height();
    for (QPushButton *button : { m_ok, m_cancel, m_top, m_next, m_prev, m_bottom })
        button->resize(ButtonWidth, buttonHeight);
    m_ok->move(column, margin);
    m_cancel->move(column, margin + ButtonPitch);
    // OK and Cancel hang from the top, while the arrow buttons stack upward from 25 pixels above
    // the list's end, so growing the dialog opens a gap between them: at height 320 the end button
    // sits at y 280 and the top button at y 181.
    const int bottomTop = listHeight - 25;
    m_bottom->move(column, bottomTop);
    m_prev->move(column, bottomTop - ButtonPitch);
    m_next->move(column, bottomTop - 2 * ButtonPitch);
    m_top->move(column, bottomTop - 3 * ButtonPitch);
}

void TOrderForm::keyPressEvent(QKeyEvent *event)
{
    // F1 is consumed even without a help callback.
    if (event->key() == Qt::Key_F1) {
        if (m_help)
            m_help();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOrderForm::moveSelected(int to)
{
    // Does nothing unless a row is current and the target is another row inside the list; either
    // way, focus goes back to the list.
    const int from = m_list->currentRow();
    if (from >= 0 && to >= 0 && to < m_list->count() && to != from) {
        QListWidgetItem *item = m_list->takeItem(from);
        m_list->insertItem(to, item);
        m_list->setCurrentRow(to);
    }
    m_list->setFocus();
}

void TOrderForm::btnTopClick()
{
    // Already at the top, or no row chosen: only the focus moves.
    if (m_list->currentRow() > 0)
        moveSelected(0);
    else
        m_list->setFocus();
}

void TOrderForm::btnNextClick()
{
    // Moves the current row one place towards index 0.
    const int i = m_list->currentRow();
    if (i > 0)
        moveSelected(i - 1);
    else
        m_list->setFocus();
}

void TOrderForm::btnPrevClick()
{
    // Moves the current row one place towards the end; on the last row, or with no row current,
    // only the focus moves.
    const int i = m_list->currentRow();
    if (i >= 0 && i < m_list->count() - 1)
        moveSelected(i + 1);
    else
        m_list->setFocus();
}

void TOrderForm::btnBottomClick()
{
    // From any row but the last, the item goes to index count - 1: row 1 of 5 ends at row 4.
    const int i = m_list->currentRow();
    if (i >= 0 && i < m_list->count() - 1)
        moveSelected(m_list->count() - 1);
    else
        m_list->setFocus();
}

bool EditElementOrder(QStringList &names, QWidget *parent, std::function<void()> help)
{
    // The form exists only for the modal run; names is left untouched when the dialog is cancelled
    // or closed.
    TOrderForm form(parent);
    form.SetNames(names);
    form.SetHelp(std::move(help));
    if (form.exec() != QDialog::Accepted)
        return false;
    names = form.Names();
    return true;
}
