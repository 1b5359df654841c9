#pragma once

#include <QString>

class QColor;
class QFont;
class QPainter;
class QRect;
class QWidget;

// Marks that show in the designer what each input is, and never reach the
// paper: the grey italic hint of an empty input (the caption of the policy
// field it is bound to, else its name), the marker of a formatted-text field
// and the calendar button of a date. They are painted, never stored.
namespace DesignLook {

// False for printers, PDF and recorded pictures: what they get is printed.
bool OnScreen(const QPainter &painter);
// Whether the element shows its marks: painted on screen while it sits on a
// design page.
bool Shown(const QPainter &painter, const QWidget *element);

// The hint of an empty input: its bound field's caption, else its name.
QString EmptyHint(const QWidget *element);
// The hint in grey italics of the element's font, inside `field`.
void PaintEmptyHint(
    QPainter &painter, const QRect &field, const QWidget *element, const QFont &font, int alignment);

// A small corner mark that tells a formatted-text field from a plain one.
void PaintRichTextMarker(QPainter &painter, const QRect &element);
// A tiny calendar sheet, drawn on a date's button instead of an arrow.
void PaintCalendarGlyph(QPainter &painter, const QRect &button, const QColor &colour);

} // namespace DesignLook
