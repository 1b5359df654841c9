/*
 * Walks from separator to separator until part index is reached or no separator is left. It then
 * takes that part, up to the next separator or the end of the text.
 */
#include "refdata/bilingualtext.h"

QString GetTextPart(const QString &text, const QString &separator, int index)
{
    if (separator.isEmpty())
        return text;
    qsizetype start = 0;
    qsizetype next = text.indexOf(separator, start);
    if (next < 0)
        return text;
    for (int i = 0; i < index && next >= 0; ++i) {
        start = next + separator.size();
        next = text.indexOf(separator, start);
    }
    return next < 0 ? text.mid(start) : text.mid(start, next - start);
}
