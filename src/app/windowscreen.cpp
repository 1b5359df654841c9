/*
 * Carries out the questions, status texts, busy cursor and template file choice of the main window
 * through Qt widgets. The window and the labels are held through QPointer, so a status panel whose
 * label is gone is skipped.
 */
#include "app/windowscreen.h"

#include "app/messagebox.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>

namespace {
// The save dialog asks its own question before replacing an existing file,
// except for the template's current file, which gets the template's question.
class TTemplateFileDialog : public QFileDialog
{
public:
    TTemplateFileDialog(
        QWidget *parent, const QString &title, const QString &folder, const QString &currentFile)
        : QFileDialog(parent, title, folder)
        , m_currentFile(currentFile)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const bool current
            = !m_currentFile.isEmpty() && !files.isEmpty() && files.constFirst() == m_currentFile;
        // This is set on every accept, so after the current file was once chosen, another file
        // again gets the dialog's own overwrite question.
        setOption(QFileDialog::DontConfirmOverwrite, current);
        QFileDialog::accept();
    }

private:
    QString m_currentFile;
};
} // namespace

TWindowScreen::TWindowScreen(QWidget *window, QLabel *status0, QLabel *status1)
    : m_window(window)
    , m_status { status0, status1 }
{
}

int TWindowScreen::Ask(const QString &caption, const QString &text, int buttons, int kind)
{
    // The text goes in as the argument of a "%s" format, not as the format itself.
    return ShowMessageBox(caption, QStringLiteral("%s"), { text }, buttons, kind);
}

void TWindowScreen::SetStatusText(int panel, const QString &text)
{
    // Only panels 0 and 1 exist; any other number is ignored.
    if (panel < 0 || panel > 1 || !m_status[panel])
        return;
    m_status[panel]->setText(text);
    // A long operation follows: the text shows before it starts.
    m_status[panel]->repaint();
}

void TWindowScreen::SetBusyCursor(bool busy)
{
    // Override cursors stack in Qt, so each busy call needs a matching call with false.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString TWindowScreen::PickTemplateFile(bool save, const QString &title, const QString &folder,
    const QString &proposed, const QString &currentFile)
{
    // Only a save dialog is given the current file; opening a file needs no overwrite question.
    TTemplateFileDialog dialog(m_window, title, folder, save ? currentFile : QString());
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setNameFilters(
        QStringLiteral("Файлы шаблонов (*.xml);;Все файлы (*.*)").split(QStringLiteral(";;")));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    // Cancel gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
