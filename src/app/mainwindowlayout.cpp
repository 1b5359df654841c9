// Building the main window's menus, bars, properties panel, page area and
// status bar, and the handlers of the properties panel.
#include "app/mainwindow.h"

#include "app/helphook.h"
#include "app/keyboardstatepanel.h"
#include "app/mrufilelist.h"
#include "designer/statustexts.h"
#include "designer/templeditor.h"
#include "designer/wholespinbox.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Every bar is added to the top area with 16-pixel icons; floatable off keeps it docked, while it
// can still move between areas.
QToolBar *MakeBar(QMainWindow *window, const char *name, const char *title)
{
    auto *bar = new QToolBar(QString::fromUtf8(title), window);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(16, 16));
    bar->setFloatable(false);
    // The button a narrow window shows for the buttons that do not fit.
    if (auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Другие кнопки"));
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QWidget *MakeTab(const char *name)
{
    auto *tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(tab);
    // No margins, so an inspector placed by ReplaceTabContent fills the whole tab.
    layout->setContentsMargins(0, 0, 0, 0);
    return tab;
}

void ReplaceTabContent(QWidget *tab, QWidget *content)
{
    QLayout *layout = tab->layout();
    // The tab is emptied first and each widget it held is deleted, so a previous inspector does
    // not survive its replacement; a null content leaves the tab empty.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (content)
        layout->addWidget(content);
}

} // namespace

void TfrmTemplate::CreateComponents()
{
    // The page area: one tab per template page, tabs at the bottom, the tab
    // bar hidden while there is only one page.
    auto *scrollPanel = new QWidget(this);
    scrollPanel->setObjectName(QStringLiteral("dxDockScrollPanel"));
    auto *scrollLayout = new QVBoxLayout(scrollPanel);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    pcEditor = new QTabWidget(scrollPanel);
    pcEditor->setObjectName(QStringLiteral("pcEditor"));
    pcEditor->setAccessibleName(QStringLiteral("Страницы шаблона"));
    pcEditor->setTabPosition(QTabWidget::South);
    pcEditor->setTabBarAutoHide(true);
    pcEditor->setDocumentMode(true);
    scrollLayout->addWidget(pcEditor);
    setCentralWidget(scrollPanel);
    // F1 opens the page of where the focus is.
    SetHelpContext(this, htMainWindow);
    SetHelpContext(pcEditor, htDesignPage);

    // The actions must exist before the panel, menus and bars that place them; the status panels
    // must exist before the constructor builds the window's screen from them.
    actions = CreateMainActions(this);
    CreatePropertiesPanel();
    CreateMenusAndBars();
    CreateStatusBar();
}

void TfrmTemplate::CreateMenusAndBars()
{
    TMainActions &a = actions;
    fileMenu = menuBar()->addMenu(QStringLiteral("Файл"));
    fileMenu->setObjectName(QStringLiteral("mmFile"));
    // The same action objects go into menus, bars and the element menu, so enabling or checking
    // one updates each place it appears.
    fileMenu->addActions({ a.acNew, a.acAddList, a.acDeleteList });
    fileMenu->addSeparator();
    fileMenu->addActions({ a.acOpen, a.acSave, a.acSaveAs });
    fileMenu->addSeparator();
    fileMenu->addAction(a.acExit);
    mruFiles = new TMRUFileList(this);
    mruFiles->setObjectName(QStringLiteral("MRUFileList"));
    mruFiles->AttachToMenu(fileMenu, a.acExit);

    QMenu *elementMenu = menuBar()->addMenu(QStringLiteral("Элемент"));
    elementMenu->setObjectName(QStringLiteral("mmElement"));
    elementMenu->addActions({ a.acUndo, a.acRedo });
    elementMenu->addSeparator();
    elementMenu->addActions({ a.mmNext, a.mmPrevious });
    elementMenu->addSeparator();
    elementMenu->addActions({ a.AcCut, a.acCopy, a.acPaste, a.acDelete });
    elementMenu->addSeparator();
    elementMenu->addActions({ a.acSelectAll, a.acAlign, a.acSnapToGrid });
    elementMenu->addSeparator();
    elementMenu->addActions({ a.acBringToFront, a.acSendToBack });
    elementMenu->addSeparator();
    elementMenu->addAction(a.acLock);
    elementMenu->addSeparator();
    elementMenu->addActions({ a.mmOrder, a.tbProperty });

    QMenu *formatMenu = menuBar()->addMenu(QStringLiteral("Формат"));
    formatMenu->setObjectName(QStringLiteral("mmFormat"));
    formatMenu->addAction(a.acPageSetup);
    formatMenu->addSeparator();
    formatMenu->addAction(a.ConturGridAction);
    // The grid size sits in the menu as a widget row; it holds 1 to 1000, starts at 10 and starts
    // disabled.
    auto *gridSize = new QWidget(formatMenu);
    auto *gridLayout = new QHBoxLayout(gridSize);
    gridLayout->setContentsMargins(24, 2, 8, 2);
    gridLayout->addWidget(new QLabel(QStringLiteral("Размер"), gridSize));
    seGridSize = new TWholeSpinBox(gridSize);
    seGridSize->setObjectName(QStringLiteral("seGridSize"));
    seGridSize->setRange(1, 1000);
    seGridSize->setValue(10);
    seGridSize->setToolTip(QStringLiteral("размер ячейки контурной сетки"));
    seGridSize->setEnabled(false);
    gridLayout->addWidget(seGridSize);
    auto *gridSizeAction = new QWidgetAction(formatMenu);
    gridSizeAction->setObjectName(QStringLiteral("seGridSizeItem"));
    gridSizeAction->setDefaultWidget(gridSize);
    formatMenu->addAction(gridSizeAction);

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("?"));
    helpMenu->setObjectName(QStringLiteral("mmHelp"));
    helpMenu->addActions({ a.HelpClick, a.acAbout });

    blankBar = MakeBar(this, "BlankBar", "Панель бланков");
    blankBar->addAction(a.acNew);
    // The cast guards against a bar that gives no tool button; with MenuButtonPopup the button's
    // face runs acNew and its arrow opens the page commands.
    if (auto *newButton = qobject_cast<QToolButton *>(blankBar->widgetForAction(a.acNew))) {
        auto *pages = new QMenu(newButton);
        pages->addActions({ a.acAddList, a.acDeleteList });
        newButton->setMenu(pages);
        newButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    blankBar->addActions({ a.acOpen, a.acSave, a.acPageSetup });

    elementBar = MakeBar(this, "ElementBar", "Панель элементов");
    elementBar->addActions(a.elementToolActions);
    // The element tools show only their pictures: their hints name them.
    for (QAction *tool : std::as_const(a.elementToolActions)) {
        // Only tools whose icon text was cleared (those without a caption) get the hint as
        // accessible name, so screen readers still name the picture-only buttons.
        if (QWidget *button = elementBar->widgetForAction(tool); button && tool->iconText().isEmpty())
            button->setAccessibleName(tool->toolTip());
    }

    toolsBar = MakeBar(this, "ToolsBar", "Панель инструментов");
    toolsBar->addActions({ a.acUndo, a.acRedo });
    toolsBar->addSeparator();
    toolsBar->addActions({ a.AcCut, a.acCopy, a.acPaste, a.acDelete });
    toolsBar->addSeparator();
    toolsBar->addActions(
        { a.acSelectAll, a.acAlign, a.acSnapToGrid, a.acBringToFront, a.acSendToBack, a.acLock });
    toolsBar->addSeparator();
    toolsBar->addActions({ a.mmOrder, a.tbProperty });
    // The colour button is a plain widget, not an action, and it starts disabled.
    bgColorButton = new QToolButton(toolsBar);
    bgColorButton->setObjectName(QStringLiteral("bgColorButton"));
    bgColorButton->setToolTip(QStringLiteral("Изменить цвет страницы"));
    bgColorButton->setAccessibleName(QStringLiteral("Цвет страницы"));
    bgColorButton->setEnabled(false);
    toolsBar->addWidget(bgColorButton);

    // The pop-up for the design page, shown by ShowElementMenu at a global position; it leaves out
    // next, previous, order and the panel command.
    elemMenu = new QMenu(this);
    elemMenu->setObjectName(QStringLiteral("ElemMenu"));
    elemMenu->addActions({ a.acUndo, a.acRedo });
    elemMenu->addSeparator();
    elemMenu->addActions({ a.AcCut, a.acCopy, a.acPaste, a.acDelete });
    elemMenu->addSeparator();
    elemMenu->addActions({ a.acSelectAll, a.acAlign, a.acSnapToGrid });
    elemMenu->addSeparator();
    elemMenu->addActions({ a.acBringToFront, a.acSendToBack });
    elemMenu->addSeparator();
    elemMenu->addAction(a.acLock);
}

void TfrmTemplate::CreatePropertiesPanel()
{
    leftPanel = new QDockWidget(QStringLiteral("Свойства элемента"), this);
    leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    // The panel docks left or right and can close, move and float; its closing is caught by the
    // event filter installed below.
    leftPanel->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    leftPanel->setFeatures(
        QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto *content = new QWidget(leftPanel);
    auto *layout = new QVBoxLayout(content);
    // The element list stays 4 pixels narrower than the panel.
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    cbElemList = new QComboBox(content);
    cbElemList->setObjectName(QStringLiteral("cbElemList"));
    layout->addWidget(cbElemList);
    cxPagePropControl = new QTabWidget(content);
    cxPagePropControl->setObjectName(QStringLiteral("cxPagePropControl"));
    cxPagePropControl->setAccessibleName(QStringLiteral("Свойства"));
    tsElemProp = MakeTab("tsElemProp");
    tsTemplProp = MakeTab("tsTemplProp");
    cxPagePropControl->addTab(tsElemProp, QStringLiteral("Элемент"));
    cxPagePropControl->addTab(tsTemplProp, QStringLiteral("Шаблон"));
    layout->addWidget(cxPagePropControl, 1);
    leftPanel->setWidget(content);
    SetHelpContext(content, htElementInspector);
    SetHelpContext(tsTemplProp, htTemplatePanel);
    addDockWidget(Qt::LeftDockWidgetArea, leftPanel);
    // The filter sees the dock's close and resize events before the dock does.
    leftPanel->installEventFilter(this);
}

void TfrmTemplate::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    // The base widths are minimums, and each panel grows to the widest text it may show. Panel 0
    // measures the widest geometry text and panel 1 every kind text: a text whose hint is 340
    // pixels makes panel 0 340 wide.
    const int widths[2] = { 310, 290 };
    for (int i = 0; i < 2; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        // Wide enough for the longest text the panel shows in this font.
        int width = widths[i];
        const QStringList longest
            = i == 0 ? QStringList { StatusTexts::WidestGeometry() } : StatusTexts::AllKindTexts();
        for (const QString &text : longest) {
            panel->setText(text);
            width = qMax(width, panel->sizeHint().width());
        }
        // Cleared after measuring, so the panel starts blank at its fixed width.
        panel->clear();
        panel->setFixedWidth(width);
        bar->addWidget(panel);
        statusPanels[i] = panel;
    }
    // The keyboard panel is permanent, so it stays at the bar's right end beside temporary
    // messages.
    keyboardPanel = new TKeyboardStatePanel(bar);
    bar->addPermanentWidget(keyboardPanel);
}

QLabel *TfrmTemplate::StatusPanel(int index) const
{
    // Any index other than 0 or 1 gives nullptr.
    return index >= 0 && index < 2 ? statusPanels[index] : nullptr;
}

void TfrmTemplate::SetElementInspector(QWidget *inspector)
{
    ReplaceTabContent(tsElemProp, inspector);
}

void TfrmTemplate::SetTemplatePanel(QWidget *panel)
{
    ReplaceTabContent(tsTemplProp, panel);
}

// The panel's title follows even while the tabs' signals are held back
// (a template being built).
void TfrmTemplate::ShowElementTab()
{
    cxPagePropControl->setCurrentWidget(tsElemProp);
    // Called directly because setCurrentWidget emits nothing when the tab is already current.
    cxPagePropControlChange();
}

void TfrmTemplate::ShowTemplateTab()
{
    cxPagePropControl->setCurrentWidget(tsTemplProp);
    cxPagePropControlChange();
}

void TfrmTemplate::tbPropertyClick()
{
    // Shows a closed panel, brings a tabbed-over one forward and activates it when it floats as
    // its own window, then gives the tabs focus.
    if (leftPanel->isHidden())
        leftPanel->show();
    leftPanel->raise();
    if (leftPanel->isFloating())
        leftPanel->activateWindow();
    cxPagePropControl->setFocus();
}

void TfrmTemplate::LeftPanelClose()
{
    if (destroying)
        return;
    // Closing the panel hands the focus back to the design page of the current editor, if there is
    // one.
    if (doc->CurrentEditor())
        doc->CurrentEditor()->FocusDesignPanel();
}

void TfrmTemplate::cxPagePropControlChange()
{
    if (destroying)
        return;
    // The title names whichever tab is current: the template tab, or otherwise the element tab.
    leftPanel->setWindowTitle(cxPagePropControl->currentWidget() == tsTemplProp
            ? QStringLiteral("Свойства шаблона")
            : QStringLiteral("Свойства элемента"));
}

bool TfrmTemplate::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing is filtered out, so the dock still closes and resizes after this. The width is
    // recorded only while the panel is docked and visible, so a floating panel's size never
    // becomes the width FormShow gives back to the dock.
    if (watched == leftPanel && !destroying) {
        if (event->type() == QEvent::Close)
            LeftPanelClose();
        else if (event->type() == QEvent::Resize && leftPanel->isVisible() && !leftPanel->isFloating())
            leftPanelWidth = leftPanel->width();
    }
    return QMainWindow::eventFilter(watched, event);
}
