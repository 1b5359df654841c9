/*
 * Gives the text element its initial size and guards its bounds: each bound is stored only when
 * BoundsRule accepts it beside the other bound.
 */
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
    if (BoundsRule::MayWriteMin(m_dataKind, value, m_maxValue))
        m_minValue = value;
}

void TctEdit::SetMaxValue(const QString &value)
{
    if (BoundsRule::MayWriteMax(m_dataKind, m_minValue, value))
        m_maxValue = value;
}
