#pragma once

class TGraphList;
class TfrmTemplEditor;

// The file header's six page parameters, measured from the page editor's
// pixels (paper size and the margin frame), as a save writes them.
void FillPageParams(TGraphList &graphs, const TfrmTemplEditor &editor);
