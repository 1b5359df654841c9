#pragma once

#include "formula/formulatokens.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours a template formula: section headers, keywords, functions, texts,
// numbers, comments and the parameters and variables the formula itself
// declares (they follow the text as it is edited).
class TFormulaHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit TFormulaHighlighter(QTextDocument *document);

    // Re-reads the declared names; colours again only when they changed.
    void UpdateNames();
    const FormulaTokens::TNames &Names() const { return m_names; }

    static QTextCharFormat FormatOf(FormulaTokens::TKind kind);

protected:
    void highlightBlock(const QString &text) override;

private:
    FormulaTokens::TNames m_names;
};
