#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
    // The shown properties every element has, by name.
    static QStringList RowNames(const QList<QObject *> &elements);
    static TPropertyRow MakeRow(const QMetaProperty &property, const TFormulaParser *formula);
    // Rows outside the categories first, then the categories in their order.
    static void Build(TPropertyGrid &grid, const QList<QObject *> &elements, const TFormulaParser *formula);
    // The values of the visible rows; a row whose elements differ is mixed.
    static void ShowValues(TPropertyGrid &grid, const QList<QObject *> &elements);
    // The text a row shows for one element.
    static QString RowText(const QObject *element, const QString &name);
    // The fields of a reference book by their descriptions.
    static QStringList BookFields(const QString &book);
};
