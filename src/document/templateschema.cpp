/*
 * Describes, as constant tables, which child elements each element kind and each table column
 * carries in a template file, and offers them two ways. The writer walks ElemChildren(kind) or
 * ColumnWritten() in order. Each entry tells which graph field feeds the child, its value form and
 * when it is written. The per-kind lists are composed once by BuildKind and cached. The reader
 * looks children up by name through ElemChildByName or ColumnChildByName. Their hash maps are
 * built on first call and hold the union of every list, so a name is known whatever kind the
 * element has.
 */
#include "document/templateschema.h"

#include "core/elementkind.h"
#include "core/namehash.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace TemplateSchema {

namespace {

    using F = TGraphField;
    using Fo = TForm;
    using W = TWhen;

    // Each entry pairs a child name with the graph field it carries, its value form and its
    // writing rule. A name can appear twice with different rules, as autosize does. Text, caption
    // and valuestep name F::ID only as filler, because their forms take the value from the record
    // rather than from a field.
    constexpr TChild fcharset { "fcharset", F::CharSet, Fo::Integer, W::Always };
    constexpr TChild fname { "fname", F::FontName, Fo::Text, W::NotEmpty };
    constexpr TChild fsize { "fsize", F::FontSize, Fo::Integer, W::Always };
    constexpr TChild fstyle { "fstyle", F::FontStyle, Fo::Integer, W::NotEmpty };
    constexpr TChild fcolor { "fcolor", F::FontColor, Fo::Integer, W::NotEmpty };
    constexpr TChild convertitems { "convertitems", F::ConvertItems, Fo::Text, W::NotEmpty };
    constexpr TChild formulefield { "formulefield", F::FormuleField, Fo::Text, W::NotEmpty };
    constexpr TChild constvalue { "constvalue", F::ConstValue, Fo::Text, W::NotEmpty };
    constexpr TChild evaluatefunc { "evaluatefunc", F::EvaluateFunc, Fo::Integer, W::NotEmpty };
    constexpr TChild validatefunc { "validatefunc", F::ValidateFunc, Fo::Integer, W::NotEmpty };
    constexpr TChild alignment { "alignment", F::Alignment, Fo::Integer, W::NotEmpty };
    constexpr TChild group { "group", F::Group, Fo::Integer, W::NotEmpty };
    constexpr TChild maxlen { "maxlen", F::MaxLength, Fo::Integer, W::NotEmpty };
    constexpr TChild color { "color", F::Color, Fo::Integer, W::NotEmpty };
    constexpr TChild minvalue { "minvalue", F::MinValue, Fo::Text, W::NotEmpty };
    constexpr TChild maxvalue { "maxvalue", F::MaxValue, Fo::Text, W::NotEmpty };
    constexpr TChild emptyfilling { "emptyfilling", F::EmptyFilling, Fo::Bool, W::True };
    constexpr TChild emptyfillchar { "emptyfillchar", F::EmptyFillChar, Fo::FillChar, W::Always };
    constexpr TChild dbfield { "dbfield", F::DBField, Fo::Text, W::NotEmpty };
    constexpr TChild reffield { "reffield", F::RefField, Fo::Text, W::NotEmpty };
    constexpr TChild refid { "refid", F::RefID, Fo::Integer, W::NotEmpty };
    constexpr TChild refautosave { "refautosave", F::RefAutoSave, Fo::Bool, W::True };
    constexpr TChild refkeyfield { "refkeyfield", F::RefKeyField, Fo::Bool, W::True };
    constexpr TChild initbyref { "initbyref", F::InitByRef, Fo::Bool, W::True };
    constexpr TChild datakind { "datakind", F::DataKind, Fo::Integer, W::NotEmpty };
    constexpr TChild readonly { "readonly", F::Enabled, Fo::Bool, W::True };
    constexpr TChild text { "text", F::ID, Fo::TextBlock, W::NotEmpty };
    constexpr TChild caption { "caption", F::ID, Fo::Caption, W::NotEmpty };
    constexpr TChild hint { "hint", F::Hint, Fo::Text, W::NotEmpty };
    constexpr TChild margin { "margin", F::TextOffset, Fo::Integer, W::NotEmpty };
    constexpr TChild required { "required", F::Required, Fo::Bool, W::True };
    constexpr TChild autosize { "autosize", F::AutoSize, Fo::Bool, W::True };
    constexpr TChild autosizeAlways { "autosize", F::AutoSize, Fo::Bool, W::Always };
    constexpr TChild pencolor { "pencolor", F::PenColor, Fo::Integer, W::NotEmpty };
    constexpr TChild penstyle { "penstyle", F::PenStyle, Fo::Integer, W::NotEmpty };
    constexpr TChild penwidth { "penwidth", F::PenWidth, Fo::Integer, W::NotEmpty };
    constexpr TChild linedir { "linedir", F::LineDir, Fo::Integer, W::NotEmpty };
    constexpr TChild brushcolor { "brushcolor", F::BrushColor, Fo::Integer, W::NotEmpty };
    constexpr TChild brushstyle { "brushstyle", F::BrushStyle, Fo::Integer, W::Always };
    constexpr TChild colcount { "colcount", F::ColCount, Fo::Integer, W::Always };
    constexpr TChild stritems { "stritems", F::StrItems, Fo::Text, W::NotEmpty };
    constexpr TChild complexvalue { "complexvalue", F::ComplexValue, Fo::Bool, W::True };
    constexpr TChild editcontents { "editcontents", F::EditContents, Fo::Bool, W::True };
    constexpr TChild valuestep { "valuestep", F::ID, Fo::ValueStep, W::NotEmpty };
    constexpr TChild checked { "checked", F::Checked, Fo::Bool, W::Always };
    constexpr TChild checkinrect { "checkinrect", F::CheckInRect, Fo::Bool, W::Always };
    constexpr TChild clearbox { "clearbox", F::ClearBox, Fo::Bool, W::Always };
    constexpr TChild drawcaption { "drawcaption", F::DrawCaption, Fo::Bool, W::Always };
    constexpr TChild checker { "checker", F::CheckerType, Fo::Integer, W::Always };
    constexpr TChild checkwidth { "checkwidth", F::CheckWidth, Fo::Integer, W::Always };
    constexpr TChild xcheckcolor { "xcheckcolor", F::CheckColor, Fo::Integer, W::NotEmpty };
    constexpr TChild xframecolor { "xframecolor", F::FrameColor, Fo::Integer, W::NotEmpty };

    // These groups are shared, and BuildKind puts them ahead of a kind's own list: font goes to
    // the text-bearing kinds and Label, links also go to CheckBox, and functions go to the
    // editable kinds.
    constexpr TChild kFont[] = { fcharset, fname, fsize, fstyle, fcolor };
    constexpr TChild kLinks[] = { convertitems, formulefield, constvalue };
    constexpr TChild kFunctions[] = { evaluatefunc, validatefunc };

    constexpr TChild kText[]
        = { alignment, group, maxlen, color, minvalue, maxvalue, emptyfilling, emptyfillchar, dbfield,
              reffield, refid, refautosave, refkeyfield, datakind, readonly, text, margin, required };
    constexpr TChild kLabel[] = { alignment, autosize, caption };
    constexpr TChild kLine[] = { pencolor, penstyle, penwidth, linedir };
    constexpr TChild kShape[] = { pencolor, penstyle, penwidth, brushcolor, brushstyle };
    // An image writes autosize even when it is false, so it uses the W::Always variant rather than
    // the W::True one that labels and dates use.
    constexpr TChild kImage[] = { autosizeAlways };
    constexpr TChild kTable[] = { color, readonly, margin, colcount };
    constexpr TChild kDate[]
        = { alignment, autosize, group, dbfield, readonly, required, color, emptyfilling, emptyfillchar };
    constexpr TChild kCombo[] = { alignment, dbfield, reffield, initbyref, refid, refautosave, refkeyfield,
        emptyfilling, emptyfillchar, stritems, readonly, required, color, complexvalue, editcontents,
        minvalue, maxvalue, valuestep };
    constexpr TChild kCheck[] = { checked, checkinrect, clearbox, drawcaption, checker, checkwidth, group,
        dbfield, readonly, required, color, xcheckcolor, xframecolor };

    constexpr TChild kColumn[] = { fcharset, fname, fsize, fstyle, fcolor, alignment, group, maxlen, color,
        dbfield, reffield, refid, readonly, required };
    // Read from a column although never written for one.
    constexpr TChild kColumnReadOnly[] = { xcheckcolor, xframecolor, margin, stritems, hint };

    // No kind writes these names for an element, but the reader still accepts them; they are added
    // to the lookup map only.
    constexpr TChild kReadOnlyExtras[] = { hint, initbyref };

    // Linear membership test over a short literal list of kinds.
    bool In(int kind, std::initializer_list<int> kinds)
    {
        for (const int k : kinds) {
            if (k == kind)
                return true;
        }
        return false;
    }

    // Builds a kind's writing order: font, links and functions when the kind takes them, then its
    // own table. For example, ComboEdit gets 5 font + 3 link + 2 function + 18 own entries = 28,
    // and Label gets 5 + 3 = 8. A kind number matched by no test and no case gets an empty list.
    std::vector<TChild> BuildKind(int kind)
    {
        std::vector<TChild> list;
        auto add
            = [&list](std::span<const TChild> part) { list.insert(list.end(), part.begin(), part.end()); };
        using namespace ElementKind;
        if (In(kind, { RichEdit, Edit, Label, DateEdit, ComboEdit }))
            add(kFont);
        if (In(kind, { RichEdit, Edit, DateEdit, ComboEdit, CheckBox }))
            add(kLinks);
        if (In(kind, { RichEdit, Edit, DateEdit, ComboEdit }))
            add(kFunctions);
        switch (kind) {
        case RichEdit:
        case Edit:
            add(kText);
            break;
        case Label:
            add(kLabel);
            break;
        case Line:
            add(kLine);
            break;
        case Shape:
            add(kShape);
            break;
        case Image:
            add(kImage);
            break;
        case Table:
            add(kTable);
            break;
        case DateEdit:
            add(kDate);
            break;
        case ComboEdit:
            add(kCombo);
            break;
        case CheckBox:
            add(kCheck);
            break;
        default:
            break;
        }
        return list;
    }

    // Child names hashed for the parser's string views: one short hash and
    // one comparison instead of a binary search of full string compares.
    struct ByName
    {
        // The map keys are only views, so the text they point into must outlive the map. Each
        // QString sits behind its own pointer, so growing the vector does not move the text.
        std::vector<std::unique_ptr<QString>> names; // the keys' text stays where it is
        std::unordered_map<QStringView, TChild, TNameHash> children;
    };

    // For a duplicate name the first entry inserted is kept; the new string is then freed with its
    // unique_ptr, since no key views it. So for autosize the reader gets the rule of whichever
    // kind comes first in 0..10.
    void Insert(ByName &map, std::span<const TChild> children)
    {
        for (const TChild &c : children) {
            auto name = std::make_unique<QString>(QLatin1String(c.name));
            // autosize is read the same way whichever rule writes it.
            if (map.children.emplace(QStringView(*name), c).second)
                map.names.push_back(std::move(name));
        }
    }

    // Returns a pointer into a static map, valid for the rest of the program, or nullptr for an
    // unknown name.
    const TChild *Find(const ByName &map, QStringView name)
    {
        const auto at = map.children.find(name);
        return at != map.children.end() ? &at->second : nullptr;
    }

} // namespace

// The eleven lists are built once, on the first call, by a static initialiser and then reused.
// Kinds outside 0..10 get an empty span, so nothing is written or matched for them here.
std::span<const TChild> ElemChildren(int kind)
{
    static const std::array<std::vector<TChild>, 11> kinds = [] {
        std::array<std::vector<TChild>, 11> all;
        for (int k = 0; k < 11; ++k)
            all[size_t(k)] = BuildKind(k);
        return all;
    }();
    if (kind < 0 || kind > 10)
        return {};
    return kinds[size_t(kind)];
}

// Returns only kColumn; the extra column names that can only be read are never written.
std::span<const TChild> ColumnWritten()
{
    return kColumn;
}

// Holds every kind's list in kind order, then the extras. An element's child is therefore
// recognised by name even when its own kind never writes it, and the reader takes the form and
// field from the returned entry.
const TChild *ElemChildByName(QStringView name)
{
    static const ByName map = [] {
        ByName m;
        for (int k = 0; k <= 10; ++k)
            Insert(m, ElemChildren(k));
        Insert(m, kReadOnlyExtras);
        return m;
    }();
    return Find(map, name);
}

// Holds the written column list first, then the names that are only read.
const TChild *ColumnChildByName(QStringView name)
{
    static const ByName map = [] {
        ByName m;
        Insert(m, kColumn);
        Insert(m, kColumnReadOnly);
        return m;
    }();
    return Find(map, name);
}

} // namespace TemplateSchema
