#pragma once

#include <QByteArray>

class TDocTemplate;

namespace TemplateReader {

// Fills the template from a file's bytes: true when read, false when the
// structure is broken. Throws ETemplateFileError when the bytes are not
// well-formed XML.
bool Read(const QByteArray &bytes, TDocTemplate &doc);

} // namespace TemplateReader
