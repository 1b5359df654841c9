#pragma once

#include <QList>
#include <QString>

// Checks a whole template formula without running it for real: the layout of
// its sections, the declarations of its parameters and variables, and a dry
// run (TScriptCheck) of every named section on the declared names. Each fault
// is given with its section and a 1-based line and column of the formula text.
class TFormulaCheck
{
public:
    struct Problem
    {
        QString section; // empty for a line before the first section
        int line = 0;
        int column = 0;
        QString message; // the interpreter's own words, line breaks included
    };

    static QList<Problem> Run(const QString &formula);

    // The message on one line: every line break and the blanks after it
    // become one blank.
    static QString OneLine(const QString &message);
    // "line:column: message" on one line.
    static QString Describe(const Problem &problem);
};
