/*
 * Checks a loaded template and returns its problems as messages for display: formula faults first,
 * then per-record checks of names, page, sheet bounds and margins, links, formula sections and
 * parameters, database references, fonts and cut values, and finally overlaps of printed input
 * fields on each page. Names are compared case-insensitively by upper-casing both sides. Database
 * checks run only when a lookup is given. The result is stably sorted by page, so each page keeps
 * the order in which its problems were found.
 */
#include "document/templatecheck.h"

#include "core/elementkind.h"
#include "document/doctemplate.h"
#include "document/fontnames.h"
#include "document/referencelookup.h"
#include "formula/formulacheck.h"
#include "formula/formulaparser.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using F = TGraphField;

// The kinds whose printed boxes take part in the overlap check.
bool IsInputKind(int kind)
{
    return kind == ElementKind::RichEdit || kind == ElementKind::Edit || kind == ElementKind::DateEdit
        || kind == ElementKind::ComboEdit || kind == ElementKind::CheckBox;
}

// Partner names of a link list ("partner||type||parameter" joined by "@@";
// "null" stands for none).
QStringList LinkPartners(const QString &text)
{
    // Each item's text before the first "||", with white space simplified, is the partner:
    // "Sum||2||x@@null||0||" yields just "Sum".
    QStringList partners;
    if (text.trimmed().isEmpty())
        return partners;
    for (const QString &item : text.split(QStringLiteral("@@"))) {
        const QString partner = item.section(QStringLiteral("||"), 0, 0).simplified();
        if (!partner.isEmpty() && partner.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0)
            partners.append(partner);
    }
    return partners;
}

struct Box
{
    const TGraph *record;
    qint64 left, top, right, bottom; // hundredths of a millimetre
};

// Right and bottom are left plus width and top plus height in the stored integers: left 1000 and
// width 2500 give right 3500.
Box BoxOf(const TGraph *record)
{
    const qint64 left = record->Num(F::Left);
    const qint64 top = record->Num(F::Top);
    return Box { record, left, top, left + record->Num(F::Width), top + record->Num(F::Height) };
}

QString Millimetres(qint64 hundredths)
{
    // 21000 hundredths gives "210.00".
    return QString::number(double(hundredths) / 100.0, 'f', 2);
}

} // namespace

QList<TTemplateCheck::Problem> TTemplateCheck::Run(const TDocTemplate &tpl, const TReferenceLookup *reference)
{
    QList<Problem> problems;
    const TGraphList &graphs = tpl.Graphs();
    // A record gives the problem its page, its name (or "#" and the ID when unnamed) and its
    // component; a null record leaves those at their defaults.
    auto add = [&problems](const TGraph *record, const QString &message) {
        Problem problem;
        if (record) {
            problem.page = record->PageNo();
            problem.element
                = record->ElemName().isEmpty() ? QStringLiteral("#%1").arg(record->ID()) : record->ElemName();
            problem.component = record->Component();
        }
        problem.message = message;
        problems.append(problem);
    };

    // The formula first: its own faults, then what the elements take from it.
    const QString formula = graphs.EvalFunc();
    for (const TFormulaCheck::Problem &fault : TFormulaCheck::Run(formula)) {
        Problem problem;
        problem.message = TFormulaCheck::OneLine(fault.message);
        problem.formulaLine = fault.line;
        problem.formulaColumn = fault.column;
        problems.append(problem);
    }
    if (graphs.EvalFuncCut())
        add(nullptr,
            QStringLiteral("Формула длиннее %1 знаков и будет обрезана").arg(TGraphList::EvalFuncLimit));
    // Section and parameter names are kept upper-cased so that the records' references match in
    // any case.
    TFormulaParser parser;
    parser.Parse(formula);
    QSet<QString> sections;
    QSet<QString> parameters;
    for (const TFormulaParser::Entry &entry : parser.Sections())
        sections.insert(entry.name.toUpper());
    for (const TFormulaParser::Entry &entry : parser.Parameters())
        parameters.insert(entry.name.toUpper());

    // The first record with each upper-cased name is kept; later records with that name are
    // reported as duplicates of it.
    QHash<QString, const TGraph *> names;
    for (int i = 0; i < graphs.Count(); ++i) {
        const TGraph *record = graphs.At(i);
        if (!record->ElemName().isEmpty() && !names.contains(record->ElemName().toUpper()))
            names.insert(record->ElemName().toUpper(), record);
    }

    const qint64 pageWidth = graphs.PageParamHundredths(TGraphList::PageWidth);
    const qint64 pageHeight = graphs.PageParamHundredths(TGraphList::PageHeight);
    const qint64 printLeft = graphs.PageParamHundredths(TGraphList::LeftMargin);
    const qint64 printTop = graphs.PageParamHundredths(TGraphList::TopMargin);
    const qint64 printRight = pageWidth - graphs.PageParamHundredths(TGraphList::RightMargin);
    const qint64 printBottom = pageHeight - graphs.PageParamHundredths(TGraphList::BottomMargin);

    QHash<int, QList<Box>> printedFields; // by page
    for (int i = 0; i < graphs.Count(); ++i) {
        const TGraph *record = graphs.At(i);
        const int kind = record->CellType();
        const QString name = record->ElemName();
        if (name.isEmpty()) {
            add(record, QStringLiteral("Элемент без имени: при сохранении он будет потерян"));
        } else if (names.value(name.toUpper()) != record) {
            const TGraph *first = names.value(name.toUpper());
            add(record, QStringLiteral("Имя повторяется (первое — на странице %1)").arg(first->PageNo()));
        }
        // Pages are numbered from 1 up to the header's page count.
        if (record->PageNo() < 1 || record->PageNo() > graphs.PageCount())
            add(record, QStringLiteral("Элемент на странице, которой нет в шаблоне"));

        const Box box = BoxOf(record);
        // Tables are never treated as printed here, so they skip the margin and overlap checks.
        const bool printed = kind != ElementKind::Table && record->Flag(F::Printable);
        // Running past the sheet is reported instead of entering the margins. With page width
        // 21000 and right margin 1000, printRight is 20000, so a printed box ending at 20500 is in
        // the margin but not past the sheet.
        if (pageWidth > 0 && pageHeight > 0 && (box.right > pageWidth || box.bottom > pageHeight)) {
            add(record,
                QStringLiteral("Элемент выходит за край листа (%1 × %2 мм)")
                    .arg(Millimetres(pageWidth), Millimetres(pageHeight)));
        } else if (printed && pageWidth > 0
            && (box.left < printLeft || box.top < printTop || box.right > printRight
                || box.bottom > printBottom)) {
            add(record, QStringLiteral("Печатаемый элемент заходит на поля листа"));
        }
        // Only boxes with positive width and height can overlap.
        if (printed && IsInputKind(kind) && box.right > box.left && box.bottom > box.top)
            printedFields[record->PageNo()].append(box);

        for (const QString &partner : LinkPartners(record->Str(F::ConvertItems))) {
            if (!names.contains(partner.toUpper()))
                add(record, QStringLiteral("Связь с элементом %1, которого нет в шаблоне").arg(partner));
        }
        const QString section = record->Str(F::FormuleField);
        if (!section.isEmpty() && !sections.contains(section.toUpper()))
            add(record, QStringLiteral("Раздел формулы [%1] не объявлен в формуле").arg(section));
        const QString parameter = record->Str(F::ConstValue);
        if (!parameter.isEmpty() && !parameters.contains(parameter.toUpper()))
            add(record, QStringLiteral("Параметр формулы %1 не объявлен в разделе ПАРАМЕТРЫ").arg(parameter));

        if (reference) {
            const QString field = record->Str(F::DBField);
            if (!field.isEmpty() && !reference->HasPolicyField(field))
                add(record, QStringLiteral("Поля полиса %1 нет в базе данных").arg(field));
            const int book = int(record->Num(F::RefID));
            const QString bookField = record->Str(F::RefField);
            // An unknown book is reported alone; its field is looked up only when the book exists.
            if (book != 0 && !reference->HasBook(book))
                add(record, QStringLiteral("Справочника %1 нет в базе данных").arg(book));
            else if (book != 0 && !bookField.isEmpty() && !reference->HasBookField(book, bookField))
                add(record, QStringLiteral("Поля %1 нет в справочнике %2").arg(bookField).arg(book));
        }
        const QString family = record->Str(F::FontName);
        if (!family.isEmpty() && !FontNames::IsCommon(family))
            add(record,
                QStringLiteral("Шрифта «%1» может не быть на компьютерах, где печатают полисы: "
                               "текст напечатается другим шрифтом")
                    .arg(family));
        for (const QString &cut : record->CutFields())
            add(record, QStringLiteral("Значение %1 не помещается в файл и будет обрезано").arg(cut));
    }

    // Printed fields on top of each other: a sweep from left to right.
    for (auto it = printedFields.begin(); it != printedFields.end(); ++it) {
        QList<Box> &boxes = it.value();
        // After sorting by left edge, each box is compared only with the boxes that start before
        // it ends, the only ones it can overlap horizontally. The tests are strict, so boxes that
        // merely touch (one ending at 100, the next starting at 100) are not reported; the later
        // box in the sort order is the one named.
        std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.left < b.left; });
        for (int i = 0; i < boxes.size(); ++i) {
            for (int j = i + 1; j < boxes.size() && boxes.at(j).left < boxes.at(i).right; ++j) {
                const Box &a = boxes.at(i);
                const Box &b = boxes.at(j);
                if (a.top < b.bottom && b.top < a.bottom)
                    add(b.record, QStringLiteral("Печатается поверх поля %1").arg(a.record->ElemName()));
            }
        }
    }
    std::stable_sort(
        problems.begin(), problems.end(), [](const Problem &a, const Problem &b) { return a.page < b.page; });
    return problems;
}

QString TTemplateCheck::Describe(const Problem &problem)
{
    if (problem.formulaLine > 0)
        return QStringLiteral("formula %1:%2: %3")
            .arg(problem.formulaLine)
            .arg(problem.formulaColumn)
            .arg(problem.message);
    if (problem.page == 0 && problem.element.isEmpty())
        return QStringLiteral("template: ") + problem.message;
    return QStringLiteral("page %1, %2: %3").arg(problem.page).arg(problem.element, problem.message);
}
