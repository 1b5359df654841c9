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
// colour, the page editors, and the undo stack every edit goes through.
// "Modified" is the stack's clean state: undoing back to the saved state
// makes the template unmodified again. The description properties are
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

    // File and identity; both empty for a new template.
    QString FileName;
    QString Guid;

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
    QList<int> Countries;
    std::vector<TGraph> Tables;

    TPageFormat PageFormat;
    int PageColor = NewPageColor;

    // One editor per page, in page order, and the one shown.
    QList<TfrmTemplEditor *> PageEditors;
    TfrmTemplEditor *CurrentEditor = nullptr;

    int DocState = dsNothingShown;
    bool DocShown = false;
    bool Busy = false; // reading a file or applying a page setup
    QStringList InputNames; // link targets

    bool IsModified() const { return !m_undo.isClean(); }
    // The file now holds what is shown: this undo position is the clean one.
    void SetSaved() { m_undo.setClean(); }
    // A change no command can take back (a page added or deleted): no undo
    // position is the saved state any more.
    void MarkChangedBeyondUndo() { m_undo.resetClean(); }
    // A new, opened or closed template: no history, unmodified.
    void ResetHistory();

    // Description, formula and carried-over data of a new template.
    void ResetContent();

Q_SIGNALS:
    void DescriptionChanged();

private:
    QUndoStack m_undo;
    QString m_templateName;
    QString m_blankName;
    int m_language = 0;
    QString m_evalFunc;
};
