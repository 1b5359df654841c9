#pragma once

#include <QString>
#include <QStringView>

// The keywords of the script language in both spellings, found exactly where
// a run would act on them. Positions are 1-based.
namespace ScriptKeywords {

// What must follow a keyword: anything, or a blank, a control character or
// one of ";{}" (Statement), "{" (Block), ";" (End).
enum class TDelim { None, Statement, Block, End };

enum class TKeyword { None, Beep, Break, Continue, Else, Call, Exit, End, If, While };

struct TMatch
{
    TKeyword keyword = TKeyword::None;
    int length = 0;
    bool russian = false;
};

// Whether keyword (upper case) stands at pos, case ignored, followed as delim
// asks; endAllowed lets it end the text.
bool Matches(QStringView text, int pos, QStringView keyword, TDelim delim, bool endAllowed = false);

// The keyword that starts at pos, or TKeyword::None.
TMatch Find(QStringView text, int pos);

// The procedure name of a call, read from position from on past blanks:
// upper case, empty unless it starts with a capital letter or "_". end is
// the position right after it.
QString CallName(QStringView text, int from, int &end);

} // namespace ScriptKeywords
