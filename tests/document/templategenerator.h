#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

// Random templates as the designer makes them: real elements of every kind
// on one or two pages, every stored property given a value the element
// accepts (rich text, links, lists, formula sections and parameters, names
// and texts reaching both ends of windows-1251 and beyond it), saved the way
// the designer saves. The same seed gives the same template. Needs a
// QApplication and a screen resolution of 96 dpi (Units::ScopedPpi).
namespace TemplateGenerator {

struct TPlaced
{
    int page = 0;
    QString name;
    QRect pixels; // on the 96-dpi grid, as the element stood when saved
};

struct TGenerated
{
    QByteArray bytes;
    QList<TPlaced> elements; // page by page, in the order saved
};

TGenerated Generate(quint32 seed);

} // namespace TemplateGenerator
