#pragma once

#include "designer/pagegeometry.h"

#include <QPointer>
#include <QWidget>

class EditorHost;
class QScrollArea;
class QWheelEvent;
class TctPage;
class TctPanel;
class TDesignSurface;
class TPageZoomView;
class TPlainShape;

// The editor of one page of a template: rulers, a scrollable design panel
// with the page and its margin frame, and the design surface bound to the
// page. It turns the surface's events into updates of its host window (the
// element list, the status bar, the inspector, the modified flag) and gives
// each newly placed element the defaults of its kind.
//
// Host contract: ElementListAdd/ElementListSelect only show the entry; they
// must not feed back into the selection (the editor has already done that).
class TfrmTemplEditor : public QWidget
{
    Q_OBJECT

public:
    // A new editor owned by `owner`, hidden until the host docks it; nullptr
    // when it cannot be made (the host then adds no page).
    static TfrmTemplEditor *Create(EditorHost *host, QWidget *owner);
    ~TfrmTemplEditor() override;

    // Paper size and margins from millimetres; colour a platform colour value.
    void SetPageGeometry(int pageColor, const TPageFormat &format);
    const TPageGeometry &PageGeometry() const { return m_geometry; }
    // The margin frame on the page (pixels): the printable area.
    QRect PrintableArea() const;

    // The contour grid: the page's millimetre dots, the surface's own grid
    // dots and snapping to that grid, all on or all off.
    void SetContourGrid(bool on);
    // The grid size in millimetres: the page's dots, and the surface's
    // snapping step of as many pixels (2 to 32; every larger size gives 32).
    void SetGridSize(int millimetres);

    // An element of a kind code (1-6, 8-10) at a pixel rectangle, named
    // `name` (a new name when the name is empty or already taken on the page).
    // Kinds 2, 8, 9, 10 join the host's InputNames. nullptr for other codes.
    QWidget *CreateElement(int kind, const QString &name, int left, int top, int width, int height);

    // The single selected element, or nullptr; refreshes status and inspector.
    void SetCurrentElement(QWidget *element);
    QWidget *CurrentElement() const { return m_current; }
    // Ruler marks and status texts for the current element.
    void RefreshStatus();

    bool IsActive() const { return m_active; }
    bool PasteMode() const { return m_pasteMode; }
    void SetPasteMode(bool on) { m_pasteMode = on; }

    // Commands of the host window.
    void DeleteSelection(); // asks before deleting a group; shows lock refusals
    bool CutSelection();
    bool CopySelection();
    QList<QWidget *> PasteElements(); // with PasteMode on
    void SelectElement(QWidget *element); // only this one, nullptr clears
    void FocusDesignPanel();

    // Zoom of the page in percent, a view only: the page and its elements
    // keep their pixels, the page is shown through a scaled view above 100 %
    // or below it, and the rulers and the pointer follow.
    static constexpr int MinZoom = 25;
    static constexpr int MaxZoom = 400;
    int Zoom() const { return m_zoom; }
    // Clamped to MinZoom..MaxZoom. The page point under `anchor` (design
    // panel viewport coordinates; the middle when none) stays where it is.
    void SetZoom(int percent, const QPoint &anchor = QPoint(-1, -1));
    // The next zoom step up (steps > 0) or down from a zoom.
    static int StepZoom(int percent, int steps);
    // The zoom that shows the whole width of the page in the design panel.
    int PageWidthZoom() const;
    // Where the page is shown: the page itself at 100 %, else its zoomed view.
    QWidget *PageView() const;
    TPageZoomView *ZoomView() const { return m_zoomView; }

    // The page's elements in creation order.
    QList<QWidget *> Elements() const;
    TctPage *Page() const { return m_page; }
    TDesignSurface *Surface() const { return m_surface; }
    TctPanel *HorizontalRuler() const { return m_horzRuler; }
    TctPanel *VerticalRuler() const { return m_vertRuler; }
    QScrollArea *DesignPanel() const { return m_designPanel; }
    TPlainShape *MarginFrame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TfrmTemplEditor(EditorHost *host, QWidget *owner);
    void build();
    void connectSurface();
    void layoutStrips();
    void trackRulers();
    void resizeCanvas();
    void setPanelBackground(const QColor &color);
    void placePage(const QPoint &position);
    bool wheelZoom(QWidget *receiver, QWheelEvent *event);

    void controlInserting(QString *className);
    void controlInserted(QWidget *control);
    void controlDeleted(QWidget *control);
    void selectionChanged();
    void modified();

Q_SIGNALS:
    void ZoomChanged(int percent);

private:
    EditorHost *m_host;
    bool m_active = false;
    bool m_pasteMode = false;
    QPointer<QWidget> m_current;
    TPageGeometry m_geometry;

    QWidget *m_topStrip = nullptr;
    QWidget *m_leftStrip = nullptr;
    TctPanel *m_horzRuler = nullptr;
    TctPanel *m_vertRuler = nullptr;
    QScrollArea *m_designPanel = nullptr;
    QWidget *m_canvas = nullptr;
    TctPage *m_page = nullptr;
    TPlainShape *m_frame = nullptr;
    TDesignSurface *m_surface = nullptr;
    TPageZoomView *m_zoomView = nullptr;
    QPoint m_pagePos; // the page's place on the canvas, zoomed or not
    int m_zoom = 100;
    int m_wheelDelta = 0;
};
