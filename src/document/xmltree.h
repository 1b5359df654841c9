#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

// A parsed XML element: name, attributes, direct text and child elements in
// document order. Template files are small, so reading them whole keeps the
// lookups of the reader (first child of a name, page by number) simple.
struct TXmlNode
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<TXmlNode> children;

    // The first child element of that name, or nullptr.
    const TXmlNode *Child(QStringView childName) const;
};

namespace XmlTree {

// Parses a whole document into its root element. A file that declares
// windows-1251 is decoded here; any other encoding is left to the parser.
// False with the parser's message, line and column when it is not
// well-formed.
bool Parse(const QByteArray &bytes, TXmlNode *root, QString *error);

} // namespace XmlTree
