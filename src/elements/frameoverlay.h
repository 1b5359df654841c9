#pragma once

#include <QWidget>

class QPainter;

// Draws the frame sides of a rich-text element over its editor, after the
// editor has painted its text. Mouse input passes through to the editor.
class FrameOverlay : public QWidget
{
public:
    struct Sides
    {
        bool left = false;
        bool top = false;
        bool right = false;
        bool bottom = false;
        qint32 color = 0;
        int thick = 1;
    };

    explicit FrameOverlay(QWidget *parent);

    // Draws the sides on a w x h surface: left from (0, H) to (0, 0), top
    // from (0, 0) to (W, 0), right at W - T, bottom at H - T.
    static void Paint(QPainter &painter, const Sides &sides, int w, int h);

    void SetSides(const Sides &sides);
    const Sides &GetSides() const { return m_sides; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Sides m_sides;
};
