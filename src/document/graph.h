#pragma once

#include "core/elementkind.h"
#include "document/graphblock.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class QObject;

// A field record: the stored description of one element (kind, name, page,
// geometry in hundredths of a millimetre and every property the template file
// keeps), built from an element when a template is written and applied to a
// new element when one is read. Elements are reached only by property name.
class TGraph
{
public:
    TGraph() = default;
    explicit TGraph(quint16 id);
    // Built from the element, as SetComponent.
    explicit TGraph(QObject *element);

    void Clear();

    TGraphBlock &Block() { return m_block; }
    const TGraphBlock &Block() const { return m_block; }
    qint64 Num(TGraphField field) const { return m_block.Num(field); }
    bool SetNum(TGraphField field, qint64 value) { return m_block.SetNum(field, value); }
    bool Flag(TGraphField field) const { return m_block.Flag(field); }
    void SetFlag(TGraphField field, bool value) { m_block.SetFlag(field, value); }
    QString Str(TGraphField field) const { return m_block.Str(field); }
    bool SetStr(TGraphField field, const QString &value) { return m_block.SetStr(field, value); }
    double MM(TGraphField field) const { return m_block.MM(field); }
    bool SetMM(TGraphField field, double mm) { return m_block.SetMM(field, mm); }

    quint16 ID() const { return quint16(Num(TGraphField::ID)); }
    void SetID(quint16 id) { SetNum(TGraphField::ID, id); }
    quint16 PageNo() const { return quint16(Num(TGraphField::PageNo)); }
    void SetPageNo(quint16 page) { SetNum(TGraphField::PageNo, page); }
    int CellType() const { return int(Num(TGraphField::CellType)); }
    void SetCellType(int kind) { SetNum(TGraphField::CellType, kind); }
    QString ElemName() const { return Str(TGraphField::ElemName); }
    bool SetElemName(const QString &name) { return SetStr(TGraphField::ElemName, name); }

    // The text block is published twice: as Caption for labels and as Text
    // for the two rich-text kinds and tables. For any other
    // kind the property reads empty and writing it does nothing.
    QString Caption() const;
    void SetCaption(const QString &caption);
    QString Text() const;
    void SetText(const QString &text);
    static bool HasCaption(int kind) { return kind == ElementKind::Label; }
    static bool HasText(int kind)
    {
        return kind == ElementKind::RichEdit || kind == ElementKind::Edit || kind == ElementKind::Table;
    }
    // The block itself, whatever the kind; a character of code 0 ends it.
    const QString &TextBlock() const { return m_text; }
    void SetTextBlock(const QString &text);

    double ValueStep() const { return m_valueStep; }
    void SetValueStep(double step) { m_valueStep = step; }

    // Column records of a table (kind 7); they take the place of the text.
    const QList<TGraphBlock> &Columns() const { return m_columns; }
    QList<TGraphBlock> &Columns() { return m_columns; }
    void SetColumns(const QList<TGraphBlock> &columns);

    // The element last built from or applied to (not owned).
    QObject *Component() const { return m_component; }
    // Clears the record and builds it from the element's properties.
    void SetComponent(QObject *element);
    // Writes the record into the element's properties.
    void ApplyTo(QObject *element);

    // A record read from a file holds Enabled as the negation of the file's
    // read-only value; one built from an element holds the element's
    // ReadOnly. This copy is what building from an element would give, so a
    // record with no element behind it (a table) can be written back as read.
    TGraph PassThroughCopy() const;

    // Fields whose value did not fit and was cut (columns as "colN.Field").
    QStringList CutFields() const;
    bool AnyCut() const;

    // Published fields by name (ignoring case), geometry in millimetres,
    // plus Caption, Text and ValueStep. An unknown name reads invalid.
    QVariant Value(const QString &name) const;
    bool SetValue(const QString &name, const QVariant &value);

private:
    void UpdateTextLength();

    TGraphBlock m_block;
    QString m_text;
    QList<TGraphBlock> m_columns;
    double m_valueStep = 0.0;
    QPointer<QObject> m_component;
};
