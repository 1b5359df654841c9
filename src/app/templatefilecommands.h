#pragma once

#include "app/documentcommands.h"
#include "document/graph.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QColor;
class QWidget;
class TfrmTemplate;
class TfrmTemplEditor;
class TPageColorMenu;
class TTemplatePanel;

// The commands of the "Файл" menu and of the page tabs: new, open, the
// recent files, save, save as, adding and deleting a page, switching pages
// and the page colour. They move a template between its XML file and the
// pages and elements of the main window.
class TTemplateFileCommands : public QObject, public TDocumentCommands
{
    Q_OBJECT

public:
    static constexpr int MaxPages = 2;
    static constexpr int NewPageColor = 16444382; // FAEBDE

    // Asks or warns (text already formatted); returns the pressed button's code.
    using Asker = std::function<int(const QString &caption, const QString &text, int buttons, int kind)>;
    // A path chosen in a file dialog, empty when cancelled.
    using PathAsker = std::function<QString(const QString &title, const QString &folder, const QString &proposed)>;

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
    void OpenDocumentProcedure();
    void MRUFileListClick(const QString &path);
    // True when the file was read into the window.
    bool LoadXML(const QString &path);

    // Each true when the template was written.
    bool SaveDocument() override;
    bool SaveAsDocumentProcedure();
    bool SaveXML(const QString &path);

    // Sizes in millimetres: page height, width, bottom, right, top, left.
    void AddPage(int color, bool portrait, double height, double width, double bottom, double right, double top,
                 double left);
    void acAddListExecute();
    void acAddListUpdate();
    void acDeleteListExecute();
    void DeleteActivePage();
    void pcEditorChange();
    // A platform colour value.
    void bgColorButtonColorSelected(int color);
    // Shows or hides the contour grid on every page; returns the previous state.
    bool SetContourGrid(bool on);

    void SetAsker(Asker asker) { m_ask = std::move(asker); }
    void SetOpenPathAsker(PathAsker asker) { m_askOpenPath = std::move(asker); }
    void SetSavePathAsker(PathAsker asker) { m_askSavePath = std::move(asker); }

    static QString FileFilter();
    // The open or save dialog of template files; empty when cancelled.
    static QString AskTemplatePath(QWidget *parent, bool save, const QString &title, const QString &folder,
                                   const QString &proposed, const QString &currentFile);

private:
    void ConnectActions();
    void RenumberTabs();
    void FillElementList();
    void SetColorButton(int color);
    int Ask(const QString &caption, const QString &text, int buttons, int kind) const;
    // Tells which values did not fit their fields ("name.Field"), if any.
    void ReportCutValues(const QStringList &cut) const;
    TfrmTemplEditor *EditorAt(int index) const;
    bool LoadRecords(class TDocTemplate &tpl);

    // What the designer shows no element for but the file must keep when it
    // is written again: the template's country codes and its table records.
    struct TPassThrough
    {
        QList<int> Countries;
        std::vector<TGraph> Tables;
    };

    TfrmTemplate &m_window;
    TTemplatePanel *m_panel;
    TPassThrough m_passThrough;
    TPageColorMenu *m_colorMenu = nullptr;
    Asker m_ask;
    PathAsker m_askOpenPath;
    PathAsker m_askSavePath;
};
