#include "app/commandlinefile.h"
#include "app/helphook.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/qttranslation.h"
#include "app/startup.h"
#include "refdata/dictionarylanguage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    DisableWindowGhosting();

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Korvell"));
    QApplication::setApplicationName(QStringLiteral("Formtrak"));
    SetHelpFolder(LocateHelpFolder());
    InstallQtTranslation(ReadDictionaryLanguage());

    if (!LoadDictionariesAtStart()) {
        ShowMessageBox(QStringLiteral("Ошибка"), QStringLiteral("Нет доступа к данным. Приложение аварийно завершено."),
                       {}, mbsOk, mkError);
        FreeDataAtEnd();
        return 1;
    }

    int result = 0;
    {
        // Closing the main window ends the event loop; the window goes first,
        // then the data it was shown from.
        TfrmTemplate window;
        window.show();
        OpenCommandLineTemplate(window, QApplication::arguments());
        result = QApplication::exec();
    }
    FreeDataAtEnd();
    return result;
}
