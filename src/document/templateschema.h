#pragma once

#include "document/graphfield.h"

#include <QStringView>

#include <span>

// Which child elements an `elem` (and a table column) carries in a template
// file, in writing order, with their value form and the rule that decides
// whether they are written.
namespace TemplateSchema {

enum class TForm : quint8 {
    Integer,
    Bool,
    Text,
    FillChar, // one character; "*" when absent or empty
    ValueStep, // real
    TextBlock, // the record's Text (kinds 1, 2, 7)
    Caption, // the record's Caption (kind 3)
};

enum class TWhen : quint8 {
    Always,
    NotEmpty, // numbers: not 0; texts: not empty
    True, // Booleans written only when true
};

struct TChild
{
    const char *name;
    TGraphField field; // unused for ValueStep, TextBlock and Caption
    TForm form;
    TWhen when;
};

// Children of an element of the kind, in writing order (font, links,
// functions, then the kind's own list).
std::span<const TChild> ElemChildren(int kind);
// Children written for a table column, in order.
std::span<const TChild> ColumnWritten();

// Every child name the reader knows for an element, and for a column.
const TChild *ElemChildByName(QStringView name);
const TChild *ColumnChildByName(QStringView name);

} // namespace TemplateSchema
