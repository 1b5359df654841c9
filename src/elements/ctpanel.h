#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

// Ruler along the top or left edge of a design page: a centimetre (or inch)
// scale that starts where the page starts and marks the extent of the
// selected element with a checkered band between two lines. Colours are
// colour values as the platform keeps them (ElementColor), system colours
// included.
class TctPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QWidget *Page READ Page WRITE SetPage)
    Q_PROPERTY(TPanelOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int Dx READ Dx WRITE SetDx)
    Q_PROPERTY(ushort PageSize READ PageSize WRITE SetPageSize)
    Q_PROPERTY(TScaleUnits ScaleUnits READ ScaleUnits WRITE SetScaleUnits)
    Q_PROPERTY(ushort Scale READ Scale WRITE SetScale)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int OutColor READ OutColor WRITE SetOutColor)
    Q_PROPERTY(bool DrawObjectBorders READ DrawObjectBorders WRITE SetDrawObjectBorders)
    Q_PROPERTY(int ObjectSide READ ObjectSide WRITE SetObjectSide)
    Q_PROPERTY(ushort ObjectSize READ ObjectSize WRITE SetObjectSize)
    Q_PROPERTY(int ObjectColor READ ObjectColor WRITE SetObjectColor)
    Q_PROPERTY(int ObjectSideColor READ ObjectSideColor WRITE SetObjectSideColor)

public:
    enum TPanelOrientation { poHorz, poVert };
    Q_ENUM(TPanelOrientation)
    enum TScaleUnits { suCm, suInch };
    Q_ENUM(TScaleUnits)

    explicit TctPanel(QWidget *parent = nullptr);

    QWidget *Page() const { return m_page; }
    // Takes the page's left (or top) as Dx and its width (or height) as
    // PageSize, so the orientation must be set first.
    void SetPage(QWidget *page);

    TPanelOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TPanelOrientation orientation);
    int Dx() const { return m_dx; }
    void SetDx(int dx);
    ushort PageSize() const { return m_pageSize; }
    void SetPageSize(ushort size);
    TScaleUnits ScaleUnits() const { return m_scaleUnits; }
    void SetScaleUnits(TScaleUnits units);
    ushort Scale() const { return m_scale; }
    void SetScale(ushort percent); // 50..200, other values ignored
    int Color() const { return m_color; }
    void SetColor(int color);
    int OutColor() const { return m_outColor; }
    void SetOutColor(int color);
    bool DrawObjectBorders() const { return m_drawObjectBorders; }
    void SetDrawObjectBorders(bool on);
    int ObjectSide() const { return m_objectSide; }
    void SetObjectSide(int side);
    ushort ObjectSize() const { return m_objectSize; }
    void SetObjectSize(ushort size);
    int ObjectColor() const { return m_objectColor; }
    void SetObjectColor(int color); // also rebuilds the marker pattern
    int ObjectSideColor() const { return m_objectSideColor; }
    void SetObjectSideColor(int color);

    // The page's zoom (1.0 = 100 %): Dx stays in screen pixels, the page size
    // and the marked extent stay in page pixels and are drawn zoomed.
    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom);
    // Screen position along the ruler of a page pixel (0 = the page's edge).
    int ScreenPos(int pagePixel) const;

    // Distance between two ticks in pixels (a tick every 2.5 mm or 1/4 inch).
    double TickSpacing() const;
    // The 8 x 8 checkerboard that fills the marked extent.
    const QImage &MarkerPattern() const { return m_pattern; }

    // Positions along the ruler where tick k = 1, 2, ... falls for a ruler of
    // the given length; the painting uses the same walk.
    static QList<int> TickPositions(int dx, double spacing, int length);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildPattern();
    void paintHorizontal(QPainter &painter);
    void paintVertical(QPainter &painter);
    static int tickLength(int k);

    QPointer<QWidget> m_page;
    TPanelOrientation m_orientation = poHorz;
    int m_dx = 0;
    ushort m_pageSize = 200;
    TScaleUnits m_scaleUnits = suCm;
    ushort m_scale = 100;
    double m_zoom = 1.0;
    int m_color;
    int m_outColor;
    bool m_drawObjectBorders = false;
    int m_objectSide = 0;
    ushort m_objectSize = 0;
    int m_objectColor;
    int m_objectSideColor;
    QImage m_pattern;
};
