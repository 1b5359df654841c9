/*
 * Recognises the script's keywords at a 1-based position. Matches compares the text, upper-cased
 * letter by letter, with an upper-case keyword and then checks the character after it against the
 * TDelim kind. Find picks candidates by the first letter and keeps the first that matches, with
 * its length and spelling. CallName reads the procedure name after a call keyword.
 */
#include "formula/scriptkeywords.h"

#include "formula/scriptchars.h"

using ScriptChars::At;
using ScriptChars::Upper;

namespace ScriptKeywords {

namespace {

    bool InDelimiters(QChar c, TDelim delim)
    {
        // A blank or control character ends any keyword; the kinds add ";{}", "{" or, for End,
        // ";".
        if (ScriptChars::IsControl(c) || c == u' ')
            return true;
        switch (delim) {
        case TDelim::Statement:
            return c == u';' || c == u'{' || c == u'}';
        case TDelim::Block:
            return c == u'{';
        default:
            return c == u';';
        }
    }

} // namespace

bool Matches(QStringView text, int pos, QStringView keyword, TDelim delim, bool endAllowed)
{
    const int size = int(keyword.size());
    // A keyword that would run past the end of the text never matches.
    if (pos + size - 1 > text.size())
        return false;
    for (int i = 0; i < size; ++i) {
        if (Upper(text.at(pos - 1 + i)) != keyword.at(i))
            return false;
    }
    // With None, the keyword's own trailing blank, as in "IF ", serves as the separator.
    if (delim == TDelim::None)
        return true;
    const int after = pos + size;
    // endAllowed decides the case where the word ends the text, as "END." at 3 in "x;END." does;
    // only END. and КОНЕЦ. are tested with it set.
    if (after > text.size())
        return endAllowed;
    return InDelimiters(At(text, after), delim);
}

TMatch Find(QStringView text, int pos)
{
    TMatch match;
    // Once a candidate has matched, later tests do nothing, so the first one listed wins.
    auto test = [&](QStringView word, TDelim delim, TKeyword what, bool russian, bool endAllowed = false) {
        if (match.keyword == TKeyword::None && Matches(text, pos, word, delim, endAllowed))
            match = TMatch { what, int(word.size()), russian };
    };

    switch (Upper(At(text, pos)).unicode()) {
    case u'B':
        // The second letter decides between BEEP and BREAK.
        if (Upper(At(text, pos + 1)) == u'E')
            test(u"BEEP", TDelim::Statement, TKeyword::Beep, false);
        else
            test(u"BREAK", TDelim::Statement, TKeyword::Break, false);
        break;
    case u'C':
        test(u"CONTINUE", TDelim::Statement, TKeyword::Continue, false);
        break;
    case u'E':
        test(u"ELSE", TDelim::Block, TKeyword::Else, false);
        test(u"EXEC ", TDelim::None, TKeyword::Call, false);
        test(u"EXIT", TDelim::Statement, TKeyword::Exit, false);
        test(u"END.", TDelim::End, TKeyword::End, false, true);
        break;
    case u'I':
        test(u"IF ", TDelim::None, TKeyword::If, false);
        break;
    case u'W':
        test(u"WHILE ", TDelim::None, TKeyword::While, false);
        break;
    case u'В':
        test(u"ВЫПОЛНИТЬ ", TDelim::None, TKeyword::Call, true);
        test(u"ВЫХОД", TDelim::Statement, TKeyword::Exit, true);
        break;
    case u'Е':
        test(u"ЕСЛИ ", TDelim::None, TKeyword::If, true);
        break;
    case u'И':
        test(u"ИНАЧЕ", TDelim::Block, TKeyword::Else, true);
        break;
    case u'К':
        test(u"КОНЕЦ.", TDelim::End, TKeyword::End, true, true);
        break;
    case u'П':
        test(u"ПРЕРВАТЬ", TDelim::Statement, TKeyword::Break, true);
        test(u"ПРОДОЛЖИТЬ", TDelim::Statement, TKeyword::Continue, true);
        test(u"ПОКА ", TDelim::None, TKeyword::While, true);
        break;
    default:
        break;
    }
    return match;
}

QString CallName(QStringView text, int from, int &end)
{
    int start = from;
    while (start <= text.size() && ScriptChars::IsBlankOrControl(At(text, start)))
        ++start;
    end = start;
    while (end <= text.size() && ScriptChars::IsNameChar(At(text, end)))
        ++end;
    // The name is empty when no name character follows the blanks; end is then the first non-blank
    // position.
    const QString name
        = end > start ? FormulaText::LatinUpper(text.sliced(start - 1, end - start).toString()) : QString();
    const QChar first = name.isEmpty() ? QChar() : name.at(0);
    // The check is made after LatinUpper, against A-Z, the Cyrillic capitals А-Я and "_".
    const bool capital
        = (first >= u'A' && first <= u'Z') || (first >= u'А' && first <= u'Я') || first == u'_';
    return capital ? name : QString();
}

} // namespace ScriptKeywords
