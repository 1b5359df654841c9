#pragma once

#include "designer/surfacegrid.h"
#include "designer/surfaceselection.h"
#include "elements/ctpage.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <memory>

class QUndoCommand;
class QUndoStack;
class QMimeData;
class TChildNameIndex;
class TSurfaceOverlay;

// Lock flags of a control on the surface. They restrict only what the user
// does by mouse, keys and clipboard; programmatic changes ignore them.
namespace SurfaceLock {
enum Flag : int {
    NoMove = 1,
    NoResize = 2,
    NoDelete = 4,
    NoPaste = 8, // nothing may be pasted into it
    NoCopy = 16, // neither copied nor cut
};
} // namespace SurfaceLock

// One edit of a control's rectangle (page pixels).
struct TGeometryChange
{
    QPointer<QWidget> control;
    QRect before;
    QRect after;
};

// The design surface of one page: it takes every mouse and key event of the
// page and its elements (through an overlay on top of them), keeps the
// selection, and changes elements.
//
// Every change of elements goes through Apply(): a QUndoCommand built by the
// operations below and run there, so an undo stack can be plugged in with
// SetUndoStack() without touching the operations. A mouse drag moves the
// elements live and is reported once, on release; each arrow-key nudge is one
// change.
class TDesignSurface : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, RubberBand, Move, Resize, Insert };
    Q_ENUM(State)
    // Keys the surface leaves to its editor because they need questions or
    // editor state (paste must not give pasted elements insertion defaults).
    enum class KeyCommand { Delete, Cut, Copy, Paste, SelectAll };
    Q_ENUM(KeyCommand)

    explicit TDesignSurface(QObject *parent = nullptr);
    ~TDesignSurface() override;

    // Binding: set first. The surface installs its overlay on the page.
    void SetDesignControl(TctPage *page);
    TctPage *DesignControl() const { return m_page; }
    // An inactive surface takes no input and raises no events.
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    State CurrentState() const { return m_state; }

    // Grid and snapping.
    const TSurfaceGrid &Grid() const { return m_grid; }
    void SetGrid(const TSurfaceGrid &grid);
    bool SnapToGrid() const { return m_snapToGrid; }
    void SetSnapToGrid(bool on) { m_snapToGrid = on; }

    // Furniture the user may select but never change (the margin frame).
    void SetFixedControl(QWidget *control);
    QWidget *FixedControl() const { return m_fixed; }

    // Selection (controls in the order they were added; the page may be one).
    TSurfaceSelection &Selection() { return m_selection; }
    const TSurfaceSelection &Selection() const { return m_selection; }
    void SelectOnly(QWidget *control);
    void SelectAll();

    int LockFlags(const QWidget *control) const;
    void SetLockFlags(QWidget *control, int flags);

    // Class name without its leading "T" plus the smallest number free on the
    // page and not among alsoTaken (names about to be given, any case).
    QString NewName(const QString &className, const QStringList &alsoTaken = {}) const;
    bool IsNameUsed(const QString &name) const;

    // Creates an element of the class at left..left+width-1, top..top+height-1,
    // named `name` (a new name when empty or taken). Raises OnControlInserted,
    // keeps the selection. nullptr for an unknown class.
    QWidget *CreateControl(const QString &className, const QRect &rect, const QString &name = {});

    // Deletes the selected elements; refused (false, message in *error) when a
    // selected element is locked against deletion. The page and the fixed
    // control are never deleted.
    bool DeleteSelected(QString *error = nullptr, const QString &text = {});

    // Selection edits (each one change, reported by OnModified).
    // Arrow-key nudges: a run of them on the same elements is one undo step.
    void MoveSelectionBy(int dx, int dy); // unlocked elements only
    void ResizeSelectionBy(int dw, int dh); // unlocked elements only
    void BringToFront();
    void SendToBack();
    void SnapSelectionToGrid();
    // Alignment of the selection; modes 0..5 per axis (see docs/design-surface.md).
    void Align(int horizontalMode, int verticalMode);
    // Geometry of any controls as one change (lock flags are not consulted).
    // A nudge merges with the nudge before it when both move the same controls.
    void SetGeometries(const QList<TGeometryChange> &changes, const QString &text = {}, bool nudge = false);
    // Lock flags of the selected elements (never the page or the margin frame).
    void LockSelection(int flags);
    // The page's elements take this creation order (one change).
    void SetCreationOrder(const QList<QWidget *> &order);

    // Clipboard, in the surface's private format.
    static QString ClipboardFormat();
    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;
    bool Copy();
    bool Cut(QString *error = nullptr);
    // Pasted elements keep their properties and names (a new name when taken),
    // raise OnControlInserted each and end up the selection.
    QList<QWidget *> Paste();

    // The one place where elements change. Takes ownership. Reported changes
    // go onto the undo stack when there is one; unreported ones just run.
    void Apply(QUndoCommand *command, bool report = true);
    void SetUndoStack(QUndoStack *stack) { m_undoStack = stack; }

    // What the overlay shows; for tests and the overlay's painting.
    QString HintText() const { return m_hint; }
    QPoint HintPos() const { return m_hintPos; }
    QRect RubberBand() const { return m_band; }
    QRect InsertFrame() const { return m_state == State::Insert ? m_band : QRect(); }
    TSurfaceOverlay *Overlay() const { return m_overlay; }
    // Control under a page point: elements (topmost first), then the fixed
    // control, then the page.
    QWidget *ControlAt(const QPoint &pagePos) const;
    // Handle 0..7 (clockwise from top left) of the single selected element
    // under the point, or -1.
    int HandleAt(const QPoint &pagePos) const;
    static constexpr int DefaultHandleSize = 5;
    static QRect HandleRect(const QRect &control, int handle, int size = DefaultHandleSize);
    // Side of the handles in page pixels: a page shown below 100 % takes
    // larger ones, so they stay big enough on the screen to be grabbed.
    int HandleSize() const { return m_handleSize; }
    void SetHandleSize(int pagePixels);
    bool IsElement(const QObject *object) const;

    // Used by the commands: attach, detach and report.
    void AttachControl(QWidget *control, const QRect &rect, int creationIndex = -1, int stackIndex = -1);
    void DetachControl(QWidget *control);
    void ReportInserted(QWidget *control);
    void ReportDeleted(QWidget *control);
    void ReportRestored(QWidget *control);
    void RefreshOverlay();

    // Input, forwarded by the overlay (page coordinates).
    void MousePress(
        const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &globalPos);
    void MouseMove(const QPoint &pos, Qt::KeyboardModifiers modifiers);
    void MouseRelease(const QPoint &pos, Qt::MouseButton button);
    bool KeyPress(int key, Qt::KeyboardModifiers modifiers);

protected:
    // Elements moved or sized by anyone (the inspector, the page set-up)
    // bring their selection handles along.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A left press on the page: a handler that sets *className makes the
    // press insert that class.
    void OnControlInserting(QString *className);
    void OnControlInserted(QWidget *control);
    void OnControlDeleted(QWidget *control); // before it is freed
    void OnControlRestored(QWidget *control); // an undone deletion
    void OnChangeSelection();
    void OnModified();
    // The creation order of the page's elements changed (or was undone).
    void OnOrderChanged();
    void ContextMenuRequested(const QPoint &globalPos);
    void KeyCommandRequested(TDesignSurface::KeyCommand command);

private:
    QList<QWidget *> selectedElements() const;
    QList<QWidget *> elementsUnder(const QRect &band) const;
    bool mayChange(const QWidget *control, int lock) const;
    void beginDrag(const QPoint &pos);
    void updateMove(const QPoint &pos);
    void updateResize(const QPoint &pos);
    void finishGesture();
    void cancelGesture();
    void insertAt(const QRect &band, bool sized);
    void setHint(const QString &text, const QPoint &pos);
    QPoint snapped(const QPoint &pos) const;

    QPointer<TctPage> m_page;
    QPointer<QWidget> m_fixed;
    TSurfaceOverlay *m_overlay = nullptr;
    QUndoStack *m_undoStack = nullptr;
    bool m_active = false;
    TSurfaceGrid m_grid;
    bool m_snapToGrid = false;
    TSurfaceSelection m_selection;
    QHash<const QWidget *, int> m_locks;
    bool m_refreshQueued = false;
    int m_handleSize = DefaultHandleSize;
    mutable std::unique_ptr<TChildNameIndex> m_names; // of m_page's children

    // Gesture state.
    State m_state = State::Idle;
    QPoint m_pressPos;
    bool m_dragging = false;
    Qt::KeyboardModifiers m_pressModifiers;
    QPointer<QWidget> m_anchor; // element pressed (move) or sized (resize)
    int m_handle = -1;
    QString m_insertClass;
    QList<TGeometryChange> m_live; // rectangles before the gesture
    QRect m_band;
    QString m_hint;
    QPoint m_hintPos;
};
