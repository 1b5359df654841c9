#pragma once

#include <QString>
#include <QStringList>

// The commands of formtrak-formula. Each returns the process exit code:
// 0 done, 1 the formula or script failed, 2 the tool could not run it.
namespace FormulaTool {

int Eval(const QString &expression, const QString &varsFile);
int Run(const QString &scriptFile, const QString &varsFile);
int Sections(const QString &formulaFile);
// Lists the faults of a template formula; 1 when there is any.
int Check(const QString &formulaFile);

// Parses the command line (without the program name) and runs the command.
int Main(const QStringList &arguments);

QString UsageText();

} // namespace FormulaTool
