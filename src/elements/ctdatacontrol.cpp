/*
 * Constructs the binding element, which only passes its parent to TctControl.
 */
#include "elements/ctdatacontrol.h"

TctDataControl::TctDataControl(QWidget *parent)
    : TctControl(parent)
{
}
