/*
 * Implements the caption element. Setters store a look value and repaint. The caption, font and
 * wrap setters also resize the label through adjustBounds while AutoSize holds. paintEvent copies
 * every look value into a LabelPainter::Look and hands it to LabelPainter::Paint. A non-zero angle
 * or a positive offset switches AutoSize off, so a rotated or shifted label keeps its current
 * size.
 */
#include "elements/ctcustomlabel.h"

#include "elements/labelpainter.h"

#include <QPainter>

#include <cmath>
#include <numbers>

TctCustomLabel::TctCustomLabel(QWidget *parent)
    : TctControl(parent)
    , m_font(QWidget::font())
{
    // A label starts with all three print flags off, although TctControl defaults Printable and
    // SecondPrint to true.
    SetIsBlank(false);
    SetPrintable(false);
    SetSecondPrint(false);
    // A font with no point size (pointSize() is -1 when it is sized in pixels) is given 8 points.
    if (m_font.pointSize() <= 0)
        m_font.setPointSize(8);
    resize(65, 17);
}

void TctCustomLabel::SetCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    adjustBounds();
    update();
}

void TctCustomLabel::SetFont(const QFont &font)
{
    // Both the stored copy used for painting and measuring and the widget font are set.
    m_font = font;
    setFont(font);
    adjustBounds();
    update();
}

void TctCustomLabel::SetFontColor(int color)
{
    m_fontColor = color;
    update();
}

void TctCustomLabel::SetColor(int color)
{
    m_color = color;
    update();
}

void TctCustomLabel::SetTransparent(bool on)
{
    m_transparent = on;
    update();
}

void TctCustomLabel::SetAutoSize(bool on)
{
    // Switching AutoSize on fits the label to its caption at once. Switching it off leaves the
    // current size.
    if (m_autoSize == on)
        return;
    m_autoSize = on;
    adjustBounds();
}

void TctCustomLabel::SetWordWrap(bool on)
{
    if (m_wordWrap == on)
        return;
    m_wordWrap = on;
    adjustBounds();
    update();
}

void TctCustomLabel::SetAlignment(Ct::TAlignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    update();
}

void TctCustomLabel::SetLayout(Ct::TTextLayout layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    update();
}

void TctCustomLabel::SetAngle(int angle)
{
    // C++ % keeps the dividend's sign: -90 % 360 is -90, which is lifted to 270, while 450 becomes
    // 90.
    int normalised = angle % 360;
    if (normalised < 0)
        normalised += 360;
    if (normalised == m_angle)
        return;
    m_angle = normalised;
    // Cosine and sine are cached so that painting needs no trigonometry.
    const double radians = normalised * std::numbers::pi / 180.0;
    m_cos = std::cos(radians);
    m_sin = std::sin(radians);
    // Returning to angle 0 later does not switch AutoSize back on.
    if (m_angle > 0 && m_autoSize)
        m_autoSize = false;
    update();
}

void TctCustomLabel::SetOffsetX(int offset)
{
    if (m_offsetX == offset)
        return;
    m_offsetX = offset;
    // Only a positive offset ends AutoSize; zero or a negative offset keeps it.
    if (offset > 0 && m_autoSize)
        m_autoSize = false;
    update();
}

void TctCustomLabel::SetOffsetY(int offset)
{
    if (m_offsetY == offset)
        return;
    m_offsetY = offset;
    if (offset > 0 && m_autoSize)
        m_autoSize = false;
    update();
}

// With AutoSize the label takes the size of its caption; a right-aligned
// label keeps its right edge, a wrapping one its width.
void TctCustomLabel::adjustBounds()
{
    if (!m_autoSize || m_angle != 0)
        return;
    LabelPainter::Look look;
    look.caption = m_caption;
    look.font = m_font;
    look.wordWrap = m_wordWrap;
    look.alignment = m_alignment;
    // With WordWrap only the height of the extent is used, and the width stays as it is.
    const QSize extent = LabelPainter::TextExtent(look, width());
    const int newWidth = m_wordWrap ? width() : extent.width();
    int left = x();
    // Example: a label 65 wide at x 100 that shrinks to 40 moves to x 125, so its right edge stays
    // at 165.
    if (m_alignment == Ct::taRightJustify)
        left += width() - newWidth;
    setGeometry(left, y(), newWidth, extent.height());
}

void TctCustomLabel::paintEvent(QPaintEvent *)
{
    LabelPainter::Look look;
    look.caption = m_caption;
    look.font = m_font;
    look.fontColor = ElementColor::ToQColor(m_fontColor);
    look.color = ElementColor::ToQColor(m_color);
    look.transparent = m_transparent;
    look.wordWrap = m_wordWrap;
    look.alignment = m_alignment;
    look.layout = m_layout;
    look.angle = m_angle;
    look.cosAngle = m_cos;
    look.sinAngle = m_sin;
    look.offsetX = m_offsetX;
    look.offsetY = m_offsetY;
    // The button highlight and shadow colours are always passed, so the painter has them for the
    // disabled look.
    look.enabled = isEnabled();
    look.disabledHighlight = ElementColor::ToQColor(ElementColor::clBtnHighlight);
    look.disabledShadow = ElementColor::ToQColor(ElementColor::clBtnShadow);
    QPainter painter(this);
    LabelPainter::Paint(painter, rect(), look);
}

void TctCustomLabel::enterEvent(QEnterEvent *)
{
    // The label passes itself as Sender.
    Q_EMIT OnMouseEnter(this);
}

void TctCustomLabel::leaveEvent(QEvent *)
{
    Q_EMIT OnMouseLeave(this);
}
