/*
 * A status-bar panel of four labels showing Caps, Num and Scroll Lock and the insert or overwrite
 * mode. An application-wide event filter, installed in the constructor and removed in the
 * destructor, passes each key press and release seen on a window to Follow. Follow computes the
 * new state from the old one, and SetIndicators stores it and refreshes the labels. On Windows the
 * lock states are read from the system; elsewhere they come from the key events.
 */
#include "app/keyboardstatepanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QLabel *MakeIndicator(QWidget *parent, const QString &text, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // Every label gets the width of "SCRL" plus 10 pixels, so all four have the same minimum
    // width.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
    return label;
}

// X11 modifier state bits carried by key events: Lock and Mod2 (Num Lock).
constexpr quint32 X11LockMask = 0x02;
constexpr quint32 X11NumLockMask = 0x10;

} // namespace

TKeyboardStatePanel::TKeyboardStatePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyboardStatePanel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    caps = MakeIndicator(this, QStringLiteral("CAPS"), "CapsIndicator");
    num = MakeIndicator(this, QStringLiteral("NUM"), "NumIndicator");
    scroll = MakeIndicator(this, QStringLiteral("SCRL"), "ScrollIndicator");
    insertMode = MakeIndicator(this, QStringLiteral("INS"), "InsertIndicator");
    for (QLabel *label : { caps, num, scroll, insertMode })
        layout->addWidget(label);
    ReadSystemState();
    Show();
    qApp->installEventFilter(this);
}

TKeyboardStatePanel::~TKeyboardStatePanel()
{
    qApp->removeEventFilter(this);
}

void TKeyboardStatePanel::SetIndicators(const TKeyboardIndicators &value)
{
    indicators = value;
    Show();
}

void TKeyboardStatePanel::Show()
{
    // Lock labels are disabled rather than hidden while off, which greys them out.
    caps->setEnabled(indicators.capsLock);
    num->setEnabled(indicators.numLock);
    scroll->setEnabled(indicators.scrollLock);
    insertMode->setText(indicators.insert ? QStringLiteral("INS") : QStringLiteral("OVR"));
}

void TKeyboardStatePanel::ReadSystemState()
{
#ifdef Q_OS_WIN
    indicators.capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    indicators.numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    indicators.scrollLock = (GetKeyState(VK_SCROLL) & 1) != 0;
#endif
    // Elsewhere the lock states are learned from the key events themselves.
}

TKeyboardIndicators TKeyboardStatePanel::Follow(
    const TKeyboardIndicators &before, const QKeyEvent &event, bool press)
{
    TKeyboardIndicators after = before;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const quint32 native = event.nativeModifiers();
        // On X11 the native modifiers hold the lock state from before this key, and a press then
        // toggles it below. Example: with Caps off, the press finds the bit clear, gives false and
        // toggles it to true; on release the bit is set, so the state stays true with no toggle.
        after.capsLock = (native & X11LockMask) != 0;
        after.numLock = (native & X11NumLockMask) != 0;
    }
    // Releases and auto-repeats take only the native state, so holding a lock key does not flip it
    // on every repeat.
    if (!press || event.isAutoRepeat())
        return after;
    const Qt::KeyboardModifiers chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (event.key()) {
    case Qt::Key_CapsLock:
        after.capsLock = !after.capsLock;
        break;
    case Qt::Key_NumLock:
        after.numLock = !after.numLock;
        break;
    case Qt::Key_ScrollLock:
        after.scrollLock = !after.scrollLock;
        break;
    case Qt::Key_Insert:
        // Insert together with Shift, Ctrl or Alt (Ctrl+Insert, for example) leaves the mode
        // unchanged.
        if (!(event.modifiers() & chords))
            after.insert = !after.insert;
        break;
    default:
        break;
    }
    return after;
}

bool TKeyboardStatePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Key events reach the window first and then travel through the widgets;
    // looking at them on the window sees each key once.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && qobject_cast<QWindow *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        TKeyboardIndicators after = Follow(indicators, *key, type == QEvent::KeyPress);
#ifdef Q_OS_WIN
        // The system's lock state replaces what Follow computed; only the insert mode is taken
        // from Follow.
        const bool insert = after.insert;
        ReadSystemState();
        after = indicators;
        after.insert = insert;
#endif
        // The labels are refreshed only when something changed.
        if (!(after == indicators))
            SetIndicators(after);
    } else if (type == QEvent::ApplicationActivate) {
        // The locks may have changed while another program had the focus.
        ReadSystemState();
        Show();
    }
    return QWidget::eventFilter(watched, event);
}
