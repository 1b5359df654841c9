#pragma once

#include <QString>

class TFormulaParser;

// Parses the formula; when reading faults, tells the user ("Формула шаблона
// содержит ошибку !") and keeps what was read. Returns the parser's result.
bool ParseTemplateFormula(TFormulaParser &parser, const QString &formula);

// The warning shown before a template is saved with a faulty formula: the
// message and the first faults, one a line; empty when the check finds none.
QString FormulaSaveWarning(const QString &formula);
