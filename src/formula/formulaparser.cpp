/*
 * Splits a template formula into its parameter and variable declarations and its other named
 * sections, reading the text through TStrIniFile. Parse clears earlier results and fills three
 * lists of name and value pairs, which the index accessors read. The calculator and interpreter it
 * owns are linked once in the constructor and reset by Clear.
 */
#include "formula/formulaparser.h"

#include "formula/calcul.h"
#include "formula/interpreter.h"
#include "formula/strinifile.h"

#include <exception>

namespace {

const QString ParametersSection = QStringLiteral("ПАРАМЕТРЫ");
const QString VariablesSection = QStringLiteral("ПЕРЕМЕННЫЕ");

bool SameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString NameAt(const QList<TFormulaParser::Entry> &list, int index)
{
    // An index out of range gives an empty string rather than failing.
    return index >= 0 && index < list.size() ? list.at(index).name : QString();
}

QString ValueAt(const QList<TFormulaParser::Entry> &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index).value : QString();
}

} // namespace

TFormulaParser::TFormulaParser()
    : m_calculator(std::make_unique<TCalcul>())
    , m_interpreter(std::make_unique<TInterpreter>())
{
    // The interpreter is handed the parser's own calculator through a plain pointer.
    m_interpreter->SetCalculator(m_calculator.get());
}

TFormulaParser::~TFormulaParser() = default;

void TFormulaParser::Clear()
{
    m_parameters.clear();
    m_variables.clear();
    m_sections.clear();
    m_calculator->SetVariables(QString());
    m_calculator->SetFormula(QString());
    m_interpreter->SetScript(QString());
}

bool TFormulaParser::Parse(const QString &formula)
{
    // Earlier results are dropped first; if reading throws, the lists keep whatever was appended
    // before the exception.
    Clear();
    try {
        const TStrIniFile ini(formula);
        const QStringList sections = ini.SectionNames();
        for (const QString &section : sections) {
            const bool parameters = SameName(section, ParametersSection);
            if (parameters || SameName(section, VariablesSection)) {
                // Lookups find the first entry of a name, so a repeated name
                // carries the first one's value.
                const QStringList names = ini.EntryNames(section);
                for (const QString &name : names) {
                    const Entry entry { name, ini.EntryValue(section, name, QString()) };
                    // A parameter is listed both as a parameter and as a variable, so the variable
                    // list holds every declaration in section order.
                    if (parameters)
                        m_parameters.append(entry);
                    m_variables.append(entry);
                }
                continue;
            }
            QStringList lines;
            // Any other section keeps its lines as one text, each line ended by "\r\n".
            ini.SectionLines(section, lines);
            QString text;
            for (const QString &line : lines)
                text += line + QStringLiteral("\r\n");
            m_sections.append(Entry { section, text });
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

QString TFormulaParser::ParamName(int index) const
{
    return NameAt(m_parameters, index);
}

QString TFormulaParser::ParamValue(int index) const
{
    return ValueAt(m_parameters, index);
}

QString TFormulaParser::VariableName(int index) const
{
    return NameAt(m_variables, index);
}

QString TFormulaParser::VariableValue(int index) const
{
    return ValueAt(m_variables, index);
}

QString TFormulaParser::SectionName(int index) const
{
    return NameAt(m_sections, index);
}

QString TFormulaParser::SectionText(int index) const
{
    return ValueAt(m_sections, index);
}
