#pragma once

#include <QString>

// What the commands need from the screen: questions and messages, the status
// texts, the hourglass and the template file dialogs. The main window gives
// the real one (TWindowScreen); tests give one that answers from a script.
class TScreen
{
public:
    virtual ~TScreen() = default;

    // Asks or warns (text already formatted); returns the pressed button's
    // code (TMessageResult).
    virtual int Ask(const QString &caption, const QString &text, int buttons, int kind) = 0;
    // Status bar text panels 0 and 1, shown at once.
    virtual void SetStatusText(int panel, const QString &text) = 0;
    // The hourglass; every true is followed by a false.
    virtual void SetBusyCursor(bool busy) = 0;
    // A template file chosen in the open or the save dialog, empty when
    // cancelled. Saving onto currentFile is the template's own question, not
    // the dialog's.
    virtual QString PickTemplateFile(bool save, const QString &title, const QString &folder,
        const QString &proposed, const QString &currentFile)
        = 0;
};

// The hourglass for the length of a scope.
class TBusyCursor
{
public:
    explicit TBusyCursor(TScreen &screen)
        : m_screen(screen)
    {
        m_screen.SetBusyCursor(true);
    }
    ~TBusyCursor() { m_screen.SetBusyCursor(false); }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;

private:
    TScreen &m_screen;
};
