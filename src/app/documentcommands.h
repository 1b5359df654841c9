#pragma once

// The template file commands the main window's own life runs: a new
// template when the window is first shown, saving when it closes with
// changes, and removing the pages when it is destroyed. The family of file
// commands implements it and hands itself to TfrmTemplate::SetDocumentCommands;
// until then the window runs its own minimal versions.
class TDocumentCommands
{
public:
    virtual ~TDocumentCommands() = default;

    virtual void NewDocumentProcedure() = 0;
    virtual void SaveDocumentProcedure() = 0;
    virtual void CloseAllPages() = 0;
    // Save asked for before leaving the template: true when it completed.
    virtual bool SaveDocument()
    {
        SaveDocumentProcedure();
        return true;
    }
};
