#pragma once

#include "app/templatecheckdialog.h"

#include <QObject>
#include <QPointer>

class QAction;
class TDocTemplate;
class TfrmTemplate;

// "Проверить шаблон" in the "Файл" menu: builds the template as a save would
// (without writing it or touching the elements) and lists what would fail
// or misprint; a double click on a problem selects its element.
class TTemplateCheckCommand : public QObject
{
    Q_OBJECT

public:
    static TTemplateCheckCommand *Install(TfrmTemplate &window);

    explicit TTemplateCheckCommand(TfrmTemplate &window);

    QAction *Action() const { return m_action; }
    TTemplateCheckDialog *Dialog() const { return m_dialog; }
    // Runs the check and shows its list; returns the number of problems.
    int acCheckTemplateExecute();
    // Builds the records of every page, the header and the formula.
    void BuildDocument(TDocTemplate &tpl) const;
    // Shows the element's page and selects it there.
    void SelectElement(QObject *element);

private:
    TfrmTemplate &m_window;
    QAction *m_action;
    QPointer<TTemplateCheckDialog> m_dialog;
};
