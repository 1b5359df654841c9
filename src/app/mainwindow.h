#pragma once

#include "app/mainactions.h"
#include "app/screen.h"
#include "app/templatedocument.h"
#include "app/windowstate.h"
#include "designer/editorhost.h"

#include <QHash>
#include <QMainWindow>
#include <QPersistentModelIndex>

#include <functional>
#include <memory>

class QComboBox;
class QDockWidget;
class QLabel;
class QMenu;
class QSpinBox;
class QTabWidget;
class QUndoCommand;
class QToolBar;
class QToolButton;
class TDocumentCommands;
class TFormulaParser;
class TKeyboardStatePanel;
class TMRUFileList;

// The one main window of the designer: menus and three tool bars, the
// properties panel (element list and the element/template tabs), one page
// tab per template page and the status bar. It owns the open template (one
// TTemplateDocument, with its undo stack) and the formula parser.
class TfrmTemplate : public QMainWindow, public EditorHost
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 1025;
    static constexpr int DefaultLeftPanelWidth = 250;

    explicit TfrmTemplate(QWidget *parent = nullptr);
    ~TfrmTemplate() override;

    TTemplateDocument &Doc() { return *doc; }
    const TTemplateDocument &Doc() const { return *doc; }
    // Window-only state: last folder, armed tool, grid shown.
    TWindowState &State() { return state; }
    // Questions, messages, status texts, hourglass, file dialogs.
    TScreen &Screen() { return replacedScreen ? *replacedScreen : *ownScreen; }
    // Tests answer from a script (not owned; nullptr gives the window's own).
    void SetScreen(TScreen *replacement) { replacedScreen = replacement; }
    TFormulaParser *FormulaParser() const { return formulaParser.get(); }
    TMainActions &Actions() { return actions; }
    TMRUFileList *MRUFiles() const { return mruFiles; }
    bool IsDestroying() const { return destroying; }

    // Components other command families work with.
    QTabWidget *PageControl() const { return pcEditor; } // pcEditor, tabs at the bottom
    QComboBox *ElementList() const { return cbElemList; }
    QTabWidget *PropertyTabs() const { return cxPagePropControl; }
    QDockWidget *LeftPanel() const { return leftPanel; }
    QMenu *ElementMenu() const { return elemMenu; } // ElemMenu
    QSpinBox *GridSizeEdit() const { return seGridSize; }
    QToolButton *ColorButton() const { return bgColorButton; }
    QToolBar *BlankBar() const { return blankBar; } // "Панель бланков"
    QToolBar *ElementBar() const { return elementBar; } // "Панель элементов"
    QToolBar *ToolsBar() const { return toolsBar; } // "Панель инструментов"
    QLabel *StatusPanel(int index) const; // 0 and 1; nullptr otherwise
    TKeyboardStatePanel *KeyboardPanel() const { return keyboardPanel; }

    // The inspectors fill the two tabs of the properties panel.
    void SetElementInspector(QWidget *inspector);
    void SetTemplatePanel(QWidget *panel);
    // The file commands take over new, save and close-all (not owned).
    void SetDocumentCommands(TDocumentCommands *commands);

    void NewDocumentProcedure();
    void SaveDocumentProcedure();
    void CloseAllPages();
    // A change of the template that no command can take back.
    void MarkChangedBeyondUndo();
    // Pushes an edit onto the template's undo stack (which runs it).
    void PushEdit(QUndoCommand *command);

    // "Конструктор шаблонов - <file name or Новый шаблон>".
    void UpdateCaption();
    // Enables "Сохранить шаблон" exactly when modified, while a template is shown.
    void UpdateSaveState();
    void ShowElementTab();
    void ShowTemplateTab();

    void ReadDesignerState();
    void WriteDesignerState();

    // Asks every family to refresh the enabled state of its actions (coalesced).
    void RequestActionUpdate();

    // EditorHost
    int ShowMessage(const QString &caption, const QString &text, int buttons, int kind) override;
    bool IsBusy() const override { return doc->Busy(); }
    void MarkModified() override;
    void MarkSelectionChanged() override;
    void ClearModified() override;
    void AddInputName(const QString &name) override { doc->AddInputName(name); }
    QString InsertClass() const override { return state.InsertClass; }
    void DisarmInsertClass() override;
    void SetStatusText(int panel, const QString &text) override;
    void ElementListAdd(QWidget *element) override;
    // Held while a file is read: the list is filled once, for the page shown,
    // when the read ends.
    void HoldElementList(bool held) { elementListHeld = held; }
    void ElementListRemove(QWidget *element) override;
    void ElementListSelect(QWidget *element) override;
    void InspectElement(QObject *element) override;
    void CloseInspectorEditors() override;
    void ShowElementTools() override;
    void ShowElementMenu(const QPoint &globalPos) override;
    void ElementOrderChanged() override;

Q_SIGNALS:
    void UpdateActions();
    // For the element inspector.
    void InspectedElementChanged(QObject *element);
    void InspectorEditorsCloseRequested();
    // The current page's creation order changed: the element list follows.
    void ElementOrderChangedSignal();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateComponents();
    void CreateMenusAndBars();
    void CreatePropertiesPanel();
    void CreateStatusBar();
    void ConnectOwnCommands();

    void FormShow();
    bool FormCloseQuery();
    void ExitProcedure();
    void HelpClick();
    void tbPropertyClick();
    void LeftPanelClose();
    void cxPagePropControlChange();
    void ElementToolChosen(QAction *tool);
    // The formula parser always holds the template's formula.
    void FormulaFollowsTemplate();
    int ElementListIndexOf(const QObject *element) const;

    TTemplateDocument *doc;
    TWindowState state;
    std::unique_ptr<TScreen> ownScreen;
    TScreen *replacedScreen = nullptr;
    QString parsedFormula;
    TMainActions actions;
    std::unique_ptr<TFormulaParser> formulaParser;
    TDocumentCommands *documentCommands = nullptr;
    TMRUFileList *mruFiles = nullptr;
    bool destroying = false;
    bool shownOnce = false;
    bool actionUpdatePending = false;
    int leftPanelWidth = DefaultLeftPanelWidth;
    bool leftPanelStored = false; // the settings hold the panel's width

    QTabWidget *pcEditor = nullptr;
    QComboBox *cbElemList = nullptr;
    // Where ElementListAdd put each element: the model keeps the place through
    // removals and leaves it invalid when the list is cleared.
    QHash<const QObject *, QPersistentModelIndex> listedAt;
    bool elementListHeld = false;
    QTabWidget *cxPagePropControl = nullptr;
    QWidget *tsElemProp = nullptr;
    QWidget *tsTemplProp = nullptr;
    QDockWidget *leftPanel = nullptr;
    QMenu *elemMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QSpinBox *seGridSize = nullptr;
    QToolButton *bgColorButton = nullptr;
    QToolBar *blankBar = nullptr;
    QToolBar *elementBar = nullptr;
    QToolBar *toolsBar = nullptr;
    QLabel *statusPanels[2] = { nullptr, nullptr };
    TKeyboardStatePanel *keyboardPanel = nullptr;
};
