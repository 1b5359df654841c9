#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

// A private X server (Xvfb) and a plain X client on it that finds windows
// by title, takes pictures of them and sends them key presses, clicks and
// the window manager's close request, the way a user's desktop would.
// Nothing in the program under test knows it is being driven.
class TX11Session
{
public:
    TX11Session() = default;
    ~TX11Session();
    TX11Session(const TX11Session &) = delete;
    TX11Session &operator=(const TX11Session &) = delete;

    // Starts the server with one 24-bit screen of that size and connects to it.
    bool Start(const QString &xvfb, QString *error, const QSize &screen = QSize(1280, 1024));
    QString Display() const { return m_display; }

    // A top-level window whose title contains `title`; 0 when none.
    uint32_t FindWindow(const QString &title) const;
    uint32_t WaitForWindow(const QString &title, int timeoutMs) const;
    // True once no shown top-level window's title contains `title`.
    bool WaitGone(const QString &title, int timeoutMs = 15000) const;
    // True once the keyboard focus is in `window` (or a window inside it):
    // keys sent from then on reach it. A dialog that closes takes the focus
    // with it (there is no window manager to hand it back).
    bool WaitForFocus(uint32_t window, int timeoutMs = 15000) const;
    bool HasFocus(uint32_t window) const;
    // The topmost shown top-level window (dialogs and pop-up lists included)
    // at a point of the screen; 0 when none.
    uint32_t WindowAt(const QPoint &point) const;
    // Window rectangle on the screen.
    QRect Geometry(uint32_t window) const;
    // The screen's picture of that rectangle.
    QImage Grab(const QRect &rect) const;

    // Key by its Latin-1 character or keysym, with Ctrl or Alt when asked;
    // goes to the window that has the input focus.
    void Key(uint32_t keysym, bool control = false, bool alt = false);
    // Puts a keysym the keyboard lacks (a Cyrillic letter) on a free key, as
    // a second layout would; false when no key is free.
    bool MapKeysym(uint32_t keysym);
    void Type(const QString &text);
    // Left click at a point of the window.
    void Click(uint32_t window, const QPoint &at);
    // What closing the window from its title bar sends.
    void RequestClose(uint32_t window);
    void Flush();
    // Flushes and waits for the server's answer: everything sent before is
    // in the clients' queues, in order.
    void Sync();

private:
    uint32_t Atom(const char *name) const;
    QString Title(uint32_t window) const;
    uint32_t FocusWindow() const;
    bool KeycodeOf(uint32_t keysym, uint8_t *keycode, bool *shifted) const;

    QProcess m_server;
    QString m_display;
    xcb_connection_t *m_conn = nullptr;
    uint32_t m_root = 0;
};
