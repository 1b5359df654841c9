#include "elements/ctcomboedit.h"

#include "elements/boundsrule.h"
#include "elements/comboeditor.h"
#include "elements/insertmodekeys.h"

#include <QEvent>
#include <QLineEdit>

namespace {

Qt::Alignment toQt(Ct::TAlignment alignment)
{
    switch (alignment) {
    case Ct::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Ct::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TctComboEdit::TctComboEdit(QWidget *parent)
    : TctTextControl(parent)
    , m_combo(new ComboEditor(this))
{
    m_combo->setMaxVisibleItems(10);
    resize(120, 22);
    SetEditor(m_combo);

    InsertModeKeys::Caret caret;
    caret.canOverwrite = [this] {
        const QLineEdit *edit = m_combo->lineEdit();
        return edit && !edit->hasSelectedText() && !edit->text().isEmpty()
            && edit->cursorPosition() < edit->text().size();
    };
    caret.selectNext = [this] {
        QLineEdit *edit = m_combo->lineEdit();
        edit->setSelection(edit->cursorPosition(), 1);
    };
    new InsertModeKeys(this, m_combo, caret);

    connect(m_combo, &QComboBox::currentTextChanged, this, [this] { NotifyChange(); });
}

void TctComboEdit::SetMinValue(const QString &value)
{
    if (!m_maxValue.isEmpty() && !BoundsRule::Accepts(m_dataKind, value, m_maxValue))
        return;
    m_minValue = value;
}

void TctComboEdit::SetMaxValue(const QString &value)
{
    if (!m_minValue.isEmpty() && !BoundsRule::Accepts(m_dataKind, m_minValue, value))
        return;
    m_maxValue = value;
}

QString TctComboEdit::Text() const
{
    return m_combo->currentText();
}

void TctComboEdit::SetText(const QString &text)
{
    if (m_combo->isEditable()) {
        const int index = m_combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        m_combo->setCurrentIndex(index);
        m_combo->setEditText(text);
    } else {
        m_combo->setCurrentIndex(m_combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
}

QStringList TctComboEdit::StrItems() const
{
    QStringList items;
    items.reserve(m_combo->count());
    for (int i = 0; i < m_combo->count(); ++i)
        items << m_combo->itemText(i);
    return items;
}

void TctComboEdit::SetStrItems(const QStringList &items)
{
    const QString text = Text();
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    m_combo->addItems(items);
    SetText(text);
}

int TctComboEdit::DropDownCount() const
{
    return m_combo->maxVisibleItems();
}

void TctComboEdit::SetDropDownCount(int rows)
{
    if (rows <= 0 || rows == m_combo->maxVisibleItems())
        return;
    m_combo->setMaxVisibleItems(rows);
}

void TctComboEdit::SetDropDownStyle(Ct::TDropDownListStyle style)
{
    const QString text = Text();
    m_style = style;
    const bool editable = style != Ct::lsFixedList;
    if (m_combo->isEditable() != editable)
        m_combo->setEditable(editable);
    m_combo->SetFixedToItems(style == Ct::lsEditFixedList);
    m_combo->ApplyEditSettings();
    SetText(text);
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
    if (m_autoSize)
        resize(width(), m_combo->sizeHint().height());
}

void TctComboEdit::changeEvent(QEvent *event)
{
    TctTextControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustHeight();
}

void TctComboEdit::ApplyReadOnly(bool on)
{
    m_combo->SetReadOnly(on);
}

void TctComboEdit::ApplyAlignment(Ct::TAlignment alignment)
{
    m_combo->SetTextAlignment(toQt(alignment));
}
