// Times the template check on a template of 1,000 elements on two pages
// (target under 50 ms).
#include "core/elementkind.h"
#include "document/doctemplate.h"
#include "document/templatecheck.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

// Builds the records straight into the document, with no widgets, and times only the check.
int main()
{
    TDocTemplate doc;
    TGraphList &g = doc.Graphs();
    g.SetPageCount(2);
    // A portrait A4 page, 210 mm wide and 297 mm high.
    g.SetPageParam(TGraphList::PageWidth, 210);
    g.SetPageParam(TGraphList::PageHeight, 297);
    g.SetEvalFunc(QStringLiteral("[ПАРАМЕТРЫ]\r\nТариф=1\r\n[Расчет]\r\nИтог:=Тариф * 2 КОНЕЦ.\r\n"));
    const int kinds[] = { ElementKind::Edit, ElementKind::DateEdit, ElementKind::ComboEdit,
        ElementKind::Label, ElementKind::CheckBox };
    for (int i = 0; i < 1000; ++i) {
        TGraph record;
        record.SetCellType(kinds[i % 5]);
        record.SetElemName(QStringLiteral("Поле%1").arg(i));
        // Records 0 to 499 go on page 1 and records 500 to 999 on page 2.
        record.SetPageNo(quint16(1 + i / 500));
        // A grid of 10 × 50 small fields; every 100th overlaps its neighbour.
        const int slot = i % 500;
        // For example i = 123 has slot 123, in column 3 and row 12: 69 mm from the left and 76.8
        // mm from the top.
        record.SetMM(TGraphField::Left, 12 + (slot % 10) * 19 - (i % 100 == 0 ? 5 : 0));
        record.SetMM(TGraphField::Top, 12 + (slot / 10) * 5.4);
        record.SetMM(TGraphField::Width, 18);
        record.SetMM(TGraphField::Height, 5);
        // Labels are the only records that are not printable.
        record.SetFlag(TGraphField::Printable, kinds[i % 5] != ElementKind::Label);
        // Each record names the next one; the modulo makes record 999 name Поле0.
        record.SetStr(TGraphField::ConvertItems, QStringLiteral("Поле%1||1||null").arg((i + 1) % 1000));
        // Every seventh record refers to the Расчет section and every eleventh to the Тариф
        // parameter, both of which appear in the text set above.
        record.SetStr(TGraphField::FormuleField, i % 7 == 0 ? QStringLiteral("Расчет") : QString());
        record.SetStr(TGraphField::ConstValue, i % 11 == 0 ? QStringLiteral("Тариф") : QString());
        g.Add(record);
    }
    const int rounds = 5;
    double best = 1e9;
    qsizetype problems = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The problem count comes from the last round; all rounds check the same document.
        problems = TTemplateCheck::Run(doc, nullptr).size();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("checking a template of %d elements: %.1f ms (best of %d), %lld problems listed, target < 50 "
                "ms: %s\n",
        g.Count(), best, rounds, qlonglong(problems), best < 50 ? "met" : "MISSED");
    // Exits with 0 even when the target is missed; only the printed line tells.
    return 0;
}
