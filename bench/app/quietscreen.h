#pragma once

#include "app/messagebox.h"
#include "app/screen.h"

#include <cstdio>

// A screen for timing runs: every question is answered No and told on
// stderr, no dialog is shown.
class TQuietScreen : public TScreen
{
public:
    int Ask(const QString &, const QString &text, int, int) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return mrNo;
    }
    void SetStatusText(int, const QString &) override { }
    void SetBusyCursor(bool) override { }
    QString PickTemplateFile(
        bool, const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};
