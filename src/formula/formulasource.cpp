/*
 * Splits the formula text into ini-style sections and records, for every line a section keeps, its
 * line number and the columns of its parts in the original text. ScriptOf rebuilds a section's
 * script from the kept texts. Locate walks the same CR LF layout to map a script position back to
 * a line and column through ColumnOf, so both must lay lines out the same way.
 */
#include "formula/formulasource.h"

#include "formula/scriptchars.h"

namespace {

int LeadingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && FormulaText::IsBlank(text.at(n)))
        ++n;
    return n;
}

} // namespace

TFormulaSource::TFormulaSource(const QString &text)
{
    const QStringList lines = ScriptChars::SplitLines(text);
    Section *current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &raw = lines.at(i);
        const QString trimmed = FormulaText::TrimBlanks(raw);
        // Skipped lines still advance i, so kept line numbers stay those of the text.
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        const int lead = LeadingBlanks(raw);
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            m_sections.append(Section { FormulaText::TrimBlanks(trimmed.mid(1, trimmed.size() - 2)), i, {} });
            // Reset at each header, so it points at the section appended last.
            current = &m_sections.last();
            continue;
        }
        if (!current) {
            m_stray.append(StrayLine { i, lead });
            continue;
        }
        Line line { trimmed, i, lead, -1, 0, 0 };
        const qsizetype eq = trimmed.indexOf(u'=');
        if (eq >= 0) {
            const QString name = FormulaText::TrimBlanks(trimmed.left(eq));
            const QString rest = trimmed.mid(eq + 1);
            const QString value = FormulaText::TrimBlanks(rest);
            line.text = name + u'=' + value;
            line.nameLength = int(name.size());
            // Example: "  Width =  10" is kept as "Width=10", with nameLength 5, equalsColumn 8
            // and valueColumn 11.
            line.equalsColumn = lead + int(eq);
            line.valueColumn = lead + int(eq) + 1 + LeadingBlanks(rest);
        }
        current->lines.append(line);
    }
}

QString TFormulaSource::ScriptOf(const Section &section)
{
    QString script;
    for (const Line &line : section.lines)
        script += line.text + QStringLiteral("\r\n");
    return script;
}

// Column of the character at offset in the kept text (offset may be its size).
int TFormulaSource::ColumnOf(const Line &kept, int offset)
{
    if (kept.nameLength < 0 || offset < kept.nameLength)
        return kept.column + offset;
    if (offset == kept.nameLength)
        return kept.equalsColumn;
    // With the example above, offset 7 (the "0") gives 11 + 7 - 5 - 1 = 12.
    return kept.valueColumn + offset - kept.nameLength - 1;
}

void TFormulaSource::Locate(const Section &section, int position, int &line, int &column)
{
    line = section.headerLine;
    column = 0;
    int start = 1; // script position of the current line's first character
    for (const Line &kept : section.lines) {
        const int size = int(kept.text.size());
        // Each kept line takes its size plus two positions: "A=1" spans 1 to 5 with its CR LF, and
        // the next line starts at 6.
        const int end = start + size + 2; // past its CR LF
        line = kept.line;
        // Positions on the CR LF or past it clamp to the line's end.
        column = ColumnOf(kept, qBound(0, position - start, size));
        if (position < end)
            return;
        start = end;
    }
}
