#pragma once

#include <QString>

class QPainter;
class QWidget;
class QPalette;

// How the date and drop-down list elements look before they have an editor:
// a borderless combo box with its arrow (a date: a calendar) and the value
// aligned in its field; on screen an empty field shows its design hint.
namespace EditorLook {

void PaintComboLike(QPainter &painter, QWidget *element, const QPalette &palette, const QString &text,
    int alignment, bool editable, bool calendar = false);

// Height such a box needs for the element's font.
int ComboLikeHeight(const QWidget *element);

} // namespace EditorLook
