#pragma once

#include "app/blanksidefile.h"

#include <QObject>

#include <functional>

class QAction;
class QImage;
class TfrmTemplate;

// "Подложка бланка..." and "Убрать подложку" of the "Формат" menu: a scan of
// the real blank under the current page, remembered in the template's side
// file, which is written as soon as a scan is set, changed or removed. A
// template that was never saved keeps its scans until its first save.
class TBlankBackdropCommands : public QObject
{
    Q_OBJECT

public:
    // Asks for the placement (the dialog); false when cancelled. Every
    // change it reports is shown at once.
    using PlacementAsker = std::function<bool(
        TBackdropPlacement &placement, std::function<void(const TBackdropPlacement &)> preview)>;

    static TBlankBackdropCommands *Install(TfrmTemplate &window);
    explicit TBlankBackdropCommands(TfrmTemplate &window);

    QAction *BackdropAction() const { return m_set; }
    QAction *RemoveAction() const { return m_remove; }
    void SetPlacementAsker(PlacementAsker asker) { m_askPlacement = std::move(asker); }

    // Sets or changes the scan of a page (0-based); a file that cannot be
    // read is reported and changes nothing.
    bool SetBackdrop(int pageIndex, const TBackdropPlacement &placement);
    void RemoveBackdrop(int pageIndex);
    // The scans of the shown pages, by page number from 1.
    BlankSideFile::TPages Pages() const;

    void acBackdropExecute();
    void acRemoveBackdropExecute();
    // A template was shown (new, opened, restored): its scans are put under its pages.
    void ShowBackdropsOf(const QString &templateFile);
    // The template was written to a file; a new name takes the scans along.
    void TemplateSaved(const QString &templateFile);

private:
    class TctPage *PageAt(int pageIndex) const;
    int CurrentPageIndex() const;
    bool WriteSideFile();
    void UpdateActions();

    TfrmTemplate &m_window;
    QAction *m_set;
    QAction *m_remove;
    PlacementAsker m_askPlacement;
    QString m_file;
    // Scans the side file names whose image is missing: kept for the next write.
    BlankSideFile::TPages m_missing;
};
