/*
 * Implements the base element. The hint reaches the tooltip only while ShowHint is on. Millimetre
 * geometry is converted on every call, through Units, to and from the widget's pixel position and
 * size.
 */
#include "elements/ctcontrol.h"

#include "elements/units.h"

TctControl::TctControl(QWidget *parent)
    : QWidget(parent)
{
}

void TctControl::SetHint(const QString &hint)
{
    m_hint = hint;
    applyToolTip();
}

void TctControl::SetShowHint(bool on)
{
    m_showHint = on;
    applyToolTip();
}

void TctControl::applyToolTip()
{
    // Both hint setters end here, so Hint and ShowHint can be written in either order. With
    // ShowHint off the tooltip is cleared, but the hint text is kept.
    setToolTip(m_showHint ? m_hint : QString());
}

double TctControl::LeftMM() const
{
    return Units::PixelsToMM(x());
}

void TctControl::SetLeftMM(double mm)
{
    move(Units::MMToPixels(mm), y());
    update();
}

double TctControl::TopMM() const
{
    return Units::PixelsToMM(y());
}

void TctControl::SetTopMM(double mm)
{
    move(x(), Units::MMToPixels(mm));
    update();
}

double TctControl::WidthMM() const
{
    return Units::PixelsToMM(width());
}

void TctControl::SetWidthMM(double mm)
{
    // The negated test turns away NaN as well as negative values; a plain mm < 0 would let NaN
    // through.
    if (!(mm >= 0.0))
        return;
    resize(Units::MMToPixels(mm), height());
    update();
}

double TctControl::HeightMM() const
{
    return Units::PixelsToMM(height());
}

void TctControl::SetHeightMM(double mm)
{
    if (!(mm >= 0.0))
        return;
    resize(width(), Units::MMToPixels(mm));
    update();
}
