#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Read-only reader of the sections of a template formula, laid out like an
// ini file. Built once from the text; every write operation is a no-op so
// the formula stored with the template is never changed through it.
class TStrIniFile
{
public:
    explicit TStrIniFile(const QString &text);

    // Section names in text order, duplicates included.
    QStringList SectionNames() const;
    bool SectionExists(const QString &section) const;

    // Names of the kept lines of the first section of that name; a line
    // without "=" has the empty name. Nothing for an unknown section.
    QStringList EntryNames(const QString &section) const;

    // All kept lines of the first section of that name.
    QStringList SectionEntries(const QString &section) const;

    // The same lines, into a list the caller owns (replacing its content).
    void SectionLines(const QString &section, QStringList &lines) const;

    // Value of the first line called name, else fallback.
    QString EntryValue(const QString &section, const QString &name, const QString &fallback) const;

    // Inherited write side of an ini file: the formula text stays as read.
    void WriteString(const QString &, const QString &, const QString &) { }
    void EraseSection(const QString &) { }
    void DeleteKey(const QString &, const QString &) { }
    void UpdateFile() { }

private:
    struct Section
    {
        QString name;
        QStringList lines;
    };

    const Section *FindSection(const QString &name) const;
    void Read(const QString &text);

    QList<Section> m_sections;
};
