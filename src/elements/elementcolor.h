#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the template files and the printing application hold them: a
// 32-bit value 0x00BBGGRR for a plain colour, or a negative value
// 0xFF0000nn naming system colour nn. Properties keep the value untouched;
// it becomes a QColor only to paint.
namespace ElementColor {

constexpr qint32 FromRgb(int r, int g, int b)
{
    return qint32((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr qint32 SystemColor(int index)
{
    return qint32(0xFF000000u | quint32(index & 0xFF));
}

constexpr qint32 clBlack = FromRgb(0, 0, 0);
constexpr qint32 clWhite = FromRgb(255, 255, 255);
constexpr qint32 clSilver = FromRgb(192, 192, 192);
constexpr qint32 clGray = FromRgb(128, 128, 128);
constexpr qint32 clTeal = FromRgb(0, 128, 128);
constexpr qint32 clNone = 0x1FFFFFFF;
constexpr qint32 clDefault = 0x20000000;

// System colours by their platform index.
constexpr qint32 clScrollBar = SystemColor(0);
constexpr qint32 clBackground = SystemColor(1);
constexpr qint32 clActiveCaption = SystemColor(2);
constexpr qint32 clInactiveCaption = SystemColor(3);
constexpr qint32 clMenu = SystemColor(4);
constexpr qint32 clWindow = SystemColor(5);
constexpr qint32 clWindowFrame = SystemColor(6);
constexpr qint32 clMenuText = SystemColor(7);
constexpr qint32 clWindowText = SystemColor(8);
constexpr qint32 clCaptionText = SystemColor(9);
constexpr qint32 clActiveBorder = SystemColor(10);
constexpr qint32 clInactiveBorder = SystemColor(11);
constexpr qint32 clAppWorkSpace = SystemColor(12);
constexpr qint32 clHighlight = SystemColor(13);
constexpr qint32 clHighlightText = SystemColor(14);
constexpr qint32 clBtnFace = SystemColor(15);
constexpr qint32 clBtnShadow = SystemColor(16);
constexpr qint32 clGrayText = SystemColor(17);
constexpr qint32 clBtnText = SystemColor(18);
constexpr qint32 clInactiveCaptionText = SystemColor(19);
constexpr qint32 clBtnHighlight = SystemColor(20);
constexpr qint32 cl3DDkShadow = SystemColor(21);
constexpr qint32 cl3DLight = SystemColor(22);
constexpr qint32 clInfoText = SystemColor(23);
constexpr qint32 clInfoBk = SystemColor(24);

constexpr bool IsSystemColor(qint32 value)
{
    return value < 0;
}

// The colour to paint with. System colours come from the application
// palette; clNone gives a transparent colour, clDefault the window colour.
QColor ToQColor(qint32 value);

// The plain colour value of a QColor (alpha dropped).
qint32 FromQColor(const QColor &color);

} // namespace ElementColor
