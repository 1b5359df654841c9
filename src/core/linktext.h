#pragma once

#include <QList>
#include <QString>

// The stored text of an element's links to other elements, shared by the
// field records and the elements' own link lists so both read it alike.
namespace LinkText {

struct TLink
{
    QString control; // partner element, empty for none
    int type = 0; // link condition ordinal
    QString param;

    friend bool operator==(const TLink &a, const TLink &b)
    {
        return a.control == b.control && a.type == b.type && a.param == b.param;
    }
};

// partner||type||parameter per link, joined by "@@"; an empty partner or
// parameter is written "null".
QString Encode(const QList<TLink> &links);
// Splits at "@@" and "||", tidies blanks and control characters; items that
// are not exactly three fields are skipped; a type that is not a number is 0.
// Links of any length are kept whole.
QList<TLink> Parse(const QString &text);

} // namespace LinkText
