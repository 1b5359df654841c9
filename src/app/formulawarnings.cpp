/*
 * Turns formula faults into messages for the user. A failed parse shows a warning box at once,
 * while the save check builds a text from the faults of the formula check, for the caller to show.
 */
#include "app/formulawarnings.h"

#include "app/langtext.h"
#include "app/messagebox.h"
#include "formula/formulacheck.h"
#include "formula/formulaparser.h"

namespace {

const QString FaultText
    = QStringLiteral("Формула шаблона содержит ошибку !||Формула шаблону містить помилку !");
// More would not fit a message box; the editor's check lists them all.
constexpr int ListedFaults = 10;

} // namespace

bool ParseTemplateFormula(TFormulaParser &parser, const QString &formula)
{
    if (parser.Parse(formula))
        return true;
    ShowMessageBox(LangText(QStringLiteral("Внимание||Увага")), QStringLiteral("%s"), { LangText(FaultText) },
        mbsOk, mkWarning);
    return false;
}

QString FormulaSaveWarning(const QString &formula)
{
    const QList<TFormulaCheck::Problem> problems = TFormulaCheck::Run(formula);
    if (problems.isEmpty())
        return QString();
    QString text = LangText(FaultText);
    // Example: with 12 faults the text has the message, ten fault lines and then a line with the
    // total of 12; with exactly 10 faults no total line is added.
    for (int i = 0; i < problems.size() && i < ListedFaults; ++i)
        text += QStringLiteral("\r\n") + TFormulaCheck::Describe(problems.at(i));
    if (problems.size() > ListedFaults)
        text += QStringLiteral("\r\n… всего ошибок: %1").arg(problems.size());
    text += QStringLiteral("\r\nСписок ошибок: \"Проверить\" (F9) в окне формулы.");
    return text;
}
