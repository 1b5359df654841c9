#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Text forms in which a field record keeps an element's item list and its
// links between elements.
namespace GraphEncodings {

// Item list: every line followed by "@@" (a, b -> "a@@b@@"); an empty list
// gives the empty text.
QString EncodeStrItems(const QStringList &lines);
// "@@" marks line ends; a final line end does not start another line.
QStringList DecodeStrItems(const QString &text);

struct TLink
{
    QString control; // partner element, empty for none
    int type = 0;    // link condition ordinal
    QString param;

    friend bool operator==(const TLink &a, const TLink &b)
    {
        return a.control == b.control && a.type == b.type && a.param == b.param;
    }
};

// partner||type||parameter per link, joined by "@@"; an empty partner or
// parameter is written "null".
QString EncodeLinks(const QList<TLink> &links);
// Splits at "@@" and "||", tidies blanks and control characters; items that
// are not exactly three fields are skipped; a type that is not a number is 0.
// Links of any length are kept whole.
QList<TLink> ParseLinks(const QString &text);

} // namespace GraphEncodings
