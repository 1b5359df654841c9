/*
 * Forwards the parent to TctCustomLabel; the label adds nothing else.
 */
#include "elements/ctlabel.h"

TctLabel::TctLabel(QWidget *parent)
    : TctCustomLabel(parent)
{
}
