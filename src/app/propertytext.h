#pragma once

#include <QMetaProperty>
#include <QString>
#include <QVariant>

class QObject;

// Property values as the element inspector's rows hold them (text), and back.
// Flags are "True"/"False", enumerations their captions, millimetres rounded
// to 0.1, colours the platform's 32-bit value in decimal, fonts the font's
// description, lists one item a line, links their stored text.
namespace PropertyText {

QString Text(const QObject *element, const QMetaProperty &property);
// The value to write for a row text, in the property's own type; invalid
// when the text names no value of it.
QVariant Value(const QMetaProperty &property, const QString &text);

// Millimetres as the inspector shows them: one decimal, "." as the mark.
QString Millimetres(double value);
// A property the element property table measures in millimetres.
bool IsMillimetres(const QString &property);

// "clWindow" for a system colour, a named plain colour by its name, else
// "$00BBGGRR" as the platform writes colour values.
QString ColorName(qint32 value);

} // namespace PropertyText
