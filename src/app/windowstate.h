#pragma once

#include <QString>

// What the main window keeps for itself rather than for the template: the
// folder the file dialogs open in, the element kind armed by the tool bar,
// and whether the contour grid is shown.
struct TWindowState
{
    QString LastFolder;
    QString InsertClass; // "TctEdit", ...; empty for the cursor
    bool GridShown = true;
};
