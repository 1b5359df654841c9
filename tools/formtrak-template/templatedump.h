#pragma once

#include <QStringList>

class TDocTemplate;

// Every header value and every record field as name=value lines, one block
// per record in page and ID order, so that two templates can be diffed.
// Line breaks, tabs and backslashes in values are written as \n, \r, \t, \\.
namespace TemplateDump {

QStringList Lines(const TDocTemplate &doc);

} // namespace TemplateDump
