#pragma once

#include <QAnyStringView>

class QObject;

// Kind code of an element found from its class name, without knowing the
// element classes (the one look-up; the element registry asks it too): the
// object's class and then its ancestors are compared, ignoring case, with the
// nine element class names; the first match wins, 0 when none matches.
namespace ElementKind {

// The kind codes records store in CellType. Table exists in files only.
enum : int {
    RichEdit = 1,
    Edit = 2,
    Label = 3,
    Line = 4,
    Shape = 5,
    Image = 6,
    Table = 7,
    DateEdit = 8,
    ComboEdit = 9,
    CheckBox = 10,
};

int KindOf(const QObject *element);
int KindOfClassName(QAnyStringView className);

} // namespace ElementKind
