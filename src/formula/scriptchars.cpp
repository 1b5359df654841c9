/*
 * Splits a text into lines, treating CR LF as a single break.
 */
#include "formula/scriptchars.h"

#include <QStringList>

namespace ScriptChars {

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // For "a" CR LF LF "b" the result is "a", "" and "b"; a break that ends the text adds no empty
    // line.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

} // namespace ScriptChars
