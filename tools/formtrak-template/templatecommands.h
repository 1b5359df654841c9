#pragma once

#include <QStringList>

class QTextStream;
class TDocTemplate;

// Reads the template, writing a failure to err the way the designer words it.
bool LoadTemplate(const QString &path, TDocTemplate &doc, QTextStream &err);

// The commands of formtrak-template; each returns the process exit code
// (0 done, 1 the template could not be read or written).
int RunCheck(const QString &path, QTextStream &out, QTextStream &err);
int RunDump(const QString &path, QTextStream &out, QTextStream &err);
// Lists what would fail or misprint, one problem a line: 0 none, 1 some,
// 2 the file could not be read.
int RunValidate(const QString &path, QTextStream &out, QTextStream &err);
int RunRoundTrip(const QString &in, const QString &outPath, QTextStream &out, QTextStream &err);
