// Test helper: holds a table file or the open-table lock from a second
// process until a line arrives on its standard input.
//   refdata_lockholder table <file>   exclusive SQLite lock on the file
//   refdata_lockholder mutex          the "MutexOpenTable" lock file
#include "refdata/catalogtable.h"
#include "refdata/sqliteconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("table")) {
        TSqliteConnection db(args[2], false, 0);
        db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        std::printf("locked\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        db.Exec(QStringLiteral("COMMIT"));
        return 0;
    }
    if (args.size() >= 2 && args[1] == QLatin1String("mutex")) {
        QLockFile lock(QDir(QDir::tempPath()).filePath(QLatin1String(OpenTable::MutexName)));
        lock.setStaleLockTime(0);
        if (!lock.lock())
            return 1;
        std::printf("locked\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    return 2;
}
