#pragma once

#include "document/pageformat.h"

#include <QPointer>
#include <QWidget>

class EditorHost;
class QScrollArea;
class TctPage;
class TctPanel;
class TDesignSurface;
class TPlainShape;

// Page geometry in screen pixels, as last set, with the orientation flag
// that came with it (the page set-up reads it back).
struct TPageGeometry
{
    int PaperHeight = 0;
    int PaperWidth = 0;
    int LeftMargin = 0;
    int TopMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    bool Portrait = true;
};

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

    void controlInserting(QString *className);
    void controlInserted(QWidget *control);
    void controlDeleted(QWidget *control);
    void selectionChanged();
    void modified();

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
};
