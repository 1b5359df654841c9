// formtrak-formula: evaluates formulas, runs scripts and lists the sections
// of a template formula, for formula authors and for tests.
#include "formulatool.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Output is UTF-8 with "\n" line ends on every platform.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return FormulaTool::Main(arguments);
}
