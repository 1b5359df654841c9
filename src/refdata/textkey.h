#pragma once

#include <QString>
#include <QVarLengthArray>

// The key under which dictionary texts are sorted and looked up: case is
// ignored, and Cyrillic letters take their alphabet's places (ґ after г, ё and
// є after е, і and ї after и), which plain code-point order gets wrong for
// Ukrainian. Two texts have the same key exactly when they differ only in
// case, so keys serve for equality too. Plain comparison of keys is what
// makes a binary search cheap.
QString CaselessKey(QStringView text);

// The same key built on the stack, for look-ups that should not allocate.
class TCaselessKeyBuffer
{
public:
    explicit TCaselessKeyBuffer(QStringView text);
    QStringView View() const { return QStringView(m_data.constData(), m_data.size()); }

private:
    QVarLengthArray<char16_t, 128> m_data;
};
