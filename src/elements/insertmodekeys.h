#pragma once

#include <QObject>

#include <functional>

class TctTextControl;

// Insert and overwrite for the text-taking inputs: the Insert key without
// Shift, Ctrl or Alt toggles InsertMode (and is then handled as usual); in
// overwrite mode a typed character first selects the character at the caret
// so that it replaces it. At the end of the text it is simply appended.
class InsertModeKeys : public QObject
{
public:
    struct Caret
    {
        // True when nothing is selected, the text is not empty and the caret
        // is not at its end.
        std::function<bool()> canOverwrite;
        // Selects the one character right of the caret.
        std::function<void()> selectNext;
    };

    // Watches the key presses that reach target; the filter lives as long as
    // the element.
    InsertModeKeys(TctTextControl *element, QObject *target, Caret caret);

    // Whether a key's text is a typed character that overwrites: printable
    // text only, so Backspace, Enter and control shortcuts keep their meaning.
    static bool IsTypedCharacter(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TctTextControl *m_element;
    Caret m_caret;
};
