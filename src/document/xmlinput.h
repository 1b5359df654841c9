#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QXmlStreamReader;

// Feeding template files to QXmlStreamReader: a file that declares
// windows-1251 is decoded here (the platform may have no converter for it);
// any other encoding is left to the parser.
namespace XmlInput {

std::unique_ptr<QXmlStreamReader> Open(const QByteArray &bytes);
// The parser's error with its line and column.
QString ErrorMessage(const QXmlStreamReader &reader);

} // namespace XmlInput
