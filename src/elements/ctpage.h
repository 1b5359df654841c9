#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

// A design page: a panel the size of the sheet that holds the elements of one
// page of a template and draws an optional dot grid in millimetres. The
// elements are its child widgets; it keeps them in creation (component)
// order, which is the order they are listed and stored in and which is
// independent of their stacking order. Colours are platform colour values
// (ElementColor), as the template files keep the page colour.
class TctPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool DrawGrid READ DrawGrid WRITE SetDrawGrid)
    Q_PROPERTY(int GridColor READ GridColor WRITE SetGridColor)
    Q_PROPERTY(ushort GridSize READ GridSize WRITE SetGridSize)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    explicit TctPage(QWidget *parent = nullptr);

    int Color() const { return m_color; }
    void SetColor(int color);
    bool DrawGrid() const { return m_drawGrid; }
    void SetDrawGrid(bool on);
    int GridColor() const { return m_gridColor; }
    void SetGridColor(int color);
    ushort GridSize() const { return m_gridSize; }
    void SetGridSize(ushort millimetres); // 0 is stored as 1
    // The grid step in pixels, recomputed whenever GridSize is written.
    int GridStep() const { return m_gridStep; }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);

    // The elements in creation order: child widgets that are not furniture.
    QList<QWidget *> Elements() const;
    int ElementCount() const;
    // Moves an element to position index of the creation order.
    void SetCreationIndex(QWidget *element, int index);
    // Child widgets that belong to the editor, not to the template (the
    // input overlay of the design surface, the margin frame).
    void SetFurniture(QWidget *child);
    bool IsFurniture(const QObject *child) const { return m_furniture.contains(child); }

    // Painted after the page background and grid, under the elements.
    using UnderlayPainter = std::function<void(QPainter &, const QRect &exposed)>;
    void SetUnderlayPainter(UnderlayPainter painter);
    // Painted first, under the grids and the elements: a scan of the blank
    // shown while designing. It paints the page colour under itself and
    // returns the part of `exposed` it covered; the page fills the rest.
    using BackdropPainter = std::function<QRect(QPainter &, const QRect &exposed)>;
    void SetBackdropPainter(BackdropPainter painter);

Q_SIGNALS:
    // Raised after the page has moved within its parent.
    void OnMovePage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    int m_color;
    bool m_drawGrid = true;
    int m_gridColor = 0;
    ushort m_gridSize = 5;
    int m_gridStep = 0;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    QList<QPointer<QObject>> m_order;
    QSet<const QObject *> m_ordered; // what m_order holds, asked once per child added
    QSet<const QObject *> m_furniture;
    UnderlayPainter m_underlay;
    BackdropPainter m_backdrop;
};
