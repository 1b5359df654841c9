/*
 * Start-up and shut-down steps of the program. A Windows-only ghosting switch is set. The
 * reference dictionaries are loaded with a password prompt installed and every failure logged. The
 * dictionaries and database sessions are freed at the end.
 */
#include "app/startup.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dblocation.h"
#include "refdata/dbsession.h"
#include "refdata/referencedictionaries.h"
#include "refdata/serverconnection.h"
#include "refdata/serverlocation.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QLoggingCategory>

#include <exception>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
Q_LOGGING_CATEGORY(lcStartup, "formtrak.startup")
}

void DisableWindowGhosting()
{
#ifdef Q_OS_WIN
    // Looked up at run time: older systems do not have it.
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
        using Disable = void(WINAPI *)();
        // Looked up by name; when the function is absent the call is skipped.
        if (auto disable = reinterpret_cast<Disable>(GetProcAddress(user32, "DisableProcessWindowsGhosting")))
            disable();
    }
#endif
}

bool LoadDictionariesAtStart(QString *serverFault)
{
    // Every failure is logged. The reason is also passed to the caller only when the caller asked
    // for it and the policy-fields catalogue's directory is a server location.
    const auto fault = [serverFault](const QString &why) {
        qCWarning(lcStartup) << "reference data not loaded:" << why;
        if (serverFault && IsServerLocation(GetDBResInfo(Catalog::PolicyFields).Directory))
            *serverFault = why;
    };
    // A server that wants a password libpq did not find (~/.pgpass,
    // PGPASSFILE) asks the user once; the answer is never stored.
    SetServerPasswordPrompt([](const QString &server) {
        bool ok = false;
        const QString password = QInputDialog::getText(nullptr, QStringLiteral("Пароль"),
            QStringLiteral("Пароль для сервера базы данных %1:").arg(server), QLineEdit::Password, QString(),
            &ok);
        return ok ? password : QString();
    });
    // Exceptions are turned into a false result. A non-standard exception is logged without a
    // reason and leaves *serverFault untouched.
    try {
        if (LoadReferenceDictionaries()) {
            qCDebug(lcStartup) << "reference data loaded";
            return true;
        }
        fault(LastOpenTableFailure());
        return false;
    } catch (const std::exception &error) {
        fault(QString::fromUtf8(error.what()));
    } catch (...) {
        qCWarning(lcStartup) << "reference data not loaded";
    }
    return false;
}

void FreeDataAtEnd()
{
    FreeReferenceDictionaries();
    FreeAppSessions();
}
