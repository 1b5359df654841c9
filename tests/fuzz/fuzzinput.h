#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzers' bytes as text: UTF-8, so that any character of the formula
// language or of a font name can be reached; invalid sequences become U+FFFD.
inline QString FuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}
