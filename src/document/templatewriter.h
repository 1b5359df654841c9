#pragma once

#include <QByteArray>

class TDocTemplate;

namespace TemplateWriter {

// The template file's bytes. Leaves the record list on the last page.
QByteArray Write(TDocTemplate &doc);

// The fixed notice of the root's copyright attribute.
extern const char *const CopyrightNotice;

} // namespace TemplateWriter
