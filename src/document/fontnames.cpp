/*
 * Keeps one fixed list of font family names, built on first use, and answers whether a family is
 * on it, ignoring case and surrounding spaces.
 */
#include "document/fontnames.h"

namespace FontNames {

const QStringList &Common()
{
    static const QStringList names = {
        QStringLiteral("Arial"),
        QStringLiteral("Arial Narrow"),
        QStringLiteral("Courier New"),
        QStringLiteral("Times New Roman"),
        QStringLiteral("Tahoma"),
        QStringLiteral("Verdana"),
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("Microsoft Sans Serif"),
    };
    return names;
}

bool IsCommon(const QString &family)
{
    // " arial " matches Arial; an empty or blank family matches nothing, since the list holds no
    // empty name.
    return Common().contains(family.trimmed(), Qt::CaseInsensitive);
}

} // namespace FontNames
