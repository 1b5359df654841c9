/*
 * An event filter on an element's input toggles the element's insert mode on the Insert key. In
 * overwrite mode it selects the next character before a typed one arrives, so the input's own key
 * handling replaces that character. The Caret callbacks supply the input-specific selection logic.
 */
#include "elements/insertmodekeys.h"

#include "elements/cttextcontrol.h"

#include <QKeyEvent>

InsertModeKeys::InsertModeKeys(TctTextControl *element, QObject *target, Caret caret)
    : QObject(element)
    , m_element(element)
    , m_caret(std::move(caret))
{
    target->installEventFilter(this);
}

bool InsertModeKeys::IsTypedCharacter(const QString &text)
{
    if (text.isEmpty())
        return false;
    const char16_t first = text.at(0).unicode();
    // Codes below 32 and DEL are control characters, e.g. Backspace gives code 8 and is rejected.
    return first >= 32 && first != 127;
}

bool InsertModeKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (key->key() == Qt::Key_Insert) {
        if (!(key->modifiers() & chord))
            m_element->SetInsertMode(!m_element->InsertMode());
        return false;
    }
    // canOverwrite is tested for being set before it is called. The filter returns false in every
    // case, so the input still handles the key and replaces whatever was selected.
    if (!m_element->InsertMode() && IsTypedCharacter(key->text())
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && m_caret.canOverwrite
        && m_caret.canOverwrite())
        m_caret.selectNext();
    return false;
}
