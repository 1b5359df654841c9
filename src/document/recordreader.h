#pragma once

#include <memory>

class QXmlStreamReader;
class TGraph;

namespace RecordReader {

// Reads the element record the reader has just entered, up to its end tag:
// attributes, value children (the first of each name counts) and, for a
// table, its columns. ID is the record's position on its page. A value that
// makes the structure broken sets *broken; reading goes on to the end tag so
// that the rest of the file is still parsed.
std::unique_ptr<TGraph> Read(QXmlStreamReader &reader, int position, bool *broken);

} // namespace RecordReader
