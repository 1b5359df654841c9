// Mouse and key gestures of the design surface: the state machine behind
// selecting, rubber-band selection, moving, sizing and inserting.
#include "designer/designsurface.h"

#include "designer/displaymetrics.h"
#include "designer/surfacecommands.h"
#include "designer/surfaceoverlay.h"
#include "elements/ctpage.h"
#include "elements/elementregistry.h"

namespace {
// Pixels the mouse must travel before a press becomes a drag, so a click
// with a trembling hand moves nothing.
constexpr int DragThreshold = 3;

bool isAdditive(Qt::KeyboardModifiers modifiers)
{
    // Shift and Ctrl both mean adding to or toggling within the selection.
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

// The rectangle between two corner points dragged in any direction; the
// second point is its far (exclusive) edge.
QRect spanRect(const QPoint &a, const QPoint &b)
{
    // Example: a=(30,40), b=(10,50) gives x=10, y=40, width 20, height 10.
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
}
} // namespace

QPoint TDesignSurface::snapped(const QPoint &pos) const
{
    // Positions pass through unchanged while snapping is off.
    return m_snapToGrid ? m_grid.SnapPoint(pos) : pos;
}

void TDesignSurface::setHint(const QString &text, const QPoint &pos)
{
    m_hint = text;
    m_hintPos = pos;
}

void TDesignSurface::MousePress(
    const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &globalPos)
{
    // Only an active surface with a page reacts to presses.
    if (!m_active || !m_page)
        return;
    if (m_state != State::Idle) {
        // Another button during a gesture abandons it.
        cancelGesture();
        return;
    }
    if (button == Qt::RightButton) {
        QWidget *control = ControlAt(pos);
        // Right-clicking anything but the page that is not yet selected makes it the only
        // selection before the menu is requested; a click inside an existing group keeps the
        // group.
        if (control != m_page && !m_selection.Contains(control))
            SelectOnly(control);
        Q_EMIT ContextMenuRequested(globalPos);
        return;
    }
    if (button != Qt::LeftButton)
        return;

    // Leftover live geometry is cleared so nothing from an earlier gesture moves.
    m_pressPos = pos;
    m_pressModifiers = modifiers;
    m_dragging = false;
    m_live.clear();

    QString className;
    // A connected slot may write a class name into the string; a non-empty name means the next
    // drag or click inserts that class.
    Q_EMIT OnControlInserting(&className);
    if (!className.isEmpty()) {
        m_insertClass = className;
        m_state = State::Insert;
        // The insert band starts as an empty rectangle at the snapped press point.
        m_band = QRect(snapped(pos), QSize());
        return;
    }

    // Handles win over the element below them; a resize works on the selection's first item only,
    // and its live entry starts with before equal to after.
    const int handle = HandleAt(pos);
    if (handle >= 0) {
        m_state = State::Resize;
        m_handle = handle;
        m_anchor = m_selection.Item(0);
        m_live.append({ m_anchor, m_anchor->geometry(), m_anchor->geometry() });
        return;
    }

    QWidget *control = ControlAt(pos);
    if (IsElement(control)) {
        if (isAdditive(modifiers)) {
            TSurfaceSelection::UpdateGuard guard(m_selection);
            if (m_selection.Contains(control)) {
                m_selection.Remove(control);
            } else {
                // The page and the frame never share a selection with elements.
                m_selection.Remove(m_page);
                m_selection.Remove(m_fixed);
                m_selection.Add(control);
            }
        } else if (!m_selection.Contains(control)) {
            SelectOnly(control);
        }
        // A Ctrl or Shift click that removed the control leaves the state Idle, so nothing moves;
        // elements locked against moving never enter m_live and stay put.
        if (m_selection.Contains(control)) {
            m_state = State::Move;
            m_anchor = control;
            for (QWidget *element : selectedElements())
                if (mayChange(element, SurfaceLock::NoMove))
                    m_live.append({ element, element->geometry(), element->geometry() });
        }
        return;
    }
    // Empty page or frame: a click selects it, a drag draws a rubber band.
    m_state = State::RubberBand;
    // The hit page or frame is kept so a release without dragging can select it.
    m_anchor = control;
    m_band = QRect();
}

void TDesignSurface::MouseMove(const QPoint &pos, Qt::KeyboardModifiers)
{
    if (!m_active || m_state == State::Idle) {
        // While idle, a move only updates the cursor shape over the handles.
        if (m_overlay)
            m_overlay->UpdateCursor(pos);
        return;
    }
    if (!m_dragging) {
        // Movement under DragThreshold in Manhattan distance is ignored: (2,0) stays a click,
        // (2,1) starts a drag. Once started, the drag lasts until release even if the pointer
        // returns.
        if ((pos - m_pressPos).manhattanLength() < DragThreshold)
            return;
        m_dragging = true;
    }
    switch (m_state) {
    case State::RubberBand:
        // The rubber band follows the raw pointer, while the insert frame snaps both corners and
        // shows its size in whole millimetres.
        m_band = spanRect(m_pressPos, pos);
        break;
    case State::Insert: {
        m_band = spanRect(snapped(m_pressPos), snapped(pos));
        setHint(QStringLiteral("%1 x %2")
                    .arg(DisplayMetrics::PixelsToWholeMM(m_band.width()))
                    .arg(DisplayMetrics::PixelsToWholeMM(m_band.height())),
            pos);
        break;
    }
    case State::Move:
        updateMove(pos);
        break;
    case State::Resize:
        updateResize(pos);
        break;
    case State::Idle:
        break;
    }
    if (m_overlay)
        m_overlay->Refresh();
}

// Every element moves from its recorded start, not from its last position, so rounding never
// builds up over many moves.
void TDesignSurface::updateMove(const QPoint &pos)
{
    // A locked element that is grabbed holds the whole selection.
    if (!m_anchor || !mayChange(m_anchor, SurfaceLock::NoMove))
        return;
    QPoint delta = pos - m_pressPos;
    QRect anchorBefore;
    for (const TGeometryChange &change : std::as_const(m_live))
        if (change.control == m_anchor)
            anchorBefore = change.before;
    if (m_snapToGrid)
        delta = m_grid.SnapPoint(anchorBefore.topLeft() + delta) - anchorBefore.topLeft();
    for (const TGeometryChange &change : std::as_const(m_live))
        if (change.control)
            change.control->move(change.before.topLeft() + delta);
    // The hint shows the anchor's new top-left corner in whole millimetres.
    const QPoint topLeft = anchorBefore.topLeft() + delta;
    setHint(QStringLiteral("%1, %2")
                .arg(DisplayMetrics::PixelsToWholeMM(topLeft.x()))
                .arg(DisplayMetrics::PixelsToWholeMM(topLeft.y())),
        pos);
}

void TDesignSurface::updateResize(const QPoint &pos)
{
    if (!m_anchor || m_live.isEmpty())
        return;
    const QRect before = m_live.first().before;
    const QPoint delta = pos - m_pressPos;
    int left = before.left();
    int top = before.top();
    int right = before.left() + before.width(); // exclusive edges
    int bottom = before.top() + before.height();
    // Handles run clockwise from the top-left: 0 top-left, 1 top, 2 top-right, 3 right, 4
    // bottom-right, 5 bottom, 6 bottom-left, 7 left.
    const bool movesLeft = m_handle == 0 || m_handle == 6 || m_handle == 7;
    const bool movesRight = m_handle >= 2 && m_handle <= 4;
    const bool movesTop = m_handle <= 2;
    const bool movesBottom = m_handle >= 4 && m_handle <= 6;
    auto snapX = [this](int x) { return m_snapToGrid ? m_grid.SnapX(x) : x; };
    auto snapY = [this](int y) { return m_snapToGrid ? m_grid.SnapY(y) : y; };
    // Moved edges are snapped as absolute positions and clamped so the rectangle keeps at least
    // one pixel: for (10,10,20,20), dragging the left handle by +40 gives left = min(50, 29) = 29
    // and width 1.
    if (movesLeft)
        left = qMin(snapX(before.left() + delta.x()), right - 1);
    if (movesRight)
        right = qMax(snapX(right + delta.x()), left + 1);
    if (movesTop)
        top = qMin(snapY(before.top() + delta.y()), bottom - 1);
    if (movesBottom)
        bottom = qMax(snapY(bottom + delta.y()), top + 1);
    const QRect r(left, top, right - left, bottom - top);
    m_anchor->setGeometry(r);
    setHint(QStringLiteral("%1 x %2")
                .arg(DisplayMetrics::PixelsToWholeMM(r.width()))
                .arg(DisplayMetrics::PixelsToWholeMM(r.height())),
        pos);
}

void TDesignSurface::MouseRelease(const QPoint &pos, Qt::MouseButton button)
{
    if (!m_active || button != Qt::LeftButton || m_state == State::Idle)
        return;
    switch (m_state) {
    case State::Insert: {
        // The insertion counts as sized only after a real drag with both sides above zero;
        // otherwise insertAt gets an empty rectangle at the snapped press point and the control
        // keeps its own size.
        const bool sized = m_dragging && m_band.width() > 0 && m_band.height() > 0;
        const QRect band = sized ? m_band : QRect(snapped(m_pressPos), QSize());
        m_state = State::Idle;
        insertAt(band, sized);
        break;
    }
    case State::RubberBand: {
        m_state = State::Idle;
        if (m_dragging) {
            // Growing by one pixel includes the pixel under the pointer at release, since spanRect
            // treats the second point as an exclusive edge.
            const QList<QWidget *> caught = elementsUnder(spanRect(m_pressPos, pos).adjusted(0, 0, 1, 1));
            if (isAdditive(m_pressModifiers)) {
                TSurfaceSelection::UpdateGuard guard(m_selection);
                m_selection.Remove(m_page);
                m_selection.Remove(m_fixed);
                for (QWidget *element : caught)
                    m_selection.Add(element);
            } else if (!caught.isEmpty()) {
                m_selection.Replace(caught);
            } else {
                // A band that catches nothing acts like a click and selects the pressed page or
                // frame.
                SelectOnly(m_anchor);
            }
        } else if (!isAdditive(m_pressModifiers)) {
            // A plain click on empty page or frame selects it; an additive click there leaves the
            // selection alone.
            SelectOnly(m_anchor);
        }
        break;
    }
    case State::Move:
    case State::Resize:
        // Only a real drag records a command. A plain click within a group collapses the selection
        // on release rather than on press, so a press and drag can still move the whole group.
        if (m_dragging) {
            finishGesture();
        } else if (m_state == State::Move && !isAdditive(m_pressModifiers) && m_selection.Count() > 1) {
            // A click on one element of a group makes it the only selection.
            m_state = State::Idle;
            SelectOnly(m_anchor);
        }
        break;
    case State::Idle:
        break;
    }
    // Cleanup shared by every case, so the next press starts from Idle with no band, hint or live
    // geometry.
    m_state = State::Idle;
    m_dragging = false;
    m_band = QRect();
    m_live.clear();
    m_anchor = nullptr;
    setHint({}, {});
    RefreshOverlay();
}

void TDesignSurface::finishGesture()
{
    // The elements already stand where the gesture left them; the change is
    // recorded (and reported) once, from where they were to where they are.
    QList<TGeometryChange> changes;
    // Entries whose control has been destroyed since the press are left out.
    for (TGeometryChange change : std::as_const(m_live)) {
        if (!change.control)
            continue;
        change.after = change.control->geometry();
        changes.append(change);
    }
    // The state is read for the command text before it is reset to Idle.
    const bool resized = m_state == State::Resize;
    m_state = State::Idle;
    SetGeometries(changes, resized ? QStringLiteral("изменение размера") : QStringLiteral("перемещение"));
}

// Puts every live element back to its start rectangle, so an abandoned move or resize changes
// nothing and records nothing.
void TDesignSurface::cancelGesture()
{
    for (const TGeometryChange &change : std::as_const(m_live))
        if (change.control)
            change.control->setGeometry(change.before);
    m_live.clear();
    m_state = State::Idle;
    m_dragging = false;
    m_band = QRect();
    m_anchor = nullptr;
    setHint({}, {});
    RefreshOverlay();
}

void TDesignSurface::insertAt(const QRect &band, bool sized)
{
    // The pending class is cleared before the check, so a failed creation still ends the insert
    // mode.
    QWidget *control = ElementRegistry::CreateByClassName(m_insertClass, nullptr);
    m_insertClass.clear();
    if (!control)
        return;
    control->setObjectName(NewName(QString::fromLatin1(control->metaObject()->className())));
    // The control is created without a parent and handed to the insert command, which selects it
    // and owns it whenever it is off the page.
    const QRect rect = sized ? band : QRect(band.topLeft(), control->size());
    Apply(new TInsertCommand(this, { control }, { rect }, TInsertCommand::Selecting::SelectInserted));
}

bool TDesignSurface::KeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // Returns true when the key is consumed; false lets the overlay pass it to QWidget.
    if (!m_active || !m_page)
        return false;
    // During a gesture only Escape is handled, and it cancels the gesture.
    if (m_state != State::Idle) {
        if (key == Qt::Key_Escape) {
            cancelGesture();
            return true;
        }
        return false;
    }
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        break;
    }
    if (dx != 0 || dy != 0) {
        // Arrows move by one pixel, Ctrl makes it one grid step per axis, Shift resizes instead:
        // with step 10, Ctrl+Right calls MoveSelectionBy(10, 0).
        if (ctrl) {
            dx *= m_grid.StepX();
            dy *= m_grid.StepY();
        }
        if (shift)
            ResizeSelectionBy(dx, dy);
        else
            MoveSelectionBy(dx, dy);
        return true;
    }
    switch (key) {
    case Qt::Key_Delete:
        // Shift+Delete cuts; Ctrl+Insert copies and Shift+Insert pastes, Ctrl winning when both
        // are held.
        Q_EMIT KeyCommandRequested(shift ? KeyCommand::Cut : KeyCommand::Delete);
        return true;
    case Qt::Key_Insert:
        if (ctrl || shift) {
            Q_EMIT KeyCommandRequested(ctrl ? KeyCommand::Copy : KeyCommand::Paste);
            return true;
        }
        return false;
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_A:
        if (!ctrl)
            return false;
        Q_EMIT KeyCommandRequested(key == Qt::Key_C ? KeyCommand::Copy
                : key == Qt::Key_X                  ? KeyCommand::Cut
                : key == Qt::Key_V                  ? KeyCommand::Paste
                                                    : KeyCommand::SelectAll);
        return true;
    case Qt::Key_Escape:
        // Escape selects the page alone, skipped when it already is the only selection.
        if (!(m_selection.Count() == 1 && m_selection.Item(0) == m_page))
            SelectOnly(m_page);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Steps through the elements in creation order.
        const QList<QWidget *> elements = m_page->Elements();
        if (elements.isEmpty())
            return true;
        // Shift+Tab also goes backwards.
        const bool back = key == Qt::Key_Backtab || shift;
        qsizetype i = elements.indexOf(m_selection.Item(0));
        // With no element selected the walk starts at the first element, or the last when going
        // back; otherwise adding size-1 steps back and stays non-negative: with three elements,
        // index 0 going back gives (0+2)%3 = 2.
        if (i < 0)
            i = back ? elements.size() - 1 : 0;
        else
            i = (i + (back ? elements.size() - 1 : 1)) % elements.size();
        SelectOnly(elements.at(i));
        return true;
    }
    default:
        return false;
    }
}
