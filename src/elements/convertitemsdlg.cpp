/*
 * Edits an element's list of links in a three-column grid and hands the result back only after OK.
 * SetItems fills one row per link, storing each condition both as visible text and as an ordinal
 * under Qt::UserRole. The user edits the rows through TConvertItemsDelegate and the Add and Delete
 * buttons. done() closes any open cell editor on accept, and Items() then reads the rows back.
 * EditConvertItems runs the whole round trip: read the element's ConvertItems object, call
 * SetItems, run the dialog modally, and write Items() back on OK.
 */
#include "elements/convertitemsdlg.h"
#include "core/propertyaccess.h"
#include "elements/convertitemsdelegate.h"

#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

namespace {

using Column = TConvertItemsDelegate::Column;

// The grid with a way to finish an edit in progress, so that OK keeps what
// the user typed even while a cell editor is still open.
class LinkGrid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    // commitData and closeEditor are protected members of the view, which is why this subclass
    // exists. The editor is the one open on the current cell. NoHint closes it without moving to
    // another cell.
    void CommitOpenEditor()
    {
        if (state() != QAbstractItemView::EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

// The geometry is absolute, like every other position in the dialog. The parent owns the button,
// and the caller connects its clicked signal.
QPushButton *MakeButton(const QString &text, const char *name, const QRect &geometry, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Enter belongs to the grid's cell editors, not to a default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TConvertItemsDlg::TConvertItemsDlg(const QStringList &partnerNames, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Связывание элементов шаблона"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // The fixed size matches the absolute coordinates used for the label, the grid and the buttons
    // below.
    setFixedSize(422, 293);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *label = new QLabel(QStringLiteral("Описанные связи:"), this);
    label->move(10, 8);

    auto *grid = new LinkGrid(0, TConvertItemsDelegate::ColumnCount, this);
    m_grid = grid;
    grid->setObjectName(QStringLiteral("linkGrid"));
    grid->setAccessibleName(QStringLiteral("Описанные связи"));
    grid->setGeometry(10, 24, 401, 207);
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Связующий элемент"), QStringLiteral("Условие связи"), QStringLiteral("Параметр") });
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    grid->setShowGrid(true);
    grid->setWordWrap(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged is among these triggers, so merely making a cell current can open its editor.
    // SetItems masks that trigger while it sets the first current cell.
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setItemDelegate(new TConvertItemsDelegate(partnerNames, grid));
    label->setBuddy(grid);
    // Cells grow with their text, also when the columns get their widths.
    connect(grid->model(), &QAbstractItemModel::dataChanged, grid,
        [grid](const QModelIndex &topLeft) { grid->resizeRowToContents(topLeft.row()); });
    // The queued connection runs the row resize from the event loop, not inside the header's own
    // resize handling.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid, &QTableView::resizeRowsToContents,
        Qt::QueuedConnection);

    connect(MakeButton(QStringLiteral("Добавить"), "addButton", { 18, 237, 65, 23 }, this),
        &QPushButton::clicked, this, &TConvertItemsDlg::AddRow);
    connect(MakeButton(QStringLiteral("Удалить"), "deleteButton", { 90, 237, 65, 23 }, this),
        &QPushButton::clicked, this, &TConvertItemsDlg::DeleteRow);
    connect(MakeButton(QStringLiteral("OK"), "okButton", { 247, 258, 75, 25 }, this), &QPushButton::clicked,
        this, &QDialog::accept);
    connect(MakeButton(QStringLiteral("Отмена"), "cancelButton", { 330, 258, 75, 25 }, this),
        &QPushButton::clicked, this, &QDialog::reject);

    // For example, with an available geometry of 1920x1040 at the origin, the screen centre is
    // (959, 519). The dialog's rect centre is (210, 146), so the dialog moves to (749, 373).
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TConvertItemsDlg::SetItems(const TConvertItemList &items)
{
    // Setting the count to zero first discards every item of a previous fill, so no stale cell
    // survives into the new rows.
    m_grid->setRowCount(0);
    m_grid->setRowCount(items.size());
    for (int row = 0; row < items.size(); ++row)
        SetRow(row, items.at(row));
    m_grid->resizeRowsToContents();
    // The first row has the focus when the dialog opens, without an editor
    // open on it yet.
    if (!items.isEmpty()) {
        const QAbstractItemView::EditTriggers triggers = m_grid->editTriggers();
        // Clearing CurrentChanged for the duration of setCurrentCell keeps that call from opening
        // an editor. The saved triggers are restored right after.
        m_grid->setEditTriggers(triggers & ~QAbstractItemView::CurrentChanged);
        m_grid->setCurrentCell(0, Column::PartnerColumn);
        m_grid->setEditTriggers(triggers);
    }
}

void TConvertItemsDlg::SetRow(int row, const TConvertItem &item)
{
    const int ordinal = int(item.ConvertType);
    // An ordinal the list lacks (a newer file) shows as its number and is kept.
    const QString condition = CellConvert::DialogText(ordinal);
    // If DialogText has no text for the ordinal, for example 15, the cell shows "15". UserRole
    // still holds 15, so Items() writes the same ordinal back unchanged.
    auto *conditionItem = new QTableWidgetItem(condition.isEmpty() ? QString::number(ordinal) : condition);
    conditionItem->setData(Qt::UserRole, ordinal);
    m_grid->setItem(row, Column::PartnerColumn, new QTableWidgetItem(item.ConvertControl));
    m_grid->setItem(row, Column::ConditionColumn, conditionItem);
    m_grid->setItem(row, Column::ParameterColumn, new QTableWidgetItem(item.ConvertParam));
}

TConvertItemList TConvertItemsDlg::Items() const
{
    TConvertItemList items;
    // A row added by AddRow and never edited has no items at all. The null checks give it an empty
    // partner, and its condition reads as ordinal 0.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QTableWidgetItem *partner = m_grid->item(row, Column::PartnerColumn);
        const QTableWidgetItem *condition = m_grid->item(row, Column::ConditionColumn);
        const QTableWidgetItem *parameter = m_grid->item(row, Column::ParameterColumn);
        TConvertItem item;
        item.ConvertControl = partner ? partner->text() : QString();
        bool ok = false;
        // A missing condition item, or one whose UserRole is not a number, leaves ok false, and
        // the ordinal becomes 0.
        const int ordinal = condition ? condition->data(Qt::UserRole).toInt(&ok) : 0;
        item.ConvertType = CellConvert::FCellConvertType(ok ? ordinal : 0);
        item.ConvertParam = parameter ? parameter->text() : QString();
        // A row is dropped only when both the partner is empty and the condition is cctNone. A row
        // that holds just a parameter is dropped as well.
        if (item.ConvertControl.isEmpty() && item.ConvertType == CellConvert::cctNone)
            continue;
        items << item;
    }
    return items;
}

void TConvertItemsDlg::done(int result)
{
    if (result == QDialog::Accepted)
        static_cast<LinkGrid *>(m_grid)->CommitOpenEditor();
    QDialog::done(result);
}

void TConvertItemsDlg::AddRow()
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    // With CurrentChanged among the edit triggers, making the new partner cell current can open
    // its editor at once.
    m_grid->setCurrentCell(row, Column::PartnerColumn);
    m_grid->setFocus();
}

void TConvertItemsDlg::DeleteRow()
{
    const int row = m_grid->currentRow();
    // currentRow is -1 when no cell is current; then nothing is removed.
    if (row < 0)
        return;
    m_grid->removeRow(row);
}

bool EditConvertItems(QObject *element, const QStringList &partnerNames, QWidget *parent)
{
    // If the property is missing or holds an object of another type, qobject_cast yields null. The
    // function then returns false without showing the dialog.
    auto *links
        = qobject_cast<TConvertItems *>(PropertyAccess::ReadObject(element, QStringLiteral("ConvertItems")));
    if (!links)
        return false;
    TConvertItemsDlg dialog(partnerNames, parent);
    dialog.SetItems(links->Items());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The element's list is replaced only after OK, so a cancelled dialog leaves it untouched.
    links->SetItems(dialog.Items());
    return true;
}
