/*
 * Resolves names in a formula to values. A bracketed name returns its trimmed literal text, and
 * names starting with an underscore are fixed special values. Other names come from the variable
 * store or, if the store lacks them, from the evaluator's OnGetVariable hook. A value that begins
 * with the quote character is a text and is unquoted; anything else is a number. A stored name
 * starting with @@ holds a pending assignment, which is evaluated on first read and stored under
 * the name without @@.
 */
#include "formula/calculrun.h"

#include "formula/textutil.h"

#include <QDateTime>

using namespace FormulaText;

namespace {

double nowStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    // The stamp is the day number plus the fraction of the day elapsed, so 18:00 adds 64800000 /
    // 86400000 = 0.75.
    return double(FormulaDates::DayNumber(date.year(), date.month(), date.day()))
        + double(now.time().msecsSinceStartOfDay()) / 86400000.0;
}

} // namespace

QString TCalculRun::evaluateName(TCalcNode *node)
{
    const QString &name = node->text;
    if (name.startsWith(QLatin1Char('[')))
        return TrimBlanks(name);

    const QChar first = name.isEmpty() ? QChar() : name.at(0);
    const bool pending = name.startsWith(QLatin1String("@@"));
    // Names marked @@ pass this check whatever IsNameStart says of their first character.
    if (!pending && !IsNameStart(first)) {
        Fail(QStringLiteral("Неизвестная переменная:") + name + QStringLiteral(", неверный символ в имени"));
        return {};
    }
    if (first == QLatin1Char('_'))
        return evaluateSpecialName(node);

    QString value;
    bool fromStore = true;
    if (Store().Exists(name)) {
        value = Store().GetValue(name);
    } else {
        QVariant supplied;
        // The hook is called with index 0. Its value is used as given, without the left-trimming
        // applied to stored values.
        if (!m_calc.m_onGetVariable || !m_calc.m_onGetVariable(&m_calc, name, 0, supplied)) {
            Fail(QStringLiteral("Неизвестная переменная:") + name);
            return {};
        }
        value = supplied.toString();
        fromStore = false;
    }
    // A pending assignment is evaluated only when it came from the store. A value supplied by the
    // hook is treated as a plain value.
    if (fromStore && pending)
        return evaluatePending(node, value);

    if (fromStore)
        value = TrimLeftBlanks(value);
    const QChar quote = Quote();
    // With quote ", a stored value of  "abc" is trimmed, marked as Text and returned as abc. A
    // lone " becomes an empty text, because each end is checked separately.
    if (value.startsWith(quote)) {
        node->kind = TResultKind::Text;
        if (value.endsWith(quote))
            value.chop(1);
        if (value.startsWith(quote))
            value.remove(0, 1);
    } else {
        node->kind = TResultKind::Number;
    }
    return value;
}

QString TCalculRun::evaluateSpecialName(TCalcNode *node)
{
    const QString &name = node->text;
    // Compared with their letter case.
    if (name == QLatin1String("_LF")) {
        node->kind = TResultKind::Text;
        return QStringLiteral("\r\n");
    }
    if (name == QLatin1String("_TB")) {
        node->kind = TResultKind::Text;
        return QStringLiteral("\t");
    }
    if (name == QStringLiteral("_ПИ")) {
        node->kind = TResultKind::Number;
        return QStringLiteral("3.14159265");
    }
    if (name == QStringLiteral("_СЕЙЧАС")) {
        node->kind = TResultKind::Text;
        return FormatStamp(nowStamp());
    }
    if (name == QStringLiteral("_ДАТА")) {
        node->kind = TResultKind::Text;
        return FormatStampDate(nowStamp());
    }
    if (name == QStringLiteral("_ВРЕМЯ")) {
        node->kind = TResultKind::Text;
        return FormatStampTime(nowStamp());
    }
    Fail(QStringLiteral("Неизвестная переменная:") + name);
    return {};
}

QString TCalculRun::evaluatePending(TCalcNode *node, const QString &stored)
{
    // "@@NAME" holds "[value text]" of an assignment scanned in this formula.
    QString formula = stored;
    if (formula.startsWith(QLatin1Char('[')))
        formula.remove(0, 1);
    if (formula.endsWith(QLatin1Char(']')))
        formula.chop(1);
    TResultKind kind = TResultKind::Number;
    const QString value = nested(TrimBlanks(formula), &kind);
    node->kind = kind;
    // The @@ entry is removed and the result is stored as a plain variable, so the formula runs
    // only once. For example, @@X holding [2*3] leaves X holding the result of 2*3.
    Store().Remove(node->text);
    Store().SetValue(node->text.mid(2), value);
    return value;
}
