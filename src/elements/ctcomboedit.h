#pragma once

#include "elements/cttextcontrol.h"

#include <QStringList>

class ComboEditor;

// The drop-down list element: a value chosen from (or, by its style, typed
// beside) a list of texts, optionally bound to a reference book.
class TctComboEdit : public TctTextControl
{
    Q_OBJECT
    Q_PROPERTY(int RefID READ RefID WRITE SetRefID)
    Q_PROPERTY(QString RefName READ RefName WRITE SetRefName)
    Q_PROPERTY(QString RefField READ RefField WRITE SetRefField)
    Q_PROPERTY(QString RefFieldName READ RefFieldName WRITE SetRefFieldName)
    Q_PROPERTY(bool RefAutoSave READ RefAutoSave WRITE SetRefAutoSave)
    Q_PROPERTY(bool RefKeyField READ RefKeyField WRITE SetRefKeyField)
    Q_PROPERTY(bool InitByRef READ InitByRef WRITE SetInitByRef)
    Q_PROPERTY(bool ComplexValue READ ComplexValue WRITE SetComplexValue)
    Q_PROPERTY(QString MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(QString MaxValue READ MaxValue WRITE SetMaxValue)
    // After the bounds, so that a copy takes any pair its original holds.
    Q_PROPERTY(Ct::TCellDataType DataKind READ DataKind WRITE SetDataKind)
    Q_PROPERTY(double ValueStep READ ValueStep WRITE SetValueStep)
    Q_PROPERTY(QStringList StrItems READ StrItems WRITE SetStrItems)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(Ct::TDropDownListStyle DropDownStyle READ DropDownStyle WRITE SetDropDownStyle)
    // Mirrors DropDownStyle, which is what a copy of the element keeps.
    Q_PROPERTY(bool EditContents READ EditContents WRITE SetEditContents STORED false)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    // After the items and the style, which decide which texts it takes.
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TctComboEdit(QWidget *parent = nullptr);

    int RefID() const { return m_refId; }
    void SetRefID(int id) { m_refId = id; }
    QString RefName() const { return m_refName; }
    void SetRefName(const QString &name) { m_refName = name; }
    QString RefField() const { return m_refField; }
    void SetRefField(const QString &field) { m_refField = field; }
    QString RefFieldName() const { return m_refFieldName; }
    void SetRefFieldName(const QString &name) { m_refFieldName = name; }
    bool RefAutoSave() const { return m_refAutoSave; }
    void SetRefAutoSave(bool on) { m_refAutoSave = on; }
    bool RefKeyField() const { return m_refKeyField; }
    void SetRefKeyField(bool on) { m_refKeyField = on; }
    bool InitByRef() const { return m_initByRef; }
    void SetInitByRef(bool on) { m_initByRef = on; }
    bool ComplexValue() const { return m_complexValue; }
    void SetComplexValue(bool on) { m_complexValue = on; }

    Ct::TCellDataType DataKind() const { return m_dataKind; }
    void SetDataKind(Ct::TCellDataType kind) { m_dataKind = kind; }
    QString MinValue() const { return m_minValue; }
    void SetMinValue(const QString &value); // refused when inconsistent with MaxValue
    QString MaxValue() const { return m_maxValue; }
    void SetMaxValue(const QString &value); // refused when inconsistent with MinValue
    double ValueStep() const { return m_valueStep; }
    void SetValueStep(double step) { m_valueStep = step; }

    // The chosen or typed text. A list that takes no typing shows only a
    // text of its items; another text leaves it without a choice.
    QString Text() const { return m_text; }
    void SetText(const QString &text);
    QStringList StrItems() const { return m_items; }
    void SetStrItems(const QStringList &items); // the current text stays
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int rows); // only rows > 0
    Ct::TDropDownListStyle DropDownStyle() const { return m_style; }
    void SetDropDownStyle(Ct::TDropDownListStyle style);
    // True exactly for lsEditList; writing picks lsEditList or lsFixedList.
    bool EditContents() const { return m_style == Ct::lsEditList; }
    void SetEditContents(bool on);
    // The height follows the font.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);

    // The editor; made now when the element has none yet.
    ComboEditor *Combo();

protected:
    QWidget *MakeEditor() override;
    void ApplyReadOnly(bool on) override;
    void ApplyAlignment(Ct::TAlignment alignment) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void adjustHeight();
    void applyStyle();
    void applyText();

    int m_refId = 0;
    QString m_refName;
    QString m_refField;
    QString m_refFieldName;
    bool m_refAutoSave = false;
    bool m_refKeyField = false;
    bool m_initByRef = false;
    bool m_complexValue = false;
    Ct::TCellDataType m_dataKind = Ct::dtNone;
    QString m_minValue;
    QString m_maxValue;
    double m_valueStep = 0.0;
    Ct::TDropDownListStyle m_style = Ct::lsFixedList;
    QStringList m_items;
    QString m_text;
    int m_dropDownCount = 10;
    bool m_autoSize = false;
    ComboEditor *m_combo = nullptr;
};
