/*
 * Builds one template page editor: ruler strips, and a scrollable design panel whose canvas holds
 * the page and its margin frame. It then binds a design surface to the page, with the frame locked
 * in place. trackRulers is rerun after scrolls, resizes, page moves and geometry changes, so the
 * rulers' scale origin stays on the page's edge. SetPageGeometry sizes the page and frame from a
 * millimetre format and moves the page to the panel offset. Elements are created through the
 * surface, and input-kind names are reported to the host.
 */
#include "designer/templeditor.h"

#include "designer/designsurface.h"
#include "designer/editorhost.h"
#include "designer/pagezoomview.h"
#include "designer/plainshape.h"
#include "designer/surfaceoverlay.h"
#include "elements/ctpage.h"
#include "elements/ctpanel.h"
#include "elements/elementcolor.h"
#include "elements/elementregistry.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// Width of the top and left ruler strips; the design panel starts at (21, 21).
constexpr int StripSize = 21;
constexpr int RulerInset = 3;
constexpr int RulerThickness = 15;
constexpr int PageOffset = 10; // page position on the design panel once geometry is set
const QColor DesignBackground(97, 96, 115);
} // namespace

TfrmTemplEditor *TfrmTemplEditor::Create(EditorHost *host, QWidget *owner)
{
    // Without a host there is no editor; an exception thrown while the window is being built
    // becomes nullptr.
    if (!host)
        return nullptr;
    TfrmTemplEditor *editor = nullptr;
    try {
        editor = new TfrmTemplEditor(host, owner);
    } catch (...) {
        // A half-made window has already been freed by unwinding.
        return nullptr;
    }
    editor->hide();
    return editor;
}

TfrmTemplEditor::TfrmTemplEditor(EditorHost *host, QWidget *owner)
    : QWidget(owner)
    , m_host(host)
{
    // build() must come first: the surface, page and frame used below are made there.
    build();
    // Creation handler: surface bound and active, template unmodified.
    m_pasteMode = false;
    m_surface->SetDesignControl(m_page);
    // The margin frame stays fixed and cannot be moved, resized, deleted or copied through the
    // surface.
    m_surface->SetFixedControl(m_frame);
    m_surface->SetLockFlags(
        m_frame, SurfaceLock::NoMove | SurfaceLock::NoResize | SurfaceLock::NoDelete | SurfaceLock::NoCopy);
    TSurfaceGrid grid;
    grid.SetStep(10, 10);
    grid.SetColor(DesignBackground);
    m_surface->SetGrid(grid);
    connectSurface();
    m_surface->SetActive(true);
    // Lets eventFilter see the overlay gaining focus, which closes the inspector's open editors.
    m_surface->Overlay()->installEventFilter(this);
    m_host->ClearModified();
    m_active = true;
    m_current = nullptr;
}

TfrmTemplEditor::~TfrmTemplEditor()
{
    // A zoomed page has no parent while in the zoom view: it goes with this editor.
    const bool ownPage = m_zoomView && m_zoomView->Release();
    m_active = false;
    // The surface is switched off before the elements go, and the elements are deleted from last
    // to first before the surface itself.
    m_surface->SetActive(false);
    const QList<QWidget *> elements = m_page->Elements();
    for (qsizetype i = elements.size() - 1; i >= 0; --i)
        delete elements.at(i);
    delete m_surface;
    m_surface = nullptr;
    if (ownPage)
        delete m_page;
}

void TfrmTemplEditor::build()
{
    setObjectName(QStringLiteral("frmTemplEditor"));
    setWindowTitle(QStringLiteral("Конструктор шаблонов"));
    resize(381, 226);

    m_topStrip = new QWidget(this);
    m_leftStrip = new QWidget(this);
    m_designPanel = new QScrollArea(this);
    m_designPanel->setFrameShape(QFrame::NoFrame);
    // The canvas is not stretched to the viewport; resizeCanvas gives it its size.
    m_designPanel->setWidgetResizable(false);
    m_designPanel->setFocusPolicy(Qt::NoFocus);
    m_canvas = new QWidget;
    m_canvas->setAutoFillBackground(true);
    m_designPanel->setWidget(m_canvas);
    setPanelBackground(palette().color(QPalette::Button));

    m_page = new TctPage(m_canvas);
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->setGeometry(32, 28, 273, 132);
    // The page starts at (32, 28), matching the rulers' initial Dx of 32.
    m_pagePos = m_page->pos();
    m_page->SetColor(ElementColor::FromRgb(247, 247, 247));
    m_page->SetBevelOuter(TctPage::bvNone);
    m_page->SetDrawGrid(false);
    m_page->SetGridSize(10);
    m_page->SetGridColor(ElementColor::clBlack);
    // With the page at (32, 28) and 273x132, the canvas becomes 315x170 (right and bottom edges
    // plus PageOffset).
    resizeCanvas();

    m_frame = new TPlainShape(m_page);
    m_frame->setObjectName(QStringLiteral("MarginFrame"));
    m_frame->SetPenColor(Qt::gray);
    m_frame->SetPenStyle(Qt::DotLine);
    m_frame->setEnabled(false);
    // The frame sits 1 px inside each edge: 273x132 gives a 271x130 frame at (1, 1).
    m_frame->setGeometry(1, 1, m_page->width() - 2, m_page->height() - 2);

    QFont rulerFont(QStringLiteral("Tahoma"));
    rulerFont.setPixelSize(9);
    m_horzRuler = new TctPanel(m_topStrip);
    m_vertRuler = new TctPanel(m_leftStrip);
    for (TctPanel *ruler : { m_horzRuler, m_vertRuler }) {
        ruler->SetOrientation(ruler == m_horzRuler ? TctPanel::poHorz : TctPanel::poVert);
        ruler->SetPage(m_page);
        ruler->SetDx(32);
        ruler->SetDrawObjectBorders(true);
        ruler->SetObjectColor(ElementColor::clBtnFace);
        ruler->SetObjectSideColor(ElementColor::clBtnFace);
        ruler->SetOutColor(ElementColor::clBtnShadow);
        ruler->SetScaleUnits(TctPanel::suCm);
        ruler->SetScale(100);
        ruler->SetColor(ElementColor::clWhite);
        ruler->setFont(rulerFont);
    }

    m_surface = new TDesignSurface(this);
    m_designPanel->viewport()->installEventFilter(this);
    // Scrolling shifts the page under the rulers, so both scroll bars re-track them.
    connect(m_designPanel->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { trackRulers(); });
    connect(m_designPanel->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { trackRulers(); });
    connect(m_page, &TctPage::OnMovePage, this, [this] {
        trackRulers();
        // The page is repainted only when it has elements.
        if (m_page->ElementCount() > 0)
            m_page->update();
    });
    layoutStrips();
}

void TfrmTemplEditor::setPanelBackground(const QColor &color)
{
    // The cast gives both entries the same type, so they form one initializer list.
    for (QWidget *w : { static_cast<QWidget *>(m_designPanel->viewport()), m_canvas }) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, color);
        w->setPalette(p);
    }
    m_designPanel->viewport()->setAutoFillBackground(true);
}

void TfrmTemplEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutStrips();
}

void TfrmTemplEditor::layoutStrips()
{
    // At 381x226: top strip 381x21, left strip 21x205, and design panel at (21, 21) sized 360x205.
    const int w = width();
    const int h = height();
    m_topStrip->setGeometry(0, 0, w, StripSize);
    m_leftStrip->setGeometry(0, StripSize, StripSize, qMax(0, h - StripSize));
    m_designPanel->setGeometry(StripSize, StripSize, qMax(0, w - StripSize), qMax(0, h - StripSize));
    // A ruler's pixel c lies over pixel c - 1 of the design panel, so that
    // Dx = page position + 1 puts the scale's origin on the page's edge.
    m_horzRuler->setGeometry(StripSize - 1, RulerInset, qMax(0, w - StripSize + 1), RulerThickness);
    m_vertRuler->setGeometry(RulerInset, -1, RulerThickness, qMax(0, h - StripSize + 1));
    trackRulers();
}

bool TfrmTemplEditor::eventFilter(QObject *watched, QEvent *event)
{
    // A viewport resize can re-centre or move the page, so the rulers are re-tracked.
    if (watched == m_designPanel->viewport() && event->type() == QEvent::Resize)
        trackRulers();
    // Ctrl+wheel over the page, zoomed or not, or over the panel around it.
    if (event->type() == QEvent::Wheel && watched->isWidgetType()
        && wheelZoom(static_cast<QWidget *>(watched), static_cast<QWheelEvent *>(event)))
        return true;
    if (m_surface && watched == m_surface->Overlay() && event->type() == QEvent::FocusIn)
        m_host->CloseInspectorEditors();
    return QWidget::eventFilter(watched, event);
}

void TfrmTemplEditor::trackRulers()
{
    if (!m_page || !m_designPanel)
        return;
    // PageView is the zoom view when zoomed, so the rulers follow what is actually shown. A page
    // shown at (10, 10) in the viewport gives Dx 11 on both rulers.
    const QPoint p = PageView()->mapTo(m_designPanel->viewport(), QPoint(0, 0));
    m_horzRuler->SetDx(p.x() + 1);
    m_vertRuler->SetDx(p.y() + 1);
}

void TfrmTemplEditor::resizeCanvas()
{
    const QRect shown = PageView()->geometry();
    // The canvas reaches PageOffset past the shown page's right and bottom, so it can be scrolled
    // fully into view.
    m_canvas->resize(shown.x() + shown.width() + PageOffset, shown.y() + shown.height() + PageOffset);
}

void TfrmTemplEditor::SetPageGeometry(int pageColor, const TPageFormat &format)
{
    m_geometry = TPageGeometry::FromMM(format);

    // A zero millimetre margin still keeps the frame 1 px inside the page edge, as build() does.
    const int frameLeft = format.LeftMM > 0 ? m_geometry.LeftMargin : 1;
    const int frameTop = format.TopMM > 0 ? m_geometry.TopMargin : 1;

    m_page->SetColor(pageColor);
    setPanelBackground(DesignBackground);
    TSurfaceGrid grid = m_surface->Grid();
    grid.SetColor(DesignBackground);
    m_surface->SetGrid(grid);

    m_page->resize(m_geometry.PaperWidth, m_geometry.PaperHeight);
    // placePage moves whichever widget shows the page, zoomed or not, and resizes the canvas.
    placePage(QPoint(PageOffset, PageOffset));
    // Frame width is the page width less the left inset and the right margin, e.g. 800 - 40 - 30 =
    // 730.
    m_frame->setGeometry(frameLeft, frameTop, m_page->width() - frameLeft - m_geometry.RightMargin,
        m_page->height() - frameTop - m_geometry.BottomMargin);

    m_horzRuler->SetPage(m_page);
    m_vertRuler->SetPage(m_page);
    // Ruler page sizes are narrowed to ushort.
    m_horzRuler->SetPageSize(static_cast<ushort>(m_page->width()));
    m_vertRuler->SetPageSize(static_cast<ushort>(m_page->height()));
    resizeCanvas();
    trackRulers();
    // Handles and frame markup are redrawn for the new page size.
    m_surface->RefreshOverlay();
}

QRect TfrmTemplEditor::PrintableArea() const
{
    return m_frame->geometry();
}

void TfrmTemplEditor::SetContourGrid(bool on)
{
    m_page->SetDrawGrid(on);
    TSurfaceGrid grid = m_surface->Grid();
    grid.SetVisible(on);
    m_surface->SetGrid(grid);
    m_surface->SetSnapToGrid(on);
}

void TfrmTemplEditor::SetGridSize(int millimetres)
{
    // The page's dot size is clamped to 1..1000 before the ushort cast; the surface grid is given
    // the value as passed.
    m_page->SetGridSize(static_cast<ushort>(qBound(1, millimetres, 1000)));
    TSurfaceGrid grid = m_surface->Grid();
    grid.SetStep(millimetres, millimetres);
    m_surface->SetGrid(grid);
}

QList<QWidget *> TfrmTemplEditor::Elements() const
{
    return m_page->Elements();
}

QWidget *TfrmTemplEditor::CreateElement(
    int kind, const QString &name, int left, int top, int width, int height)
{
    const QString className = ElementRegistry::ClassNameOfKind(kind);
    // Kinds without a registered class name, and the table kind, give nullptr.
    if (className.isEmpty() || kind == ElementRegistry::KindTable)
        return nullptr;
    QWidget *element = nullptr;
    try {
        element
            = m_surface->CreateControl(className, QRect(left, top, qMax(0, width), qMax(0, height)), name);
    } catch (...) {
        return nullptr;
    }
    if (!element)
        return nullptr;
    if (ElementRegistry::IsLinkTarget(kind)) {
        // The name is read back from the element, since the surface may have given it a new one.
        m_host->AddInputName(element->objectName());
    }
    return element;
}

void TfrmTemplEditor::FocusDesignPanel()
{
    // At a zoom other than 100 % the zoom view and its page are focused first; the overlay then
    // takes the focus last, so it ends up holding it either way.
    if (m_zoomView && m_zoom != 100) {
        m_zoomView->setFocus(Qt::OtherFocusReason);
        m_zoomView->FocusPage();
    }
    if (m_surface->Overlay())
        m_surface->Overlay()->setFocus(Qt::OtherFocusReason);
}
