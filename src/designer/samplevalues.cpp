/*
 * Reads name=value lines from UTF-8 text into two hash tables, one keyed by the exact name and one
 * by the upper-cased name, and looks values up in them. Load opens the file and hands its bytes to
 * Parse. Parse empties both tables first and again on any bad line, so a failed read leaves
 * nothing.
 */
#include "designer/samplevalues.h"

#include <QFile>
#include <QStringDecoder>

bool TSampleValues::Load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Файл значений %1 не открыт: %2").arg(path, file.errorString());
        m_byName.clear();
        m_byField.clear();
        return false;
    }
    if (!Parse(file.readAll(), error)) {
        if (error)
            *error = QStringLiteral("Файл значений %1: %2").arg(path, *error);
        return false;
    }
    return true;
}

bool TSampleValues::Parse(const QByteArray &utf8, QString *error)
{
    m_byName.clear();
    m_byField.clear();
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(utf8);
    if (decode.hasError()) {
        if (error)
            *error = QStringLiteral("текст не в кодировке UTF-8");
        return false;
    }
    // A leading byte-order mark would otherwise become part of the first name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Lines ending in CR LF lose the CR, so no value keeps it.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : line.left(eq).trimmed();
        if (name.isEmpty()) {
            if (error)
                *error = QStringLiteral("строка %1 не имеет вида имя=значение").arg(i + 1);
            m_byName.clear();
            m_byField.clear();
            return false;
        }
        // Only the name is trimmed; the value keeps its spaces, so "a = b " gives " b ".
        const QString value = line.mid(eq + 1);
        m_byName.insert(name, value);
        // A repeated name replaces the earlier value in both tables.
        m_byField.insert(name.toUpper(), value);
    }
    return true;
}

std::optional<QString> TSampleValues::Find(const QString &elementName, const QString &fieldName) const
{
    if (!elementName.isEmpty()) {
        const auto it = m_byName.constFind(elementName);
        if (it != m_byName.constEnd())
            return *it;
    }
    if (!fieldName.isEmpty()) {
        const auto it = m_byField.constFind(fieldName.toUpper());
        if (it != m_byField.constEnd())
            return *it;
    }
    return std::nullopt;
}
