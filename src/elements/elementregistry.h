#pragma once

#include "core/elementkind.h"

#include <QString>

#include <span>

class QObject;
class QWidget;

// The one table of element classes: class name, kind code (the CellType of
// field records), tool button tag and the texts shown for the kind. Elements
// are created from here by class name (clipboard, streams) or by kind code
// (template files); nothing registers itself.
namespace ElementRegistry {

// The codes are the records' ones (core/elementkind.h).
enum Kind : int {
    KindNone = 0,
    KindRichEdit = ElementKind::RichEdit,
    KindEdit = ElementKind::Edit,
    KindLabel = ElementKind::Label,
    KindLine = ElementKind::Line,
    KindShape = ElementKind::Shape,
    KindImage = ElementKind::Image,
    KindTable = ElementKind::Table, // exists in files only; no element is made for it
    KindDateEdit = ElementKind::DateEdit,
    KindComboEdit = ElementKind::ComboEdit,
    KindCheckBox = ElementKind::CheckBox,
};

struct ElementClass
{
    int kind;
    const char *className; // e.g. "TctEdit"
    int toolTag; // Tag of the tool button that arms insertion
    const char *toolHint; // UTF-8 hint of that tool button
    const char *statusTypeName; // UTF-8 type name for the status bar
    bool toolHidden; // the button exists but is not shown
    QWidget *(*create)(QWidget *parent);
};

// Every element class, in kind-code order.
std::span<const ElementClass> Classes();

// Lookups; nullptr when nothing matches. Class names compare ignoring case.
const ElementClass *FindByClassName(const QString &className);
const ElementClass *FindByKind(int kind);
const ElementClass *FindByToolTag(int toolTag);

// New element owned by (and a child of) parent, or nullptr for an unknown
// name or code (7 and 0 included).
QWidget *CreateByClassName(const QString &className, QWidget *parent);
QWidget *CreateByKind(int kind, QWidget *parent);

// What reading a record leaves to the element beyond its stored values:
// a label's colour is not stored, so a label read from a file is
// transparent. Everything that makes elements from a file calls this,
// after applying the record.
void ApplyReadDefaults(QWidget *element);

// Kind code of a control: its class and then its ancestors are compared,
// ignoring case, with the element class names; the first match wins, and a
// control none of whose classes matches gets 0.
int KindOf(const QObject *object);
int KindOfClassName(const QString &className);
QString ClassNameOfKind(int kind); // empty when unknown

int ToolTagOfKind(int kind); // 0 when unknown
int KindOfToolTag(int toolTag); // 0 when unknown
QString ToolHintOfKind(int kind);

// Status bar type name; "не определен" for anything that is not an element.
QString StatusTypeName(const QObject *object);
QString StatusTypeNameOfKind(int kind);

// Kinds offered as link partners: text, date, drop-down list, check box.
bool IsLinkTarget(int kind);

} // namespace ElementRegistry
