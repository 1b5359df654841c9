/*
 * Provides a plain-text formula editor with a line-number gutter and the formula highlighter
 * attached to its document. The gutter receives width and paint callbacks into this class, and a
 * left viewport margin of that width is reserved for it and recomputed whenever the line count
 * changes. updateRequest scrolls or repaints the gutter along with the text. GoTo puts the cursor
 * at a 1-based line and column.
 */
#include "app/formulamemo.h"

#include "app/formulahighlighter.h"
#include "app/linenumberarea.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

TFormulaMemo::TFormulaMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_lineNumbers(new TLineNumberArea(
          this, [this]() { return LineNumberAreaWidth(); },
          [this](QPaintEvent *event) { PaintLineNumbers(event); }))
    , m_highlighter(new TFormulaHighlighter(document()))
{
    setObjectName(QStringLiteral("Memo1"));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &TFormulaMemo::UpdateMargin);
    connect(this, &QPlainTextEdit::updateRequest, this, &TFormulaMemo::UpdateLineNumberArea);
    UpdateMargin();
}

int TFormulaMemo::LineNumberAreaWidth() const
{
    int digits = 1;
    // The width fits at least 3 digits, plus 8 pixels; for example, 1234 lines gives 4 digits, so
    // the width is 8 + 4 × the advance of '9'.
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(3, digits);
}

void TFormulaMemo::UpdateMargin()
{
    setViewportMargins(LineNumberAreaWidth(), 0, 0, 0);
}

void TFormulaMemo::UpdateLineNumberArea(const QRect &rect, int dy)
{
    // A vertical scroll moves the gutter pixels with the text; otherwise only the updated strip is
    // repainted.
    if (dy != 0)
        m_lineNumbers->scroll(0, dy);
    else
        m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
    // A full-viewport update, for example after a font change, also recomputes the margin.
    if (rect.contains(viewport()->rect()))
        UpdateMargin();
}

void TFormulaMemo::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // On each resize the gutter is laid over the reserved margin at the left of contentsRect.
    m_lineNumbers->setGeometry(QRect(area.left(), area.top(), LineNumberAreaWidth(), area.height()));
}

void TFormulaMemo::PaintLineNumbers(QPaintEvent *event)
{
    QPainter painter(m_lineNumbers);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // Starts at the first visible block in viewport coordinates and walks down until it passes the
    // bottom of the paint rectangle, numbering only visible blocks that overlap it.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int width = m_lineNumbers->width() - 4;
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(0, top, width, fontMetrics().height(), Qt::AlignRight,
                QString::number(block.blockNumber() + 1));
        top += height;
        block = block.next();
    }
}

void TFormulaMemo::GoTo(int line, int column)
{
    // Line is 1-based, and values below 1 go to the first line. A line past the end gives an
    // invalid block, and nothing happens.
    const QTextBlock block = document()->findBlockByNumber(qMax(0, line - 1));
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // The column is clamped to the line's text, since length includes the separator; for "abc"
    // (length 4), column 10 moves 3 places, to the end.
    cursor.movePosition(
        QTextCursor::Right, QTextCursor::MoveAnchor, qBound(0, column - 1, block.length() - 1));
    setTextCursor(cursor);
    ensureCursorVisible();
    setFocus();
}
