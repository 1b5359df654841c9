#pragma once

#include <QString>
#include <QStringList>

class QObject;

// What the element inspector shows of an element's published properties:
// the shown names with their captions and categories, the rows each kind
// hides, and the limits the stored field record sets on a value.
namespace InspectorCatalog {

// The categories in the order they are made.
QStringList Categories();

// Whether the property is shown at all; its caption and category (the
// category is empty for a row that stays outside them, such as "Picture").
bool IsShown(const QString &property);
QString Caption(const QString &property);
QString Category(const QString &property);

// A row of the shown set that the element's kind does not show.
bool IsHiddenForKind(const QObject *element, const QString &property);

// Characters the stored field takes for a text property; 0 without limit.
int TextLimit(const QString &property);
// The range the stored field takes for a number property; false when the
// field sets none (the editor then takes what the property type takes).
bool NumberRange(const QString &property, double *minimum, double *maximum);

} // namespace InspectorCatalog
