#pragma once

#include "elements/ctcustomrichedit.h"

// The text element: a rich-text editor used as a text field, with a data
// kind and value bounds for the application that fills it.
class TctEdit : public TctCustomRichEdit
{
    Q_OBJECT
    // The edit control's own text; not an inspector row, and RichText is
    // what a copy of the element keeps.
    Q_PROPERTY(QString Text READ Text WRITE SetText DESIGNABLE false STORED false)
    Q_PROPERTY(QString MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(QString MaxValue READ MaxValue WRITE SetMaxValue)
    // After the bounds, so that a copy takes any pair its original holds.
    Q_PROPERTY(Ct::TCellDataType DataKind READ DataKind WRITE SetDataKind)
    Q_PROPERTY(bool Validated READ Validated WRITE SetValidated)

public:
    explicit TctEdit(QWidget *parent = nullptr);

    Ct::TCellDataType DataKind() const { return m_dataKind; }
    void SetDataKind(Ct::TCellDataType kind) { m_dataKind = kind; }
    QString MinValue() const { return m_minValue; }
    void SetMinValue(const QString &value); // refused when inconsistent with MaxValue
    QString MaxValue() const { return m_maxValue; }
    void SetMaxValue(const QString &value); // refused when inconsistent with MinValue
    bool Validated() const { return m_validated; }
    void SetValidated(bool on) { m_validated = on; }

private:
    Ct::TCellDataType m_dataKind = Ct::dtNone;
    QString m_minValue;
    QString m_maxValue;
    bool m_validated = false;
};
