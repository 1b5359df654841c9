/*
 * Maps an element's class name, or its nearest ancestor's, to a kind code by comparing it,
 * ignoring case, with a fixed table. The table has no entry for Table, so that code is never
 * returned.
 */
#include "core/elementkind.h"

#include <QMetaObject>
#include <QObject>

namespace {

struct KindName
{
    int kind;
    const char *className;
};

using namespace ElementKind;

constexpr KindName kKinds[] = {
    { RichEdit, "TctRichEdit" },
    { Edit, "TctEdit" },
    { Label, "TctLabel" },
    { Line, "TctLine" },
    { Shape, "TctShape" },
    { Image, "TctImage" },
    { DateEdit, "TctDateEdit" },
    { ComboEdit, "TctComboEdit" },
    { CheckBox, "TctCheckBox" },
};

} // namespace

namespace ElementKind {

int KindOfClassName(QAnyStringView className)
{
    for (const KindName &k : kKinds) {
        if (QAnyStringView::compare(className, QLatin1StringView(k.className), Qt::CaseInsensitive) == 0)
            return k.kind;
    }
    return 0;
}

int KindOf(const QObject *element)
{
    if (!element)
        return 0;
    // The walk starts at the object's own class and goes up, so a subclass of TctEdit with no
    // entry of its own gets Edit.
    for (const QMetaObject *meta = element->metaObject(); meta; meta = meta->superClass()) {
        if (const int kind = KindOfClassName(QLatin1StringView(meta->className())))
            return kind;
    }
    return 0;
}

} // namespace ElementKind
