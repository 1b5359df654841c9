#include "elements/ctedit.h"

#include "elements/boundsrule.h"
#include "elements/richtexteditor.h"

TctEdit::TctEdit(QWidget *parent)
    : TctCustomRichEdit(parent)
{
    resize(121, 21);
}

void TctEdit::SetMinValue(const QString &value)
{
    if (!m_maxValue.isEmpty() && !BoundsRule::Accepts(m_dataKind, value, m_maxValue))
        return;
    m_minValue = value;
}

void TctEdit::SetMaxValue(const QString &value)
{
    if (!m_minValue.isEmpty() && !BoundsRule::Accepts(m_dataKind, m_minValue, value))
        return;
    m_maxValue = value;
}
