#include "app/commandlinefile.h"

#include "app/mainwindow.h"
#include "app/templatefilecommands.h"

#include <QFileInfo>
#include <QTimer>

void OpenCommandLineTemplate(TfrmTemplate &window, const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    const QString path = QFileInfo(arguments.at(1)).absoluteFilePath();
    // Queued: the window makes its empty template when it is first shown.
    QTimer::singleShot(0, &window, [&window, path]() {
        if (auto *commands = window.findChild<TTemplateFileCommands *>())
            commands->MRUFileListClick(path);
    });
}
