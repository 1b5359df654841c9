/*
 * Edits, paints and sizes the cells of TPropertyGrid. createEditor picks a widget from the row's
 * TPropertyEditor and its TPropertyRow limits. setEditorData loads the row's ValueRole text and
 * records it on the widget. setModelData reads the widget back as text and hands it to the grid's
 * CommitFromEditor; it never writes the model itself. Bool and Button rows get no editor:
 * editorEvent turns a click or Space into a commit, or a click on the painted ellipsis into
 * ButtonClicked, and row heights follow the column widths, capped at MaxShownLines lines.
 */
#include "app/propertygriddelegate.h"

#include "app/decimalvalidator.h"
#include "app/propertygrid.h"
#include "core/decimaltext.h"
#include "designer/decimalspinbox.h"
#include "designer/wholespinbox.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QToolTip>

#include <climits>
#include <cmath>

namespace {
// Row data is kept on the value column, so these helpers read column 1 whichever cell they get; a
// caption cell yields the same name, editor kind and mixed flag as its value cell.
TPropertyEditor EditorOf(const QModelIndex &index)
{
    return TPropertyEditor(index.siblingAtColumn(1).data(TPropertyGrid::EditorRole).toInt());
}

QString NameOf(const QModelIndex &index)
{
    return index.siblingAtColumn(1).data(TPropertyGrid::NameRole).toString();
}

bool IsMixed(const QModelIndex &index)
{
    return index.siblingAtColumn(1).data(TPropertyGrid::MixedRole).toBool();
}

// What the editor holds, in the text the row keeps; ok false when it holds
// nothing that can be posted.
QString EditorText(QWidget *editor, bool *ok)
{
    *ok = true;
    // Spin boxes and combo boxes always hold something that can be posted; only a line edit
    // carrying a TDecimalValidator can fail.
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        return QString::number(spin->value());
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentText();
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit) {
        *ok = false;
        return {};
    }
    // A decimal is parsed and re-written with up to 15 significant digits, so the kept text is in
    // one form whichever separator was typed. Text the validator does not accept as final clears
    // ok through the comma operator and yields an empty string.
    if (qobject_cast<const TDecimalValidator *>(edit->validator())) {
        const double value = TDecimalValidator::Parse(edit->text(), ok);
        return *ok && edit->hasAcceptableInput() ? QString::number(value, 'g', 15) : (*ok = false, QString());
    }
    return edit->text();
}

// Names of dynamic properties set on editor widgets: the text an editor opened with, and whether
// an item was picked in a combo box.
const char *const InitialText = "initialText";
const char *const Chosen = "chosen";
} // namespace

TPropertyGridDelegate::TPropertyGridDelegate(TPropertyGrid *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

// The button is a square a little wider than tall, pinned to the cell's right edge and never wider
// than the cell. A cell 200 wide and 20 high starting at x 0 gets a 24-wide button spanning x
// 176..199.
QRect TPropertyGridDelegate::ButtonRect(const QRect &cell)
{
    const int width = qMin(cell.height() + 4, cell.width());
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

QWidget *TPropertyGridDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option);
    // Only the value column is edited, and a name with no TPropertyRow gets no editor.
    if (index.column() != 1)
        return nullptr;
    const QString name = NameOf(index);
    const TPropertyRow *row = m_grid->Row(name);
    if (!row)
        return nullptr;
    // Minimum and Maximum limit an editor only when Minimum < Maximum; the default 0..0 means no
    // limit.
    const bool ranged = row->Minimum < row->Maximum;
    switch (EditorOf(index)) {
    case TPropertyEditor::Text: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        // Longer text is refused while typing rather than cut when saved.
        if (row->MaxLength > 0)
            edit->setMaxLength(row->MaxLength);
        return edit;
    }
    case TPropertyEditor::DropDown: {
        auto *combo = new QComboBox(parent);
        combo->addItems(row->Items);
        // A choice is posted at once, not when the cell is left.
        connect(combo, &QComboBox::activated, this, [this, combo]() {
            // The mark lets a mixed row tell a real pick from an untouched combo; commitData makes
            // the view call setModelData at once instead of on leaving the cell.
            combo->setProperty(Chosen, true);
            Q_EMIT const_cast<TPropertyGridDelegate *>(this)->commitData(combo);
        });
        return combo;
    }
    case TPropertyEditor::Integer: {
        auto *spin = new TWholeSpinBox(parent);
        spin->setFrame(false);
        // Bounds are rounded inward so that fractional limits hold only whole numbers that fit:
        // 0.5..10.7 gives 1..10.
        spin->setRange(ranged ? int(std::ceil(row->Minimum)) : INT_MIN,
            ranged ? int(std::floor(row->Maximum)) : INT_MAX);
        return spin;
    }
    case TPropertyEditor::Decimal: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setValidator(new TDecimalValidator(
            ranged ? row->Minimum : -1e15, ranged ? row->Maximum : 1e15, row->Decimals, edit));
        return edit;
    }
    // Label, Button and Bool rows get no widget; Bool is toggled and Button reports its click in
    // editorEvent.
    default:
        return nullptr;
    }
}

void TPropertyGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString value = index.data(TPropertyGrid::ValueRole).toString();
    const bool mixed = IsMixed(index);
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(value);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A mixed row opens with no item selected, so the combo shows nothing until the user picks
        // one; a value that is not among the items also gives index -1.
        combo->setCurrentIndex(mixed ? -1 : combo->findText(value));
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(value.toInt());
    }
    // The starting text is read back through EditorText, in the same form setModelData later
    // produces, so an editor left untouched on a mixed row compares equal to it.
    bool ok = false;
    editor->setProperty(InitialText, EditorText(editor, &ok));
}

void TPropertyGridDelegate::setModelData(
    QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    Q_UNUSED(model);
    bool ok = false;
    // ok is false only for a decimal line edit. Empty text is then dropped silently and the old
    // value stays; other text shows the out-of-range message when DecimalText can still parse it,
    // and DecimalText's own refusal otherwise.
    const QString value = EditorText(editor, &ok);
    if (!ok) {
        // A number that cannot be read keeps the old value, and says so.
        if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && !edit->text().trimmed().isEmpty())
            TDecimalSpinBox::ShowRefusal(m_grid,
                DecimalText::Parse(edit->text())
                    ? QStringLiteral("Число «%1» вне допустимых пределов.").arg(edit->text().trimmed())
                    : DecimalText::RefusalMessage(edit->text()));
        return;
    }
    // On a row of differing values an editor left as it was opened changes
    // nothing; only a choice or a new text is written to them all.
    if (IsMixed(index)) {
        // A combo counts as changed only when an item was activated, even the one already shown;
        // any other editor counts as changed only when its text differs from InitialText.
        const bool combo = qobject_cast<QComboBox *>(editor) != nullptr;
        if (combo ? !editor->property(Chosen).toBool() : value == editor->property(InitialText).toString())
            return;
    }
    // The model argument is unused: the value goes to the grid through CommitFromEditor.
    m_grid->CommitFromEditor(NameOf(index), value);
}

QSize TPropertyGridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view asks without a width; the cell's own one makes the text wrap.
    QStyleOptionViewItem opt = option;
    // Caption text starts after the tree's indentation: one step for the root decoration plus one
    // per ancestor. With a decorated root and 20px indentation, a row two categories deep loses
    // 60px.
    int width = m_grid->columnWidth(index.column());
    if (index.column() == 0) {
        int depth = m_grid->rootIsDecorated() ? 1 : 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        width -= depth * m_grid->indentation();
    } else if (EditorOf(index) == TPropertyEditor::Button) {
        // The value of a Button row wraps in the room left of the ellipsis button.
        width -= ButtonRect(QRect(0, 0, width, option.fontMetrics.height())).width();
    }
    // qMax keeps the width at least 1 when indentation takes up the whole column.
    opt.rect = QRect(0, 0, qMax(1, width), option.fontMetrics.height());
    QSize size = QStyledItemDelegate::sizeHint(opt, index);
    // A long text does not fill the grid: the rest is in the editor and the tool tip.
    const QFontMetrics metrics(
        index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : option.font);
    // The cap is MaxShownLines lines plus 3px above and below: with a line spacing of 16 that is 3
    // × 16 + 6 = 54px. The item's own FontRole font is used when it sets one.
    const int tallest = TPropertyGrid::MaxShownLines * metrics.lineSpacing() + 2 * 3;
    size.setHeight(qMin(size.height(), tallest));
    return size;
}

bool TPropertyGridDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = m_grid->RowToolTip(index);
    // With nothing to say, any tip already up is hidden. True is returned either way, so the base
    // delegate never shows the item's ToolTipRole text.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Passing the cell's rect keeps the tip up only while the mouse stays on this cell.
        QToolTip::showText(event->globalPos(), tip, view, option.rect);
    }
    return true;
}

void TPropertyGridDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The row's own background (button face on read-only rows) also under
    // the selection, so such rows keep their look while current.
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(option.rect, background.value<QBrush>());
    QStyleOptionViewItem opt = option;
    // The text is clipped short of the button so it never runs under it.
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

bool TPropertyGridDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A Bool cell toggles on a left-button release or on Space. The current check state decides
    // the posted value, so a half-checked mixed row becomes "True".
    if (index.column() == 1 && EditorOf(index) == TPropertyEditor::Bool) {
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease)
            toggle = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::KeyPress)
            toggle = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
        if (toggle) {
            const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            m_grid->CommitFromEditor(NameOf(index), on ? QStringLiteral("False") : QStringLiteral("True"));
            return true;
        }
        // Presses bypass the base delegate, so only the release toggles; a double click is
        // reported as handled so it does not start an edit.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return event->type() == QEvent::MouseButtonDblClick;
    }
    if (event->type() == QEvent::MouseButtonRelease && index.column() == 1
        && EditorOf(index) == TPropertyEditor::Button) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left click released inside the ellipsis area counts; anywhere else in the cell
        // the base delegate handles it.
        if (mouse->button() == Qt::LeftButton
            && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
            Q_EMIT m_grid->ButtonClicked(NameOf(index));
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
