#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QPainter;
class QRect;
class TctPage;

// Where and how a scan of the blank lies under a page: stretched to the
// paper, or to the given size, shifted by the given offset (millimetres),
// at an opacity from 0 to 1.
struct TBackdropPlacement
{
    QString ImagePath; // absolute
    double LeftMM = 0.0; // shift of the scan's corner from the paper's
    double TopMM = 0.0;
    double WidthMM = 0.0; // 0: the paper's width
    double HeightMM = 0.0; // 0: the paper's height
    double Opacity = 0.5;

    bool operator==(const TBackdropPlacement &other) const = default;
};

// The scan shown under the elements of one design page. Design only: it
// lives beside the page and is neither an element nor a property of it.
class TBlankBackdrop : public QObject
{
    Q_OBJECT

public:
    // The page's backdrop, nullptr when it has none.
    static TBlankBackdrop *Of(const TctPage *page);
    // Puts the image under the page (replacing any backdrop it had).
    static TBlankBackdrop *Set(TctPage *page, const QImage &image, const TBackdropPlacement &placement);
    static void Remove(TctPage *page);

    const TBackdropPlacement &Placement() const { return m_placement; }
    void SetPlacement(const TBackdropPlacement &placement);
    const QImage &Image() const { return m_image; }
    // The scan's rectangle on the page, in page pixels.
    QRect Target() const;

private:
    TBlankBackdrop(TctPage *page, const QImage &image, const TBackdropPlacement &placement);
    // Paints the paper and the scan over it; returns the part of `exposed` it covered.
    QRect Paint(QPainter &painter, const QRect &exposed);

    QPointer<TctPage> m_page;
    QImage m_image;
    TBackdropPlacement m_placement;
    // The scan at its shown size, and blended with the paper: scaling or
    // blending a page-sized scan on every paint would be far too slow.
    QImage m_scaled;
    QImage m_composed;
    QColor m_composedPaper;
    double m_composedOpacity = -1.0;
};
