/*
 * Holds one zoom for all page editors of the window and keeps the menu actions, the shortcuts and
 * the tool bar's zoom box in step with it. Every change goes through SetZoom, which clamps the
 * percent and calls followEditors. followEditors pushes the zoom to each editor, enables the
 * commands only while a page is current, and refreshes the box. Editors report Ctrl+wheel zoom
 * back through editorZoomed.
 */
#include "app/zoomcommands.h"

#include "app/mainwindow.h"
#include "app/templatefilecommands.h"
#include "core/decimaltext.h"
#include "designer/decimalspinbox.h"
#include "designer/templeditor.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <cmath>

namespace {
QString ZoomText(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

QAction *MakeAction(TfrmTemplate &window, const char *name, const QString &caption, const QString &hint,
    const QList<QKeySequence> &shortcuts = {})
{
    auto *action = new QAction(caption, &window);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setShortcuts(shortcuts);
    // With the window context, the shortcuts work anywhere in the main window, not only where the
    // action's widget has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}
} // namespace

TZoomCommands *TZoomCommands::Install(TfrmTemplate &window)
{
    return new TZoomCommands(window);
}

TZoomCommands::TZoomCommands(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
    , m_zoomIn(
          MakeAction(window, "acZoomIn", QStringLiteral("Увеличить"), QStringLiteral("Увеличить масштаб"),
              // Ctrl+= as well: on most keyboards "+" needs Shift.
              { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) }))
    , m_zoomOut(MakeAction(window, "acZoomOut", QStringLiteral("Уменьшить"),
          QStringLiteral("Уменьшить масштаб"), { QKeySequence(Qt::CTRL | Qt::Key_Minus) }))
    , m_actualSize(MakeAction(window, "acZoomActual", QStringLiteral("Масштаб 100 %"),
          QStringLiteral("Показать страницу в натуральную величину"), { QKeySequence(Qt::CTRL | Qt::Key_0) }))
    , m_pageWidth(MakeAction(window, "acZoomPageWidth", QStringLiteral("По ширине страницы"),
          QStringLiteral("Масштаб, при котором видна вся ширина страницы")))
    , m_box(new QComboBox(&window))
{
    setObjectName(QStringLiteral("ZoomCommands"));
    m_box->setObjectName(QStringLiteral("cbZoom"));
    m_box->setEditable(true);
    // Typed values never become list items; the list stays the nine presets, each holding its
    // percent as item data for findData in showZoom.
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->setToolTip(QStringLiteral("Масштаб страницы"));
    m_box->setAccessibleName(QStringLiteral("Масштаб"));
    m_box->lineEdit()->setAccessibleName(QStringLiteral("Масштаб"));
    for (int percent : { 25, 50, 75, 100, 125, 150, 200, 300, 400 })
        m_box->addItem(ZoomText(percent), percent);
    m_box->setMinimumContentsLength(5);
    m_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // The format menu is looked up by name; without it the actions get no menu entries.
    if (auto *menu = window.menuBar()->findChild<QMenu *>(QStringLiteral("mmFormat"))) {
        menu->addSeparator();
        menu->addActions({ m_zoomIn, m_zoomOut, m_actualSize, m_pageWidth });
    }
    if (QToolBar *bar = window.ToolsBar()) {
        bar->addSeparator();
        bar->addWidget(m_box);
    }

    connect(m_zoomIn, &QAction::triggered, this, [this] { SetZoom(TfrmTemplEditor::StepZoom(m_zoom, 1)); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { SetZoom(TfrmTemplEditor::StepZoom(m_zoom, -1)); });
    connect(m_actualSize, &QAction::triggered, this, [this] { SetZoom(100); });
    connect(m_pageWidth, &QAction::triggered, this, &TZoomCommands::FitPageWidth);
    connect(
        m_box, &QComboBox::activated, this, [this](int index) { SetZoom(m_box->itemData(index).toInt()); });
    connect(m_box->lineEdit(), &QLineEdit::editingFinished, this,
        [this] { ApplyTypedZoom(m_box->lineEdit()->text()); });
    // Both signals rerun followEditors, so an editor created after this constructor is connected
    // and gets the current zoom.
    connect(&window, &TfrmTemplate::UpdateActions, this, &TZoomCommands::followEditors);
    if (auto *files = window.findChild<TTemplateFileCommands *>())
        connect(files, &TTemplateFileCommands::TemplateShown, this, &TZoomCommands::followEditors);
    followEditors();
}

void TZoomCommands::SetZoom(int percent)
{
    m_zoom = qBound(TfrmTemplEditor::MinZoom, percent, TfrmTemplEditor::MaxZoom);
    followEditors();
}

void TZoomCommands::FitPageWidth()
{
    if (TfrmTemplEditor *editor = m_window.Doc().CurrentEditor())
        SetZoom(editor->PageWidthZoom());
}

void TZoomCommands::ApplyTypedZoom(const QString &text)
{
    QString bare = text.trimmed();
    if (bare.endsWith(QLatin1Char('%')))
        bare.chop(1);
    // "87,5" is a zoom as well as "87.5"; the page zooms in whole percent.
    if (const std::optional<double> percent = DecimalText::Parse(bare); percent && qAbs(*percent) < 1e6)
        SetZoom(int(std::lround(*percent)));
    else if (!bare.trimmed().isEmpty())
        TDecimalSpinBox::ShowRefusal(m_box, DecimalText::RefusalMessage(bare));
    showZoom();
}

void TZoomCommands::editorZoomed(int percent)
{
    // Ctrl+wheel over one page zooms them all.
    if (percent != m_zoom)
        SetZoom(percent);
}

void TZoomCommands::followEditors()
{
    for (TfrmTemplEditor *editor : std::as_const(m_window.Doc().PageEditors())) {
        connect(
            editor, &TfrmTemplEditor::ZoomChanged, this, &TZoomCommands::editorZoomed, Qt::UniqueConnection);
        editor->SetZoom(m_zoom);
    }
    const bool page = m_window.Doc().CurrentEditor() != nullptr;
    // At a limit the step in that direction is disabled; for example, zoom in is disabled at
    // MaxZoom.
    m_zoomIn->setEnabled(page && m_zoom < TfrmTemplEditor::MaxZoom);
    m_zoomOut->setEnabled(page && m_zoom > TfrmTemplEditor::MinZoom);
    m_actualSize->setEnabled(page);
    m_pageWidth->setEnabled(page);
    m_box->setEnabled(page);
    showZoom();
}

void TZoomCommands::showZoom()
{
    // A zoom not in the list, such as 110, clears the selection, and the edit text then shows "110
    // %".
    const int index = m_box->findData(m_zoom);
    if (index >= 0)
        m_box->setCurrentIndex(index);
    else
        m_box->setCurrentIndex(-1);
    m_box->setEditText(ZoomText(m_zoom));
}
