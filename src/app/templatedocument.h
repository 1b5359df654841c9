#pragma once

#include "document/graph.h"
#include "document/pageformat.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <vector>

class TfrmTemplEditor;

// States of the document shown in the main window.
enum TDocState : int {
    dsNothingShown = 0, // before the first new template
    dsNewUntouched = 1, // a new template, or just saved
    dsTouched = 3, // shown and touched, read or saved; opening asks to save first
    dsClosingPages = 6, // all pages are being removed
};

// The open template: its file and identity, description, formula, what the
// file carries that the designer shows no element for, the page format and
// colour, the pages (one editor each, with its elements), and the undo stack
// every edit goes through. Each change is announced by a signal, so views
// follow the template rather than the commands that changed it.
// "Modified" is the stack away from its clean state, or a selection change
// on a page since the last save, open or new: clicking an element counts as
// touching the template even though it changes nothing to undo. The description properties are
// published, so the template panel changes them through the same property
// command as the element inspector.
class TTemplateDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString TemplateName READ TemplateName WRITE SetTemplateName NOTIFY DescriptionChanged)
    Q_PROPERTY(QString BlankName READ BlankName WRITE SetBlankName NOTIFY DescriptionChanged)
    Q_PROPERTY(int Language READ Language WRITE SetLanguage NOTIFY DescriptionChanged)
    Q_PROPERTY(QString EvalFunc READ EvalFunc WRITE SetEvalFunc NOTIFY DescriptionChanged)

public:
    static constexpr int NewPageColor = 16444382; // FAEBDE

    explicit TTemplateDocument(QObject *parent = nullptr);

    QUndoStack *UndoStack() { return &m_undo; }
    const QUndoStack *UndoStack() const { return &m_undo; }

    // File and identity; both empty for a new template.
    const QString &FileName() const { return m_fileName; }
    void SetFileName(const QString &path);
    const QString &Guid() const { return m_guid; }
    void SetGuid(const QString &guid);

    QString TemplateName() const { return m_templateName; }
    void SetTemplateName(const QString &name);
    QString BlankName() const { return m_blankName; }
    void SetBlankName(const QString &name);
    // 0 Ukrainian, 1 Russian, 2 English.
    int Language() const { return m_language; }
    void SetLanguage(int index);
    QString EvalFunc() const { return m_evalFunc; }
    void SetEvalFunc(const QString &formula);

    // Carried over from the file: country codes and table records.
    const QList<int> &Countries() const { return m_countries; }
    void SetCountries(const QList<int> &countries) { m_countries = countries; }
    const std::vector<TGraph> &Tables() const { return m_tables; }
    void AddTable(const TGraph &record) { m_tables.push_back(record); }

    // Shared by every page.
    const TPageFormat &PageFormat() const { return m_pageFormat; }
    void SetPageFormat(const TPageFormat &format);
    int PageColor() const { return m_pageColor; }
    void SetPageColor(int color);

    // One editor per page, in page order, and the one shown.
    const QList<TfrmTemplEditor *> &PageEditors() const { return m_pages; }
    int PageCount() const { return int(m_pages.size()); }
    int IndexOfPage(const TfrmTemplEditor *editor) const;
    // The editor becomes page index; whoever held it gives it up.
    void InsertPage(int index, TfrmTemplEditor *editor);
    // The page leaves the template; the caller owns its editor from now on.
    TfrmTemplEditor *TakePage(int index);
    TfrmTemplEditor *CurrentEditor() const { return m_current; }
    void SetCurrentEditor(TfrmTemplEditor *editor);

    int DocState() const { return m_docState; }
    void SetDocState(int state) { m_docState = state; }
    bool DocShown() const { return m_docShown; }
    void SetDocShown(bool shown) { m_docShown = shown; }
    // Reading a file or applying a page setup.
    bool Busy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    // Link targets: names of the input elements created while a file is read.
    const QStringList &InputNames() const { return m_inputNames; }
    void AddInputName(const QString &name);

    bool IsModified() const { return m_selectionMarked || !m_undo.isClean(); }
    // The file now holds what is shown: this undo position is the clean one.
    void SetSaved();
    // The selection on a page changed; undo and redo do not take this back.
    void MarkSelectionChanged();
    // A change no command can take back: no undo position is the saved
    // state any more.
    void MarkChangedBeyondUndo() { m_undo.resetClean(); }
    // A new, opened or closed template: no history, unmodified.
    void ResetHistory();

    // Description, formula and carried-over data of a new template.
    void ResetContent();

    // An element was inserted, deleted, restored or changed (by a command or
    // its undo); nullptr when the change concerns several elements of a page.
    void NotifyElementChanged(QObject *element) { Q_EMIT ElementChanged(element); }

Q_SIGNALS:
    void DescriptionChanged();
    void FileChanged();
    void PageInserted(int index);
    // The editor is no longer the template's (nor shown); not yet freed.
    void PageRemoved(int index, TfrmTemplEditor *editor);
    void CurrentPageChanged(TfrmTemplEditor *editor);
    void PageFormatChanged();
    void PageColorChanged(int color);
    void ElementChanged(QObject *element);
    void ModifiedChanged(bool modified);

private:
    void AnnounceModified();

    QUndoStack m_undo;
    bool m_selectionMarked = false;
    bool m_announcedModified = false;
    QString m_fileName;
    QString m_guid;
    QString m_templateName;
    QString m_blankName;
    int m_language = 0;
    QString m_evalFunc;
    QList<int> m_countries;
    std::vector<TGraph> m_tables;
    TPageFormat m_pageFormat;
    int m_pageColor = NewPageColor;
    QList<TfrmTemplEditor *> m_pages;
    TfrmTemplEditor *m_current = nullptr;
    int m_docState = dsNothingShown;
    bool m_docShown = false;
    bool m_busy = false;
    QStringList m_inputNames;
};
