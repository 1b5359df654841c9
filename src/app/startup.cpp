#include "app/startup.h"

#include "refdata/dbsession.h"
#include "refdata/referencedictionaries.h"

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
        if (auto disable = reinterpret_cast<Disable>(GetProcAddress(user32, "DisableProcessWindowsGhosting")))
            disable();
    }
#endif
}

bool LoadDictionariesAtStart()
{
    try {
        return LoadReferenceDictionaries();
    } catch (const std::exception &error) {
        qCWarning(lcStartup) << "reference data not loaded:" << error.what();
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
