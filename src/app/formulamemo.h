#pragma once

#include <QPlainTextEdit>

class TFormulaHighlighter;

// The text field of the formula editor: a fixed-width font, no word wrap,
// both scroll bars, line numbers in a margin on the left and the formula
// language coloured.
class TFormulaMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TFormulaMemo(QWidget *parent = nullptr);

    TFormulaHighlighter *Highlighter() const { return m_highlighter; }
    int LineNumberAreaWidth() const;
    void PaintLineNumbers(QPaintEvent *event);
    // Puts the caret at a 1-based line and column and shows it.
    void GoTo(int line, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateMargin();
    void UpdateLineNumberArea(const QRect &rect, int dy);

    QWidget *m_lineNumbers;
    TFormulaHighlighter *m_highlighter;
};
