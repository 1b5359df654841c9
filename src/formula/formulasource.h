#pragma once

#include <QList>
#include <QString>

// A template formula split into its sections the way TStrIniFile reads it,
// but remembering where every kept line stands in the text, so that a fault
// found in a section's script can be shown at its line and column.
class TFormulaSource
{
public:
    // One kept line: its text as the section holds it and where it came from.
    struct Line
    {
        QString text;
        int line = 0; // 0-based line of the formula text
        int column = 0; // 0-based column of text's first character
        int nameLength = -1; // entries: length of the trimmed name, else -1
        int equalsColumn = 0; // entries: 0-based column of the "="
        int valueColumn = 0; // entries: 0-based column of the trimmed value
    };

    struct Section
    {
        QString name;
        int headerLine = 0;
        QList<Line> lines;
    };

    // A line before the first section that is neither blank nor a comment.
    struct StrayLine
    {
        int line = 0;
        int column = 0;
    };

    explicit TFormulaSource(const QString &text);

    const QList<Section> &Sections() const { return m_sections; }
    const QList<StrayLine> &StrayLines() const { return m_stray; }

    // The section's script: its kept lines, each followed by CR LF (the
    // text the formula parser hands over for a named section).
    static QString ScriptOf(const Section &section);
    // Line and column (0-based) in the formula text of a 1-based position in
    // ScriptOf(section); a position past the end gives the end of the last line.
    static void Locate(const Section &section, int position, int &line, int &column);

private:
    static int ColumnOf(const Line &kept, int offset);

    QList<Section> m_sections;
    QList<StrayLine> m_stray;
};
