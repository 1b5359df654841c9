/*
 * Paints the check box and turns left-button clicks into toggles. Each setter ignores a value
 * equal to the current one. Some setters repaint at once; others only schedule an update. A left
 * press sets m_pressed, and the matching release toggles only if it ends inside the widget.
 * paintEvent draws the background unless ClearBox is set, then a solid or dotted frame, then the
 * chosen mark when Checked is true.
 */
#include "elements/ctcheckbox.h"

#include "elements/designlook.h"
#include "elements/gdipaint.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Width of the dotted pen used when CheckInRect is false.
constexpr int kDottedFrameWidth = 1;
}

TctCheckBox::TctCheckBox(QWidget *parent)
    : TctDataControl(parent)
{
    // Without focus the widget never gets focus-in or focus-out events, which is why OnEnter and
    // OnExit stay silent.
    setFocusPolicy(Qt::NoFocus);
    resize(16, 16);
    SetIsBlank(false);
    SetPrintable(false);
    SetSecondPrint(false);
}

void TctCheckBox::SetChecked(bool on)
{
    if (m_checked == on)
        return;
    m_checked = on;
    repaint();
}

void TctCheckBox::SetCheckerType(Ct::TCheckerType type)
{
    if (m_checkerType == type)
        return;
    m_checkerType = type;
    repaint();
}

void TctCheckBox::SetCheckWidth(int width)
{
    // A width outside 1..9, such as 0 or 10, is ignored without notice.
    if (width < 1 || width > 9 || width == m_checkWidth)
        return;
    m_checkWidth = width;
    repaint();
}

void TctCheckBox::SetCheckInRect(bool on)
{
    if (m_checkInRect == on)
        return;
    m_checkInRect = on;
    repaint();
}

void TctCheckBox::SetClearBox(bool on)
{
    if (m_clearBox == on)
        return;
    m_clearBox = on;
    update();
}

void TctCheckBox::SetColor(int color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TctCheckBox::SetCheckColor(int color)
{
    if (m_checkColor == color)
        return;
    m_checkColor = color;
    update();
}

void TctCheckBox::SetFrameColor(int color)
{
    if (m_frameColor == color)
        return;
    m_frameColor = color;
    update();
}

void TctCheckBox::Toggle()
{
    // Read-only blocks only user toggles. SetChecked still changes the state.
    if (m_readOnly)
        return;
    m_checked = !m_checked;
    update();
    Q_EMIT OnClick(this);
}

void TctCheckBox::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const bool enabled = isEnabled();
    const qint32 silver = ElementColor::clSilver;

    QPainter painter(this);
    if (!m_clearBox)
        painter.fillRect(QRect(0, 0, w, h), ElementColor::ToQColor(m_color));

    QPen framePen = m_checkInRect
        ? GdiPaint::MakePen(enabled ? m_frameColor : silver, Ct::psSolid, 1)
        : GdiPaint::MakePen(enabled ? m_frameColor : silver, Ct::psDot, kDottedFrameWidth);
    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    // The dotted frame only shows the designer where the box is: the blank
    // already carries its own square, so paper gets no frame.
    if (m_checkInRect || DesignLook::OnScreen(painter)) {
        if (!m_clearBox) {
            painter.drawRect(GdiPaint::OutlineRect(1, 1, w, h));
        } else {
            // For a width of 16 the corners are (1,1), (15,1), (15,15) and (1,15).
            const QPoint corners[] = { { 1, 1 }, { w - 1, 1 }, { w - 1, h - 1 }, { 1, h - 1 } };
            painter.drawPolygon(corners, 4);
        }
    }

    if (!m_checked)
        return;
    painter.setPen(GdiPaint::MakePen(enabled ? m_checkColor : silver, Ct::psSolid, m_checkWidth));
    switch (m_checkerType) {
    case Ct::ctXtype:
        // For a 16x16 box the two diagonals run from (4,4) to (12,12) and from (12,4) to (4,12).
        painter.drawLine(4, 4, w - 4, h - 4);
        painter.drawLine(w - 4, 4, 4, h - 4);
        break;
    case Ct::ctVtype: {
        // For a 16x16 box the tick runs through (4,6), (6,12) and (12,4).
        const QPoint tick[] = { { 4, 6 }, { 6, h - 4 }, { w - 4, 4 } };
        painter.drawPolyline(tick, 3);
        break;
    }
    case Ct::ctHorzLine: {
        // This centres the line vertically for its pen width. With h 16 and width 1, y = 1 + 14/2
        // = 8; with width 3, y = 1 + 12/2 = 7.
        const int y = 1 + (h - 1 - m_checkWidth) / 2;
        painter.drawLine(4, y, w - 4, y);
        break;
    }
    // Any other checker type draws no mark.
    default:
        break;
    }
}

void TctCheckBox::mousePressEvent(QMouseEvent *event)
{
    // Every button is accepted, but only the left one marks a press.
    event->accept(); // the right button is consumed as well
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_pressed) {
        m_pressed = true;
        update();
    }
}

void TctCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    // A release outside the widget clears the press without toggling, so dragging off the box
    // cancels the click.
    if (rect().contains(event->position().toPoint()))
        Toggle();
}

void TctCheckBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // The first click of a double click has already toggled on its release. The release that
    // follows this event finds m_pressed false and does nothing more.
    if (event->button() == Qt::LeftButton)
        Toggle();
}

void TctCheckBox::enterEvent(QEnterEvent *)
{
    update();
}

void TctCheckBox::leaveEvent(QEvent *)
{
    update();
}
