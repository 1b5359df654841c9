#pragma once

#include "app/documentcommands.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QColor;
class QWidget;
class TfrmTemplate;
class TfrmTemplEditor;
class TPageCommands;
class TTemplatePanel;

// The commands of the "Файл" menu: new, open, the recent files, save and
// save as. They move the open template between its XML file and the pages
// and elements of the main window; the pages themselves are TPageCommands'.
class TTemplateFileCommands : public QObject, public TDocumentCommands
{
    Q_OBJECT

public:
    // Creates the commands and the template panel for the window, hands them
    // over to it and wires the actions.
    static TTemplateFileCommands *Install(TfrmTemplate &window);

    explicit TTemplateFileCommands(TfrmTemplate &window);
    ~TTemplateFileCommands() override;

    TTemplatePanel *Panel() const { return m_panel; }

    // TDocumentCommands
    void NewDocumentProcedure() override;
    void SaveDocumentProcedure() override;
    void CloseAllPages() override;

    // "Новый": asks first when there are unsaved changes.
    void acNewExecute();
    // Asks to save a modified template before a new one replaces it; false
    // when the user cancelled or the save did not complete.
    bool MayReplaceTemplate();
    void OpenDocumentProcedure();
    void MRUFileListClick(const QString &path);
    // True when the file was read into the window.
    bool LoadXML(const QString &path);

    // Each true when the template was written.
    bool SaveDocument() override;
    bool SaveAsDocumentProcedure();
    bool SaveXML(const QString &path);

    TPageCommands *Pages() const { return m_pages; }

Q_SIGNALS:
    // A template is shown: a new one (no file), or one read from its file.
    void TemplateShown(const QString &file);
    // The template was written to its file.
    void TemplateSaved(const QString &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ConnectActions();
    int Ask(const QString &caption, const QString &text, int buttons, int kind) const;
    // Tells which values did not fit their fields ("name.Field"), if any.
    void ReportCutValues(const QStringList &cut) const;
    // Fills the pages; those it hid while filling them are added to hidden.
    bool LoadRecords(class TDocTemplate &tpl, QList<QPointer<QWidget>> *hidden);

    TfrmTemplate &m_window;
    TTemplatePanel *m_panel;
    TPageCommands *m_pages;
};
