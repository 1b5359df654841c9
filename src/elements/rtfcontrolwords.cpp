/*
 * Character tests and lookup tables that the RTF reader consults when it splits control words and
 * decides what a destination or word adds to the text.
 */
#include "elements/rtfreaderparts.h"

namespace Rtf::Detail {

// Only these letters form a control word's name; any other character after a backslash makes a
// control symbol.
bool IsAsciiLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Tests the two digits of a \'xx escape; both must pass, or the escape is ignored.
bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

const QSet<QString> &SkippedDestinations()
{
    // A word in this set switches its group to Dest::Skip, so everything up to the closing brace
    // is dropped, nested groups included.
    static const QSet<QString> words = {
        QStringLiteral("info"),
        QStringLiteral("stylesheet"),
        QStringLiteral("pict"),
        QStringLiteral("object"),
        QStringLiteral("header"),
        QStringLiteral("headerl"),
        QStringLiteral("headerr"),
        QStringLiteral("headerf"),
        QStringLiteral("footer"),
        QStringLiteral("footerl"),
        QStringLiteral("footerr"),
        QStringLiteral("footerf"),
        QStringLiteral("footnote"),
        QStringLiteral("fldinst"),
        QStringLiteral("xe"),
        QStringLiteral("tc"),
        QStringLiteral("txe"),
        QStringLiteral("rxe"),
        QStringLiteral("nonshppict"),
        QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"),
        QStringLiteral("revtbl"),
        QStringLiteral("rsidtbl"),
        QStringLiteral("filetbl"),
        QStringLiteral("private"),
        QStringLiteral("annotation"),
        QStringLiteral("atnid"),
        QStringLiteral("atnauthor"),
        QStringLiteral("comment"),
    };
    return words;
}

const QHash<QString, char16_t> &CharacterWords()
{
    // \line maps to QChar::LineSeparator, which ReadPlain turns into CR LF; \cell becomes a tab
    // like \tab.
    static const QHash<QString, char16_t> words = {
        { QStringLiteral("line"), QChar::LineSeparator },
        { QStringLiteral("tab"), u'\t' },
        { QStringLiteral("cell"), u'\t' },
        { QStringLiteral("emdash"), u'\u2014' },
        { QStringLiteral("endash"), u'\u2013' },
        { QStringLiteral("emspace"), u'\u2003' },
        { QStringLiteral("enspace"), u'\u2002' },
        { QStringLiteral("qmspace"), u'\u2005' },
        { QStringLiteral("bullet"), u'\u2022' },
        { QStringLiteral("lquote"), u'\u2018' },
        { QStringLiteral("rquote"), u'\u2019' },
        { QStringLiteral("ldblquote"), u'\u201C' },
        { QStringLiteral("rdblquote"), u'\u201D' },
    };
    return words;
}

bool IsUnderlineWord(const QString &word)
{
    return word == QLatin1String("ul")
        || (word.startsWith(QLatin1String("ul")) && word != QLatin1String("ulnone")
            && word != QLatin1String("ulc"));
}

} // namespace Rtf::Detail
