#include "elements/elementcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace ElementColor {

namespace {

    QPalette palette()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QGuiApplication::palette();
        return QPalette();
    }

    QColor systemColor(int index)
    {
        const QPalette p = palette();
        switch (index) {
        case 0: // scroll bar
        case 15: // button face
        case 4: // menu
            return p.color(QPalette::Active, QPalette::Button);
        case 1: // desktop
        case 12: // application work space
            return p.color(QPalette::Active, QPalette::Dark);
        case 2: // active caption
        case 13: // highlight
            return p.color(QPalette::Active, QPalette::Highlight);
        case 3: // inactive caption
        case 11: // inactive border
        case 10: // active border
            return p.color(QPalette::Active, QPalette::Midlight);
        case 5: // window
            return p.color(QPalette::Active, QPalette::Base);
        case 6: // window frame
        case 21: // 3D dark shadow
            return p.color(QPalette::Active, QPalette::Shadow);
        case 7: // menu text
        case 8: // window text
            return p.color(QPalette::Active, QPalette::Text);
        case 9: // caption text
        case 14: // highlight text
            return p.color(QPalette::Active, QPalette::HighlightedText);
        case 16: // button shadow
            return p.color(QPalette::Active, QPalette::Dark);
        case 17: // grey text
        case 19: // inactive caption text
            return p.color(QPalette::Disabled, QPalette::Text);
        case 18: // button text
            return p.color(QPalette::Active, QPalette::ButtonText);
        case 20: // button highlight
            return p.color(QPalette::Active, QPalette::Light);
        case 22: // 3D light
            return p.color(QPalette::Active, QPalette::Midlight);
        case 23: // tool tip text
            return p.color(QPalette::Active, QPalette::ToolTipText);
        case 24: // tool tip background
            return p.color(QPalette::Active, QPalette::ToolTipBase);
        default:
            return p.color(QPalette::Active, QPalette::Window);
        }
    }

} // namespace

QColor ToQColor(qint32 value)
{
    if (value == clNone)
        return QColor(Qt::transparent);
    if (value == clDefault)
        return palette().color(QPalette::Active, QPalette::Base);
    if (IsSystemColor(value))
        return systemColor(int(quint32(value) & 0xFF));
    // 0x01 (palette index) and 0x02 (palette relative) forms keep the RGB in the low bytes.
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 FromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return FromRgb(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace ElementColor
