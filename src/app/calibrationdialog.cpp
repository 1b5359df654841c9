/*
 * Asks for the printer's measured shift in X and Y and gives it back through Shift as a QPointF in
 * millimetres. Both boxes start at the shift passed in and are limited to plus or minus
 * TPrinterOffsets::Limit, with one decimal.
 */
#include "app/calibrationdialog.h"

#include "app/helphook.h"
#include "app/printeroffsets.h"
#include "designer/decimalspinbox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One box for both axes. Steps of 0.1 mm match the one decimal shown, and the range is the
// offsets' own limit, so an entry cannot go beyond it.
QDoubleSpinBox *ShiftBox(QWidget *parent, const char *name, double value)
{
    auto *box = new TDecimalSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-TPrinterOffsets::Limit, TPrinterOffsets::Limit);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" мм"));
    box->setValue(value);
    return box;
}

} // namespace

TCalibrationDialog::TCalibrationDialog(const QString &printer, const QPointF &shift, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CalibrationDialog"));
    setWindowTitle(QStringLiteral("Калибровка принтера"));
    InstallHelpKey(this, htTestPrint);
    auto *layout = new QVBoxLayout(this);
    // Gives the sign rule to the user: a cross printed right of or below its place is a positive
    // shift.
    auto *hint = new QLabel(
        QStringLiteral(
            "Принтер: %1\nИзмерьте, на сколько напечатанный крест 20,20 мм смещён от своего места "
            "(вправо и вниз — со знаком плюс). Пробная печать на этом принтере будет сдвинута обратно.")
            .arg(printer),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *form = new QFormLayout;
    m_x = ShiftBox(this, "seShiftX", shift.x());
    m_y = ShiftBox(this, "seShiftY", shift.y());
    form->addRow(QStringLiteral("Смещение по X:"), m_x);
    form->addRow(QStringLiteral("Смещение по Y:"), m_y);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only Cancel is relabelled; OK keeps Qt's text.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QPointF TCalibrationDialog::Shift() const
{
    // The values as they stand in the boxes, in millimetres, whether or not the dialog was
    // accepted.
    return { m_x->value(), m_y->value() };
}
