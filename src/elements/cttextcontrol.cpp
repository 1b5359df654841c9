#include "elements/cttextcontrol.h"

#include <QPalette>
#include <QResizeEvent>

TctTextControl::TctTextControl(QWidget *parent)
    : TctDataControl(parent)
    , m_convertItems(new TConvertItems(this))
    , m_font(QWidget::font())
{
    if (m_font.pointSize() <= 0)
        m_font.setPointSize(8);
}

void TctTextControl::SetInsertMode(bool on)
{
    if (m_insertMode == on)
        return;
    m_insertMode = on;
    Q_EMIT OnInsModeChange(this, on);
}

void TctTextControl::SetEmptyFillChar(QChar c)
{
    m_emptyFillChar = c;
    if (m_emptyFillChar.unicode() == 0 && m_emptyFilling)
        m_emptyFillChar = QLatin1Char('*');
}

void TctTextControl::SetFont(const QFont &font)
{
    m_font = font;
    setFont(font); // reaches the editor inside
    update();
}

void TctTextControl::SetFontColor(int color)
{
    m_fontColor = color;
    ApplyColors();
}

void TctTextControl::SetColor(int color)
{
    m_color = color;
    ApplyColors();
}

void TctTextControl::SetReadOnly(bool on)
{
    m_readOnly = on;
    ApplyReadOnly(on);
}

void TctTextControl::SetAlignment(Ct::TAlignment alignment)
{
    m_alignment = alignment;
    ApplyAlignment(alignment);
    update();
}

void TctTextControl::SetEditor(QWidget *editor)
{
    m_editor = editor;
    m_editor->setGeometry(rect());
    ApplyColors();
}

void TctTextControl::ApplyColors()
{
    if (!m_editor)
        return;
    const QColor back = ElementColor::ToQColor(m_color);
    const QColor text = ElementColor::ToQColor(m_fontColor);
    QPalette palette = m_editor->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    m_editor->setPalette(palette);
    m_editor->update();
}

void TctTextControl::resizeEvent(QResizeEvent *event)
{
    TctDataControl::resizeEvent(event);
    if (m_editor)
        m_editor->setGeometry(rect());
}
