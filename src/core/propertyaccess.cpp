/*
 * Finds a published property by name and reads or writes it, converting between QVariant and plain
 * types. FindProperty answers through two per-thread caches. The first is a 4096-slot table keyed
 * by the class and by the address of the name's characters. Behind it is a per-class map from name
 * to property that also remembers misses, so only a miss there costs the scan in LookupIndex.
 * Every read and write helper goes through FindProperty and shares its case-insensitive matching.
 */
#include "core/propertyaccess.h"

#include "core/namehash.h"

#include <QMetaEnum>
#include <QMetaObject>
#include <QObject>

#include <array>
#include <unordered_map>

namespace PropertyAccess {

namespace {

    // The exact spelling is tried first through the class's own index, then a case-insensitive
    // scan, so "Caption" finds "caption". Returns -1 when neither finds the name.
    int LookupIndex(const QMetaObject *meta, const QString &name)
    {
        const QByteArray latin = name.toLatin1();
        const int index = meta->indexOfProperty(latin.constData());
        if (index >= 0)
            return index;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            if (QLatin1StringView(meta->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    using TNameIndex = std::unordered_map<QString, QMetaProperty, TNameHash>;

} // namespace

QMetaProperty FindProperty(const QObject *object, const QString &name)
{
    if (!object || name.isEmpty())
        return {};
    const QMetaObject *meta = object->metaObject();
    // Callers mostly pass the same literal for the same class again: a small
    // table keyed by the class and where the name's text lives answers those
    // without hashing the text. The text is compared with the name kept in
    // the class's table, so a buffer reused for another name cannot give a
    // wrong answer.
    struct TRecent
    {
        const QMetaObject *meta = nullptr;
        const QChar *data = nullptr;
        const QString *text = nullptr; // a key of the class's table; entries stay
        QMetaProperty property;
    };
    constexpr int RecentBits = 12; // a few hundred names of a dozen classes
    thread_local std::array<TRecent, size_t(1) << RecentBits> recent;
    // The two multipliers spread both addresses. The top RecentBits bits of the result pick one of
    // 4096 slots, and a later call with another pair simply overwrites that slot.
    const quint64 mix = quint64(quintptr(meta)) * 0x9E3779B97F4A7C15ULL
        ^ quint64(quintptr(name.constData())) * 0xC2B2AE3D27D4EB4FULL;
    const size_t slot = size_t(mix >> (64 - RecentBits));
    TRecent &hit = recent[slot];
    // A slot answers only when class, buffer address and text all agree. An unused slot holds a
    // null class, which never equals a real object's class, so its null text is never read.
    if (hit.meta == meta && hit.data == name.constData() && QStringView(*hit.text) == QStringView(name))
        return hit.property;

    // Records and inspectors ask the same classes for the same names over and
    // over, mostly for names a class does not publish, which costs a scan of
    // every property: remember each answer per class (classes never change).
    thread_local std::unordered_map<const QMetaObject *, TNameIndex> known;
    thread_local const QMetaObject *lastMeta = nullptr;
    thread_local TNameIndex *lastNames = nullptr;
    // Consecutive calls mostly ask about one class, so the pointer to its map is kept and the
    // outer map is searched only when the class changes.
    if (meta != lastMeta) {
        lastNames = &known[meta]; // a map's values stay where they are
        lastMeta = meta;
    }
    TNameIndex &names = *lastNames;
    auto it = names.find(name);
    if (it == names.end()) {
        const int index = LookupIndex(meta, name);
        // An invalid QMetaProperty is stored for a name the class lacks, so the failing scan runs
        // once per class and name.
        it = names.emplace(name, index >= 0 ? meta->property(index) : QMetaProperty()).first;
    }
    hit.meta = meta;
    hit.data = name.constData();
    // hit.text points at the map's key, which stays in place while the entry exists; nothing here
    // ever erases entries.
    hit.text = &it->first;
    hit.property = it->second;
    return it->second;
}

bool HasProperty(const QObject *object, const QString &name)
{
    return FindProperty(object, name).isValid();
}

QVariant ReadProperty(const QObject *object, const QString &name, const QVariant &fallback)
{
    const QMetaProperty p = FindProperty(object, name);
    if (!p.isValid() || !p.isReadable())
        return fallback;
    return p.read(object);
}

// A string or byte array is first taken as a key name; for a set, "A|B" gives both bits together.
// Anything else, or an unknown name, is converted as a number, and ok reports whether that
// conversion worked.
static int enumValue(const QMetaProperty &p, const QVariant &value, bool *ok)
{
    const QMetaEnum e = p.enumerator();
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QByteArray key = value.toString().toLatin1();
        const int v = e.isFlag() ? e.keysToValue(key.constData(), ok) : e.keyToValue(key.constData(), ok);
        if (*ok)
            return v;
    }
    return value.toInt(ok);
}

namespace {
    bool WriteFound(QObject *object, const QMetaProperty &p, const QVariant &value)
    {
        if (!p.isValid() || !p.isWritable())
            return false;
        // Enumeration properties are written as a plain int, so both a key name and an ordinal
        // work. A value that is neither fails without writing.
        if (p.isEnumType()) {
            bool ok = false;
            const int v = enumValue(p, value, &ok);
            if (!ok)
                return false;
            return p.write(object, v);
        }
        return p.write(object, value);
    }
} // namespace

bool WriteProperty(QObject *object, const QString &name, const QVariant &value)
{
    return WriteFound(object, FindProperty(object, name), value);
}

QString ReadString(const QObject *object, const QString &name, const QString &fallback)
{
    const QVariant v = ReadProperty(object, name);
    // Only an invalid variant, meaning no readable property, gives the fallback; a readable empty
    // string stays empty.
    return v.isValid() ? v.toString() : fallback;
}

qint64 ReadInteger(const QObject *object, const QString &name, qint64 fallback)
{
    const QVariant v = ReadProperty(object, name);
    bool ok = false;
    const qint64 r = v.toLongLong(&ok);
    return ok ? r : fallback;
}

double ReadReal(const QObject *object, const QString &name, double fallback)
{
    const QVariant v = ReadProperty(object, name);
    bool ok = false;
    const double r = v.toDouble(&ok);
    return ok ? r : fallback;
}

bool ReadBool(const QObject *object, const QString &name, bool fallback)
{
    const QVariant v = ReadProperty(object, name);
    return v.isValid() ? v.toBool() : fallback;
}

int ReadOrdinal(const QObject *object, const QString &name, int fallback)
{
    const QMetaProperty p = FindProperty(object, name);
    if (!p.isValid() || !p.isReadable())
        return fallback;
    const QVariant v = p.read(object);
    bool ok = false;
    const int r = v.toInt(&ok);
    return ok ? r : fallback;
}

QString ReadEnumName(const QObject *object, const QString &name)
{
    const QMetaProperty p = FindProperty(object, name);
    // A property that is not an enumeration also gives an empty name. A set gives its keys joined
    // by "|".
    if (!p.isValid() || !p.isEnumType())
        return {};
    const int v = p.read(object).toInt();
    const QMetaEnum e = p.enumerator();
    return QString::fromLatin1(e.isFlag() ? e.valueToKeys(v) : QByteArray(e.valueToKey(v)));
}

QObject *ReadObject(const QObject *object, const QString &name)
{
    return ReadProperty(object, name).value<QObject *>();
}

bool WriteString(QObject *object, const QString &name, const QString &value)
{
    return WriteProperty(object, name, value);
}

bool WriteInteger(QObject *object, const QString &name, qint64 value)
{
    const QMetaProperty p = FindProperty(object, name);
    // An int property is handed an int so the variant's type matches it; the qint64 is converted
    // to int first.
    if (p.isValid() && p.metaType().id() == QMetaType::Int)
        return WriteFound(object, p, int(value));
    return WriteFound(object, p, value);
}

bool WriteReal(QObject *object, const QString &name, double value)
{
    return WriteProperty(object, name, value);
}

bool WriteBool(QObject *object, const QString &name, bool value)
{
    return WriteProperty(object, name, value);
}

bool WriteOrdinal(QObject *object, const QString &name, int value)
{
    return WriteProperty(object, name, value);
}

} // namespace PropertyAccess
