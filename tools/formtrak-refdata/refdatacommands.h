/*
 * Declares the six subcommand entry points; each writes results to out and diagnostics to err, and
 * returns the process exit code.
 */
#pragma once

#include <QStringList>

class QTextStream;

// The subcommands of formtrak-refdata; each returns the exit code.
int RunCheck(QTextStream &out, QTextStream &err);
int RunFields(QTextStream &out, QTextStream &err);
int RunBooks(QTextStream &out, QTextStream &err);
int RunBuildDemo(const QStringList &args, QTextStream &out, QTextStream &err);
int RunBuildSynthetic(const QStringList &args, QTextStream &out, QTextStream &err);
int RunImportPg(const QStringList &args, QTextStream &out, QTextStream &err);
