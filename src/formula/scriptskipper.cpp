/*
 * Classifies one position of a script for the scanners, keeping the quote and comment state from
 * one call to the next.
 */
#include "formula/scriptskipper.h"

#include "formula/scriptchars.h"

TScriptSkipper::TStep TScriptSkipper::Step(int pos)
{
    const QChar c = ScriptChars::At(m_text, pos);
    // Inside a comment quotes mean nothing; only a "/" preceded by "*" closes it.
    if (m_inComment) {
        if (c == u'/' && ScriptChars::At(m_text, pos - 1) == u'*') {
            m_inComment = false;
            return TStep::CommentCloses;
        }
        return TStep::Skip;
    }
    if (ScriptChars::IsControl(c) || c == u' ' || c == u';')
        return TStep::Skip;
    // Each quote kind toggles only while the other is closed, so an apostrophe inside double
    // quotes is plain text.
    if (c == u'"' && !m_inSingle) {
        m_inDouble = !m_inDouble;
        return TStep::Skip;
    }
    if (c == u'\'' && !m_inDouble) {
        m_inSingle = !m_inSingle;
        return TStep::Skip;
    }
    if (m_inDouble || m_inSingle)
        return TStep::Skip;
    // A "/*" that ends the text opens nothing.
    if (c == u'/' && ScriptChars::At(m_text, pos + 1) == u'*' && pos + 1 < m_text.size()) {
        m_inComment = true;
        return TStep::CommentOpens;
    }
    return TStep::Code;
}
