#pragma once

#include "app/pagesetupcommand.h"
#include "designer/pagesetup.h"
#include "document/pageformat.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TfrmTemplate;
class TPaperSource;
class TTemplatePanel;

// "Параметры страницы": the dialog for the current page, then the new format
// on every page with every element moved by the change of the left and top
// margins, as one undoable edit.
class TPageSetupCommands : public QObject
{
    Q_OBJECT

public:
    TPageSetupCommands(TfrmTemplate &window, TTemplatePanel *panel);
    ~TPageSetupCommands() override;

    // The dialog; tests answer it themselves.
    using Shower = std::function<TPageSetupOutcome(const TPageGeometry &page)>;
    void SetShowPageSetup(Shower shower) { m_show = std::move(shower); }
    void SetPaperSource(std::unique_ptr<TPaperSource> source);

    void tbPageSetup_oldClick();
    void UpdateActions();

    // The last dialog's result in whole millimetres, the paper upright (also
    // after Cancel), and whether it ended with OK.
    const TPageFormat &PageParams() const { return m_pageParams; }
    bool PageSetupAccepted() const { return m_accepted; }

    // Every page takes the format (as shown) and every element its place.
    void ApplyPageSetup(const TPageFormat &format, const QList<TPageSetupCommand::TPlace> &places);

    // "Name (лист N)" of each element the pages leave outside the sheet, and
    // of each printed one outside the printable area, in page order.
    QStringList ElementsOffPrintableArea() const;

private:
    TPageSetupOutcome ShowDialog(const TPageGeometry &page);
    void ReportElementsOff();

    TfrmTemplate &m_window;
    TTemplatePanel *m_panel;
    std::unique_ptr<TPaperSource> m_source;
    Shower m_show;
    TPageFormat m_pageParams;
    bool m_accepted = false;
};
