// formtrak-template: reads, checks, dumps and rewrites template files the way
// the designer does, for template authors and their pipelines.
#include "printcommand.h"
#include "templatecommands.h"

#include "refdata/settingskey.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

namespace {

const char kUsage[] = "usage: formtrak-template COMMAND\n"
                      "  check FILE         read the template; one line: pages, elements per page, formula\n"
                      "  validate FILE      list what would fail or misprint, per page and element\n"
                      "  dump FILE          every record's fields as name=value lines, one block per record\n"
                      "  roundtrip IN OUT   read IN, make its elements, write OUT as the designer saves it\n"
                      "  print IN OUT.pdf [--values FILE] [--offset DX,DY]\n"
                      "                     test print of the pages into a PDF: sample values from FILE\n"
                      "                     (name=value lines, UTF-8), everything moved by DX,DY mm\n";

} // namespace

int main(int argc, char *argv[])
{
    // Elements are widgets: the round trip needs a GUI application, without a
    // screen when none was asked for.
    const bool needsWidgets
        = argc > 1 && (qstrcmp(argv[1], "roundtrip") == 0 || qstrcmp(argv[1], "print") == 0);
    if (needsWidgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (needsWidgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);

    // Reading a template never writes the user's settings, not even the key
    // that looking up the database would otherwise create.
    SetSettingsReadOnly(true);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app->arguments().mid(1);
    const QString command = args.value(0);
    int rc = 2;
    if (command == QLatin1String("check") && args.size() == 2)
        rc = RunCheck(args.at(1), out, err);
    else if (command == QLatin1String("validate") && args.size() == 2)
        rc = RunValidate(args.at(1), out, err);
    else if (command == QLatin1String("dump") && args.size() == 2)
        rc = RunDump(args.at(1), out, err);
    else if (command == QLatin1String("roundtrip") && args.size() == 3)
        rc = RunRoundTrip(args.at(1), args.at(2), out, err);
    else if (command == QLatin1String("print"))
        rc = RunPrint(args.mid(1), out, err);
    else
        err << kUsage;
    out.flush();
    err.flush();
    return rc;
}
