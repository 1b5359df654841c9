#pragma once

#include "elements/ctcustomlabel.h"

// The label element placed on template pages.
class TctLabel : public TctCustomLabel
{
    Q_OBJECT

public:
    explicit TctLabel(QWidget *parent = nullptr);
};
