#pragma once

#include <QDialog>
#include <QPointF>

class QDoubleSpinBox;

// "Калибровка принтера": the shift of the printed cross at 20,20 mm as
// measured on the calibration sheet, in X and Y, -20..20 mm by 0.1 mm.
class TCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    TCalibrationDialog(const QString &printer, const QPointF &shift, QWidget *parent = nullptr);
    QPointF Shift() const;

private:
    QDoubleSpinBox *m_x;
    QDoubleSpinBox *m_y;
};
