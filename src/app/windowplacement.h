#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class TRegistryKey;

// The window placement record kept in the settings as ten integers joined by
// ";": flags, show command, minimized x and y, maximized x and y, and the
// left, top, right and bottom edges of the normal (restored) rectangle.
struct TWindowPlacement
{
    int flags = 0;
    int showCmd = 1;
    QPoint minPosition { -1, -1 };
    QPoint maxPosition { -1, -1 };
    int left = 1;
    int top = 1;
    int right = 1;
    int bottom = 1;

    bool operator==(const TWindowPlacement &) const = default;
};

// Show commands of the record.
enum TShowCommand : int { scHide = 0, scNormal = 1, scMinimized = 2, scMaximized = 3 };

// The text that means "nothing stored".
inline constexpr QStringView NoWindowPlacement = u"0;1;-1;-1;-1;-1;1;1;1;1";

QString FormatWindowPlacement(const TWindowPlacement &placement);
// A missing or non-numeric field takes 0 (flags, positions), 1 (show command)
// or the current value (the four edges).
TWindowPlacement ParseWindowPlacement(const QString &text, const TWindowPlacement &current);

// What restoring a stored placement does to a window.
struct TPlacementDecision
{
    bool centred = false; // nothing stored: centred at its current size
    QPoint topLeft; // where the window goes
    QSize size; // its normal size
    bool maximized = false;
};

// Applies the rules of restoring: a rectangle beyond the right or bottom edge
// of the screen, or at a negative position, is moved to end one pixel before
// that edge; a position still off the screen becomes 5; the window opens
// maximized only for show command 3 (or, with nothing stored, when it is
// designed to open maximized), never minimized.
TPlacementDecision ResolveWindowPlacement(
    const QString &text, const TWindowPlacement &current, const QSize &screen, bool designedMaximized);

// The placement record of a window as it is now.
TWindowPlacement CurrentWindowPlacement(const QWidget *window);

// Reads the value from the key (default text when it cannot be read) and
// applies it to the window, which is not shown by this. Returns whether the
// window is to open maximized. Errors are ignored.
bool RestoreWindowPlacement(
    const TRegistryKey *key, QWidget *window, const QString &valueName, bool designedMaximized);
void SaveWindowPlacement(TRegistryKey *key, const QWidget *window, const QString &valueName);
