/*
 * Measures how far each placed control's caption or line of text overflows its box at the current
 * font, keeps the largest such ratio over the form, and grows every placed control's rectangle and
 * the form's own size by it. ForEachPlaced walks the widget children and descends only into group
 * boxes, so Factor and Scale visit the same controls. Fit measures before it scales; measuring
 * after Scale would judge the already grown form.
 */
#include "designer/formfit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <cmath>
#include <functional>

namespace {

// The controls placed on the form and in its group boxes; the parts of a
// spin box or combo box are theirs, not the form's.
void ForEachPlaced(const QWidget *parent, const std::function<void(QWidget *)> &visit)
{
    // Child windows, such as dialogs parented to the form, are skipped; a group box is visited
    // itself and then its children, whose geometry is relative to the box.
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        visit(widget);
        if (qobject_cast<QGroupBox *>(widget))
            ForEachPlaced(widget, visit);
    }
}

// Ratio by which have must grow to reach wanted, never below 1; a zero or negative have gives 1
// instead of a division by zero. Example: wanted 90, have 60 gives 1.5; wanted 50, have 60 gives
// 1.
double Need(double wanted, int have)
{
    return have > 0 && wanted > have ? wanted / have : 1.0;
}

double ControlFactor(const QWidget *w)
{
    const QFontMetrics metrics = w->fontMetrics();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return 1.0;
        const QSize hint = label->sizeHint();
        // A wrapping label can meet its width by breaking lines, so only the height its text needs
        // at the present width is compared.
        if (label->wordWrap())
            return Need(label->heightForWidth(label->width()), label->height());
        // A single-line label must hold its whole hinted width and one line of the font's height.
        return std::max(Need(hint.width(), label->width()), Need(metrics.height(), label->height()));
    }
    // A group title needs its text width plus two average character widths and 8 pixels.
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return Need(
            metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth() + 8, group->width());
    if (auto *push = qobject_cast<const QPushButton *>(w))
        return std::max(Need(metrics.horizontalAdvance(push->text()) + 12, push->width()),
            Need(metrics.height() + 6, push->height()));
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        // A check or radio button may run to the end of its group.
        const int room = w->parentWidget() ? w->parentWidget()->width() - w->x() : w->width();
        // Measured against the larger of the room to the parent's right edge and the button's own
        // width, so a button drawn shorter than its caption does not force growth while the parent
        // has room.
        return Need(button->sizeHint().width(), std::max(room, w->width()));
    }
    // These boxes are checked in height only, against the minimum the style asks for.
    if (qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QLineEdit *>(w))
        return Need(w->minimumSizeHint().height(), w->height());
    return 1.0;
}

// Rounds to nearest, halves away from zero: Grown(15, 1.5) is 23.
int Grown(int value, double factor)
{
    return int(std::lround(value * factor));
}

} // namespace

namespace FormFit {

double Factor(const QWidget *form)
{
    double factor = 1.0;
    ForEachPlaced(form, [&factor](QWidget *w) { factor = std::max(factor, ControlFactor(w)); });
    return factor;
}

void Scale(QWidget *form, double factor)
{
    // Forms are only grown; a factor of 1 or less changes nothing.
    if (factor <= 1.0)
        return;
    ForEachPlaced(form, [factor](QWidget *w) {
        const QRect r = w->geometry();
        // Edges are scaled, not widths, so controls that shared an edge still share it: x 10,
        // width 15 at 1.5 gives left 15, right Grown(25) = 38, width 23.
        const int left = Grown(r.x(), factor);
        const int top = Grown(r.y(), factor);
        w->setGeometry(
            left, top, Grown(r.x() + r.width(), factor) - left, Grown(r.y() + r.height(), factor) - top);
    });
    const QSize size(Grown(form->width(), factor), Grown(form->height(), factor));
    // A form fixed in size stays fixed at the new size; resize alone would be held at its old
    // maximum.
    if (form->minimumSize() == form->maximumSize())
        form->setFixedSize(size);
    else
        form->resize(size);
}

void Fit(QWidget *form)
{
    Scale(form, Factor(form));
}

} // namespace FormFit
