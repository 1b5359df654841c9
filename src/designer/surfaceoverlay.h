#pragma once

#include <QRegion>
#include <QWidget>

#include <array>

class TDesignSurface;
class TctPage;

// A transparent sheet over the whole design page, above every element. It
// takes all mouse and key input of the page and its elements and hands it to
// the surface, and paints what the surface shows over the elements, layer by
// layer in the order of PaintLayer.
class TSurfaceOverlay : public QWidget
{
    Q_OBJECT

public:
    enum class PaintLayer { Placeholders, Selection, RubberBand, InsertFrame, Hint };
    static constexpr std::array<PaintLayer, 5> Layers = { PaintLayer::Placeholders, PaintLayer::Selection,
        PaintLayer::RubberBand, PaintLayer::InsertFrame, PaintLayer::Hint };

    TSurfaceOverlay(TDesignSurface *surface, TctPage *page);

    // Mouse pointer shape for a page point while no gesture runs.
    void UpdateCursor(const QPoint &pos);
    // Repaints what changed of the markup (handles, band, frame, hint):
    // the area drawn last time and the area to draw now, nothing else, so
    // the elements under the overlay are not all repainted on every step.
    void Refresh();

    static const QColor &HandleColor();
    static const QColor &SecondaryHandleColor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void paintLayer(QPainter &painter, PaintLayer layer);
    void paintPlaceholders(QPainter &painter);
    void paintSelection(QPainter &painter);
    void paintRubberBand(QPainter &painter);
    void paintInsertFrame(QPainter &painter);
    void paintHint(QPainter &painter);
    QRect hintRect() const;
    QRegion markupRegion() const;

    TDesignSurface *m_surface;
    TctPage *m_page;
    QRegion m_painted;
};
