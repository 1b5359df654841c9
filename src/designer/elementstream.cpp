#include "designer/elementstream.h"

#include "core/propertyaccess.h"
#include "elements/elementregistry.h"

#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QMetaProperty>
#include <QWidget>
#include <QtEndian>

namespace ElementStream {

namespace {
    constexpr quint32 Magic = 0x46544532; // "FTE2": fonts as text
    constexpr quint32 MaxElements = 100000;
    constexpr quint32 MaxProperties = 1000;
    // Far beyond any page; pasting moves a rectangle by grid steps, which
    // must not run past the int range.
    constexpr int MaxCoordinate = 1 << 20;

    bool plausible(const QRect &rect)
    {
        // Edge by edge: the width of a rectangle read from anywhere may overflow.
        const auto near = [](int v) { return v >= -MaxCoordinate && v <= 2 * MaxCoordinate; };
        return near(rect.left()) && near(rect.top()) && near(rect.right()) && near(rect.bottom())
            && rect.right() >= rect.left() - 1 && rect.bottom() >= rect.top() - 1;
    }

    enum ValueKind : quint8 { PlainValue = 0, EnumOrdinal = 1, SubObjectValue = 2, FontText = 3 };

    // Properties declared by the element classes themselves (not by the toolkit
    // controls they extend, whose content setters would fight each other), plus
    // the toolkit's font when an element class does not publish its own.
    QList<QMetaProperty> publishedProperties(const QObject *object)
    {
        QList<QMetaProperty> result;
        bool ownFont = false;
        for (const QMetaObject *mo = object->metaObject(); mo; mo = mo->superClass()) {
            if (!QByteArray(mo->className()).startsWith("Tct"))
                continue;
            for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
                const QMetaProperty p = mo->property(i);
                // Owned objects (the link list) are written through their own
                // properties, so they need not be writable themselves.
                const bool owned = p.metaType().flags() & QMetaType::PointerToQObject;
                if ((p.isWritable() || owned) && p.isStored()) {
                    result.append(p);
                    ownFont = ownFont || QByteArray(p.name()).compare("font", Qt::CaseInsensitive) == 0;
                }
            }
        }
        std::sort(result.begin(), result.end(), [](const QMetaProperty &a, const QMetaProperty &b) {
            return a.propertyIndex() < b.propertyIndex();
        });
        if (!ownFont) {
            const int index = object->metaObject()->indexOfProperty("font");
            if (index >= 0)
                result.prepend(object->metaObject()->property(index));
        }
        return result;
    }

    bool streamable(const QVariant &value)
    {
        return value.isValid() && value.metaType().hasRegisteredDataStreamOperators();
    }

    void writeObject(QDataStream &out, const QObject *object)
    {
        struct Entry
        {
            QString name;
            ValueKind kind;
            QVariant value;
        };
        QList<Entry> entries;
        for (const QMetaProperty &p : publishedProperties(object)) {
            const QString name = QString::fromLatin1(p.name());
            if (p.isEnumType()) {
                entries.append({ name, EnumOrdinal, PropertyAccess::ReadOrdinal(object, name) });
                continue;
            }
            const QVariant value = p.read(object);
            if (p.metaType().flags() & QMetaType::PointerToQObject) {
                const QObject *child = value.value<QObject *>();
                if (!child)
                    continue;
                const QMetaObject *mo = child->metaObject();
                for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
                    const QMetaProperty sub = mo->property(i);
                    const QVariant subValue = sub.read(child);
                    if (sub.isWritable() && streamable(subValue))
                        entries.append({ name + QLatin1Char('.') + QString::fromLatin1(sub.name()),
                            SubObjectValue, subValue });
                }
                continue;
            }
            // A streamed font carries a list of families whose stated length
            // the reader would reserve: fonts go as their text form.
            if (value.metaType().id() == QMetaType::QFont)
                entries.append({ name, FontText, value.value<QFont>().toString() });
            else if (streamable(value))
                entries.append({ name, PlainValue, value });
        }
        out << quint32(entries.size());
        for (const Entry &e : std::as_const(entries))
            out << e.name << quint8(e.kind) << e.value;
    }

    // The value types of element properties. QDataStream reserves a list's
    // stated length before reading it, so a few bytes from another process
    // could ask for gigabytes: a list is read here item by item, and a type
    // no element property has is refused.
    bool readValue(QDataStream &in, QVariant &value)
    {
        const QByteArray head = in.device()->peek(sizeof(quint32));
        if (head.size() < qsizetype(sizeof(quint32)))
            return false;
        switch (qFromBigEndian<quint32>(head.constData())) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::QString:
        case QMetaType::QImage:
        case QMetaType::QDate:
            in >> value;
            return in.status() == QDataStream::Ok;
        case QMetaType::QStringList: {
            quint32 typeId = 0;
            qint8 isNull = 0;
            quint32 count = 0;
            in >> typeId >> isNull >> count;
            QStringList list;
            for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
                QString item;
                in >> item;
                list.append(item);
            }
            value = list;
            return in.status() == QDataStream::Ok;
        }
        default:
            return false;
        }
    }

    bool readProperties(QDataStream &in, QObject *object)
    {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || count > MaxProperties)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString name;
            quint8 kind = 0;
            QVariant value;
            in >> name >> kind;
            if (in.status() != QDataStream::Ok || !readValue(in, value))
                return false;
            switch (kind) {
            case EnumOrdinal:
                PropertyAccess::WriteOrdinal(object, name, value.toInt());
                break;
            case SubObjectValue: {
                const qsizetype dot = name.indexOf(QLatin1Char('.'));
                if (QObject *child = PropertyAccess::ReadObject(object, name.left(dot)))
                    PropertyAccess::WriteProperty(child, name.mid(dot + 1), value);
                break;
            }
            case PlainValue:
                PropertyAccess::WriteProperty(object, name, value);
                break;
            case FontText: {
                QFont font;
                if (font.fromString(value.toString()))
                    PropertyAccess::WriteProperty(object, name, font);
                break;
            }
            default:
                return false;
            }
        }
        return true;
    }
} // namespace

QByteArray Write(const QList<QWidget *> &elements)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << Magic << quint32(elements.size());
    for (const QWidget *element : elements) {
        out << QString::fromLatin1(element->metaObject()->className()) << element->objectName()
            << element->geometry();
        writeObject(out, element);
    }
    return data;
}

QList<ReadElement> Read(const QByteArray &data)
{
    QList<ReadElement> result;
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || count > MaxElements)
        return result;
    bool ok = true;
    for (quint32 i = 0; i < count && ok; ++i) {
        QString className;
        ReadElement read;
        in >> className >> read.name >> read.rect;
        if (in.status() != QDataStream::Ok || !plausible(read.rect)) {
            ok = false;
            break;
        }
        read.element = ElementRegistry::CreateByClassName(className, nullptr);
        if (!read.element) {
            // An unknown class: read past its properties.
            QObject scratch;
            ok = readProperties(in, &scratch);
            continue;
        }
        read.element->setObjectName(read.name);
        ok = readProperties(in, read.element);
        result.append(read);
    }
    if (!ok) {
        for (const ReadElement &read : std::as_const(result))
            delete read.element;
        result.clear();
    }
    return result;
}

} // namespace ElementStream
