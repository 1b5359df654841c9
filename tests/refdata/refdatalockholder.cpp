// Test helper: holds a table file from a second process until a line
// arrives on its standard input.
//   refdata_lockholder table <file>   exclusive SQLite lock on the file
#include "refdata/sqliteconnection.h"

#include <QCoreApplication>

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
    return 2;
}
