/*
 * Implements the field record's text block, its pass-through copy, its cut report and its access
 * to fields by name. The text block and the table columns exclude each other: setting one clears
 * the other, and either way TextLength in the packed block follows the text's length or the column
 * count. Value and SetValue first try the three names kept outside the packed block, then look the
 * name up in the field table and choose the conversion by the field's type.
 */
#include "document/graph.h"

#include <QObject>

TGraph::TGraph(quint16 id)
{
    SetID(id);
}

TGraph::TGraph(QObject *element)
{
    SetComponent(element);
}

void TGraph::Clear()
{
    // Nothing survives Clear, not even the element link; ID, kind and page go back to zero with
    // the rest of the block.
    m_block.Clear();
    m_text.clear();
    m_columns.clear();
    m_valueStep = 0.0;
    m_component = nullptr;
}

QString TGraph::Caption() const
{
    return HasCaption(CellType()) ? m_text : QString();
}

void TGraph::SetCaption(const QString &caption)
{
    if (HasCaption(CellType()))
        SetTextBlock(caption);
}

QString TGraph::Text() const
{
    return HasText(CellType()) ? m_text : QString();
}

void TGraph::SetText(const QString &text)
{
    if (HasText(CellType()))
        SetTextBlock(text);
}

void TGraph::SetTextBlock(const QString &text)
{
    // Whatever follows a code-0 character is dropped, so "ab", a code-0 character and then "cd"
    // keep "ab", and TextLength becomes 2.
    const qsizetype end = text.indexOf(QChar(0));
    m_text = end < 0 ? text : text.left(end);
    m_columns.clear();
    UpdateTextLength();
}

void TGraph::SetColumns(const QList<TGraphBlock> &columns)
{
    m_columns = columns;
    m_text.clear();
    UpdateTextLength();
}

void TGraph::UpdateTextLength()
{
    m_block.SetNum(TGraphField::TextLength, m_columns.isEmpty() ? m_text.size() : m_columns.size());
}

TGraph TGraph::PassThroughCopy() const
{
    TGraph copy(*this);
    // Flipping Enabled turns the file's stored meaning into the element's ReadOnly meaning;
    // dropping the link leaves the copy tied to no element.
    copy.SetFlag(TGraphField::Enabled, !Flag(TGraphField::Enabled));
    copy.m_component = nullptr;
    return copy;
}

QStringList TGraph::CutFields() const
{
    QStringList names = m_block.CutFields();
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        for (const QString &field : m_columns.at(i).CutFields())
            names << QStringLiteral("col%1.%2").arg(i + 1).arg(field);
    }
    return names;
}

bool TGraph::AnyCut() const
{
    if (m_block.AnyCut())
        return true;
    for (const TGraphBlock &column : m_columns) {
        if (column.AnyCut())
            return true;
    }
    return false;
}

QVariant TGraph::Value(const QString &name) const
{
    if (name.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0)
        return Caption();
    if (name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
        return Text();
    if (name.compare(QLatin1String("ValueStep"), Qt::CaseInsensitive) == 0)
        return m_valueStep;
    TGraphField field;
    // An unknown name reads as an invalid QVariant, not as zero, so a caller can tell it apart
    // from a stored 0.
    if (!GraphFields::FromName(name, &field))
        return {};
    switch (GraphFields::Info(field).type) {
    case TGraphFieldType::Text:
    case TGraphFieldType::Char:
        return Str(field);
    case TGraphFieldType::Geometry:
        return MM(field);
    case TGraphFieldType::Bool:
        return Flag(field);
    default:
        // Byte, Word, DWord, Int and Colour fields come back as the stored integer.
        return Num(field);
    }
}

bool TGraph::SetValue(const QString &name, const QVariant &value)
{
    // Caption and Text report success even for a kind that ignores them, because their setters do
    // nothing for other kinds.
    if (name.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0) {
        SetCaption(value.toString());
        return true;
    }
    if (name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
        SetText(value.toString());
        return true;
    }
    if (name.compare(QLatin1String("ValueStep"), Qt::CaseInsensitive) == 0) {
        SetValueStep(value.toDouble());
        return true;
    }
    TGraphField field;
    if (!GraphFields::FromName(name, &field))
        return false;
    switch (GraphFields::Info(field).type) {
    case TGraphFieldType::Text:
    case TGraphFieldType::Char:
        return SetStr(field, value.toString());
    case TGraphFieldType::Geometry:
        return SetMM(field, value.toDouble());
    case TGraphFieldType::Bool:
        SetFlag(field, value.toBool());
        return true;
    default:
        // False here means the value did not fit the field's width and was stored cut.
        return SetNum(field, value.toLongLong());
    }
}
