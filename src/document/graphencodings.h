#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Text form in which a field record keeps an element's item list (links
// between elements: core/linktext.h).
namespace GraphEncodings {

// Item list: every line followed by "@@" (a, b -> "a@@b@@"); an empty list
// gives the empty text.
QString EncodeStrItems(const QStringList &lines);
// "@@" marks line ends; a final line end does not start another line.
QStringList DecodeStrItems(const QString &text);

} // namespace GraphEncodings
