#include "app/mainwindowmodules.h"

#include "app/blankbackdropcommands.h"
#include "app/elementcommands.h"
#include "app/elementkinddelegate.h"
#include "app/elementproperties.h"
#include "app/mainwindow.h"
#include "app/pagesetupcommands.h"
#include "app/templatecheckcommand.h"
#include "app/templatefilecommands.h"
#include "app/testprintcommands.h"
#include "app/zoomcommands.h"

// One line per family: each creates its object as a child of the window,
// connects to window.Actions() and, where it applies, registers itself
// (SetDocumentCommands, SetElementInspector, SetTemplatePanel).
void InstallMainWindowModules(TfrmTemplate &window)
{
    TTemplateFileCommands *files = TTemplateFileCommands::Install(window);
    new TElementCommands(window, *files->Pages());
    TTemplateCheckCommand::Install(window);
    TElementInspector::Install(window);
    new TPageSetupCommands(window, files->Panel());
    new TTestPrintCommands(window);
    TBlankBackdropCommands::Install(window);
    TZoomCommands::Install(window);
    TElementKindDelegate::Install(window.ElementList());
}
