#pragma once

#include <QString>

class TCalculRun;

// Reads the working text of an evaluation one token at a time. Scanning an
// assignment "name:=value" already stores the pending value (see
// TCalculRun::EvaluateName).
class TCalcScanner
{
public:
    TCalcScanner(TCalculRun &run, const QString &text);

    // Scans the next token and returns its code; the code of the token
    // before it moves to PreviousCode().
    int Next();
    int Code() const { return m_code; }
    int PreviousCode() const { return m_previous; }
    const QString &Text() const { return m_text; }

private:
    void scanLiteral();
    void scanNumber(qsizetype start, qsizetype digitsFrom);
    void scanList();
    void scanName();
    qsizetype findFrom(const QString &what, qsizetype from, qsizetype *memo);

    TCalculRun &m_run;
    const QString m_source;
    const QChar m_quote;
    qsizetype m_pos = 0;
    int m_code = 0;
    int m_previous = 0;
    QString m_text;
    // Remembered search results for list ends, so a text full of "[" stays linear.
    qsizetype m_spaceEnd = -2;
    qsizetype m_semicolonEnd = -2;
};
