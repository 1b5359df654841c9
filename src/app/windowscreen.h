#pragma once

#include "app/screen.h"

#include <QPointer>

class QLabel;
class QWidget;

// The screen of the main window: message boxes, its two status panels, the
// application's hourglass and the template file dialogs.
class TWindowScreen : public TScreen
{
public:
    TWindowScreen(QWidget *window, QLabel *status0, QLabel *status1);

    int Ask(const QString &caption, const QString &text, int buttons, int kind) override;
    void SetStatusText(int panel, const QString &text) override;
    void SetBusyCursor(bool busy) override;
    QString PickTemplateFile(bool save, const QString &title, const QString &folder, const QString &proposed,
        const QString &currentFile) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QLabel> m_status[2];
};
