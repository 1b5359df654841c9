/*
 * Adapts QComboBox as the editor of the drop-down list element. The setters store the read-only,
 * alignment and fixed-list flags, and ApplyEditSettings passes them to the line edit, which exists
 * only while the box is editable. The event overrides enforce read-only and the wheel rule, and
 * paintEvent draws the text of a non-editable box itself.
 */
#include "elements/comboeditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QValidator>
#include <QWheelEvent>

namespace {

// Accepts a text of the list (ignoring case) and the beginnings of such texts
// while typing.
class ItemValidator : public QValidator
{
public:
    explicit ItemValidator(QComboBox *combo)
        : QValidator(combo)
        , m_combo(combo)
    {
    }

    State validate(QString &input, int &) const override
    {
        // With the items "Yes" and "No", "n" is Intermediate, "NO" is Acceptable and "x" is
        // Invalid, which the line edit refuses to take.
        if (input.isEmpty())
            return Intermediate;
        bool prefix = false;
        for (int i = 0; i < m_combo->count(); ++i) {
            const QString item = m_combo->itemText(i);
            if (item.compare(input, Qt::CaseInsensitive) == 0)
                return Acceptable;
            if (item.startsWith(input, Qt::CaseInsensitive))
                prefix = true;
        }
        return prefix ? Intermediate : Invalid;
    }

private:
    QComboBox *m_combo;
};

} // namespace

ComboEditor::ComboEditor(QWidget *parent)
    : QComboBox(parent)
{
    setFrame(false);
    // With NoInsert, Enter in an editable box does not add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setAutoFillBackground(true);
}

void ComboEditor::SetReadOnly(bool on)
{
    m_readOnly = on;
    ApplyEditSettings();
}

void ComboEditor::SetTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    ApplyEditSettings();
    update();
}

void ComboEditor::SetFixedToItems(bool on)
{
    m_fixedToItems = on;
    ApplyEditSettings();
}

void ComboEditor::ApplyEditSettings()
{
    QLineEdit *edit = lineEdit();
    // A non-editable box has no line edit; the stored settings wait until this is called again.
    if (!edit)
        return;
    edit->setReadOnly(m_readOnly);
    edit->setAlignment(m_alignment);
    if (m_fixedToItems) {
        // The validator is parented to the box and is made only once.
        if (!edit->validator())
            edit->setValidator(new ItemValidator(this));
    } else if (edit->validator()) {
        edit->setValidator(nullptr);
    }
}

void ComboEditor::showPopup()
{
    if (m_readOnly)
        return;
    QComboBox::showPopup();
}

void ComboEditor::wheelEvent(QWheelEvent *event)
{
    // Once ignored, the event passes to the parent widget.
    event->ignore(); // the open list handles its own wheel
}

void ComboEditor::keyPressEvent(QKeyEvent *event)
{
    if (m_readOnly) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        // Navigation keys and F4 would change the item or open the list, so they are swallowed.
        case Qt::Key_F4:
            event->accept();
            return;
        default:
            if (!isEditable() && !event->text().isEmpty()) {
                event->accept(); // no choosing by typing
                return;
            }
        }
    }
    QComboBox::keyPressEvent(event);
}

void ComboEditor::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    // The style draws the frame and arrow with no text. The saved text is then drawn in the edit
    // field, inset two pixels, with the chosen alignment.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.drawText(field.adjusted(2, 0, -2, 0), int(m_alignment | Qt::TextSingleLine), text);
}
