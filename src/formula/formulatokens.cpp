#include "formula/formulatokens.h"

#include "formula/calculfunctiontable.h"
#include "formula/formulaparser.h"
#include "formula/scriptchars.h"

namespace FormulaTokens {

namespace {

    // Expects an upper-cased word.
    bool IsKeyword(const QString &upper)
    {
        static const QSet<QString> words = {
            QStringLiteral("ЕСЛИ"),
            QStringLiteral("IF"),
            QStringLiteral("ТОГДА"),
            QStringLiteral("THEN"),
            QStringLiteral("ИНАЧЕ"),
            QStringLiteral("ELSE"),
            QStringLiteral("ПОКА"),
            QStringLiteral("WHILE"),
            QStringLiteral("ТО"),
            QStringLiteral("DO"),
            QStringLiteral("ВЫПОЛНИТЬ"),
            QStringLiteral("EXEC"),
            QStringLiteral("ВЫХОД"),
            QStringLiteral("EXIT"),
            QStringLiteral("ПРЕРВАТЬ"),
            QStringLiteral("BREAK"),
            QStringLiteral("ПРОДОЛЖИТЬ"),
            QStringLiteral("CONTINUE"),
            QStringLiteral("ПРОЦЕДУРА"),
            QStringLiteral("BEEP"),
            QStringLiteral("КОНЕЦ"),
            QStringLiteral("END"),
            // Word operators of the evaluator.
            QStringLiteral("AND"),
            QStringLiteral("OR"),
            QStringLiteral("DIV"),
            QStringLiteral("MOD"),
            QStringLiteral("IN"),
            QStringLiteral("LIKE"),
            QStringLiteral("WILDCARD"),
        };
        return words.contains(upper);
    }

    // Name characters plus ".", used only to extend a word into a dotted declared name.
    bool IsWordChar(QChar c)
    {
        return ScriptChars::IsNameChar(c) || c == u'.';
    }

    // Position just after close, searched from from; the line's end when it does
    // not close there, and then the state carries on to the next line.
    int CloseAt(const QString &line, int from, QStringView close, int &state)
    {
        const qsizetype end = line.indexOf(close, from);
        // state is left as it was, so the comment or text stays open for the next line.
        if (end < 0)
            return int(line.size());
        state = Plain;
        return int(end + close.size());
    }

} // namespace

TNames DeclaredNames(const QString &formula)
{
    TNames names;
    TFormulaParser parser;
    // The result is ignored: after a fault, the names read before it are still offered.
    parser.Parse(formula);
    for (const TFormulaParser::Entry &entry : parser.Parameters())
        names.parameters.insert(entry.name.toUpper());
    for (const TFormulaParser::Entry &entry : parser.Variables()) {
        if (!names.parameters.contains(entry.name.toUpper()))
            names.variables.insert(entry.name.toUpper());
    }
    return names;
}

QList<TToken> Scan(const QString &line, int &state, const TNames &names)
{
    QList<TToken> tokens;
    const int size = int(line.size());
    const QString trimmed = FormulaText::TrimBlanks(line);
    // Only in Plain state: inside an open comment or text, a "[...]" or ";" line belongs to it.
    if (state == Plain && !trimmed.isEmpty()) {
        // Everything before the trimmed text is blank, so the first match of its first character
        // is where it begins.
        const int lead = int(line.indexOf(trimmed.at(0)));
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            tokens.append(TToken { lead, int(trimmed.size()), TKind::Section });
            return tokens;
        }
        if (trimmed.startsWith(u';')) {
            tokens.append(TToken { lead, int(trimmed.size()), TKind::Comment });
            return tokens;
        }
    }
    int i = 0;
    while (i < size) {
        const int start = i;
        if (state == InComment) {
            i = CloseAt(line, i, u"*/", state);
            tokens.append(TToken { start, i - start, TKind::Comment });
            continue;
        }
        if (state == InDoubleQuote || state == InSingleQuote) {
            const QChar quote = state == InDoubleQuote ? u'"' : u'\'';
            i = CloseAt(line, i, QStringView(&quote, 1), state);
            tokens.append(TToken { start, i - start, TKind::String });
            continue;
        }
        const QChar c = line.at(i);
        if (c == u'/' && i + 1 < size && line.at(i + 1) == u'*') {
            state = InComment;
            i = CloseAt(line, i + 2, u"*/", state);
            tokens.append(TToken { start, i - start, TKind::Comment });
            continue;
        }
        if (c == u'"' || c == u'\'') {
            state = c == u'"' ? InDoubleQuote : InSingleQuote;
            // Searching from i + 1 keeps the opening quote from closing itself.
            i = CloseAt(line, i + 1, QStringView(&c, 1), state);
            tokens.append(TToken { start, i - start, TKind::String });
            continue;
        }
        if (FormulaText::IsAsciiDigit(c)) {
            // Dots are taken too, so "3.14" is one number token.
            while (i < size && (FormulaText::IsAsciiDigit(line.at(i)) || line.at(i) == u'.'))
                ++i;
            tokens.append(TToken { start, i - start, TKind::Number });
            continue;
        }
        if (FormulaText::IsNameStart(c)) {
            while (i < size && ScriptChars::IsNameChar(line.at(i)))
                ++i;
            QString upper = line.mid(start, i - start).toUpper();
            // КОНЕЦ. and END. take their dot.
            if ((upper == u"КОНЕЦ" || upper == u"END") && i < size && line.at(i) == u'.') {
                tokens.append(TToken { start, i + 1 - start, TKind::Keyword });
                ++i;
                continue;
            }
            // Variable names may hold dots.
            int end = i;
            // end goes past i only through dots and name characters. upper holds the word without
            // dots for the keyword and function checks, and name holds it with them for declared
            // names.
            while (end < size && IsWordChar(line.at(end)))
                ++end;
            const QString name = line.mid(start, end - start).toUpper();
            if (IsKeyword(upper)) {
                tokens.append(TToken { start, i - start, TKind::Keyword });
            } else if (i < size && line.at(i) == u'(' && CalcFunctions::CodeOf(upper) != 0) {
                tokens.append(TToken { start, i - start, TKind::Function });
            } else if (names.parameters.contains(name)) {
                // Only declared names move i to end. For an undeclared "A.B" the dot is skipped
                // later and "B" is scanned as a word of its own.
                tokens.append(TToken { start, end - start, TKind::Parameter });
                i = end;
            } else if (names.variables.contains(name)) {
                tokens.append(TToken { start, end - start, TKind::Variable });
                i = end;
            }
            // An unmatched word gives no token, but i is already past it, so its digits are not
            // taken as a number.
            continue;
        }
        ++i;
    }
    return tokens;
}

} // namespace FormulaTokens
