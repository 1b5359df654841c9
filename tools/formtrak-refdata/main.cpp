// formtrak-refdata: looks at the shared database the way the designer does.
#include "refdatacommands.h"

#include "refdata/dbsession.h"
#include "refdata/referencedictionaries.h"
#include "refdata/settingskey.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Written to stderr when no command is given, when a command is unknown, or when check, fields or
// books gets arguments.
const char kUsage[]
    = "usage: formtrak-refdata COMMAND\n"
      "  check                        open the designer's tables and load its dictionaries\n"
      "  fields                       policy fields offered: caption, field name, dataset id\n"
      "  books                        reference books with their fields\n"
      "  build-demo DATA_DIR OUT_DIR  build the demo database from DATA_DIR/tables/*.sql\n"
      "  build-synthetic OUT_DIR      build a large made-up database for benchmarks\n"
      "  import-pg FOLDER URI         copy a folder's tables into a PostgreSQL schema\n"
      "                               (URI: postgresql://[user@]host[:port]/dbname[?schema=NAME];\n"
      "                               the password from ~/.pgpass or PGPASSFILE)\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Nothing here writes the user's settings, not even the key that looking
    // up the database would otherwise create.
    SetSettingsReadOnly(true);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        err << kUsage;
        return 2;
    }
    const QString command = args.takeFirst();
    // Starts at 2 so that an unmatched command, which only prints the usage, exits with 2.
    int rc = 2;
    // check, fields and books take no arguments, so "check x" falls through to the usage. The
    // build and import commands check their own argument counts.
    if (command == QLatin1String("check") && args.isEmpty())
        rc = RunCheck(out, err);
    else if (command == QLatin1String("fields") && args.isEmpty())
        rc = RunFields(out, err);
    else if (command == QLatin1String("books") && args.isEmpty())
        rc = RunBooks(out, err);
    else if (command == QLatin1String("build-demo"))
        rc = RunBuildDemo(args, out, err);
    else if (command == QLatin1String("import-pg"))
        rc = RunImportPg(args, out, err);
    else if (command == QLatin1String("build-synthetic"))
        rc = RunBuildSynthetic(args, out, err);
    else
        err << kUsage;
    // Output is flushed before the shared dictionaries and then the sessions are released, and rc
    // is returned only after that teardown.
    out.flush();
    err.flush();
    FreeReferenceDictionaries();
    FreeAppSessions();
    return rc;
}
