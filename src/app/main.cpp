#include "app/helphook.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/qttranslation.h"
#include "app/startup.h"
#include "app/templatedropopener.h"
#include "app/workkeeper.h"
#include "refdata/dictionarylanguage.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    DisableWindowGhosting();

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Korvell"));
    QApplication::setApplicationName(QStringLiteral("Formtrak"));
    WatchForeignMessageBoxes();
    SetHelpFolder(LocateHelpFolder());
    InstallQtTranslation(ReadDictionaryLanguage());

    QString serverFault;
    if (!LoadDictionariesAtStart(&serverFault)) {
        // A server's fault is said too: unreachable, a refused login and a
        // missing table each want a different person to act.
        const QString text = QStringLiteral("Нет доступа к данным. Приложение аварийно завершено.");
        if (serverFault.isEmpty())
            ShowMessageBox(QStringLiteral("Ошибка"), text, {}, mbsOk, mkError);
        else
            ShowMessageBox(
                QStringLiteral("Ошибка"), text + QStringLiteral("\r\n%s"), { serverFault }, mbsOk, mkError);
        FreeDataAtEnd();
        return 1;
    }

    int result = 0;
    {
        // Closing the main window ends the event loop; the window goes first,
        // then the data it was shown from.
        TfrmTemplate window;
        window.show();
        TWorkKeeper *keeper = TWorkKeeper::Install(window);
        TTemplateDropOpener *opener = TTemplateDropOpener::Install(window);
        const QString file = TTemplateDropOpener::FileOfArguments(QApplication::arguments());
        // Work a crashed designer left is offered first; the file asked for
        // then comes with the usual question about unsaved changes.
        QTimer::singleShot(0, &window, [keeper, opener, file] {
            keeper->OfferRecovery();
            if (!file.isEmpty())
                opener->Open(file);
        });
        result = QApplication::exec();
    }
    FreeDataAtEnd();
    return result;
}
