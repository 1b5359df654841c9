/*
 * Stores values in the packed block, keeping each within its field's width and marking any field
 * whose value changed on the way. Numbers sit in one array indexed by field, texts in a second
 * array indexed by the field's text slot. A field's cut mark stays set until Clear, even if a
 * later value fits.
 */
#include "document/graphblock.h"

#include "core/roundhalfeven.h"
#include "document/valueforms.h"

#include <algorithm>
#include <cmath>
#include <limits>

void TGraphBlock::Clear()
{
    m_numbers.fill(0);
    for (QString &text : m_texts)
        text.clear();
    m_cut.reset();
}

bool TGraphBlock::SetNum(TGraphField field, qint64 value)
{
    const TGraphFieldInfo &info = GraphFields::Info(field);
    qint64 stored = value;
    switch (info.type) {
    case TGraphFieldType::Byte:
        // Example: 300 in a Byte field stores 44 (300 − 256) and is reported as cut.
        stored = quint8(value);
        break;
    case TGraphFieldType::Word:
    case TGraphFieldType::Geometry:
    case TGraphFieldType::Char:
        stored = quint16(value);
        break;
    case TGraphFieldType::DWord:
        stored = quint32(value);
        break;
    case TGraphFieldType::Int:
        // Int keeps the low 32 bits read as signed, so 4294967295 stores -1 and counts as cut.
        stored = qint32(quint32(value));
        break;
    case TGraphFieldType::Colour:
        // A colour is 32 bits however it is spelt: FFFFFFFF and -1 are one value.
        stored = qint32(quint32(value));
        // For a colour any value from -2^31 to 2^32 − 1 counts as exact: 4294967295 stores -1 with
        // no cut, while 2^32 stores 0 and is cut.
        if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<quint32>::max())
            value = stored;
        break;
    case TGraphFieldType::Bool:
        // Any nonzero number means true and is never reported as cut.
        stored = value != 0 ? 1 : 0;
        value = stored;
        break;
    case TGraphFieldType::Text:
        // Nothing is stored and no cut is marked.
        return false; // a text field has no number
    }
    // The value is stored even when it was cut, so a later read gives the cut value.
    m_numbers[size_t(field)] = stored;
    if (stored != value) {
        MarkCut(field);
        return false;
    }
    return true;
}

QString TGraphBlock::Str(TGraphField field) const
{
    const TGraphFieldInfo &info = GraphFields::Info(field);
    if (info.type == TGraphFieldType::Text)
        return m_texts[size_t(info.textSlot)];
    if (info.type == TGraphFieldType::Char) {
        const qint64 code = Num(field);
        // Code 0 stands for no character and reads back as empty text.
        return code == 0 ? QString() : QString(QChar(char16_t(code)));
    }
    if (info.type == TGraphFieldType::Geometry)
        return ValueForms::FormatReal(MM(field));
    return QString::number(Num(field));
}

bool TGraphBlock::SetStr(TGraphField field, const QString &value)
{
    const TGraphFieldInfo &info = GraphFields::Info(field);
    if (info.type == TGraphFieldType::Char) {
        // "xy" keeps 'x' and marks the field cut; an empty text stores 0.
        m_numbers[size_t(field)] = value.isEmpty() ? 0 : value.at(0).unicode();
        if (value.size() > 1) {
            MarkCut(field);
            return false;
        }
        return true;
    }
    // Other numeric fields are refused with no change and no cut mark.
    if (info.type != TGraphFieldType::Text)
        return false;
    QString &slot = m_texts[size_t(info.textSlot)];
    if (value.size() <= info.limit) {
        slot = value;
        return true;
    }
    // Example: a 25-character ElemName keeps its first 20 characters.
    slot = value.left(info.limit);
    MarkCut(field);
    return false;
}

bool TGraphBlock::SetMM(TGraphField field, double mm)
{
    const double hundredths = mm * 100.0;
    if (!std::isfinite(hundredths)) {
        // An infinite or NaN length stores 0 and is marked cut.
        m_numbers[size_t(field)] = 0;
        MarkCut(field);
        return false;
    }
    // The bound keeps the double within a convertible range before rounding. The clamp then marks
    // cut any result outside 0..65535: -0.004 mm (-0.4) rounds to 0 and is kept, -0.006 mm rounds
    // to -1 and is stored as 0 cut, and 655.36 mm becomes 65535 cut.
    const qint64 rounded = RoundHalfEven(qBound(-1.0, hundredths, 65536.0));
    const qint64 bounded = std::clamp<qint64>(rounded, 0, 65535);
    m_numbers[size_t(field)] = bounded;
    if (bounded != rounded) {
        MarkCut(field);
        return false;
    }
    return true;
}

QStringList TGraphBlock::CutFields() const
{
    QStringList names;
    // Names come out in field order, not in the order the cuts happened.
    for (int i = 0; i < GraphFieldCount; ++i) {
        if (m_cut.test(size_t(i)))
            names << QString::fromLatin1(GraphFields::Name(TGraphField(i)));
    }
    return names;
}
