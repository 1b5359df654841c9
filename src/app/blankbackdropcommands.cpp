/*
 * Adds the two backdrop actions to the window's format menu and keeps each page's scan in step
 * with the template's side file. When the file commands show a template, its scans are loaded by
 * page number: readable ones go under their pages and the rest are kept in m_missing. Every later
 * set or removal rewrites the side file from the shown pages plus m_missing. The placement dialog
 * is reached through the replaceable m_askPlacement, which previews shift, size and opacity live
 * and is rolled back on cancel. The actions are enabled for the current page after each change and
 * on the window's UpdateActions.
 */
#include "app/blankbackdropcommands.h"

#include "app/blankbackdropdialog.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

namespace {
// Applies the file's orientation metadata (setAutoTransform). On failure the image is null, and
// the reader's message goes to error only when a place for it is given.
QImage ReadImage(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}
} // namespace

TBlankBackdropCommands *TBlankBackdropCommands::Install(TfrmTemplate &window)
{
    return new TBlankBackdropCommands(window);
}

TBlankBackdropCommands::TBlankBackdropCommands(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
    , m_set(new QAction(QStringLiteral("Подложка бланка..."), &window))
    , m_remove(new QAction(QStringLiteral("Убрать подложку"), &window))
{
    setObjectName(QStringLiteral("BlankBackdropCommands"));
    m_set->setObjectName(QStringLiteral("acBlankBackdrop"));
    m_set->setToolTip(QStringLiteral("Показать под листом скан настоящего бланка (не печатается)"));
    m_remove->setObjectName(QStringLiteral("acRemoveBackdrop"));
    // The actions go right after page setup. When page setup is absent or last, before is null and
    // insertAction appends them at the end. Without an mmFormat menu they are created but placed
    // in no menu.
    if (auto *menu = window.menuBar()->findChild<QMenu *>(QStringLiteral("mmFormat"))) {
        const QList<QAction *> actions = menu->actions();
        const qsizetype at = actions.indexOf(window.Actions().acPageSetup);
        QAction *before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
        menu->insertAction(before, m_set);
        menu->insertAction(before, m_remove);
    }
    // Default asker: a modal dialog whose every PlacementChanged goes to preview, with the
    // placement written back only on OK. The dialog is the connection's context, so the preview
    // link ends with it.
    m_askPlacement
        = [this](TBackdropPlacement &placement, std::function<void(const TBackdropPlacement &)> preview) {
              TBlankBackdropDialog dialog(placement, &m_window);
              connect(&dialog, &TBlankBackdropDialog::PlacementChanged, &dialog, preview);
              if (dialog.exec() != QDialog::Accepted)
                  return false;
              placement = dialog.Placement();
              return true;
          };
    connect(m_set, &QAction::triggered, this, &TBlankBackdropCommands::acBackdropExecute);
    connect(m_remove, &QAction::triggered, this, &TBlankBackdropCommands::acRemoveBackdropExecute);
    connect(&window, &TfrmTemplate::UpdateActions, this, &TBlankBackdropCommands::UpdateActions);
    // Looked up once, here, so the file commands must already be installed for scans to follow
    // shown and saved templates.
    if (auto *files = window.findChild<TTemplateFileCommands *>()) {
        connect(files, &TTemplateFileCommands::TemplateShown, this, &TBlankBackdropCommands::ShowBackdropsOf);
        connect(files, &TTemplateFileCommands::TemplateSaved, this, &TBlankBackdropCommands::TemplateSaved);
    }
    UpdateActions();
}

TctPage *TBlankBackdropCommands::PageAt(int pageIndex) const
{
    const QList<TfrmTemplEditor *> &editors = m_window.Doc().PageEditors();
    // Any index out of range gives null, including the -1 that CurrentPageIndex returns when no
    // editor is current.
    return pageIndex >= 0 && pageIndex < editors.size() ? editors.at(pageIndex)->Page() : nullptr;
}

int TBlankBackdropCommands::CurrentPageIndex() const
{
    return int(m_window.Doc().PageEditors().indexOf(m_window.Doc().CurrentEditor()));
}

void TBlankBackdropCommands::UpdateActions()
{
    // Setting needs a current page; removing also needs that page to have a scan.
    TctPage *page = PageAt(CurrentPageIndex());
    m_set->setEnabled(page != nullptr);
    m_remove->setEnabled(TBlankBackdrop::Of(page) != nullptr);
}

BlankSideFile::TPages TBlankBackdropCommands::Pages() const
{
    // Starts from the unreadable entries, so a scan that could not be loaded is written back
    // rather than lost. A shown page's scan replaces any entry with the same number, and editor 0
    // is page 1.
    BlankSideFile::TPages pages = m_missing;
    for (int i = 0; i < m_window.Doc().PageEditors().size(); ++i) {
        if (const TBlankBackdrop *backdrop = TBlankBackdrop::Of(PageAt(i)))
            pages.insert(i + 1, backdrop->Placement());
    }
    return pages;
}

bool TBlankBackdropCommands::WriteSideFile()
{
    // A template with no file yet has no side file. Its scans wait for TemplateSaved, so this
    // counts as success.
    if (m_file.isEmpty())
        return true;
    QString error;
    if (BlankSideFile::Write(m_file, Pages(), &error))
        return true;
    // A failed write only shows a 10-second status message; the scan stays on the page.
    m_window.statusBar()->showMessage(QStringLiteral("Подложка бланка не запомнена: %1").arg(error), 10000);
    return false;
}

bool TBlankBackdropCommands::SetBackdrop(int pageIndex, const TBackdropPlacement &placement)
{
    TctPage *page = PageAt(pageIndex);
    if (!page)
        return false;
    TBlankBackdrop *backdrop = TBlankBackdrop::Of(page);
    // The image is read only for a new path. The same path just moves, resizes or fades the
    // backdrop already shown.
    if (!backdrop || backdrop->Placement().ImagePath != placement.ImagePath) {
        QString error;
        const QImage image = ReadImage(placement.ImagePath, &error);
        if (image.isNull()) {
            m_window.Screen().Ask(QStringLiteral("Ошибка"),
                QStringLiteral("Не удалось прочитать изображение бланка %1\r\n%2")
                    .arg(QDir::toNativeSeparators(placement.ImagePath), error),
                mbsOk, mkError);
            // An unreadable file leaves the page and the side file as they were.
            return false;
        }
        TBlankBackdrop::Set(page, image, placement);
    } else {
        backdrop->SetPlacement(placement);
    }
    m_missing.remove(pageIndex + 1);
    // Written at once. A failure is only reported there and does not undo the change.
    WriteSideFile();
    UpdateActions();
    return true;
}

void TBlankBackdropCommands::RemoveBackdrop(int pageIndex)
{
    if (TctPage *page = PageAt(pageIndex))
        TBlankBackdrop::Remove(page);
    // Forgets any unreadable entry for this page too; otherwise Pages would write it back and the
    // scan would return on the next load.
    m_missing.remove(pageIndex + 1);
    WriteSideFile();
    UpdateActions();
}

void TBlankBackdropCommands::acBackdropExecute()
{
    const int index = CurrentPageIndex();
    TctPage *page = PageAt(index);
    if (!page || !m_askPlacement)
        return;
    const TBlankBackdrop *old = TBlankBackdrop::Of(page);
    const bool had = old != nullptr;
    // Kept to undo the live preview on cancel or failure. A page without a scan starts from a
    // default placement.
    const TBackdropPlacement before = had ? old->Placement() : TBackdropPlacement();
    TBackdropPlacement placement = before;
    // Shift, size and opacity show at once; a new file only on OK.
    const auto preview = [page](const TBackdropPlacement &p) {
        if (TBlankBackdrop *shown = TBlankBackdrop::Of(page);
            shown && shown->Placement().ImagePath == p.ImagePath)
            shown->SetPlacement(p);
    };
    // Cancel puts the starting placement back over whatever the preview applied.
    if (!m_askPlacement(placement, preview)) {
        if (TBlankBackdrop *shown = TBlankBackdrop::Of(page))
            shown->SetPlacement(before);
        return;
    }
    // An emptied path means no scan: an existing one is removed, otherwise nothing happens.
    if (placement.ImagePath.isEmpty()) {
        if (had)
            RemoveBackdrop(index);
        return;
    }
    // The preview may have moved the old scan before the path was changed, so a failed set
    // restores its starting placement.
    if (!SetBackdrop(index, placement) && had) {
        if (TBlankBackdrop *shown = TBlankBackdrop::Of(page))
            shown->SetPlacement(before);
    }
}

void TBlankBackdropCommands::acRemoveBackdropExecute()
{
    RemoveBackdrop(CurrentPageIndex());
}

void TBlankBackdropCommands::ShowBackdropsOf(const QString &templateFile)
{
    m_file = templateFile;
    m_missing.clear();
    // Every page is cleared first, so nothing of the previous template's scans stays under the new
    // pages.
    for (int i = 0; i < m_window.Doc().PageEditors().size(); ++i)
        TBlankBackdrop::Remove(PageAt(i));
    const BlankSideFile::TPages pages = BlankSideFile::Read(templateFile);
    QStringList missing;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        // Side-file page N goes on editor N-1. A number beyond the pages gives no page and no
        // read: that entry is kept in m_missing without being reported, so rewrites still carry
        // it.
        TctPage *page = PageAt(it.key() - 1);
        const QImage image = page ? ReadImage(it.value().ImagePath, nullptr) : QImage();
        if (image.isNull()) {
            m_missing.insert(it.key(), it.value());
            if (page)
                missing << QDir::toNativeSeparators(it.value().ImagePath);
            continue;
        }
        TBlankBackdrop::Set(page, image, it.value());
    }
    // A scan that moved away is worth a line, not a box.
    if (!missing.isEmpty())
        m_window.statusBar()->showMessage(
            QStringLiteral("Подложка бланка не найдена: %1").arg(missing.join(QStringLiteral(", "))), 15000);
    UpdateActions();
}

void TBlankBackdropCommands::TemplateSaved(const QString &templateFile)
{
    // Same file: its side file is already current from the immediate writes.
    if (templateFile == m_file)
        return;
    m_file = templateFile;
    // A new name takes the scans along only when there are any, so an empty template saved under a
    // new name gets no side file.
    if (!Pages().isEmpty())
        WriteSideFile();
}
