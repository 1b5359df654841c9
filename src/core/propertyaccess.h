#pragma once

#include <QMetaProperty>
#include <QString>
#include <QVariant>

class QObject;

// Named access to the published properties of any object. Names match
// without regard to case; a property the object does not publish is skipped
// silently (reads give the default, writes report false and change nothing).
// Stored files and the inspectors depend on this, so property names are part
// of the file format.
namespace PropertyAccess {

QMetaProperty FindProperty(const QObject *object, const QString &name);
bool HasProperty(const QObject *object, const QString &name);

QVariant ReadProperty(const QObject *object, const QString &name, const QVariant &fallback = {});
bool WriteProperty(QObject *object, const QString &name, const QVariant &value);

QString ReadString(const QObject *object, const QString &name, const QString &fallback = {});
qint64 ReadInteger(const QObject *object, const QString &name, qint64 fallback = 0);
double ReadReal(const QObject *object, const QString &name, double fallback = 0.0);
bool ReadBool(const QObject *object, const QString &name, bool fallback = false);

// Enumeration and set properties travel as their ordinal / bit value, the form
// the template files keep. Writing also accepts the value's name.
int ReadOrdinal(const QObject *object, const QString &name, int fallback = 0);
QString ReadEnumName(const QObject *object, const QString &name);

QObject *ReadObject(const QObject *object, const QString &name);

bool WriteString(QObject *object, const QString &name, const QString &value);
bool WriteInteger(QObject *object, const QString &name, qint64 value);
bool WriteReal(QObject *object, const QString &name, double value);
bool WriteBool(QObject *object, const QString &name, bool value);
bool WriteOrdinal(QObject *object, const QString &name, int value);

} // namespace PropertyAccess
