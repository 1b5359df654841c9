/*
 * Writes recovery copies of a modified template and offers back the copies of an earlier crashed
 * session. The undo stack's signals only mark the work as pending, or discard the copy once the
 * template is unmodified. Each timer tick takes a snapshot and hands it to the store, which writes
 * it in the background. Restore loads an orphaned copy through the file commands and makes a fresh
 * copy of it at once.
 */
#include "app/workkeeper.h"

#include "app/blankbackdropcommands.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/mrufilelist.h"
#include "app/templatefilecommands.h"
#include "app/templatepanel.h"
#include "app/templatesnapshot.h"
#include "document/doctemplate.h"
#include "refdata/settingskey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUndoStack>

namespace {
Q_LOGGING_CATEGORY(lcRecovery, "formtrak.recovery")

const QString DesignerKey = QStringLiteral("Software\\Korvell\\Formtrak");

int IntervalSetting()
{
    OpenSettingsKey(DesignerKey);
    // Read between an open and a close of the designer's key; for example, 0 or 100000 seconds
    // both give the default of 120.
    const int seconds
        = ReadSettingInteger(QStringLiteral("AutoSaveSeconds"), TWorkKeeper::DefaultIntervalSeconds);
    CloseSettingsKey();
    // Nonsense keeps the default; a day is the longest sensible wait.
    return seconds > 0 && seconds <= 86400 ? seconds : TWorkKeeper::DefaultIntervalSeconds;
}
} // namespace

TWorkKeeper *TWorkKeeper::Install(TfrmTemplate &window, const QString &folder)
{
    return new TWorkKeeper(
        window, folder.isEmpty() ? TRecoveryStore::DefaultFolder() : folder, IntervalSetting());
}

TWorkKeeper::TWorkKeeper(TfrmTemplate &window, const QString &folder, int intervalSeconds)
    : QObject(&window)
    , m_window(window)
    , m_store(folder)
{
    setObjectName(QStringLiteral("WorkKeeper"));
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &TWorkKeeper::StartRecoveryCopy);
    m_timer.start();
    QUndoStack *undo = window.Doc().UndoStack();
    connect(undo, &QUndoStack::indexChanged, this, &TWorkKeeper::TemplateChanged);
    connect(undo, &QUndoStack::cleanChanged, this, &TWorkKeeper::TemplateChanged);
}

// The window goes with its keeper: a normal close leaves no copy behind.
TWorkKeeper::~TWorkKeeper() = default;

void TWorkKeeper::TemplateChanged()
{
    if (m_window.IsDestroying())
        return;
    if (!m_window.Doc().IsModified()) {
        // Saved, or undone back to the saved state: nothing to recover.
        m_store.Discard();
        m_pending = false;
        return;
    }
    // Only marked here; the timer writes the copy, so quick edits cause no file work.
    m_pending = true;
}

bool TWorkKeeper::StartRecoveryCopy()
{
    TTemplateDocument &doc = m_window.Doc();
    // A busy document, or one not yet shown, gives no snapshot; the next tick tries again.
    if (m_window.IsDestroying() || doc.Busy() || !doc.DocShown())
        return false;
    if (!doc.IsModified()) {
        m_store.Discard();
        m_pending = false;
        return false;
    }
    QString error;
    // Any earlier background write is collected first; if it failed, pending is set again so that
    // this tick takes a new snapshot instead of relying on that copy.
    if (!m_store.FinishWrite(&error)) {
        // Not the user's file: this tick tries again, nothing is asked.
        qCWarning(lcRecovery) << "recovery copy not written:" << error;
        m_pending = true;
    }
    // If nothing changed since the last copy and that copy exists, there is nothing to write.
    if (!m_pending && m_store.HasCopy())
        return false;
    // Only the snapshot is taken here; the file is made in the background.
    auto tpl = std::make_shared<TDocTemplate>();
    if (!FillTemplateSnapshot(m_window.Doc(), *tpl, &error)) {
        qCWarning(lcRecovery) << "recovery copy not written:" << error;
        return false;
    }
    m_store.StartWrite(std::move(tpl), doc.FileName());
    m_pending = false;
    return true;
}

bool TWorkKeeper::SaveRecoveryCopy()
{
    if (!StartRecoveryCopy())
        return false;
    QString error;
    // StartRecoveryCopy has just started a write; this collects it, and a failure leaves the work
    // pending for the timer.
    if (!m_store.FinishWrite(&error)) {
        qCWarning(lcRecovery) << "recovery copy not written:" << error;
        m_pending = true;
        return false;
    }
    return true;
}

bool TWorkKeeper::OfferRecovery()
{
    const QList<TRecoveryStore::TEntry> orphans = m_store.Orphans();
    for (const TRecoveryStore::TEntry &entry : orphans) {
        const QString name = entry.OriginalFile.isEmpty() ? QStringLiteral("Новый шаблон")
                                                          : QDir::toNativeSeparators(entry.OriginalFile);
        const QString text = QStringLiteral("Восстановить несохранённый шаблон %1 от %2 ?")
                                 .arg(name, QLocale().toString(entry.Taken, QLocale::ShortFormat));
        // Any answer but Yes counts as declining and removes that copy for good.
        if (m_window.Screen().Ask(QStringLiteral("Внимание"), text, mbsYesNo, mkQuestion) != mrYes) {
            TRecoveryStore::RemoveOrphan(entry);
            continue;
        }
        // A copy that fails to load stays, and the next copy is offered.
        if (Restore(entry)) {
            TRecoveryStore::RemoveOrphan(entry);
            return true;
        }
        // An unreadable copy was reported by the reader; it stays for a look.
    }
    return false;
}

bool TWorkKeeper::Restore(const TRecoveryStore::TEntry &entry)
{
    auto *files = m_window.findChild<TTemplateFileCommands *>();
    if (!files || !files->LoadXML(entry.CopyPath))
        return false;
    if (TMRUFileList *mru = m_window.MRUFiles())
        mru->Remove(entry.CopyPath);
    TTemplateDocument &doc = m_window.Doc();
    // The template is again the user's, with its changes still unsaved.
    doc.SetFileName(entry.OriginalFile);
    // With no original file the template is new, so its guid is cleared.
    if (entry.OriginalFile.isEmpty())
        doc.SetGuid(QString());
    m_window.UpdateCaption();
    files->Panel()->FillTemplatePanel();
    if (auto *backdrops = m_window.findChild<TBlankBackdropCommands *>())
        backdrops->ShowBackdropsOf(entry.OriginalFile);
    // The loaded template counts as modified although the undo stack holds nothing; pending plus
    // SaveRecoveryCopy write a new copy at once, because the orphan is removed after this returns.
    m_window.MarkChangedBeyondUndo();
    m_pending = true;
    SaveRecoveryCopy();
    return true;
}
