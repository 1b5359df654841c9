#pragma once

#include <QStringView>

// What every scanner of a script passes over before it looks at code:
// control characters, blanks, ";", texts in double or single quotes and
// /* comments */. Fed each position of the text in order, it keeps the
// quote and comment state between them.
class TScriptSkipper
{
public:
    enum class TStep {
        Code, // the character is the scanner's to read
        Skip, // passed over
        CommentOpens, // the "/" of "/*": passed over
        CommentCloses, // the "/" of "*/": passed over, code may follow
    };

    explicit TScriptSkipper(QStringView text)
        : m_text(text)
    {
    }

    // pos is 1-based and must not go back.
    TStep Step(int pos);

private:
    QStringView m_text;
    bool m_inDouble = false;
    bool m_inSingle = false;
    bool m_inComment = false;
};
