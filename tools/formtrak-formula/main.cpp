// formtrak-formula: evaluates formulas, runs scripts and lists the sections
// of a template formula, for formula authors and for tests.
#include "formulatool.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return FormulaTool::Main(arguments);
}
