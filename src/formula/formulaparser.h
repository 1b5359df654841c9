#pragma once

#include <QList>
#include <QString>

#include <memory>

class TCalcul;
class TInterpreter;

// Splits a template formula into its parameters, variables and named
// sections; the designer offers parameter and section names as pick lists.
// Owns an evaluator and an interpreter bound to each other.
class TFormulaParser
{
public:
    struct Entry
    {
        QString name;
        QString value;
    };

    TFormulaParser();
    ~TFormulaParser();
    TFormulaParser(const TFormulaParser &) = delete;
    TFormulaParser &operator=(const TFormulaParser &) = delete;

    // Clears, then reads the formula. Returns false when reading faulted;
    // what was read before the fault is kept, and the caller tells the user.
    bool Parse(const QString &formula);
    // Empties the lists, the evaluator's variables and formula, and the script.
    void Clear();

    int ParamCount() const { return int(m_parameters.size()); }
    QString ParamName(int index) const;
    QString ParamValue(int index) const;

    int VariableCount() const { return int(m_variables.size()); }
    QString VariableName(int index) const;
    QString VariableValue(int index) const;

    int SectionCount() const { return int(m_sections.size()); }
    QString SectionName(int index) const;
    // The section's kept lines, each followed by CR LF.
    QString SectionText(int index) const;

    const QList<Entry> &Parameters() const { return m_parameters; }
    const QList<Entry> &Variables() const { return m_variables; }
    const QList<Entry> &Sections() const { return m_sections; }

    TCalcul *Calculator() const { return m_calculator.get(); }
    TInterpreter *Interpreter() const { return m_interpreter.get(); }

private:
    QList<Entry> m_parameters;
    QList<Entry> m_variables;
    QList<Entry> m_sections;
    std::unique_ptr<TCalcul> m_calculator;
    std::unique_ptr<TInterpreter> m_interpreter;
};
