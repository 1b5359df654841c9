#include "app/mainwindowmodules.h"

#include "app/mainwindow.h"

// One line per family: each creates its object as a child of the window,
// connects to window.Actions() and, where it applies, registers itself
// (SetDocumentCommands, SetElementInspector, SetTemplatePanel).
void InstallMainWindowModules(TfrmTemplate &window)
{
    Q_UNUSED(window);
}
