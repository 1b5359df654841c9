#pragma once

#include <QList>
#include <QSet>
#include <QString>

// Splits one line of a template formula into the tokens an editor colours:
// section headers, ini comments, keywords of the script language in both
// spellings, word operators, built-in functions, texts, numbers, comments
// and the names the formula declares. Texts and comments may run over line
// ends; the state carries that from one line to the next.
namespace FormulaTokens {

enum class TKind { Section, Keyword, Function, String, Number, Comment, Parameter, Variable };

struct TToken
{
    int start = 0;
    int length = 0;
    TKind kind = TKind::Keyword;
};

// Line states: 0 plain, else inside a comment or a text.
enum TState : int { Plain = 0, InComment = 1, InDoubleQuote = 2, InSingleQuote = 3 };

// Declared names, upper-cased.
struct TNames
{
    QSet<QString> parameters;
    QSet<QString> variables;
};

// The names declared in the formula's ПАРАМЕТРЫ and ПЕРЕМЕННЫЕ sections.
TNames DeclaredNames(const QString &formula);

// Tokens of the line in order; state is the state before the line on entry
// and after it on return.
QList<TToken> Scan(const QString &line, int &state, const TNames &names);

} // namespace FormulaTokens
