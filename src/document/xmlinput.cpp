#include "document/xmlinput.h"

#include "document/cp1251.h"

#include <QXmlStreamReader>

namespace {

// The encoding named by the XML declaration, empty when there is none.
QByteArray DeclaredEncoding(const QByteArray &bytes)
{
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
    return declaration.mid(i + 1, close - i - 1).toLower();
}

} // namespace

namespace XmlInput {

std::unique_ptr<QXmlStreamReader> Open(const QByteArray &bytes)
{
    const QByteArray encoding = DeclaredEncoding(bytes);
    // Built from a whole text the parser reads it as it stands, which is
    // faster than any form of adding data to it.
    if (encoding == "windows-1251" || encoding == "cp1251" || encoding == "x-cp1251")
        return std::make_unique<QXmlStreamReader>(Cp1251::Decode(bytes));
    return std::make_unique<QXmlStreamReader>(bytes);
}

QString ErrorMessage(const QXmlStreamReader &reader)
{
    return QStringLiteral("Ошибка XML в строке %1, позиция %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

} // namespace XmlInput
