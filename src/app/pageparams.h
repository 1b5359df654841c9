#pragma once

#include <QString>

class TGraphList;
class TfrmTemplEditor;

// The file header's six page parameters, measured from the page editor's
// pixels (paper size and the margin frame), as a save writes them. False,
// with the reason in *refused, when one of them does not fit the header
// (0 to 655.35 mm).
bool FillPageParams(TGraphList &graphs, const TfrmTemplEditor &editor, QString *refused = nullptr);
