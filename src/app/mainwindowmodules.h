#pragma once

class TfrmTemplate;

// Attaches every command family of the main window (file commands, editing
// commands, the inspectors, ...) to a newly created window. The families are
// listed explicitly in mainwindowmodules.cpp.
void InstallMainWindowModules(TfrmTemplate &window);
