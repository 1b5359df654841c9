/*
 * Turns one element of a template file into a field record: attributes first, then value children,
 * then, for a table, its numbered column elements gathered into column blocks. Bad values throw
 * TBroken inside the helpers; each throw is caught close to where it arose and turned into a
 * broken flag, so reading always continues to the end tag. Columns keep their own broken flag,
 * which counts only for columns within the table's column count. A repeated value child or column
 * is skipped, so the first one wins.
 */
#include "document/recordreader.h"

#include "core/elementkind.h"
#include "document/graph.h"
#include "document/readvalues.h"
#include "document/templateschema.h"

#include <QMap>
#include <QVarLengthArray>
#include <QXmlStreamReader>

namespace RecordReader {

namespace {

    using namespace ReadValues;
    using namespace TemplateSchema;
    using F = TGraphField;

    // Geometry, print flags and list count: the attributes an element and a
    // table column share; page, type and name belong to elements only.
    void ReadAttributes(const QXmlStreamAttributes &attributes, TGraphBlock &block, bool element)
    {
        // A throw from any attribute leaves the loop, so attributes after a bad one are not read;
        // the caller marks the block broken.
        for (const QXmlStreamAttribute &a : attributes) {
            const QStringView name = a.name();
            const QStringView value = a.value();
            if (name == u"left")
                block.SetMM(F::Left, RealAttribute(value));
            else if (name == u"top")
                block.SetMM(F::Top, RealAttribute(value));
            else if (name == u"width")
                block.SetMM(F::Width, RealAttribute(value));
            else if (name == u"height")
                block.SetMM(F::Height, RealAttribute(value));
            else if (name == u"isblank")
                block.SetFlag(F::IsBlank, Boolean(value, false));
            else if (name == u"printable")
                block.SetFlag(F::Printable, Boolean(value, false));
            else if (name == u"secondprint")
                block.SetFlag(F::SecondPrint, Boolean(value, false));
            else if (name == u"listcount")
                block.SetNum(F::DropDownCount, Integer(value, 0));
            else if (element && name == u"page")
                block.SetNum(F::PageNo, Integer(value, 0));
            else if (element && name == u"type")
                block.SetNum(F::CellType, Integer(value, 0));
            else if (element && name == u"name")
                block.SetStr(F::ElemName, value.toString());
        }
    }

    // One child value into a record (or a column block when record is null).
    void ReadChild(const TChild &child, const QString &text, TGraphBlock &block, TGraph *record)
    {
        // Blank Integer and Bool children read as 0 and false; Text children run through
        // StoredText.
        switch (child.form) {
        case TForm::Integer:
            block.SetNum(child.field, Integer(text, 0));
            break;
        case TForm::Bool: {
            const bool v = Boolean(text, false);
            // An element's record holds the negation of its read-only value.
            block.SetFlag(child.field, child.field == F::Enabled && record ? !v : v);
            break;
        }
        case TForm::Text:
            block.SetStr(child.field, StoredText(text));
            break;
        case TForm::FillChar: {
            const QString stored = StoredText(text);
            // An empty fill character reads as '*'; a longer one keeps only its first character,
            // so "ab" gives "a".
            block.SetStr(F::EmptyFillChar, stored.isEmpty() ? QStringLiteral("*") : stored.left(1));
            break;
        }
        // Value step, text block and caption live only on records, so a column drops them; text
        // and caption both land in the text block, each only for kinds that carry it.
        case TForm::ValueStep:
            if (record)
                record->SetValueStep(RealChild(text));
            break;
        case TForm::TextBlock:
            if (record && TGraph::HasText(record->CellType()))
                record->SetTextBlock(StoredText(text));
            break;
        case TForm::Caption:
            if (record && TGraph::HasCaption(record->CellType()))
                record->SetTextBlock(StoredText(text));
            break;
        }
    }

    // The number k of a child named "col" followed by k, 0 for any other name.
    int ColumnNumber(QStringView name)
    {
        // Accepts "col" plus one to five digits with no leading zero, up to 65535: "col3" gives 3;
        // "col03", "col" and "col70000" give 0. The second digit test refuses characters that
        // isDigit accepts outside ASCII.
        if (!name.startsWith(u"col") || name.size() < 4 || name.size() > 8 || name[3] == u'0')
            return 0;
        int k = 0;
        for (qsizetype i = 3; i < name.size(); ++i) {
            if (!name[i].isDigit() || name[i].unicode() > u'9')
                return 0;
            k = k * 10 + (name[i].unicode() - u'0');
        }
        return k <= 0xFFFF ? k : 0;
    }

    // Reads the value children up to the end tag of the current element. Column
    // elements go to columns when it is given.
    template <typename Lookup>
    void ReadChildren(QXmlStreamReader &r, TGraphBlock &block, TGraph *record, Lookup lookup, bool *broken,
        QMap<int, std::pair<TGraphBlock, bool>> *columns)
    {
        // Value children already taken, compared by the schema entry's address, so later
        // duplicates of the same name are skipped.
        QVarLengthArray<const TChild *, 48> seen;
        while (r.readNextStartElement()) {
            if (const TChild *child = lookup(r.name())) {
                if (seen.contains(child)) {
                    r.skipCurrentElement();
                    continue;
                }
                seen.append(child);
                // SkipChildElements ignores elements nested inside a value child and keeps only
                // its text.
                const QString text = r.readElementText(QXmlStreamReader::SkipChildElements);
                try {
                    ReadChild(*child, text, block, record);
                } catch (const TBroken &) {
                    *broken = true;
                }
                continue;
            }
            // Without a columns map (inside a column) every unknown child is skipped; with one, a
            // name that is no column number, or a number already read, is skipped.
            const int k = columns ? ColumnNumber(r.name()) : 0;
            if (k == 0 || columns->contains(k)) {
                r.skipCurrentElement();
                continue;
            }
            // A column's bad value matters only when the table has that column.
            std::pair<TGraphBlock, bool> &column = (*columns)[k];
            try {
                ReadAttributes(r.attributes(), column.first, false);
            } catch (const TBroken &) {
                column.second = true;
            }
            // Recurses one level with the column lookup and no map, so columns cannot nest; the
            // column's own flag collects its faults.
            ReadChildren(r, column.first, nullptr, ColumnChildByName, &column.second, nullptr);
        }
    }

} // namespace

std::unique_ptr<TGraph> Read(QXmlStreamReader &r, int position, bool *broken)
{
    auto record = std::make_unique<TGraph>(quint16(position));
    TGraphBlock &block = record->Block();
    // Defaults of values the file leaves out.
    block.SetNum(F::ColCount, 1);
    block.SetStr(F::EmptyFillChar, QStringLiteral("*"));
    block.SetFlag(F::Enabled, true);
    try {
        ReadAttributes(r.attributes(), block, true);
    } catch (const TBroken &) {
        *broken = true;
    }
    QMap<int, std::pair<TGraphBlock, bool>> columns;
    ReadChildren(r, block, record.get(), ElemChildByName, broken, &columns);

    const int count = int(block.Num(F::ColCount));
    if (record->CellType() == ElementKind::Table && count > 0) {
        QList<TGraphBlock> list(count);
        // The map runs in ascending key, so the loop stops at the first column beyond the count;
        // later ones and their faults are dropped. With ColCount 2 and col1 and col3 read, col1
        // lands at index 0, index 1 stays a default block, col3 is left out.
        for (auto it = columns.cbegin(); it != columns.cend() && it.key() <= count; ++it) {
            *broken = *broken || it.value().second;
            TGraphBlock column = it.value().first;
            // Each column takes the table's own RefAutoSave and RefKeyField, whatever it read
            // itself.
            column.SetFlag(F::RefAutoSave, block.Flag(F::RefAutoSave));
            column.SetFlag(F::RefKeyField, block.Flag(F::RefKeyField));
            list[it.key() - 1] = column;
        }
        record->SetColumns(list);
    }
    return record;
}

} // namespace RecordReader
