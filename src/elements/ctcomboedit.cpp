/*
 * Implements the drop-down element. It paints a look-alike of itself until its ComboEditor is
 * created through MakeEditor. The element owns the state (m_items, m_text, m_style,
 * m_dropDownCount), and applyStyle and applyText push that state into the editor. Those pushes run
 * under QSignalBlocker, so they do not come back as changes. Text the user chooses or types
 * returns through currentTextChanged, which updates m_text and calls NotifyChange.
 */
#include "elements/ctcomboedit.h"

#include "elements/boundsrule.h"
#include "elements/comboeditor.h"
#include "elements/editorlook.h"
#include "elements/insertmodekeys.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

TctComboEdit::TctComboEdit(QWidget *parent)
    : TctTextControl(parent)
{
    resize(120, 22);
}

ComboEditor *TctComboEdit::Combo()
{
    EnsureEditor();
    return m_combo;
}

QWidget *TctComboEdit::MakeEditor()
{
    // Items are added before applyText, so the index lookup can find the current text. applyStyle
    // runs before applyText because editability decides whether the edit text is set.
    m_combo = new ComboEditor(this);
    m_combo->setMaxVisibleItems(m_dropDownCount);
    m_combo->addItems(m_items);
    m_combo->SetReadOnly(ReadOnly());
    m_combo->SetTextAlignment(Ct::ToQtHorizontal(Alignment()) | Qt::AlignVCenter);
    applyStyle();
    applyText();

    InsertModeKeys::Caret caret;
    caret.canOverwrite = [this] {
        const QLineEdit *edit = m_combo->lineEdit();
        // Overwriting is allowed only with no selection and the caret before the last character.
        // For "abc" with the caret at 1 it is true; with the caret at 3 it is false.
        return edit && !edit->hasSelectedText() && !edit->text().isEmpty()
            && edit->cursorPosition() < edit->text().size();
    };
    caret.selectNext = [this] {
        QLineEdit *edit = m_combo->lineEdit();
        // Selecting the one character after the caret lets the next typed character replace it.
        edit->setSelection(edit->cursorPosition(), 1);
    };
    new InsertModeKeys(this, m_combo, caret);

    connect(m_combo, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        // Equal text is skipped, so NotifyChange fires only for a real change.
        if (text == m_text)
            return;
        m_text = text;
        NotifyChange();
    });
    return m_combo;
}

void TctComboEdit::SetMinValue(const QString &value)
{
    // BoundsRule judges the new minimum against the current data kind and maximum. If it refuses,
    // the old value stays.
    if (BoundsRule::MayWriteMin(m_dataKind, value, m_maxValue))
        m_minValue = value;
}

void TctComboEdit::SetMaxValue(const QString &value)
{
    if (BoundsRule::MayWriteMax(m_dataKind, m_minValue, value))
        m_maxValue = value;
}

// A list that takes no typing can only show one of its items.
void TctComboEdit::SetText(const QString &text)
{
    // With items {"A","B"} under lsFixedList, "C" becomes an empty text. applyText and update run
    // even when nothing changed, so the editor resynchronises anyway.
    const QString value = m_style == Ct::lsFixedList && !m_items.contains(text) ? QString() : text;
    if (value != m_text) {
        m_text = value;
        NotifyChange();
    }
    applyText();
    update();
}

void TctComboEdit::applyText()
{
    if (!m_combo)
        return;
    const QSignalBlocker quiet(m_combo);
    // indexOf returns -1 for a text that is not among the items, which leaves the list without a
    // current choice.
    m_combo->setCurrentIndex(m_items.indexOf(m_text));
    if (m_combo->isEditable())
        m_combo->setEditText(m_text);
}

void TctComboEdit::SetStrItems(const QStringList &items)
{
    m_items = items;
    if (m_combo) {
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        m_combo->addItems(items);
    }
    // Passing the current text through SetText again clears it under lsFixedList when it is no
    // longer among the new items.
    SetText(m_text);
}

void TctComboEdit::SetDropDownCount(int rows)
{
    if (rows <= 0 || rows == m_dropDownCount)
        return;
    m_dropDownCount = rows;
    if (m_combo)
        m_combo->setMaxVisibleItems(rows);
}

void TctComboEdit::SetDropDownStyle(Ct::TDropDownListStyle style)
{
    m_style = style;
    applyStyle();
    // Re-applying the text after the style change clears a text outside the items once the list
    // becomes fixed.
    SetText(m_text);
}

void TctComboEdit::applyStyle()
{
    if (!m_combo)
        return;
    // lsEditFixedList keeps the editor editable but restricts it to the items through
    // SetFixedToItems.
    const bool editable = m_style != Ct::lsFixedList;
    if (m_combo->isEditable() != editable) {
        const QSignalBlocker quiet(m_combo);
        m_combo->setEditable(editable);
    }
    m_combo->SetFixedToItems(m_style == Ct::lsEditFixedList);
    m_combo->ApplyEditSettings();
}

void TctComboEdit::SetEditContents(bool on)
{
    SetDropDownStyle(on ? Ct::lsEditList : Ct::lsFixedList);
}

void TctComboEdit::SetAutoSize(bool on)
{
    m_autoSize = on;
    adjustHeight();
}

void TctComboEdit::adjustHeight()
{
    // Without an editor, the height comes from EditorLook, so the element has the right size
    // before an editor exists.
    if (m_autoSize)
        resize(width(), m_combo ? m_combo->sizeHint().height() : EditorLook::ComboLikeHeight(this));
}

void TctComboEdit::changeEvent(QEvent *event)
{
    TctTextControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustHeight();
}

void TctComboEdit::paintEvent(QPaintEvent *)
{
    // Once the editor exists, it draws the element, and this widget paints nothing itself.
    if (m_combo)
        return;
    QPainter painter(this);
    EditorLook::PaintComboLike(
        painter, this, ElementPalette(), m_text, Alignment(), m_style != Ct::lsFixedList);
}

void TctComboEdit::ApplyReadOnly(bool on)
{
    // Without an editor nothing needs to change here, because MakeEditor applies ReadOnly() when
    // it creates the editor.
    if (m_combo)
        m_combo->SetReadOnly(on);
}

void TctComboEdit::ApplyAlignment(Ct::TAlignment alignment)
{
    // Without an editor nothing needs to change here, because MakeEditor applies Alignment() when
    // it creates the editor.
    if (m_combo)
        m_combo->SetTextAlignment(Ct::ToQtHorizontal(alignment) | Qt::AlignVCenter);
}
