/*
 * Holds INI-style text as an ordered list of sections with their kept lines, and answers lookups
 * by section and entry name with case ignored. Read normalises the lines once, when the object is
 * built. Every query scans the sections in order and uses the first whose name matches, so a
 * repeated section name hides the later ones.
 */
#include "formula/strinifile.h"

#include "formula/scriptchars.h"

namespace {

bool SameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Name part of a kept line: before the first "=", empty when there is none.
QString LineName(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq);
}

} // namespace

TStrIniFile::TStrIniFile(const QString &text)
{
    Read(text);
}

void TStrIniFile::Read(const QString &text)
{
    Section *current = nullptr;
    const QStringList lines = ScriptChars::SplitLines(text);
    for (const QString &raw : lines) {
        const QString line = FormulaText::TrimBlanks(raw);
        // Blank lines and lines starting with ";" are dropped.
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        // A "[name]" line starts a new section; its name is trimmed.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_sections.append(Section { FormulaText::TrimBlanks(line.mid(1, line.size() - 2)), {} });
            current = &m_sections.last();
            continue;
        }
        // Lines before the first section header are dropped.
        if (!current)
            continue;
        // Blanks around the first "=" are removed, so "a = b=c" is kept as "a=b=c".
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            current->lines.append(line);
        else
            current->lines.append(
                FormulaText::TrimBlanks(line.left(eq)) + u'=' + FormulaText::TrimBlanks(line.mid(eq + 1)));
    }
}

const TStrIniFile::Section *TStrIniFile::FindSection(const QString &name) const
{
    for (const Section &section : m_sections) {
        if (SameName(section.name, name))
            return &section;
    }
    return nullptr;
}

QStringList TStrIniFile::SectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section &section : m_sections)
        names.append(section.name);
    return names;
}

bool TStrIniFile::SectionExists(const QString &section) const
{
    return FindSection(section) != nullptr;
}

// A line without "=" gives an empty name.
QStringList TStrIniFile::EntryNames(const QString &section) const
{
    QStringList names;
    if (const Section *found = FindSection(section)) {
        for (const QString &line : found->lines)
            names.append(LineName(line));
    }
    return names;
}

QStringList TStrIniFile::SectionEntries(const QString &section) const
{
    const Section *found = FindSection(section);
    return found ? found->lines : QStringList();
}

void TStrIniFile::SectionLines(const QString &section, QStringList &lines) const
{
    lines = SectionEntries(section);
}

// Returns fallback when the section is missing or has no entry of that name.
QString TStrIniFile::EntryValue(const QString &section, const QString &name, const QString &fallback) const
{
    const Section *found = FindSection(section);
    if (!found)
        return fallback;
    // The first entry with a matching name wins; its value is everything after the first "=".
    for (const QString &line : found->lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && SameName(line.left(eq), name))
            return line.mid(eq + 1);
    }
    return fallback;
}
