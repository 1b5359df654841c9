#pragma once

#include "designer/blankbackdrop.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSlider;

// "Подложка бланка": the scan's file, its shift and size in millimetres and
// its opacity. Every change is announced at once, so that the page shows it
// while the dialog is open.
class TBlankBackdropDialog : public QDialog
{
    Q_OBJECT

public:
    TBlankBackdropDialog(const TBackdropPlacement &placement, QWidget *parent = nullptr);

    TBackdropPlacement Placement() const;
    static QString ImageFilter();

Q_SIGNALS:
    void PlacementChanged(const TBackdropPlacement &placement);

private:
    void Browse();

    QLineEdit *m_path;
    QDoubleSpinBox *m_left;
    QDoubleSpinBox *m_top;
    QDoubleSpinBox *m_width;
    QDoubleSpinBox *m_height;
    QSlider *m_opacity;
    QLabel *m_opacityText;
};
