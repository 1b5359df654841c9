#pragma once

#include <QString>
#include <QVariantList>

#include <stdexcept>

// Raised when a message format and its arguments do not fit together
// (a missing argument, a number where text is expected, an unknown directive).
class EFormatError : public std::runtime_error
{
public:
    explicit EFormatError(const QString &message);
    QString Message() const;
};

// printf-like formatting of message texts: %s, %d, %u, %x, %f, %e, %g, %n and
// %%, each with optional "-", width and ".precision". Integers go with d/u/x,
// reals with f/e/g/n, texts with s; anything else raises EFormatError.
// Extra arguments are ignored.
QString FormatMessageText(const QString &format, const QVariantList &arguments);
