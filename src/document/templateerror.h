#pragma once

#include <QString>

#include <stdexcept>

// A template file that cannot be opened or is not well-formed XML. The
// message is the file system's or the parser's (with line and column).
class ETemplateFileError : public std::runtime_error
{
public:
    explicit ETemplateFileError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &Message() const { return m_message; }

private:
    QString m_message;
};
