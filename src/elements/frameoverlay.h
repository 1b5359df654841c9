#pragma once

#include <QWidget>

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

    void SetSides(const Sides &sides);
    const Sides &GetSides() const { return m_sides; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Sides m_sides;
};
