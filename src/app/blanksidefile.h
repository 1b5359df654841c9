#pragma once

#include "designer/blankbackdrop.h"

#include <QMap>
#include <QString>

// The scans of a template's blank, remembered beside the template in
// "NAME.xml.blank.json": per page (from 1) the image's path relative to the
// side file, shift, size and opacity. The template file itself never holds
// them, since the insurance application reads that file.
namespace BlankSideFile {

using TPages = QMap<int, TBackdropPlacement>;

QString PathFor(const QString &templateFile);
// Writes the pages' scans at once; with none the side file is removed.
bool Write(const QString &templateFile, const TPages &pages, QString *error = nullptr);
// The pages' scans with absolute image paths; none when there is no side
// file or it cannot be read.
TPages Read(const QString &templateFile);
// The same from the side file's bytes, image paths taken relative to
// `folder`. A page whose values no blank can have (a shift or size beyond
// LimitMM, a number that is not finite) is left out.
TPages Parse(const QByteArray &json, const QString &folder);

inline constexpr double LimitMM = 2000.0;

} // namespace BlankSideFile
