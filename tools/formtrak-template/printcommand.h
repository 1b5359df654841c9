#pragma once

#include <QStringList>

class QTextStream;

// formtrak-template print IN OUT.pdf [--values FILE] [--offset DX,DY]: the
// template's pages as a test print into a PDF. Exit 0 printed, 1 the
// template, the values or the PDF failed, 2 wrong arguments.
int RunPrint(const QStringList &args, QTextStream &out, QTextStream &err);
