/*
 * Holds a shift per printer name and converts the set to and from line text for the settings
 * store. Load reads the stored text and parses it with FromText, and Save writes Text back.
 * SetShift keeps zero shifts out of the map, so Text lists only printers with a real shift.
 */
#include "app/printeroffsets.h"

#include "refdata/settingskey.h"

#include <QStringList>

namespace {
const QString DesignerKey = QStringLiteral("Software\\Korvell\\Formtrak");
const QString ValueName = QStringLiteral("PrinterOffsets");
} // namespace

void TPrinterOffsets::SetShift(const QString &printer, const QPointF &shift)
{
    // A zero shift removes the entry, so an uncalibrated printer and one set to zero look alike.
    if (shift.isNull())
        m_shifts.remove(printer);
    else
        m_shifts.insert(printer, shift);
}

QString TPrinterOffsets::Text() const
{
    QStringList lines;
    for (auto it = m_shifts.constBegin(); it != m_shifts.constEnd(); ++it)
        lines << QStringLiteral("%1;%2;%3").arg(it.value().x()).arg(it.value().y()).arg(it.key());
    return lines.join(QLatin1Char('\n'));
}

TPrinterOffsets TPrinterOffsets::FromText(const QString &text)
{
    TPrinterOffsets offsets;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // The name comes last: it may hold ";" itself.
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.size() < 3)
            continue;
        bool okX = false;
        bool okY = false;
        const double x = parts.at(0).toDouble(&okX);
        const double y = parts.at(1).toDouble(&okY);
        // The line "1;2;c;d" gives x 1, y 2 and the name "c;d".
        const QString name = parts.mid(2).join(QLatin1Char(';'));
        // Lines with unparsable numbers, an empty name or a shift beyond Limit in either direction
        // are dropped.
        if (okX && okY && !name.isEmpty() && qAbs(x) <= Limit && qAbs(y) <= Limit)
            offsets.SetShift(name, QPointF(x, y));
    }
    return offsets;
}

TPrinterOffsets TPrinterOffsets::Load()
{
    OpenSettingsKey(DesignerKey);
    const QString text = ReadSettingString(ValueName, QString());
    CloseSettingsKey();
    return FromText(text);
}

bool TPrinterOffsets::Save() const
{
    TRegistryKey *key = OpenSettingsKey(DesignerKey);
    // Returns false when the key cannot be opened or the write fails; the key is closed in both
    // cases.
    const bool written = key && key->WriteString(ValueName, Text());
    CloseSettingsKey();
    return written;
}
