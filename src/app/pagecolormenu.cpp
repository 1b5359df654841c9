/*
 * Builds the page-colour drop-down of a tool button: a grid of basic swatches and an entry that
 * opens the colour dialog. Both paths go through Choose, which updates the button icon and emits
 * ColorSelected, while SetColor only updates the icon.
 */
#include "app/pagecolormenu.h"

#include "elements/elementcolor.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>

using namespace ElementColor;

namespace {
QIcon Swatch(int color, int size)
{
    // A solid square of the colour with a one-pixel grey border.
    QPixmap pixmap(size, size);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}
} // namespace

QList<int> TPageColorMenu::BasicColors()
{
    return { FromRgb(255, 255, 255), FromRgb(0xDE, 0xEB, 0xFA), FromRgb(255, 255, 224),
        FromRgb(224, 255, 224), FromRgb(224, 240, 255), FromRgb(255, 228, 225), FromRgb(240, 240, 240),
        FromRgb(192, 192, 192), FromRgb(255, 255, 0), FromRgb(0, 255, 0), FromRgb(0, 255, 255),
        FromRgb(255, 0, 255), FromRgb(255, 0, 0), FromRgb(0, 0, 255), FromRgb(128, 128, 128),
        FromRgb(0, 0, 0) };
}

TPageColorMenu::TPageColorMenu(QToolButton *button)
    : QMenu(button)
    , m_button(button)
{
    setObjectName(QStringLiteral("bgColorMenu"));
    addSection(QStringLiteral("Базовый"));
    auto *grid = new QWidget(this);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    const QList<int> colors = BasicColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto *swatch = new QToolButton(grid);
        swatch->setAutoRaise(true);
        swatch->setIcon(Swatch(colors[i], 14));
        // The tooltip shows the colour as its upper-case hex name.
        swatch->setToolTip(ToQColor(colors[i]).name().toUpper());
        swatch->setProperty("pageColor", colors[i]);
        const int color = colors[i];
        connect(swatch, &QToolButton::clicked, this, [this, color]() {
            // The menu is closed by hand, because clicking a widget inside a QWidgetAction does
            // not close it.
            close();
            Choose(color);
        });
        // Eight swatches to a row, so the sixteen basic colours fill two rows; index 9 lands at
        // row 1, column 1.
        layout->addWidget(swatch, i / 8, i % 8);
    }
    auto *gridAction = new QWidgetAction(this);
    gridAction->setDefaultWidget(grid);
    addAction(gridAction);
    addSeparator();
    QAction *more = addAction(QStringLiteral("Другие цвета..."));
    more->setObjectName(QStringLiteral("bgColorMore"));
    connect(more, &QAction::triggered, this, [this]() {
        const QColor chosen
            = QColorDialog::getColor(ToQColor(m_color), m_button->window(), QStringLiteral("Цвет"));
        if (chosen.isValid())
            Choose(FromQColor(chosen));
    });

    // The menu installs itself on the button, which opens it on any click, not only on an arrow.
    m_button->setMenu(this);
    m_button->setPopupMode(QToolButton::InstantPopup);
}

void TPageColorMenu::SetColor(int color)
{
    m_color = color;
    m_button->setIcon(Swatch(color, 16));
}

void TPageColorMenu::Choose(int color)
{
    SetColor(color);
    Q_EMIT ColorSelected(color);
}
