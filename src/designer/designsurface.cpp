/*
 * Implements the design surface bound to one TctPage, installing an overlay as furniture and a
 * grid underlay painter. Every element change goes through Apply, which pushes reported commands
 * onto the undo stack or runs and deletes them at once. Lock flags live in a hash that drops a
 * control when it is destroyed. Name lookups use a lazily built TChildNameIndex of the page's
 * children. The commands call AttachControl and DetachControl to put widgets on and off the page.
 */
#include "designer/designsurface.h"

#include "designer/childnameindex.h"
#include "designer/creationordercommand.h"
#include "designer/lockcommand.h"
#include "designer/surfacecommands.h"
#include "designer/surfaceoverlay.h"
#include "elements/ctpage.h"
#include "elements/elementregistry.h"

#include <QEvent>
#include <QUndoStack>

TDesignSurface::TDesignSurface(QObject *parent)
    : QObject(parent)
{
    // Selection changes redraw the handles even when inactive, but observers hear of them only
    // from an active surface.
    m_selection.SetNotify([this] {
        RefreshOverlay();
        if (m_active)
            Q_EMIT OnChangeSelection();
    });
}

TDesignSurface::~TDesignSurface()
{
    // Cleared so the selection keeps no callback into this surface once its destructor has begun.
    m_selection.SetNotify({});
    if (m_page) {
        // The underlay lambda captures this, so it is removed before the surface goes.
        m_page->SetUnderlayPainter({});
        delete m_overlay;
    }
}

void TDesignSurface::SetDesignControl(TctPage *page)
{
    if (page == m_page)
        return;
    // Unhooks the old page the same way the destructor does before binding the new one.
    if (m_page) {
        m_page->SetUnderlayPainter({});
        delete m_overlay;
    }
    m_overlay = nullptr;
    m_page = page;
    if (!page)
        return;
    m_overlay = new TSurfaceOverlay(this, page);
    page->SetFurniture(m_overlay);
    page->SetUnderlayPainter(
        [this](QPainter &painter, const QRect &exposed) { m_grid.Paint(painter, exposed); });
    m_overlay->setVisible(m_active);
    RefreshOverlay();
}

void TDesignSurface::SetActive(bool active)
{
    if (active == m_active)
        return;
    // Deactivating abandons any gesture in progress.
    if (!active)
        cancelGesture();
    m_active = active;
    if (m_overlay)
        m_overlay->setVisible(active);
    RefreshOverlay();
}

void TDesignSurface::SetGrid(const TSurfaceGrid &grid)
{
    if (grid == m_grid)
        return;
    m_grid = grid;
    if (m_page)
        m_page->update();
}

void TDesignSurface::SetFixedControl(QWidget *control)
{
    m_fixed = control;
    if (m_page && control)
        m_page->SetFurniture(control);
}

void TDesignSurface::SelectOnly(QWidget *control)
{
    m_selection.Replace(control ? QList<QWidget *> { control } : QList<QWidget *> {});
}

void TDesignSurface::SelectAll()
{
    if (m_page)
        m_selection.Replace(m_page->Elements());
}

int TDesignSurface::LockFlags(const QWidget *control) const
{
    return m_locks.value(control, 0);
}

void TDesignSurface::SetLockFlags(QWidget *control, int flags)
{
    if (!control)
        return;
    // The destroyed connection is made once per control, on its first flags, and drops the entry
    // so a freed address keeps no stale flags.
    if (!m_locks.contains(control))
        connect(control, &QObject::destroyed, this, [this, control] { m_locks.remove(control); });
    m_locks.insert(control, flags);
    RefreshOverlay();
}

bool TDesignSurface::IsElement(const QObject *object) const
{
    // Elements are the page's direct widget children other than those it reports as furniture; the
    // overlay and the fixed control are both handed to SetFurniture.
    return m_page && object && object->isWidgetType() && object->parent() == m_page
        && !m_page->IsFurniture(object);
}

bool TDesignSurface::mayChange(const QWidget *control, int lock) const
{
    return IsElement(control) && !(LockFlags(control) & lock);
}

QList<QWidget *> TDesignSurface::selectedElements() const
{
    QList<QWidget *> result;
    for (QWidget *control : m_selection.Items())
        if (IsElement(control))
            result.append(control);
    return result;
}

bool TDesignSurface::IsNameUsed(const QString &name) const
{
    // An empty name is never taken; the page's own name is checked here because the index covers
    // only its children.
    if (!m_page || name.isEmpty())
        return false;
    if (m_page->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    // The index is built on first use and rebuilt when the page has changed, so later lookups do
    // not scan the children.
    if (!m_names || !m_names->Watches(m_page))
        m_names = std::make_unique<TChildNameIndex>(m_page);
    return m_names->Contains(name);
}

QString TDesignSurface::NewName(const QString &className, const QStringList &alsoTaken) const
{
    QString base = className;
    // For "TLabel" the candidates run Label1, Label2 and so on; the first one free on the page and
    // absent from alsoTaken, ignoring case, wins.
    if (base.startsWith(QLatin1Char('T'), Qt::CaseInsensitive))
        base.remove(0, 1);
    for (int n = 1;; ++n) {
        QString name = base + QString::number(n);
        if (!IsNameUsed(name) && !alsoTaken.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

void TDesignSurface::Apply(QUndoCommand *command, bool report)
{
    if (!command)
        return;
    // Commands learn whether they are reported before they run, whether they are pushed or run
    // directly.
    if (auto *surfaceCommand = dynamic_cast<TSurfaceCommand *>(command))
        surfaceCommand->SetReported(report);
    // Programmatic insertions (reading a file) are no edit of the user's.
    if (m_undoStack && report) {
        m_undoStack->push(command);
        return;
    }
    // Without a stack, or when unreported, the change runs once and is discarded, so it cannot be
    // undone.
    command->redo();
    delete command;
}

QWidget *TDesignSurface::CreateControl(const QString &className, const QRect &rect, const QString &name)
{
    if (!m_page)
        return nullptr;
    QWidget *control = ElementRegistry::CreateByClassName(className, nullptr);
    if (!control)
        return nullptr;
    // An empty or taken name is replaced by NewName; the insertion is unreported and keeps the
    // selection, so no undo step is recorded.
    control->setObjectName(name.isEmpty() || IsNameUsed(name) ? NewName(className) : name);
    Apply(new TInsertCommand(this, { control }, { rect }, TInsertCommand::Selecting::Keep), false);
    return control;
}

bool TDesignSurface::DeleteSelected(QString *error, const QString &text)
{
    QList<QWidget *> locked;
    QList<QWidget *> victims;
    for (QWidget *control : m_selection.Items()) {
        // The fixed control is considered here only so that a lock on it can be reported; being no
        // element, it is never deleted.
        const bool candidate = IsElement(control) || control == m_fixed;
        if (!candidate)
            continue;
        if (LockFlags(control) & SurfaceLock::NoDelete)
            locked.append(control);
        else if (IsElement(control))
            victims.append(control);
    }
    // One locked element refuses the whole deletion, and nothing is deleted.
    if (!locked.isEmpty()) {
        if (error) {
            *error = locked.size() > 1
                ? QStringLiteral("Некоторые элементы заблокированы. Удаление невозможно.")
                : QStringLiteral("\"Элемент \"%1\" заблокирован.\rУдаление невозможно.")
                      .arg(locked.first()->objectName());
        }
        return false;
    }
    // A selection of only the page or the fixed control deletes nothing and still returns true.
    if (!victims.isEmpty()) {
        auto *command = new TDeleteCommand(this, victims);
        if (!text.isEmpty())
            command->setText(text);
        Apply(command);
    }
    return true;
}

void TDesignSurface::SetGeometries(const QList<TGeometryChange> &changes, const QString &text, bool nudge)
{
    auto *command = text.isEmpty() ? new TMoveResizeCommand(this, changes)
                                   : new TMoveResizeCommand(this, changes, text, nudge);
    // A command that reports itself empty is dropped rather than applied, so no empty step is
    // recorded.
    if (command->IsEmpty()) {
        delete command;
        return;
    }
    Apply(command);
}

void TDesignSurface::MoveSelectionBy(int dx, int dy)
{
    QList<TGeometryChange> changes;
    for (QWidget *control : selectedElements())
        if (mayChange(control, SurfaceLock::NoMove))
            changes.append({ control, control->geometry(), control->geometry().translated(dx, dy) });
    SetGeometries(changes, QStringLiteral("перемещение"), true);
}

void TDesignSurface::ResizeSelectionBy(int dw, int dh)
{
    QList<TGeometryChange> changes;
    for (QWidget *control : selectedElements()) {
        if (!mayChange(control, SurfaceLock::NoResize))
            continue;
        QRect r = control->geometry();
        // A nudge never shrinks a side below 1, but a side already 0 stays 0: width 5 with dw -10
        // gives max(1, -5) = 1, and width 0 gives max(0, -10) = 0.
        r.setWidth(qMax(qMin(1, r.width()), r.width() + dw));
        r.setHeight(qMax(qMin(1, r.height()), r.height() + dh));
        changes.append({ control, control->geometry(), r });
    }
    SetGeometries(changes, QStringLiteral("изменение размера"), true);
}

void TDesignSurface::BringToFront()
{
    const QList<QWidget *> controls = selectedElements();
    if (!controls.isEmpty())
        Apply(new TStackCommand(this, controls, true));
}

void TDesignSurface::SendToBack()
{
    const QList<QWidget *> controls = selectedElements();
    if (!controls.isEmpty())
        Apply(new TStackCommand(this, controls, false));
}

void TDesignSurface::SnapSelectionToGrid()
{
    QList<TGeometryChange> changes;
    for (QWidget *control : selectedElements()) {
        if (!mayChange(control, SurfaceLock::NoMove))
            continue;
        const QRect r = control->geometry();
        // Only the top-left corner snaps; the size is kept.
        changes.append({ control, r, QRect(m_grid.SnapPoint(r.topLeft()), r.size()) });
    }
    SetGeometries(changes, QStringLiteral("выравнивание по сетке"));
}

void TDesignSurface::LockSelection(int flags)
{
    const QList<QWidget *> controls = selectedElements();
    if (!controls.isEmpty())
        Apply(new TLockCommand(this, controls, flags));
}

void TDesignSurface::SetCreationOrder(const QList<QWidget *> &order)
{
    if (!m_page)
        return;
    auto *command = new TCreationOrderCommand(this, order);
    // An order equal to the current one makes no command.
    if (!command->IsEffective()) {
        delete command;
        return;
    }
    Apply(command);
}

void TDesignSurface::AttachControl(QWidget *control, const QRect &rect, int creationIndex, int stackIndex)
{
    if (!m_page || !control)
        return;
    // Reparenting onto the page makes the widget an element; the event filter lets moves and
    // resizes made elsewhere refresh the handles.
    control->setParent(m_page);
    control->setGeometry(rect);
    control->setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    if (creationIndex >= 0)
        m_page->SetCreationIndex(control, creationIndex);
    if (stackIndex >= 0) {
        // Collects the other sibling widgets in child order, bottom to top. The control goes just
        // under the one at stackIndex; an index past the end leaves it on top, where reparenting
        // put it.
        QList<QWidget *> order;
        for (QObject *child : m_page->children())
            if (child->isWidgetType() && child != control)
                order.append(static_cast<QWidget *>(child));
        if (stackIndex < order.size())
            control->stackUnder(order.at(stackIndex));
    }
    control->show();
    RefreshOverlay();
}

void TDesignSurface::DetachControl(QWidget *control)
{
    if (!control)
        return;
    // Leaves the selection before leaving the page, and a gesture anchored on it is cancelled, so
    // nothing keeps acting on a detached widget.
    m_selection.Remove(control);
    if (m_anchor == control)
        cancelGesture();
    control->removeEventFilter(this);
    control->hide();
    control->setParent(nullptr);
    RefreshOverlay();
}

bool TDesignSurface::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only selected elements need their handles moved, and only while idle.
    if ((type == QEvent::Move || type == QEvent::Resize) && !m_refreshQueued && m_state == State::Idle
        && m_selection.Contains(static_cast<QWidget *>(watched))) {
        // Once for however many elements changed in this turn of the loop.
        m_refreshQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_refreshQueued = false;
                RefreshOverlay();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void TDesignSurface::ReportInserted(QWidget *control)
{
    if (m_active)
        Q_EMIT OnControlInserted(control);
}

void TDesignSurface::ReportDeleted(QWidget *control)
{
    if (m_active)
        Q_EMIT OnControlDeleted(control);
}

void TDesignSurface::ReportRestored(QWidget *control)
{
    if (m_active)
        Q_EMIT OnControlRestored(control);
}

void TDesignSurface::RefreshOverlay()
{
    if (!m_overlay || !m_page)
        return;
    // The overlay spans the whole page; its geometry is set only when it differs.
    if (m_overlay->geometry() != m_page->rect())
        m_overlay->setGeometry(m_page->rect());
    // Raising repaints the whole page, so only when something covers the overlay.
    const QObjectList &children = m_page->children();
    // Walks the children from the top of the stack down to the topmost widget; if that widget is
    // not the overlay, the overlay is raised above it.
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        if (!children.at(i)->isWidgetType())
            continue;
        if (children.at(i) != m_overlay)
            m_overlay->raise();
        break;
    }
    m_overlay->Refresh();
}

QWidget *TDesignSurface::ControlAt(const QPoint &pagePos) const
{
    if (!m_page)
        return nullptr;
    const QObjectList &children = m_page->children();
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        QObject *child = children.at(i);
        if (!IsElement(child))
            continue;
        auto *w = static_cast<QWidget *>(child);
        // A zero-width line is still hit within a pixel of it.
        const QRect hit = w->geometry().adjusted(0, 0, w->width() == 0 ? 1 : 0, w->height() == 0 ? 1 : 0);
        if (!w->isHidden() && hit.contains(pagePos))
            return w;
    }
    // Hidden elements are skipped; the fixed control is tested after every element, and the page
    // takes all other points.
    if (m_fixed && !m_fixed->isHidden() && m_fixed->geometry().contains(pagePos))
        return m_fixed;
    return m_page;
}

QRect TDesignSurface::HandleRect(const QRect &control, int handle, int size)
{
    // Each handle is centred one pixel outside the control's edges: for a control at x 10, width
    // 20 and size 5, the columns start at 7, 18 and 28.
    const int left = control.left() - size / 2 - 1;
    const int right = control.left() + control.width() - size / 2;
    const int midX = control.left() + control.width() / 2 - size / 2;
    const int top = control.top() - size / 2 - 1;
    const int bottom = control.top() + control.height() - size / 2;
    const int midY = control.top() + control.height() / 2 - size / 2;
    // The tables walk the eight positions clockwise: 0 top left, 2 top right, 4 bottom right, 6
    // bottom left, with the odd ones at the edge midpoints.
    static const int xs[8] = { 0, 1, 2, 2, 2, 1, 0, 0 };
    static const int ys[8] = { 0, 0, 0, 1, 2, 2, 2, 1 };
    const int x[3] = { left, midX, right };
    const int y[3] = { top, midY, bottom };
    if (handle < 0 || handle > 7)
        return {};
    return QRect(x[xs[handle]], y[ys[handle]], size, size);
}

void TDesignSurface::SetHandleSize(int pagePixels)
{
    // Handles never fall below the default size; a smaller request is raised to it.
    const int size = qMax(DefaultHandleSize, pagePixels);
    if (size == m_handleSize)
        return;
    m_handleSize = size;
    RefreshOverlay();
}

int TDesignSurface::HandleAt(const QPoint &pagePos) const
{
    // Handles exist only for a single selected element that may be resized.
    if (m_selection.Count() != 1)
        return -1;
    QWidget *control = m_selection.Item(0);
    if (!mayChange(control, SurfaceLock::NoResize))
        return -1;
    // The grab tolerance grows with the handles (one pixel at their usual size).
    const int slack = m_handleSize / DefaultHandleSize;
    for (int h = 0; h < 8; ++h)
        if (HandleRect(control->geometry(), h, m_handleSize)
                .adjusted(-slack, -slack, slack, slack)
                .contains(pagePos))
            return h;
    return -1;
}

QList<QWidget *> TDesignSurface::elementsUnder(const QRect &band) const
{
    QList<QWidget *> result;
    if (!m_page)
        return result;
    for (QWidget *element : m_page->Elements())
        if (!element->isHidden() && element->geometry().adjusted(0, 0, 1, 1).intersects(band))
            result.append(element);
    return result;
}
