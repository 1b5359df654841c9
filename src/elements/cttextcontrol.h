#pragma once

#include "elements/convertitem.h"
#include "elements/ctdatacontrol.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"

#include <QChar>
#include <QFont>

// What the four text-taking inputs (rich text, text, date, drop-down list)
// share: conversion and validation function codes, insert/overwrite mode,
// the strike-out of empty values, the link list, font, colours, read-only
// state and alignment. The concrete kinds put a Qt editor inside.
class TctTextControl : public TctDataControl
{
    Q_OBJECT
    Q_PROPERTY(int EvaluateFunc READ EvaluateFunc WRITE SetEvaluateFunc)
    Q_PROPERTY(int ValidateFunc READ ValidateFunc WRITE SetValidateFunc)
    Q_PROPERTY(bool InsertMode READ InsertMode WRITE SetInsertMode)
    Q_PROPERTY(bool EmptyFilling READ EmptyFilling WRITE SetEmptyFilling)
    Q_PROPERTY(QString EmptyFillChar READ EmptyFillCharText WRITE SetEmptyFillCharText)
    Q_PROPERTY(TConvertItems *ConvertItems READ ConvertItems CONSTANT)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int FontCharset READ FontCharset WRITE SetFontCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(Ct::TAlignment Alignment READ Alignment WRITE SetAlignment)

public:
    explicit TctTextControl(QWidget *parent = nullptr);

    int EvaluateFunc() const { return m_evaluateFunc; }
    void SetEvaluateFunc(int code) { m_evaluateFunc = code; }
    int ValidateFunc() const { return m_validateFunc; }
    void SetValidateFunc(int code) { m_validateFunc = code; }

    bool InsertMode() const { return m_insertMode; }
    void SetInsertMode(bool on); // raises OnInsModeChange when it changes

    bool EmptyFilling() const { return m_emptyFilling; }
    void SetEmptyFilling(bool on) { m_emptyFilling = on; }
    QChar EmptyFillChar() const { return m_emptyFillChar; }
    void SetEmptyFillChar(QChar c); // character 0 becomes "*" while EmptyFilling is on
    // By name the character travels as a one-character text; writing takes
    // the first character, an empty text standing for character 0.
    QString EmptyFillCharText() const { return QString(m_emptyFillChar); }
    void SetEmptyFillCharText(const QString &text)
    {
        SetEmptyFillChar(text.isEmpty() ? QChar() : text.at(0));
    }

    TConvertItems *ConvertItems() const { return m_convertItems; }

    QFont Font() const { return m_font; }
    void SetFont(const QFont &font);
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int color);
    // Character set of the font (204 Cyrillic); kept for the files, Qt has none.
    int FontCharset() const { return m_fontCharset; }
    void SetFontCharset(int charset) { m_fontCharset = charset; }
    int Color() const { return m_color; }
    void SetColor(int color);

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on);
    virtual Ct::TAlignment Alignment() const { return m_alignment; }
    virtual void SetAlignment(Ct::TAlignment alignment);

    // The Qt editor inside, made when the element is first edited (focus,
    // mouse) or asked for it; until then the element paints its value
    // itself, so a page of many elements is quick to build and paint.
    QWidget *Editor() const { return m_editor; }
    QWidget *EnsureEditor();

Q_SIGNALS:
    void OnInsModeChange(QObject *Sender, bool InsModeValue);
    void OnChange(QObject *Sender);

protected:
    // Makes the editor as a child of the element with the element's state;
    // the base then places it over the element, colours and shows it.
    virtual QWidget *MakeEditor() = 0;
    virtual void ApplyReadOnly(bool on) = 0;
    virtual void ApplyAlignment(Ct::TAlignment alignment) { Q_UNUSED(alignment) }
    // Puts Color and FontColor into the editor's palette.
    virtual void ApplyColors();
    void NotifyChange() { Q_EMIT OnChange(this); }
    // Palette for painting without an editor: Color as base, FontColor as text.
    QPalette ElementPalette() const;

    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_evaluateFunc = 0;
    int m_validateFunc = 0;
    bool m_insertMode = true;
    bool m_emptyFilling = false;
    QChar m_emptyFillChar = QLatin1Char('*');
    TConvertItems *m_convertItems = nullptr;
    QFont m_font;
    qint32 m_fontColor = ElementColor::clWindowText;
    int m_fontCharset = 1; // the platform's "default" set
    qint32 m_color = ElementColor::clWindow;
    bool m_readOnly = false;
    Ct::TAlignment m_alignment = Ct::taLeftJustify;
    QWidget *m_editor = nullptr;
};
