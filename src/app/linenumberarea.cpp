#include "app/linenumberarea.h"

#include "app/formulamemo.h"

TLineNumberArea::TLineNumberArea(TFormulaMemo *memo)
    : QWidget(memo)
    , m_memo(memo)
{
    setObjectName(QStringLiteral("LineNumbers"));
}

QSize TLineNumberArea::sizeHint() const
{
    return QSize(m_memo->LineNumberAreaWidth(), 0);
}

void TLineNumberArea::paintEvent(QPaintEvent *event)
{
    m_memo->PaintLineNumbers(event);
}
