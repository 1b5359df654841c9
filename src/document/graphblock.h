#pragma once

#include "document/graphfield.h"

#include <QStringList>

#include <array>
#include <bitset>

// The packed block of a field record: every field from ID to EditContents.
// A new block is all zeros. Values that do not fit a field are cut the way
// the stored format cuts them (texts at their limit, numbers to their
// low-order part) and the field is remembered as cut, so that a caller can
// tell the user instead of losing data unnoticed.
class TGraphBlock
{
public:
    void Clear();

    qint64 Num(TGraphField field) const { return m_numbers[size_t(field)]; }
    // Stores the value in the field's width; false when it had to be cut.
    bool SetNum(TGraphField field, qint64 value);
    bool Flag(TGraphField field) const { return Num(field) != 0; }
    void SetFlag(TGraphField field, bool value) { m_numbers[size_t(field)] = value ? 1 : 0; }

    // Text fields as they stand; the character field as a one-character text
    // (empty for none); numbers in decimal.
    QString Str(TGraphField field) const;
    // Text fields are cut at their limit, the character field keeps the first
    // character; false when something was cut.
    bool SetStr(TGraphField field, const QString &value);

    // Geometry fields in millimetres (stored as hundredths).
    double MM(TGraphField field) const { return Num(field) / 100.0; }
    // Millimetres × 100 rounded half to even; a value outside 0..655.35 mm is
    // brought to the nearest end of that range and reported as cut.
    bool SetMM(TGraphField field, double mm);

    bool AnyCut() const { return m_cut.any(); }
    QStringList CutFields() const;

private:
    void MarkCut(TGraphField field) { m_cut.set(size_t(field)); }

    std::array<qint64, GraphFieldCount> m_numbers {};
    std::array<QString, GraphFields::TextFieldCount> m_texts;
    std::bitset<GraphFieldCount> m_cut;
};
