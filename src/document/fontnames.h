#pragma once

#include <QString>
#include <QStringList>

// The font families the insurance application's Windows machines have, by
// the names templates store. Printing there takes the font by this name; here
// fontconfig draws each with a metric-compatible face (fonts-liberation2 for
// Arial, Times New Roman and Courier New), so text measures the same.
namespace FontNames {

// In the order the font dialog offers them.
const QStringList &Common();

// Whether those machines are likely to have the family (case ignored).
bool IsCommon(const QString &family);

} // namespace FontNames
