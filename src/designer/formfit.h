#pragma once

class QWidget;

// Forms laid out at fixed pixel places for one small font, grown as a whole
// when the font in use needs more room, so that no caption is cut or runs
// into the box beside it, at the default font as at a larger one.
namespace FormFit {

// How much the form's places must grow for every caption (label, group
// title, check and radio button, push button) to show whole and every box
// to hold a line of text; 1 when they fit as they are.
double Factor(const QWidget *form);
// Every place and size of the form's controls (inside its group boxes too)
// and the form's own size grow by the factor.
void Scale(QWidget *form, double factor);
// Scale(form, Factor(form)).
void Fit(QWidget *form);

} // namespace FormFit
