/*
 * Colours formula text one block at a time: Scan splits each line into tokens using the state
 * carried over from the previous line and the declared names, and FormatOf turns each token kind
 * into a format. The owner must call UpdateNames after edits; it recolours the whole document only
 * when the declared parameters or variables have changed.
 */
#include "app/formulahighlighter.h"

#include <QTextDocument>

using FormulaTokens::TKind;

TFormulaHighlighter::TFormulaHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

QTextCharFormat TFormulaHighlighter::FormatOf(TKind kind)
{
    QTextCharFormat format;
    switch (kind) {
    case TKind::Section:
        format.setForeground(QColor(0x80, 0x00, 0x00));
        format.setFontWeight(QFont::Bold);
        format.setBackground(QColor(0xf0, 0xf0, 0xe0));
        break;
    case TKind::Keyword:
        format.setForeground(QColor(0x00, 0x00, 0xa0));
        format.setFontWeight(QFont::Bold);
        break;
    case TKind::Function:
        format.setForeground(QColor(0x00, 0x60, 0x80));
        break;
    case TKind::String:
        format.setForeground(QColor(0xa0, 0x20, 0x00));
        break;
    case TKind::Number:
        format.setForeground(QColor(0x80, 0x00, 0x80));
        break;
    case TKind::Comment:
        format.setForeground(QColor(0x00, 0x80, 0x00));
        format.setFontItalic(true);
        break;
    case TKind::Parameter:
        format.setForeground(QColor(0x90, 0x50, 0x00));
        format.setFontWeight(QFont::Bold);
        break;
    case TKind::Variable:
        format.setForeground(QColor(0x90, 0x50, 0x00));
        break;
    }
    return format;
}

void TFormulaHighlighter::UpdateNames()
{
    const FormulaTokens::TNames names = FormulaTokens::DeclaredNames(document()->toPlainText());
    // Only these two members are compared, so a change elsewhere in the names triggers no
    // recolouring.
    if (names.parameters == m_names.parameters && names.variables == m_names.variables)
        return;
    m_names = names;
    rehighlight();
}

void TFormulaHighlighter::highlightBlock(const QString &text)
{
    // previousBlockState is -1 for the first block or an unset state, so it is clamped to 0.
    // Whatever state Scan leaves is stored, so the next line starts from it.
    int state = qMax(0, previousBlockState());
    const QList<FormulaTokens::TToken> tokens = FormulaTokens::Scan(text, state, m_names);
    for (const FormulaTokens::TToken &token : tokens)
        setFormat(token.start, token.length, FormatOf(token.kind));
    setCurrentBlockState(state);
}
