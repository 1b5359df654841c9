/*
 * A margin widget that takes its width and its painting from callbacks supplied by the editor.
 */
#include "app/linenumberarea.h"

TLineNumberArea::TLineNumberArea(
    QWidget *editor, std::function<int()> width, std::function<void(QPaintEvent *)> paint)
    : QWidget(editor)
    , m_width(std::move(width))
    , m_paint(std::move(paint))
{
    setObjectName(QStringLiteral("LineNumbers"));
}

QSize TLineNumberArea::sizeHint() const
{
    // Without a width callback it asks for zero width.
    return QSize(m_width ? m_width() : 0, 0);
}

void TLineNumberArea::paintEvent(QPaintEvent *event)
{
    if (m_paint)
        m_paint(event);
}
