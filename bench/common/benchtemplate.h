#pragma once

#include <QString>
#include <QStringList>

// Templates of many elements laid out in a grid, written for the benchmarks
// that open or paint them.
namespace BenchTemplate {

// Every element kind a page can show (the table kind has no element).
inline constexpr int Kinds[] = { 1, 2, 3, 4, 5, 6, 8, 9, 10 };
inline constexpr int KindCount = int(sizeof(Kinds) / sizeof(Kinds[0]));

struct TGrid
{
    int pages = 1;
    int elements = 1000; // spread evenly over the pages
    int columns = 20;
    double left = 5, top = 5; // millimetres, of the first element
    double stepX = 10, stepY = 5.7;
    double width = 9, height = 5;
    // The elements that hold a text get one: see the functions below.
    bool texts = false;
};

// Element i (0-based) has kind Kinds[i % KindCount] and is named E<i + 1>.
bool Write(const QString &path, const TGrid &grid);

// The texts of element i with TGrid::texts on; a peer that builds the same
// widgets gives them the same. The text field and the label: PlainText; the
// rich text: "Поле " and the number in bold, Arial 10 pt, as RTF (what the
// file holds) or as HTML (what Qt's own editor takes); the drop-down list:
// ListItems. The line, rectangle, picture, date and check box hold none.
QString PlainText(int i);
QString RichTextRtf(int i);
QString RichTextHtml(int i);
QStringList ListItems();

} // namespace BenchTemplate
