#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMetaProperty;
class QObject;
class TFormulaParser;
class TPropertyGrid;
struct TPropertyRow;

// The element inspector's rows: which properties a set of elements shows,
// each with its caption, category, editor, limits and pick list, and the
// texts they hold. Everything comes from the element property table; the
// pick lists come from the dictionaries and the template formula at filling
// time. It reads elements and never changes them.
class TInspectorRows
{
public:
    // The formula whose sections and parameters the pick lists offer, asked
    // for at filling time; it may give none.
    using FormulaSource = std::function<const TFormulaParser *()>;
    explicit TInspectorRows(FormulaSource formula);

    // The shown properties every element has, by name.
    QStringList RowNames(const QList<QObject *> &elements) const;
    TPropertyRow MakeRow(const QMetaProperty &property) const;
    // Rows outside the categories first, then the categories in their order.
    void Build(TPropertyGrid &grid, const QList<QObject *> &elements) const;
    // The values of the visible rows; a row whose elements differ is mixed.
    void ShowValues(TPropertyGrid &grid, const QList<QObject *> &elements) const;
    // The text a row shows for one element.
    QString RowText(const QObject *element, const QString &name) const;
    // The fields of a reference book by their descriptions.
    QStringList BookFields(const QString &book) const;

private:
    FormulaSource m_formula;
};
