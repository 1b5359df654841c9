/*
 * Declares the caption element on top of TctControl. Each published property is backed by an m_
 * field, and the class adds signals for the mouse entering and leaving. A new label starts with
 * AutoSize on, so it fits its caption until a non-zero angle or a positive offset switches sizing
 * off.
 */
#pragma once

#include "elements/ctcontrol.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"

#include <QFont>

// A static caption that can be aligned, wrapped, laid out vertically,
// rotated by any whole angle and shifted by a few pixels.
class TctCustomLabel : public TctControl
{
    Q_OBJECT
    // AutoSize comes first: a copy written in this order keeps its size.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int FontCharset READ FontCharset WRITE SetFontCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(Ct::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Ct::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(int OffsetX READ OffsetX WRITE SetOffsetX)
    Q_PROPERTY(int OffsetY READ OffsetY WRITE SetOffsetY)

public:
    // Starts at 65 by 17 pixels with all three print flags off.
    explicit TctCustomLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    QFont Font() const { return m_font; }
    void SetFont(const QFont &font);
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int color);
    // Character set of the font (204 Cyrillic); kept for the files, Qt has none.
    int FontCharset() const { return m_fontCharset; }
    void SetFontCharset(int charset) { m_fontCharset = charset; }
    int Color() const { return m_color; }
    void SetColor(int color);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on);
    Ct::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Ct::TAlignment alignment);
    Ct::TTextLayout Layout() const { return m_layout; }
    void SetLayout(Ct::TTextLayout layout);
    int Angle() const { return m_angle; }
    void SetAngle(int angle); // normalised to 0..359
    int OffsetX() const { return m_offsetX; }
    void SetOffsetX(int offset);
    int OffsetY() const { return m_offsetY; }
    void SetOffsetY(int offset);

Q_SIGNALS:
    // Emitted from enterEvent and leaveEvent with the label as Sender.
    void OnMouseEnter(QObject *Sender);
    void OnMouseLeave(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void adjustBounds();

    QString m_caption;
    QFont m_font;
    // Colours are kept as int codes and turned into QColor through ElementColor::ToQColor only
    // when painting.
    qint32 m_fontColor = ElementColor::clWindowText;
    int m_fontCharset = 1; // the platform's "default" set
    qint32 m_color = ElementColor::clBtnFace;
    bool m_transparent = false;
    // On by default, so a caption, font or wrap change resizes a fresh label.
    bool m_autoSize = true;
    bool m_wordWrap = false;
    Ct::TAlignment m_alignment = Ct::taLeftJustify;
    Ct::TTextLayout m_layout = Ct::tlTop;
    // Held in 0..359 by SetAngle. m_cos and m_sin are kept in step with it, starting at 1 and 0
    // for angle 0.
    int m_angle = 0;
    double m_cos = 1.0;
    double m_sin = 0.0;
    // Pixel shifts handed to LabelPainter; a positive value in either field ends AutoSize.
    int m_offsetX = 0;
    int m_offsetY = 0;
};
