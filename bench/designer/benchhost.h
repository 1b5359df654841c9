#pragma once

// What the design-surface benchmarks share: a host that answers yes and
// keeps the geometry status text, and the line each figure is printed as.
#include "designer/editorhost.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

class QuietHost : public EditorHost
{
public:
    int ShowMessage(const QString &, const QString &, int, int) override { return AnswerYes; }
    bool IsBusy() const override { return false; }
    void MarkModified() override { }
    void ClearModified() override { }
    void MarkSelectionChanged() override { }
    void AddInputName(const QString &name) override
    {
        if (!names.contains(name))
            names.append(name);
    }
    QString InsertClass() const override { return {}; }
    void DisarmInsertClass() override { }
    void SetStatusText(int panel, const QString &text) override
    {
        if (panel == 0)
            status = text;
    }
    void ElementListAdd(QWidget *) override { }
    void ElementListRemove(QWidget *) override { }
    void ElementListSelect(QWidget *) override { }
    void InspectElement(QObject *) override { }
    void CloseInspectorEditors() override { }
    void ShowElementTools() override { }
    void ShowElementMenu(const QPoint &) override { }

    QStringList names;
    QString status;
};

// Median and worst of the runs against the target (the median decides).
inline void report(const char *what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double worst = ms.back();
    std::printf("%-44s median %7.3f ms  worst %7.3f ms  (target %.0f ms) %s\n", what, median, worst, target,
        median < target ? "ok" : "SLOW");
}
