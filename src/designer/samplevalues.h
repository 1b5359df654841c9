#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The values a test print shows in input fields: "name=value" lines in UTF-8,
// a name being an element name or a policy field name. Blank lines and lines
// starting with "#" are skipped; the value is everything after the first "=".
class TSampleValues
{
public:
    // False with a message naming the file or line when it cannot be used;
    // the values read so far are then dropped.
    bool Load(const QString &path, QString *error);
    bool Parse(const QByteArray &utf8, QString *error);

    // The element's own name wins over its policy field (compared ignoring case).
    std::optional<QString> Find(const QString &elementName, const QString &fieldName) const;
    bool IsEmpty() const { return m_byName.isEmpty(); }

private:
    QHash<QString, QString> m_byName;
    QHash<QString, QString> m_byField; // upper-case keys
};
