// The designer's own state in the settings: window placement, recent files,
// last folder and the width of the properties panel.
#include "app/mainwindow.h"

#include "app/mrufilelist.h"
#include "app/windowplacement.h"
#include "refdata/settingskey.h"

#include <QCoreApplication>
#include <QDockWidget>

namespace {
const QString DesignerKey = QStringLiteral("Software\\Korvell\\Formtrak");
}

void TfrmTemplate::ReadDesignerState()
{
    TRegistryKey *key = OpenSettingsKey(DesignerKey);
    RestoreWindowPlacement(key, this, QStringLiteral("WndState"), true);
    mruFiles->SetText(ReadSettingString(QStringLiteral("MRUFiles"), QString()));
    state.LastFolder = ReadSettingString(QStringLiteral("LastVisit"), QString());
    const int width = ReadSettingInteger(QStringLiteral("LeftPanel"), DefaultLeftPanelWidth);
    // A width the panel cannot have keeps the default.
    leftPanelWidth = width > 0 ? width : DefaultLeftPanelWidth;
    leftPanelStored = width > 0 && key && key->ValueExists(QStringLiteral("LeftPanel"));
    resizeDocks({ leftPanel }, { leftPanelWidth }, Qt::Horizontal);
    CloseSettingsKey();
    if (state.LastFolder.isEmpty())
        state.LastFolder = QCoreApplication::applicationDirPath();
}

void TfrmTemplate::WriteDesignerState()
{
    TRegistryKey *key = OpenSettingsKey(DesignerKey);
    SaveWindowPlacement(key, this, QStringLiteral("WndState"));
    WriteSettingString(QStringLiteral("MRUFiles"), mruFiles->Text());
    WriteSettingString(QStringLiteral("LastVisit"), state.LastFolder);
    WriteSettingInteger(QStringLiteral("LeftPanel"), leftPanelWidth);
    CloseSettingsKey();
}
