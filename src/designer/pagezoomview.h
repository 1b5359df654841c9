#pragma once

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

// Shows a design page enlarged or reduced. The page keeps its size and its
// elements their geometry in page pixels: it is embedded in a graphics scene
// and drawn through the view's scale, and the view hands every mouse event to
// the page's own widgets at the page point under the pointer. Nothing on the
// page learns about the zoom.
class TPageZoomView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit TPageZoomView(QWidget *parent = nullptr);
    ~TPageZoomView() override;

    // Takes a page that has no parent; Release() gives it back, still without one.
    void Embed(QWidget *page);
    QWidget *Release();
    QWidget *Page() const { return m_page; }
    // Keys go to the embedded page's focus widget once the page has the focus.
    void FocusPage();

    // 1.0 is a page pixel to a screen pixel. The view takes the page's
    // size times the factor.
    void SetFactor(double factor);
    double Factor() const { return m_factor; }

    // Where a page point is shown (top left of its pixel), in view coordinates.
    QPoint ViewPoint(const QPoint &pagePoint) const;

Q_SIGNALS:
    // The page was resized, so the view was too.
    void SizeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void fitToPage();

    QGraphicsProxyWidget *m_proxy = nullptr;
    QPointer<QWidget> m_page;
    double m_factor = 1.0;
    bool m_wasOpaque = false;
};
