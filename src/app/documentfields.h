#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TfrmTemplEditor;

// States of the document shown in the main window.
enum TDocState : int {
    dsNothingShown = 0, // before the first new template
    dsNewUntouched = 1, // a new template, or just saved
    dsTouched = 3,      // shown and touched, read or saved; opening asks to save first
    dsClosingPages = 6, // all pages are being removed
};

// The main window's document fields, shared by the file and editing
// commands, the inspectors and the page editors.
struct TDocumentFields
{
    TfrmTemplEditor *CurrentEditor = nullptr;  // editor of the active page
    QList<TfrmTemplEditor *> PageEditors;      // one per page, in page order
    QString TemplateFileName;                  // empty for a new template
    QString TemplateGuid;                      // empty for a new template
    QString LastFolder;                        // offered by the open and save dialogs
    int DocState = dsNothingShown;
    bool Modified = false;                     // set through TfrmTemplate::MarkModified
    bool DocShown = false;
    bool Busy = false;                         // reading a file or applying a page setup
    QStringList InputNames;                    // link targets
    bool Portrait = true;                      // changed only by the page setup
    bool SavedGridState = false;
    QString InsertClass;                       // element class armed by a tool, empty for none
    // Last page setup in millimetres: height, width, left, top, right, bottom.
    std::array<int, 6> PageParams{};
    bool PageSetupAccepted = false;
};
