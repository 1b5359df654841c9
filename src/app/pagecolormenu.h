#pragma once

#include <QMenu>

class QToolButton;

// The drop-down of the page colour button: the basic colours under
// "Базовый" and "Другие цвета..." for the colour dialog. The button shows
// the colour last set.
class TPageColorMenu : public QMenu
{
    Q_OBJECT

public:
    explicit TPageColorMenu(QToolButton *button);

    // A platform colour value; shown on the button, nothing reported.
    void SetColor(int color);
    int Color() const { return m_color; }
    // The basic colours offered, as platform colour values.
    static QList<int> BasicColors();

Q_SIGNALS:
    void ColorSelected(int color);

private:
    void Choose(int color);

    QToolButton *m_button;
    int m_color = 0;
};
