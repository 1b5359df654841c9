/*
 * Holds one static table of element classes and answers lookups on it by class name, kind or tool
 * tag. Each lookup is a linear scan that returns the first matching entry, or null if none
 * matches. The create functions build a widget through the entry's factory. The name, tag and hint
 * queries turn a missing entry into an empty or zero value.
 */
#include "elements/elementregistry.h"

#include "elements/ctcheckbox.h"
#include "elements/ctcomboedit.h"
#include "elements/ctdateedit.h"
#include "elements/ctedit.h"
#include "elements/ctimage.h"
#include "elements/ctlabel.h"
#include "elements/ctline.h"
#include "elements/ctrichedit.h"
#include "elements/ctshape.h"

#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <array>

namespace ElementRegistry {

namespace {

    // Status name used for any kind missing from the table.
    const char *const kUndefinedTypeName = "не определен";

    // Factory stored in each table entry; it hands the parent to the element's constructor.
    template <class T> QWidget *make(QWidget *parent)
    {
        return new T(parent);
    }

    // Kind order; tool tags 100..190 follow the tool bar.
    const std::array<ElementClass, 9> kClasses { {
        { KindRichEdit, "TctRichEdit", 100, "Элемент: ввод форматированного текста",
            "ввод форматированного текста", false, make<TctRichEdit> },
        { KindEdit, "TctEdit", 110, "Элемент: ввод текста", "ввод текста", false, make<TctEdit> },
        { KindLabel, "TctLabel", 160, "Элемент: надпись", "надпись", false, make<TctLabel> },
        { KindLine, "TctLine", 170, "Элемент: линия", "линия", false, make<TctLine> },
        { KindShape, "TctShape", 180, "Элемент: прямоугольник", "прямоугольник", false, make<TctShape> },
        { KindImage, "TctImage", 190, "Элемент: точечный рисунок", "картинка", true, make<TctImage> },
        { KindDateEdit, "TctDateEdit", 130, "Элемент: дата", "ввод даты", false, make<TctDateEdit> },
        { KindComboEdit, "TctComboEdit", 140, "Элемент: выпадающий список", "выбор текста из списка", false,
            make<TctComboEdit> },
        { KindCheckBox, "TctCheckBox", 150, "Элемент: флажок", "отметить значение", false,
            make<TctCheckBox> },
    } };

} // namespace

std::span<const ElementClass> Classes()
{
    return kClasses;
}

const ElementClass *FindByClassName(const QString &className)
{
    for (const ElementClass &c : kClasses) {
        // The match ignores case, so a file that names "tctedit" still finds TctEdit.
        if (className.compare(QLatin1StringView(c.className), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const ElementClass *FindByKind(int kind)
{
    for (const ElementClass &c : kClasses) {
        if (c.kind == kind)
            return &c;
    }
    return nullptr;
}

const ElementClass *FindByToolTag(int toolTag)
{
    for (const ElementClass &c : kClasses) {
        if (c.toolTag == toolTag)
            return &c;
    }
    return nullptr;
}

static QWidget *create(const ElementClass *c, QWidget *parent)
{
    // Null when no entry matches or the entry has no factory, so callers must check the result.
    return c && c->create ? c->create(parent) : nullptr;
}

QWidget *CreateByClassName(const QString &className, QWidget *parent)
{
    return create(FindByClassName(className), parent);
}

QWidget *CreateByKind(int kind, QWidget *parent)
{
    return create(FindByKind(kind), parent);
}

void ApplyReadDefaults(QWidget *element)
{
    // Only labels change here, by being made transparent; every other kind keeps its constructor
    // defaults.
    if (auto *label = qobject_cast<TctLabel *>(element))
        label->SetTransparent(true);
}

int KindOf(const QObject *object)
{
    return ElementKind::KindOf(object);
}

int KindOfClassName(const QString &className)
{
    return ElementKind::KindOfClassName(className);
}

QString ClassNameOfKind(int kind)
{
    const ElementClass *c = FindByKind(kind);
    return c ? QString::fromLatin1(c->className) : QString();
}

int ToolTagOfKind(int kind)
{
    const ElementClass *c = FindByKind(kind);
    // An unknown kind gives tool tag 0, which no entry uses.
    return c ? c->toolTag : 0;
}

int KindOfToolTag(int toolTag)
{
    const ElementClass *c = FindByToolTag(toolTag);
    // An unknown tag, including 0, answers KindNone.
    return c ? c->kind : KindNone;
}

QString ToolHintOfKind(int kind)
{
    const ElementClass *c = FindByKind(kind);
    return c ? QString::fromUtf8(c->toolHint) : QString();
}

QString StatusTypeName(const QObject *object)
{
    return StatusTypeNameOfKind(KindOf(object));
}

QString StatusTypeNameOfKind(int kind)
{
    const ElementClass *c = FindByKind(kind);
    // An unknown kind, including that of an object KindOf does not recognise, gets the fixed
    // undefined-type text rather than an empty name.
    return QString::fromUtf8(c ? c->statusTypeName : kUndefinedTypeName);
}

bool IsLinkTarget(int kind)
{
    // Exactly four kinds count as link targets: text, date, drop-down list and check box; rich
    // text, label, line, shape and image do not.
    return kind == KindEdit || kind == KindDateEdit || kind == KindComboEdit || kind == KindCheckBox;
}

} // namespace ElementRegistry
