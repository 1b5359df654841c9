/*
 * Turns a window's position, size and state into the ten-field text kept in the settings, reads
 * that text back, and decides how a stored text is applied. SaveWindowPlacement formats what
 * CurrentWindowPlacement reads from the window. RestoreWindowPlacement reads the text, lets
 * ResolveWindowPlacement pull the rectangle onto the screen, then sets the geometry and the
 * maximized state. ResolveWindowPlacement works on plain numbers and needs no widget.
 */
#include "app/windowplacement.h"

#include "refdata/settingskey.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

QString FormatWindowPlacement(const TWindowPlacement &p)
{
    // The order of the array is the order of the record; ParseWindowPlacement reads the fields
    // back by the same indexes.
    const int fields[] = { p.flags, p.showCmd, p.minPosition.x(), p.minPosition.y(), p.maxPosition.x(),
        p.maxPosition.y(), p.left, p.top, p.right, p.bottom };
    QStringList parts;
    for (const int f : fields)
        parts.append(QString::number(f));
    return parts.join(QLatin1Char(';'));
}

TWindowPlacement ParseWindowPlacement(const QString &text, const TWindowPlacement &current)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    // QStringList::value gives an empty string past the end, and toInt refuses an empty string, so
    // a short text takes the fallbacks for its missing fields.
    const auto field = [&parts](int index, int fallback) {
        bool ok = false;
        const int value = parts.value(index).trimmed().toInt(&ok);
        return ok ? value : fallback;
    };
    TWindowPlacement p;
    p.flags = field(0, 0);
    p.showCmd = field(1, 1);
    p.minPosition = QPoint(field(2, 0), field(3, 0));
    p.maxPosition = QPoint(field(4, 0), field(5, 0));
    p.left = field(6, current.left);
    p.top = field(7, current.top);
    p.right = field(8, current.right);
    p.bottom = field(9, current.bottom);
    return p;
}

TPlacementDecision ResolveWindowPlacement(
    const QString &text, const TWindowPlacement &current, const QSize &screen, bool designedMaximized)
{
    TPlacementDecision d;
    const int currentWidth = current.right - current.left;
    const int currentHeight = current.bottom - current.top;
    // Centred case traced: an 800x600 window on a 1920x1080 screen goes to (560, 240); a window
    // larger than the screen gets a negative corner, which the checks at the end turn into 5.
    if (text.isEmpty() || text == NoWindowPlacement) {
        d.centred = true;
        d.size = QSize(currentWidth, currentHeight);
        d.topLeft = QPoint((screen.width() - currentWidth) / 2, (screen.height() - currentHeight) / 2);
        d.maximized = designedMaximized;
    } else {
        const TWindowPlacement stored = ParseWindowPlacement(text, current);
        // Edges from a damaged value may lie further apart than an int reaches.
        const auto extent = [](int from, int to, int own) {
            const qint64 size = qint64(to) - from;
            return size > 0 && size <= QWIDGETSIZE_MAX ? int(size) : own;
        };
        // A stored rectangle of no size, or of one no window can have, keeps the window's own.
        const int width = extent(stored.left, stored.right, currentWidth);
        const int height = extent(stored.top, stored.bottom, currentHeight);
        int left = stored.left;
        int top = stored.top;
        // Example on a 1920-wide screen: left 1900 with width 400 is past 1520 and becomes 1519; a
        // width of 2000 gives -81, which the check below makes 5.
        if (left > screen.width() - width || left < 0)
            left = screen.width() - width - 1;
        if (top > screen.height() - height || top < 0)
            top = screen.height() - height - 1;
        d.topLeft = QPoint(left, top);
        d.size = QSize(width, height);
        // Only the show command decides, so a stored minimized state opens as normal.
        d.maximized = stored.showCmd == scMaximized;
    }
    if (d.topLeft.x() > screen.width() || d.topLeft.x() < 0)
        d.topLeft.setX(5);
    if (d.topLeft.y() > screen.height() || d.topLeft.y() < 0)
        d.topLeft.setY(5);
    return d;
}

TWindowPlacement CurrentWindowPlacement(const QWidget *window)
{
    TWindowPlacement p;
    if (window->isMinimized())
        p.showCmd = scMinimized;
    else if (window->isMaximized())
        p.showCmd = scMaximized;
    else
        p.showCmd = scNormal;
    // The normal rectangle is the one the window returns to when restored.
    const QRect normal = (window->isMaximized() || window->isMinimized() || window->isFullScreen())
            && window->normalGeometry().isValid()
        ? window->normalGeometry()
        : window->geometry();
    p.left = normal.left();
    p.top = normal.top();
    // Right and bottom lie one past the last pixel, so right minus left is the width again when
    // ResolveWindowPlacement reads it back; flags and the two positions keep their defaults.
    p.right = normal.left() + normal.width();
    p.bottom = normal.top() + normal.height();
    return p;
}

namespace {

QSize ScreenSize(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024x768 screen is assumed.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

bool IsSizeable(const QWidget *window)
{
    // A window whose minimum and maximum sizes match cannot be resized, so RestoreWindowPlacement
    // only moves it and keeps its size.
    return window->minimumSize() != window->maximumSize();
}

} // namespace

bool RestoreWindowPlacement(
    const TRegistryKey *key, QWidget *window, const QString &valueName, bool designedMaximized)
{
    const QString text
        = key ? key->ReadString(valueName, NoWindowPlacement.toString()) : NoWindowPlacement.toString();
    const TPlacementDecision d
        = ResolveWindowPlacement(text, CurrentWindowPlacement(window), ScreenSize(window), designedMaximized);
    // Positions are those of the client area, as SaveWindowPlacement takes them.
    if (d.centred || !IsSizeable(window))
        window->setGeometry(QRect(d.topLeft, window->size()));
    else
        window->setGeometry(QRect(d.topLeft, d.size));
    // Clearing both bits first means a window is never restored minimized, and a maximized one
    // returns to normal when the stored command says so; other state bits, such as full screen,
    // stay.
    Qt::WindowStates state = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (d.maximized)
        state |= Qt::WindowMaximized;
    window->setWindowState(state);
    return d.maximized;
}

void SaveWindowPlacement(TRegistryKey *key, const QWidget *window, const QString &valueName)
{
    if (key)
        key->WriteString(valueName, FormatWindowPlacement(CurrentWindowPlacement(window)));
}
