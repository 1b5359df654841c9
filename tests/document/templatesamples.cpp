/*
 * Builds templates in code for the golden-file tests. FillHeader sets the document-level values,
 * and FillAllFields sets every record field of a TGraph to a non-default value for one kind.
 * MakeKindSample combines the two: a template with that full record followed by a record that sets
 * almost nothing. AsRebuilt replaces each record of a filled template with its PassThroughCopy, in
 * place. Callers fill a TDocTemplate first and call AsRebuilt on it afterwards when they need the
 * rebuilt form.
 */
#include "templatesamples.h"

namespace TemplateSamples {

using F = TGraphField;

void FillHeader(TDocTemplate &doc)
{
    // A fixed GUID keeps the saved bytes the same from run to run, so they can match a golden
    // file.
    doc.SetGuid(QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    // The names hold quotes, an ampersand and angle brackets, which the saved XML has to escape
    // and the reader has to restore.
    doc.TemplateName = QStringLiteral("Полис \"Авто\"");
    doc.BlankName = QStringLiteral("Бланк А&Б <серия>");
    doc.SetCountries({ 804, 4 });
    doc.PageColor = 0x00F0E0D0;
    TGraphList &g = doc.Graphs();
    // Page height, width and all four margins are set, two of the margins with fractions, so
    // decimal millimetre values reach the file.
    g.SetPageParam(TGraphList::PageHeight, 297);
    g.SetPageParam(TGraphList::PageWidth, 210);
    g.SetPageParam(TGraphList::TopMargin, 12.5);
    g.SetPageParam(TGraphList::BottomMargin, 10);
    g.SetPageParam(TGraphList::LeftMargin, 20.25);
    g.SetPageParam(TGraphList::RightMargin, 5);
    g.SetLandscape(0);
    g.SetLanguageIndex(1);
    // A multi-line formula with CR LF line ends, so line breaks inside the evaluation text must
    // survive saving and reading.
    g.SetEvalFunc(QStringLiteral("ПАРАМЕТРЫ\r\n  Тариф = 1,5\r\nКОНЕЦ"));
}

void FillAllFields(TGraph &g, int kind)
{
    g.SetCellType(kind);
    g.SetElemName(QStringLiteral("Full%1").arg(kind));
    g.SetStr(F::Hint, QStringLiteral("Подсказка"));
    g.SetNum(F::Group, 4);
    g.SetMM(F::Left, 12.5);
    g.SetMM(F::Top, 30.25);
    g.SetMM(F::Width, 40);
    g.SetMM(F::Height, 7.05);
    g.SetNum(F::Alignment, 2);
    g.SetNum(F::CharSet, 204);
    g.SetStr(F::FontName, QStringLiteral("Times New Roman"));
    g.SetNum(F::FontSize, 10);
    g.SetNum(F::FontStyle, 1 + 2);
    g.SetNum(F::FontColor, 255);
    g.SetNum(F::Color, -16777201);
    g.SetNum(F::CheckColor, 32768);
    g.SetNum(F::FrameColor, 8388608);
    g.SetFlag(F::Checked, true);
    g.SetNum(F::CheckerType, 2);
    g.SetFlag(F::CheckInRect, true);
    g.SetNum(F::CheckWidth, 3);
    g.SetFlag(F::ClearBox, true);
    g.SetFlag(F::DrawCaption, true);
    g.SetNum(F::MaxLength, 40);
    g.SetNum(F::DataKind, 2);
    g.SetNum(F::PenWidth, 2);
    g.SetNum(F::PenStyle, 1);
    g.SetNum(F::BrushColor, 65535);
    g.SetNum(F::BrushStyle, 6);
    g.SetFlag(F::AutoSize, true);
    g.SetFlag(F::Stretch, true);
    g.SetFlag(F::Transparent, true);
    g.SetStr(F::FileExt, QStringLiteral("bmp"));
    g.SetStr(F::DBField, QStringLiteral("INSURER"));
    g.SetNum(F::DatasetID, 3);
    g.SetFlag(F::InitByRef, true);
    g.SetNum(F::RefID, 12);
    g.SetStr(F::RefField, QStringLiteral("NAME"));
    g.SetFlag(F::RefAutoSave, true);
    g.SetFlag(F::RefKeyField, true);
    g.SetStr(F::EmptyFillChar, QStringLiteral("-"));
    g.SetFlag(F::EmptyFilling, true);
    g.SetFlag(F::Enabled, true);
    g.SetFlag(F::IsBlank, true);
    g.SetFlag(F::Printable, true);
    g.SetFlag(F::SecondPrint, true);
    // Kind 7 gets 2 columns, which matches the two blocks passed to SetColumns at the end of this
    // function; other kinds take 3.
    g.SetNum(F::ColCount, kind == 7 ? 2 : 3);
    g.SetNum(F::RowCount, 1);
    g.SetNum(F::LineDir, 3);
    g.SetFlag(F::Required, true);
    g.SetNum(F::TextOffset, 4);
    g.SetNum(F::PenColor, 128);
    // Each list item is followed by "@@", the same form the combo test reads back from an element
    // ("A@@B@@").
    g.SetStr(F::StrItems, QStringLiteral("Да@@Нет@@"));
    // Links are separated by "@@", and each link has three parts joined by "||".
    g.SetStr(F::ConvertItems, QStringLiteral("Edit2||7||null@@Edit3||1||грн"));
    g.SetNum(F::DropDownCount, 8);
    g.SetNum(F::EvaluateFunc, 5);
    g.SetNum(F::ValidateFunc, 6);
    g.SetStr(F::FormuleField, QStringLiteral("Расчет"));
    g.SetStr(F::ConstValue, QStringLiteral("Тариф"));
    g.SetStr(F::MinValue, QStringLiteral("1"));
    g.SetStr(F::MaxValue, QStringLiteral("100"));
    g.SetFlag(F::ComplexValue, true);
    g.SetFlag(F::EditContents, true);
    g.SetValueStep(0.5);
    // Only kinds 3, 1 and 2 get text: kind 3 gets a caption with characters that need escaping,
    // kind 1 gets RTF markup with CR LF inside, and kind 2 gets plain text.
    if (kind == 3)
        g.SetCaption(QStringLiteral("Сумма ≥ 0 & <итог>"));
    else if (kind == 1)
        g.SetText(QStringLiteral("{\\rtf1\\ansi\\deff0\r\n\\par Сумма \"итог\"}"));
    else if (kind == 2)
        g.SetText(QStringLiteral("Иванов И.И."));
    // Table columns: one block with a value in every field set here and one default block, so both
    // outcomes of each written-when rule also show for columns.
    if (kind == 7) {
        TGraphBlock full;
        full.SetMM(F::Left, 1);
        full.SetMM(F::Top, 2);
        full.SetMM(F::Width, 20.5);
        full.SetMM(F::Height, 5);
        for (const F f : { F::IsBlank, F::Printable, F::SecondPrint, F::Enabled, F::Required })
            full.SetFlag(f, true);
        full.SetNum(F::CharSet, 204);
        full.SetStr(F::FontName, QStringLiteral("Arial"));
        full.SetNum(F::FontSize, 8);
        full.SetNum(F::FontStyle, 4);
        full.SetNum(F::FontColor, 16711680);
        full.SetNum(F::Alignment, 1);
        full.SetNum(F::Group, 2);
        full.SetNum(F::MaxLength, 10);
        full.SetNum(F::Color, 15790320);
        full.SetStr(F::DBField, QStringLiteral("SERIES"));
        full.SetStr(F::RefField, QStringLiteral("CODE"));
        full.SetNum(F::RefID, 7);
        full.SetFlag(F::RefAutoSave, true);
        full.SetFlag(F::RefKeyField, true);
        g.SetColumns({ full, TGraphBlock() });
    }
}

void MakeKindSample(TDocTemplate &doc, int kind)
{
    FillHeader(doc);
    TGraph full;
    FillAllFields(full, kind);
    // The full record is added first and the empty one second, so the golden file keeps this
    // order.
    doc.Graphs().Add(full);
    TGraph empty;
    empty.SetCellType(kind);
    empty.SetElemName(QStringLiteral("Empty%1").arg(kind));
    // What an element without a fill character of its own gives.
    empty.SetStr(F::EmptyFillChar, QStringLiteral("*"));
    doc.Graphs().Add(empty);
}

void AsRebuilt(TDocTemplate &doc)
{
    TGraphList &list = doc.Graphs();
    // Each record is assigned in place through At(i); the count does not change, so the loop index
    // stays valid.
    for (int i = 0; i < list.Count(); ++i)
        *list.At(i) = list.At(i)->PassThroughCopy();
}

} // namespace TemplateSamples
