#pragma once

#include <QMap>
#include <QPointF>
#include <QString>

// The measured shift of each printer (millimetres, right and down positive),
// kept in the designer's settings as the value "PrinterOffsets": one printer
// a line, "dx;dy;name". A test print on a printer is moved back by its shift.
class TPrinterOffsets
{
public:
    static constexpr double Limit = 20.0; // what calibration accepts, either way

    static TPrinterOffsets Load();
    bool Save() const;

    // Zero for a printer never calibrated.
    QPointF Shift(const QString &printer) const { return m_shifts.value(printer); }
    void SetShift(const QString &printer, const QPointF &shift);

    QString Text() const;
    static TPrinterOffsets FromText(const QString &text); // bad lines are skipped

private:
    QMap<QString, QPointF> m_shifts;
};
