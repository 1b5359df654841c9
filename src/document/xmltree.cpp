/*
 * Reads a whole XML document into a tree of TXmlNode values using QXmlStreamReader.
 * DeclaredEncoding inspects the declaration so that windows-1251 text is decoded before the parser
 * sees it. Parse then walks the reader's tokens with a stack of pointers to the open nodes, and
 * Child searches a parsed node's children.
 */
#include "document/xmltree.h"

#include "document/cp1251.h"

#include <QXmlStreamReader>

const TXmlNode *TXmlNode::Child(QStringView childName) const
{
    for (const TXmlNode &child : children) {
        if (child.name == childName)
            return &child;
    }
    return nullptr;
}

namespace {

// The encoding named by the XML declaration, empty when there is none.
QByteArray DeclaredEncoding(const QByteArray &bytes)
{
    // Only a declaration at the very first byte is seen; a byte-order mark before it leaves the
    // encoding empty.
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArray declaration = bytes.left(end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = declaration.indexOf('=', at);
    if (i < 0)
        return {};
    ++i;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '\t'))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    // The value is lower-cased, so "Windows-1251" also matches IsCp1251.
    return declaration.mid(i + 1, close - i - 1).toLower();
}

bool IsCp1251(const QByteArray &encoding)
{
    return encoding == "windows-1251" || encoding == "cp1251" || encoding == "x-cp1251";
}

} // namespace

namespace XmlTree {

bool Parse(const QByteArray &bytes, TXmlNode *root, QString *error)
{
    QXmlStreamReader reader;
    if (IsCp1251(DeclaredEncoding(bytes)))
        reader.addData(Cp1251::Decode(bytes));
    else
        reader.addData(bytes);

    *root = TXmlNode();
    bool haveRoot = false;
    // Only the innermost open node gains children, so the vectors holding its ancestors never
    // reallocate while pointers to them are on the stack. A closed sibling may move, but by then
    // it has left the stack.
    std::vector<TXmlNode *> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The first start element fills *root itself.
            TXmlNode *node = root;
            if (open.empty()) {
                haveRoot = true;
            } else {
                open.back()->children.emplace_back();
                node = &open.back()->children.back();
            }
            node->name = reader.name().toString();
            node->attributes = reader.attributes();
            open.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Every run of characters is appended, so text on both sides of child elements is
            // joined and the blanks between children are kept: <a>x<b/>y</a> gives "xy".
            if (!open.empty())
                open.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    // A document with no element fails with a message of its own, placed at the reader's final
    // position.
    if (reader.hasError() || !haveRoot) {
        const QString message = reader.hasError() ? reader.errorString()
                                                  : QStringLiteral("Документ не содержит корневого элемента");
        *error = QStringLiteral("Ошибка XML в строке %1, позиция %2: %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(message);
        return false;
    }
    return true;
}

} // namespace XmlTree
