#include "elements/ctrichedit.h"

#include "elements/richtexteditor.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kWheelDelta = 120;
}

TctRichEdit::TctRichEdit(QWidget *parent)
    : TctCustomRichEdit(parent)
{
    resize(185, 89);
    SetBorderLeft(true);
    SetBorderTop(true);
    SetBorderRight(true);
    SetBorderBottom(true);
}

void TctRichEdit::EditorMade(RichTextEditor *editor)
{
    editor->wheelHandler = [this](QWheelEvent *event) { return handleWheel(event->angleDelta().y()); };
}

// The wheel scrolls the text, so an element without an editor makes one.
void TctRichEdit::wheelEvent(QWheelEvent *event)
{
    QWheelEvent copy(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
        event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    copy.setAccepted(false);
    QApplication::sendEvent(RichEditor()->viewport(), &copy);
    event->setAccepted(copy.isAccepted());
}

// A general handler may take the wheel; otherwise every full notch scrolls
// one line unless the handler of that direction takes it.
bool TctRichEdit::handleWheel(int delta)
{
    bool handled = false;
    Q_EMIT OnMouseWheel(this, delta, &handled);
    if (handled)
        return true;
    m_wheelAccumulator += delta;
    QScrollBar *bar = RichEditor()->verticalScrollBar();
    const int line = RichEditor()->fontMetrics().lineSpacing();
    while (m_wheelAccumulator >= kWheelDelta || m_wheelAccumulator <= -kWheelDelta) {
        const bool down = m_wheelAccumulator < 0;
        m_wheelAccumulator += down ? kWheelDelta : -kWheelDelta;
        bool stepHandled = false;
        if (down)
            Q_EMIT OnMouseWheelDown(this, &stepHandled);
        else
            Q_EMIT OnMouseWheelUp(this, &stepHandled);
        if (!stepHandled)
            bar->setValue(bar->value() + (down ? line : -line));
        handled = true;
    }
    return handled;
}
