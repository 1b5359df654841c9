/*
 * Splits a formula text into tokens on demand: each Next() call skips blanks, control characters
 * and braces, then hands the current character to one of the scan helpers. Those helpers set the
 * token code and text and move the read position past the token. The caller reads Code() and
 * Text() after each call. The code of the token before is kept, so a minus sign can be told apart
 * from the start of a negative number. Scanning charges the run for its work and reports bad
 * tokens through the run's Fail, and an assignment writes its pending value into the run's store
 * while it is scanned.
 */
#include "formula/calculscanner.h"

#include "formula/calculfunctiontable.h"
#include "formula/calculnode.h"
#include "formula/calculrun.h"
#include "formula/textutil.h"

using namespace FormulaText;

namespace {

// A name goes on with name-start characters, ASCII digits and dots, so "a.b2" scans as one name.
bool continuesName(QChar c)
{
    return IsNameStart(c) || IsAsciiDigit(c) || c == QLatin1Char('.');
}

const QChar LastLetter(0x044F); // "я", code 255

// Keywords are matched against the upper-cased text; any other word is a plain Name, and "LF"
// scans as a closing bracket.
int wordCode(const QString &upper)
{
    static const struct
    {
        const char *word;
        int code;
    } words[] = { { "AND", CalcCode::And }, { "OR", CalcCode::Or }, { "DIV", CalcCode::IntDiv },
        { "MOD", CalcCode::Mod }, { "IN", CalcCode::In }, { "LIKE", CalcCode::Like },
        { "WILDCARD", CalcCode::Wildcard }, { "LF", CalcCode::Close } };
    for (const auto &w : words) {
        if (upper == QLatin1String(w.word))
            return w.code;
    }
    return CalcCode::Name;
}

} // namespace

TCalcScanner::TCalcScanner(TCalculRun &run, const QString &text)
    : m_run(run)
    , m_source(text)
    , m_quote(run.Quote())
{
}

int TCalcScanner::Next()
{
    // One unit of work is charged per token, before anything is skipped.
    m_run.Charge(1);
    const int before = m_code;
    m_previous = before;
    m_text.clear();
    while (m_pos < m_source.size()) {
        const QChar c = m_source.at(m_pos);
        // Codes 0 to 13 cover tab, the line breaks and other control characters; braces are
        // skipped just like blanks.
        if (c.unicode() <= 13 || c == QLatin1Char(' ') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            ++m_pos;
        else
            break;
    }
    // Past the end m_pos no longer moves, so repeated calls keep returning End.
    if (m_pos >= m_source.size()) {
        m_code = CalcCode::End;
        return m_code;
    }
    const QChar c = m_source.at(m_pos);
    const QChar next = m_pos + 1 < m_source.size() ? m_source.at(m_pos + 1) : QChar();
    if (c == m_quote) {
        scanLiteral();
        return m_code;
    }
    switch (c.unicode()) {
    case '(':
        m_code = CalcCode::Open;
        ++m_pos;
        return m_code;
    case ')':
        m_code = CalcCode::Close;
        ++m_pos;
        return m_code;
    case '+':
        m_code = CalcCode::Plus;
        ++m_pos;
        return m_code;
    case '*':
        m_code = CalcCode::Times;
        ++m_pos;
        return m_code;
    case '/':
        m_code = CalcCode::Divide;
        ++m_pos;
        return m_code;
    case '^':
        m_code = CalcCode::Power;
        ++m_pos;
        return m_code;
    case '=':
        m_code = CalcCode::Equal;
        ++m_pos;
        return m_code;
    case ',':
        m_code = CalcCode::Comma;
        ++m_pos;
        return m_code;
    case ';':
        m_code = CalcCode::Semicolon;
        ++m_pos;
        return m_code;
    case '<':
        // Two-character operators look one character ahead: "<=" and "<>" consume two characters,
        // a lone "<" only one.
        m_code = next == QLatin1Char('=') ? CalcCode::LessEqual
            : next == QLatin1Char('>')    ? CalcCode::NotEqual
                                          : CalcCode::Less;
        m_pos += m_code == CalcCode::Less ? 1 : 2;
        return m_code;
    case '>':
        m_code = next == QLatin1Char('=') ? CalcCode::GreaterEqual : CalcCode::Greater;
        m_pos += m_code == CalcCode::Greater ? 1 : 2;
        return m_code;
    case '|':
        m_code = CalcCode::Concat;
        // Both "|" and "||" give concatenation.
        m_pos += next == QLatin1Char('|') ? 2 : 1;
        return m_code;
    case '-':
        // "-5" at the start or right after "(" is one number literal.
        if (IsAsciiDigit(next) && (before == CalcCode::End || before == CalcCode::Open)) {
            // The sign becomes part of the literal's text: start points at the "-" and digits are
            // read from the next character.
            scanNumber(m_pos, m_pos + 1);
            return m_code;
        }
        m_code = CalcCode::Minus;
        ++m_pos;
        return m_code;
    case '[':
        scanList();
        return m_code;
    default:
        break;
    }
    if (IsAsciiDigit(c)) {
        scanNumber(m_pos, m_pos);
        return m_code;
    }
    if (IsNameStart(c)) {
        scanName();
        return m_code;
    }
    // Any other character ends the text.
    m_code = CalcCode::End;
    return m_code;
}

// Reads from the opening quote to its match; a doubled quote stands for one quote character, so
// with ' as the quote character 'it''s' gives the text it's.
void TCalcScanner::scanLiteral()
{
    m_code = CalcCode::Text;
    qsizetype i = m_pos + 1;
    while (true) {
        const qsizetype close = m_source.indexOf(m_quote, i);
        // An unclosed literal takes the rest of the source as its text, ends scanning and fails
        // the run.
        if (close < 0) {
            m_text += QStringView(m_source).mid(i);
            m_pos = m_source.size();
            m_run.Fail(QStringLiteral("Ошибка в конце строки"));
            return;
        }
        m_text += QStringView(m_source).mid(i, close - i);
        if (close + 1 < m_source.size() && m_source.at(close + 1) == m_quote) {
            m_text += m_quote;
            i = close + 2;
            continue;
        }
        m_pos = close + 1;
        return;
    }
}

// Reads digits, an optional fraction and an optional exponent from digitsFrom, but the text runs
// from start, so a leading sign is kept.
void TCalcScanner::scanNumber(qsizetype start, qsizetype digitsFrom)
{
    m_code = CalcCode::Number;
    qsizetype i = digitsFrom;
    const auto digitAt = [this](qsizetype k) { return k < m_source.size() && IsAsciiDigit(m_source.at(k)); };
    while (digitAt(i))
        ++i;
    bool bad = false;
    if (i < m_source.size() && m_source.at(i) == QLatin1Char('.')) {
        ++i;
        // A dot needs at least one digit after it: "1." is bad, the exponent is then not looked
        // for, and in "1.e5" the "e5" scans as the next token.
        if (!digitAt(i))
            bad = true;
        while (digitAt(i))
            ++i;
    }
    if (!bad && i < m_source.size()
        && (m_source.at(i) == QLatin1Char('E') || m_source.at(i) == QLatin1Char('e'))) {
        ++i;
        if (i < m_source.size() && (m_source.at(i) == QLatin1Char('+') || m_source.at(i) == QLatin1Char('-')))
            ++i;
        // The exponent may be signed but needs a digit: "2E+3" is good, while "2E" and "2E+" are
        // bad.
        if (!digitAt(i))
            bad = true;
        while (digitAt(i))
            ++i;
    }
    m_text = m_source.mid(start, i - start);
    m_pos = i;
    // The token keeps the code Number and its position even when the run is failed.
    if (bad)
        m_run.Fail(QStringLiteral("Неверный номер в ") + m_source);
}

// m_pos only grows between calls, so a stored hit at or after the new start is still the first one
// there, and a miss earlier means a miss later. In "[a] [b] x" the first list stores 2; the second
// list searches from 5, so it searches again and finds 6.
qsizetype TCalcScanner::findFrom(const QString &what, qsizetype from, qsizetype *memo)
{
    // memo: -2 unknown, -1 none at or after the last search start, else the hit.
    if (*memo == -1 || (*memo >= from))
        return *memo;
    *memo = m_source.indexOf(what, from);
    return *memo;
}

void TCalcScanner::scanList()
{
    // A bracketed list is one Name token whose text includes both brackets, so "[a b] x" gives "[a
    // b]".
    m_code = CalcCode::Name;
    const qsizetype start = m_pos;
    // The end is the first "] ", else the first "];", else a "]" that closes the whole source;
    // each search starts just after the "[".
    qsizetype end = findFrom(QStringLiteral("] "), start + 1, &m_spaceEnd);
    if (end < 0)
        end = findFrom(QStringLiteral("];"), start + 1, &m_semicolonEnd);
    if (end < 0 && m_source.endsWith(QLatin1Char(']')) && m_source.size() - 1 > start)
        end = m_source.size() - 1;
    // With no end found, the rest of the source becomes the text and the run fails.
    if (end < 0) {
        m_text = m_source.mid(start);
        m_pos = m_source.size();
        m_run.Fail(QStringLiteral("Неверный параметр [..]"));
        return;
    }
    m_text = m_source.mid(start, end - start + 1);
    m_pos = end + 1;
}

void TCalcScanner::scanName()
{
    m_code = CalcCode::Name;
    const qsizetype start = m_pos;
    qsizetype i = m_pos + 1;
    while (i < m_source.size() && continuesName(m_source.at(i)))
        ++i;
    const QString name = m_source.mid(start, i - start);
    m_pos = i;

    // A name quoted this way skips the keyword and function checks below and stays a Name.
    if (name.at(0) == LastLetter) {
        // A name opened by "я" must be closed by it; the closing part is dropped.
        if (!name.endsWith(LastLetter)) {
            m_text = name;
            m_run.Fail(QStringLiteral("Неверное имя переменной ") + name);
            return;
        }
        // Two characters are cut from the end and none from the start; qMax keeps a one-character
        // name from giving a negative length.
        m_text = name.left(qMax<qsizetype>(0, name.size() - 2));
        return;
    }

    const QChar after = i < m_source.size() ? m_source.at(i) : QChar();
    // A name right before "(" keeps the bracket in its text for the function lookup; m_pos stays
    // on the "(", so the next token is Open.
    if (after == QLatin1Char('(')) {
        m_text = name + QLatin1Char('(');
    } else if (after == QLatin1Char(':') && i + 1 < m_source.size()
        && m_source.at(i + 1) == QLatin1Char('=')) {
        // An assignment: its value text runs to the first ";" outside quotes
        // and waits in the store until the name is evaluated.
        qsizetype k = i + 2;
        bool inQuotes = false;
        // A quote character flips the in-quotes state, so a ";" inside a literal does not end the
        // value; with no ";" the value runs to the end of the source.
        while (k < m_source.size()) {
            const QChar v = m_source.at(k);
            if (v == m_quote)
                inQuotes = !inQuotes;
            else if (v == QLatin1Char(';') && !inQuotes)
                break;
            ++k;
        }
        // One extra unit of work is charged per 64 characters of the assignment.
        m_run.Charge((k - i) / 64);
        const QString pending = QStringLiteral("@@") + name;
        // For "x:=1+2; y" this stores "@@x" with the value "[1+2]", returns the Name "@@x" and
        // leaves m_pos on the ";".
        m_run.Store().SetValue(
            pending, QLatin1Char('[') + QStringView(m_source).mid(i + 2, k - i - 2) + QLatin1Char(']'));
        m_text = pending;
        m_pos = k;
    } else {
        m_text = name;
    }

    // One-character names skip both lookups and stay Name.
    if (m_text.size() >= 2) {
        if (m_text.endsWith(QLatin1Char('('))) {
            const int code = CalcFunctions::CodeOf(m_text.left(m_text.size() - 1));
            // An unknown function fails the run, and the token keeps the code Name.
            if (code == 0)
                m_run.Fail(QStringLiteral("Неверная функция ") + m_text + QStringLiteral("...)"));
            else
                m_code = code;
        } else {
            // Only keywords change the code here; "@@" names never match and stay Name.
            m_code = wordCode(LatinUpper(m_text));
        }
    }
}
