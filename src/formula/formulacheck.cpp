/*
 * Checks a template formula section by section and collects each problem with its section and a
 * 1-based line and column. Parameter and variable sections are checked line by line, and their
 * accepted declarations are gathered into one store text. Every other section is then dry-run by
 * TScriptCheck on a fresh TCalcul loaded with that store. Its error positions are mapped back to
 * formula lines through TFormulaSource::Locate. The list is finally ordered by line and column.
 */
#include "formula/formulacheck.h"

#include "formula/calcul.h"
#include "formula/formulasource.h"
#include "formula/scriptcheck.h"

#include <QSet>

#include <algorithm>

namespace {

const QString ParametersSection = QStringLiteral("ПАРАМЕТРЫ");
const QString VariablesSection = QStringLiteral("ПЕРЕМЕННЫЕ");

bool SameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool IsVariableName(const QString &name)
{
    // A valid name is a name-start character followed by name-start characters, ASCII digits or
    // dots.
    if (name.isEmpty() || !FormulaText::IsNameStart(name.at(0)))
        return false;
    for (const QChar c : name) {
        if (!FormulaText::IsNameStart(c) && !FormulaText::IsAsciiDigit(c) && c != u'.')
            return false;
    }
    return true;
}

} // namespace

QList<TFormulaCheck::Problem> TFormulaCheck::Run(const QString &formula)
{
    QList<Problem> problems;
    auto add = [&problems](const QString &section, int line, int column, const QString &message) {
        // TFormulaSource gives 0-based positions; the report adds 1 to both.
        problems.append(Problem { section, line + 1, column + 1, message });
    };
    const TFormulaSource source(formula);
    for (const TFormulaSource::StrayLine &stray : source.StrayLines())
        add(QString(), stray.line, stray.column, QStringLiteral("Строка вне раздела не используется"));

    // Declarations, as the parser reads them: the first section of a name
    // counts, a repeated name keeps its first value.
    QSet<QString> seenSections;
    QSet<QString> declared;
    QString store;
    QList<const TFormulaSource::Section *> scripts;
    for (const TFormulaSource::Section &section : source.Sections()) {
        const QString key = section.name.toUpper();
        // Section names compare case-insensitively, and only the first section of each name is
        // checked or run.
        if (seenSections.contains(key)) {
            add(section.name, section.headerLine, 0,
                QStringLiteral("Повторный раздел [%1]: его строки не используются").arg(section.name));
            continue;
        }
        seenSections.insert(key);
        if (!SameName(section.name, ParametersSection) && !SameName(section.name, VariablesSection)) {
            // These pointers into the section list stay valid because source lives until Run
            // returns.
            scripts.append(&section);
            continue;
        }
        for (const TFormulaSource::Line &line : section.lines) {
            if (line.nameLength < 0) {
                add(section.name, line.line, line.column,
                    QStringLiteral("Нет знака \"=\" в объявлении: ") + line.text);
                continue;
            }
            const QString name = line.text.left(line.nameLength);
            if (!IsVariableName(name)) {
                add(section.name, line.line, line.column, QStringLiteral("Неверное имя переменной ") + name);
                continue;
            }
            // declared is shared by both sections, so a parameter and a variable with the same
            // name count as a repeat.
            if (declared.contains(name.toUpper())) {
                add(section.name, line.line, line.column,
                    QStringLiteral("Повторное объявление %1: действует первое").arg(name));
                continue;
            }
            declared.insert(name.toUpper());
            // Each accepted line is kept whole, ended by "\r\n", as the text handed to
            // SetVariables.
            store += line.text + QStringLiteral("\r\n");
        }
    }

    // Every named section starts from the declared values alone.
    for (const TFormulaSource::Section *section : scripts) {
        // Each section gets a new calculator, so assignments made in one section do not reach
        // another.
        TCalcul calculator;
        calculator.SetVariables(store);
        TScriptCheck check(TFormulaSource::ScriptOf(*section), calculator);
        const QList<TScriptProblem> faults = check.Run();
        for (const TScriptProblem &fault : faults) {
            int line = 0;
            int column = 0;
            TFormulaSource::Locate(*section, fault.position, line, column);
            add(section->name, line, column, fault.message);
        }
    }
    // stable_sort keeps problems at the same place in the order they were found.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return problems;
}

QString TFormulaCheck::OneLine(const QString &message)
{
    QString text;
    text.reserve(message.size());
    // broken records a line break. The next other character gets one blank before it unless
    // nothing has been written yet, and a blank in that place is dropped, so "a\r\n b" gives "a
    // b".
    bool broken = false;
    for (const QChar c : message) {
        if (c == u'\r' || c == u'\n') {
            broken = true;
            continue;
        }
        if (broken) {
            broken = false;
            if (!text.isEmpty())
                text += u' ';
            if (c == u' ')
                continue;
        }
        text += c;
    }
    return text;
}

QString TFormulaCheck::Describe(const Problem &problem)
{
    // The section name is not part of the text.
    return QStringLiteral("%1:%2: %3").arg(problem.line).arg(problem.column).arg(OneLine(problem.message));
}
