#pragma once

#include "formula/text.h"

#include <QChar>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// Kind of a formula value: a number travels as its text form, a text without
// its quotes; the kind only decides how the final result is delivered.
enum class TResultKind { Number, Text };

struct TCalculShared;

// Evaluates one expression of the formula language (arithmetic, comparisons,
// logic, texts, dates, variables, assignments) against a variable store.
// Errors never throw: HasError/ErrorText describe the last evaluation, the
// first error of an evaluation wins.
class TCalcul
{
public:
    // Asked for a variable the store does not hold: (evaluator, name, 0, value out) -> found.
    using GetVariableHook
        = std::function<bool(TCalcul *calc, const QString &name, int index, QVariant &value)>;

    TCalcul();
    ~TCalcul();
    TCalcul(const TCalcul &) = delete;
    TCalcul &operator=(const TCalcul &) = delete;

    QString Formula() const { return m_formula; }
    void SetFormula(const QString &formula) { m_formula = formula; }
    QChar QuoteChar() const { return m_quoteChar; }
    void SetQuoteChar(QChar quote) { m_quoteChar = quote; }

    // Evaluates Formula (trailing blanks and ";" are first removed from it).
    // On success stores the value in result (a text value enclosed in
    // QuoteChar) and returns true; on error leaves result untouched.
    bool Evaluate(QString &result);

    bool HasError() const { return m_hasError; }
    QString ErrorText() const { return m_errorText; }
    TResultKind ResultKind() const { return m_resultKind; }

    // Empties the store, then loads lines "name=value" into it.
    void SetVariables(const QString &text);
    // Drops this evaluator's own store and uses other's from now on.
    void ShareVariables(TCalcul *other);
    TText &Variables() { return *m_store; }
    const TText &Variables() const { return *m_store; }
    bool SharesVariables() const { return m_borrowed; }

    void SetOnGetVariable(GetVariableHook hook) { m_onGetVariable = std::move(hook); }
    const GetVariableHook &OnGetVariable() const { return m_onGetVariable; }

private:
    friend class TCalculRun;
    TCalcul(const TCalcul &parent, const QString &formula); // nested evaluator for eval and assignments

    QString m_formula = QStringLiteral("0");
    QChar m_quoteChar = QLatin1Char('"');
    bool m_hasError = false;
    QString m_errorText;
    TResultKind m_resultKind = TResultKind::Number;
    std::shared_ptr<TText> m_store;
    bool m_borrowed = false;
    GetVariableHook m_onGetVariable;
    std::shared_ptr<TCalculShared> m_shared; // depth and work budget across nested evaluators
};
