/*
 * Shows named properties as a two-column tree of caption and value on a QStandardItemModel, with
 * bold category rows that hold them. Each value item carries its row name, editor kind and raw
 * value in custom roles. RefreshDisplay derives the shown text and check state from these, and
 * edits come back through CommitFromEditor, which signals only real changes. The caption width
 * either fits the captions or, once the user drags the divider, keeps the chosen width, which is
 * also saved.
 */
#include "app/propertygrid.h"

#include "app/propertygriddelegate.h"
#include "refdata/settingskey.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>

namespace {
const QColor ReadOnlyText(0, 0, 128); // navy

// Button and Label rows take no typed input; they are drawn bold as read-only rows.
bool IsTypedInto(TPropertyEditor editor)
{
    return editor != TPropertyEditor::Button && editor != TPropertyEditor::Label;
}

// Rows with a cell editor; a check box toggles in place instead.
bool HasCellEditor(TPropertyEditor editor)
{
    return IsTypedInto(editor) && editor != TPropertyEditor::Bool;
}

// The designer's own settings key, where the caption widths are kept.
const QString DesignerKey = QStringLiteral("Software\\Korvell\\Formtrak");
// A tool tip shows this much of a long value; the editor has the rest.
constexpr int ToolTipChars = 1000;

// Cuts at 1000 characters and adds an ellipsis, then escapes HTML and turns line breaks into <br>.
// A 1500-character value shows its first 1000 characters and the ellipsis.
QString TipText(const QString &text)
{
    QString shown = text.left(ToolTipChars);
    if (text.size() > ToolTipChars)
        shown += QChar(0x2026);
    return shown.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}
} // namespace

TPropertyGrid::TPropertyGrid(QWidget *parent)
    : QTreeView(parent)
    , m_model(new QStandardItemModel(0, 2, this))
{
    setModel(m_model);
    // Owners may name their grid more exactly.
    setAccessibleName(QStringLiteral("Свойства"));
    setItemDelegate(new TPropertyGridDelegate(this));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(false);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Editing starts as soon as a value cell becomes current, or on a click of a selected cell, a
    // double click, the edit key or any key. Typing on a row therefore edits it at once.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
        | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    // Only the caption column has a set width, starting at CaptionColumnWidth; the value column
    // takes the rest.
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->resizeSection(0, CaptionColumnWidth);
    setWordWrap(true);
    // Tracking lets mouseMoveEvent change the cursor over the divider with no button held.
    setMouseTracking(true);
    // Wrapped rows change height with their column's width.
    connect(header(), &QHeaderView::sectionResized, this, [this]() { scheduleDelayedItemsLayout(); });

    // Enter or a double click on a button row works its button.
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        // Activation on a caption cell is redirected to its value cell, because only value items
        // carry the roles.
        const QModelIndex value = index.siblingAtColumn(1);
        if (value.data(EditorRole).toInt() == int(TPropertyEditor::Button))
            Q_EMIT ButtonClicked(value.data(NameRole).toString());
    });
}

TPropertyGrid::~TPropertyGrid() = default;

int TPropertyGrid::ColumnDividerX() const
{
    // The left edge of the value column in viewport coordinates, so it follows scrolling.
    return header()->sectionViewportPosition(1);
}

bool TPropertyGrid::OnColumnDivider(int x) const
{
    // Within 3 pixels on either side counts: with the divider at 120, x from 117 to 123 grabs it.
    return qAbs(x - ColumnDividerX()) <= 3;
}

void TPropertyGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && OnColumnDivider(event->position().toPoint().x())) {
        // An open editor is committed first so its text is not lost while the columns resize. The
        // grip offset keeps the divider from jumping to the pointer.
        PostEdit();
        m_draggingDivider = true;
        m_dividerGrip = event->position().toPoint().x() - ColumnDividerX();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TPropertyGrid::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    if (m_draggingDivider) {
        // The caption column stays between MinColumnWidth and the viewport width less
        // MinColumnWidth. In a viewport narrower than twice the minimum, it is pinned at the
        // minimum.
        const int widest = qMax(MinColumnWidth, viewport()->width() - MinColumnWidth);
        const int wanted = x - m_dividerGrip - header()->sectionViewportPosition(0);
        header()->resizeSection(0, qBound(MinColumnWidth, wanted, widest));
        return;
    }
    // The split cursor shows only while hovering with no button held; elsewhere the cursor is
    // reset.
    if (event->buttons() == Qt::NoButton && OnColumnDivider(x))
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QTreeView::mouseMoveEvent(event);
}

void TPropertyGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_draggingDivider && event->button() == Qt::LeftButton) {
        m_draggingDivider = false;
        // The width the user chose holds from now on, also at the next start.
        m_widthChosen = true;
        // Without a value name the width is not stored, but it still holds for this session.
        if (!m_widthValue.isEmpty()) {
            if (auto key = OpenRegistryKey(DesignerKey, false, RegistryRoot::CurrentUser))
                key->WriteInteger(m_widthValue, header()->sectionSize(0));
        }
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void TPropertyGrid::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // The caption width is refitted to the new viewport before the rows are laid out again.
    FitCaptions();
    // The value column takes the rest of the width, so its wrapping changes.
    scheduleDelayedItemsLayout();
}

// Turns on fitting and storing the caption width under valueName. A stored width below
// MinColumnWidth, including the 0 read when nothing is stored, is ignored and the captions are
// fitted. A valid width is fixed as if the user had chosen it. alsoFit lists captions not yet
// added that the fitted width must still cover.
void TPropertyGrid::RememberCaptionWidth(const QString &valueName, const QStringList &alsoFit)
{
    m_widthValue = valueName;
    m_alsoFit = alsoFit;
    m_widthChosen = false;
    if (auto key = OpenRegistryKey(DesignerKey, true, RegistryRoot::CurrentUser)) {
        const int stored = key->ReadInteger(valueName, 0);
        if (stored >= MinColumnWidth) {
            m_widthChosen = true;
            header()->resizeSection(0, stored);
        }
    }
    FitCaptions();
    // The size hint depends on the caption width, so layouts must ask again.
    updateGeometry();
}

int TPropertyGrid::Depth(const QModelIndex &index) const
{
    // One level for the root decoration plus one per ancestor. A row inside a top-level category
    // has depth 2 when the root is decorated.
    int depth = rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ++depth;
    return depth;
}

int TPropertyGrid::FittingCaptionWidth() const
{
    // The item's text margins on both sides and the focus frame.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    int widest = 0;
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < m_model->rowCount(parent); ++r) {
            const QModelIndex caption = m_model->index(r, 0, parent);
            // Hidden rows and their children do not widen the column.
            if (isRowHidden(r, parent))
                continue;
            const QFont itemFont
                = caption.data(Qt::FontRole).isValid() ? caption.data(Qt::FontRole).value<QFont>() : font();
            widest = qMax(widest,
                QFontMetrics(itemFont).horizontalAdvance(caption.data().toString())
                    + Depth(caption) * indentation());
            walk(caption);
        }
    };
    walk(QModelIndex());
    // Captions yet to come sit inside a category, perhaps in bold.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The depth of a row directly inside a top-level category.
    const int depth = (rootIsDecorated() ? 1 : 0) + 1;
    for (const QString &caption : m_alsoFit)
        widest = qMax(widest, metrics.horizontalAdvance(caption) + depth * indentation());
    return widest + margin;
}

void TPropertyGrid::FitCaptions()
{
    if (m_widthValue.isEmpty() || m_widthChosen)
        return;
    const int fitting = FittingCaptionWidth();
    const int half = viewport()->width() / 2;
    // The fitted width is capped at half the viewport only when half exceeds MinColumnWidth, and
    // it never falls below MinColumnWidth. With MinColumnWidth below 150, a fitting width of 200
    // in a viewport 300 wide gives 150.
    const int width = qMax(MinColumnWidth, half > MinColumnWidth ? qMin(fitting, half) : fitting);
    // Resizing only on a change avoids a needless sectionResized and relayout.
    if (header()->sectionSize(0) != width)
        header()->resizeSection(0, width);
}

QSize TPropertyGrid::sizeHint() const
{
    QSize hint = QTreeView::sizeHint();
    // Grids without a stored width keep the default hint.
    if (m_widthValue.isEmpty())
        return hint;
    const int captions = m_widthChosen ? header()->sectionSize(0) : FittingCaptionWidth();
    // As wide again for the values, with the frame and the scroll bar.
    hint.setWidth(
        qMax(hint.width(), 2 * captions + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
    return hint;
}

bool TPropertyGrid::IsCut(const QString &text, const QFont &font, int cellWidth) const
{
    // Unlike FittingCaptionWidth, this margin has no extra 2 for the focus frame.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    return text.contains(QLatin1Char('\n'))
        || QFontMetrics(font).horizontalAdvance(text) > cellWidth - margin;
}

QString TPropertyGrid::RowToolTip(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const QModelIndex caption = index.siblingAtColumn(0);
    const QModelIndex value = index.siblingAtColumn(1);
    const auto fontOf = [this](const QModelIndex &i) {
        return i.data(Qt::FontRole).isValid() ? i.data(Qt::FontRole).value<QFont>() : font();
    };
    const QString name = value.data(NameRole).toString();
    // Category rows carry editor -1 and get no row, so their tip shows no value or hint.
    const TPropertyRow *row = value.data(EditorRole).toInt() >= 0 ? Row(name) : nullptr;
    const QString captionText = caption.data().toString();
    const QString shown = value.data(Qt::DisplayRole).toString();
    // Drop-down rows show their value even when it fits; other rows show it only when it is cut or
    // has a line break.
    const bool valueWanted = row && !shown.isEmpty()
        && (row->Editor == TPropertyEditor::DropDown
            || IsCut(shown, fontOf(value), visualRect(value).width()));
    // The caption joins whenever the value does, so the tip names whose value it shows.
    const bool captionWanted
        = valueWanted || IsCut(captionText, fontOf(caption), visualRect(caption).width());
    QStringList lines;
    if (captionWanted && !captionText.isEmpty())
        lines << QStringLiteral("<b>%1</b>").arg(captionText.toHtmlEscaped());
    if (valueWanted)
        lines << TipText(shown);
    if (row && !row->Hint.isEmpty())
        lines << row->Hint.toHtmlEscaped();
    if (lines.isEmpty())
        return {};
    return QStringLiteral("<qt>%1</qt>").arg(lines.join(QStringLiteral("<br>")));
}

QStandardItem *TPropertyGrid::CategoryItem(const QString &name) const
{
    // An empty name means top level. An unknown name also gives nullptr, so such rows land at the
    // top level.
    return name.isEmpty() ? nullptr : m_categoryItems.value(name);
}

void TPropertyGrid::AddCategory(const QString &name, const QString &caption, const QString &parentCategory)
{
    // The head item holds the children. The tail stores the name with editor -1, which marks a
    // category row everywhere else.
    auto *head = new QStandardItem(caption);
    head->setFlags(Qt::ItemIsEnabled);
    QFont bold = font();
    bold.setBold(true);
    head->setFont(bold);
    auto *tail = new QStandardItem();
    tail->setFlags(Qt::ItemIsEnabled);
    tail->setData(name, NameRole);
    tail->setData(-1, EditorRole);
    if (QStandardItem *parent = CategoryItem(parentCategory))
        parent->appendRow({ head, tail });
    else
        m_model->appendRow({ head, tail });
    // A repeated name replaces the map entry, so later rows go under the newest head.
    m_categoryItems.insert(name, head);
    // Between BeginUpdate and EndUpdate, expanding and fitting wait for the last EndUpdate.
    if (m_updateDepth == 0) {
        expandAll();
        FitCaptions();
    }
}

void TPropertyGrid::AddRow(const TPropertyRow &row)
{
    // A repeated name is appended again: Row finds the first description, while m_valueItems
    // points to the newest item.
    m_rows.append(row);
    const bool typed = IsTypedInto(row.Editor);
    auto *caption = new QStandardItem(row.Caption);
    caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *value = new QStandardItem();
    // Bool, Button and Label rows get no editable flag, so no cell editor opens on them.
    value->setFlags(HasCellEditor(row.Editor) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                              : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    value->setData(row.Name, NameRole);
    value->setData(int(row.Editor), EditorRole);
    // The raw value starts empty; RefreshDisplay then fills in what is shown.
    value->setData(QString(), ValueRole);
    for (QStandardItem *item : { caption, value }) {
        if (!row.Hint.isEmpty())
            item->setToolTip(row.Hint);
        // Read-only rows are bold navy on the button colour, in both cells.
        if (!typed) {
            QFont bold = font();
            bold.setBold(true);
            item->setFont(bold);
            item->setForeground(ReadOnlyText);
            item->setBackground(QApplication::palette().color(QPalette::Button));
        }
    }
    if (QStandardItem *parent = CategoryItem(row.Category))
        parent->appendRow({ caption, value });
    else
        m_model->appendRow({ caption, value });
    m_valueItems.insert(row.Name, value);
    RefreshDisplay(value);
    if (m_updateDepth == 0) {
        expandAll();
        FitCaptions();
    }
}

void TPropertyGrid::Clear()
{
    // An open editor is discarded first, because its item is about to be removed.
    CancelEdit();
    m_valueItems.clear();
    m_categoryItems.clear();
    m_model->removeRows(0, m_model->rowCount());
    m_rows.clear();
}

void TPropertyGrid::BeginUpdate()
{
    // Nested pairs are counted, and only the outermost pair turns painting off and on.
    if (m_updateDepth++ == 0)
        setUpdatesEnabled(false);
}

void TPropertyGrid::EndUpdate()
{
    // An unmatched EndUpdate is ignored. The last one expands the tree, fits the captions and
    // paints again.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    expandAll();
    FitCaptions();
    setUpdatesEnabled(true);
}

const TPropertyRow *TPropertyGrid::Row(const QString &name) const
{
    // A linear search; with duplicate names, the first added row wins.
    for (const TPropertyRow &row : m_rows) {
        if (row.Name == name)
            return &row;
    }
    return nullptr;
}

bool TPropertyGrid::HasRow(const QString &name) const
{
    return Row(name) != nullptr;
}

QStandardItem *TPropertyGrid::ValueItem(const QString &name) const
{
    return m_valueItems.value(name);
}

QModelIndex TPropertyGrid::ValueIndex(const QString &name) const
{
    QStandardItem *item = ValueItem(name);
    return item ? item->index() : QModelIndex();
}

QString TPropertyGrid::Value(const QString &name) const
{
    QStandardItem *item = ValueItem(name);
    return item ? item->data(ValueRole).toString() : QString();
}

void TPropertyGrid::SetValue(const QString &name, const QString &value)
{
    QStandardItem *item = ValueItem(name);
    // Unknown names are ignored, and setting a value clears the mixed state.
    if (!item)
        return;
    item->setData(value, ValueRole);
    item->setData(false, MixedRole);
    RefreshDisplay(item);
}

void TPropertyGrid::SetMixed(const QString &name)
{
    QStandardItem *item = ValueItem(name);
    if (!item)
        return;
    // The raw value is cleared. The row then shows nothing, or a partial check for a Bool row.
    item->setData(QString(), ValueRole);
    item->setData(true, MixedRole);
    RefreshDisplay(item);
}

bool TPropertyGrid::IsMixed(const QString &name) const
{
    QStandardItem *item = ValueItem(name);
    return item && item->data(MixedRole).toBool();
}

void TPropertyGrid::SetRowItems(const QString &name, const QStringList &items)
{
    // Only the first row of that name gets the list, and nothing is redrawn.
    for (TPropertyRow &row : m_rows) {
        if (row.Name == name) {
            row.Items = items;
            return;
        }
    }
}

void TPropertyGrid::RefreshDisplay(QStandardItem *valueItem)
{
    const TPropertyRow *row = Row(valueItem->data(NameRole).toString());
    const QString value = valueItem->data(ValueRole).toString();
    const bool mixed = valueItem->data(MixedRole).toBool();
    // Bool rows show only a check state: mixed is partly checked, exactly "True" is checked, and
    // anything else, "true" included, is unchecked.
    if (row && row->Editor == TPropertyEditor::Bool) {
        valueItem->setData(QString(), Qt::DisplayRole);
        valueItem->setData(mixed                 ? Qt::PartiallyChecked
                : value == QLatin1String("True") ? Qt::Checked
                                                 : Qt::Unchecked,
            Qt::CheckStateRole);
        return;
    }
    // Other rows show nothing when mixed. Otherwise they show DisplayText's rendering or the raw
    // value, plus a swatch when the row has one.
    if (mixed)
        valueItem->setData(QString(), Qt::DisplayRole);
    else
        valueItem->setData(row && row->DisplayText ? row->DisplayText(value) : value, Qt::DisplayRole);
    if (row && row->Swatch)
        valueItem->setData(mixed ? QVariant() : QVariant(row->Swatch(value)), Qt::DecorationRole);
}

QString TPropertyGrid::DisplayedText(const QString &name) const
{
    QStandardItem *item = ValueItem(name);
    return item ? item->data(Qt::DisplayRole).toString() : QString();
}

void TPropertyGrid::SetRowHidden(const QString &name, bool hidden)
{
    const QModelIndex index = ValueIndex(name);
    if (index.isValid())
        setRowHidden(index.row(), index.parent(), hidden);
    // Captions are refitted even for an unknown name; hiding lives in the view, not the model.
    FitCaptions();
}

bool TPropertyGrid::IsRowHidden(const QString &name) const
{
    const QModelIndex index = ValueIndex(name);
    // Unknown names count as hidden.
    return !index.isValid() || isRowHidden(index.row(), index.parent());
}

bool TPropertyGrid::IsReadOnlyRow(const QString &name) const
{
    const TPropertyRow *row = Row(name);
    // Unknown names are not read-only.
    return row && !IsTypedInto(row->Editor);
}

QString TPropertyGrid::Caption(const QString &name) const
{
    const TPropertyRow *row = Row(name);
    return row ? row->Caption : QString();
}

QString TPropertyGrid::Hint(const QString &name) const
{
    const TPropertyRow *row = Row(name);
    return row ? row->Hint : QString();
}

QStringList TPropertyGrid::VisibleRowNames() const
{
    QStringList names;
    // Walks in display order, skipping hidden rows with their children and category rows.
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < m_model->rowCount(parent); ++r) {
            if (isRowHidden(r, parent))
                continue;
            const QModelIndex value = m_model->index(r, 1, parent);
            if (value.data(EditorRole).toInt() >= 0)
                names.append(value.data(NameRole).toString());
            // Children hang under the caption item, so the walk descends through column 0.
            walk(m_model->index(r, 0, parent));
        }
    };
    walk(QModelIndex());
    return names;
}

void TPropertyGrid::CommitFromEditor(const QString &name, const QString &value)
{
    QStandardItem *item = ValueItem(name);
    // A choice on a row of differing values is a change even when it names
    // the text the row shows.
    if (!item || (item->data(ValueRole).toString() == value && !item->data(MixedRole).toBool()))
        return;
    item->setData(value, ValueRole);
    item->setData(false, MixedRole);
    RefreshDisplay(item);
    // Only edits emit ValueChanged; SetValue and SetMixed stay silent.
    Q_EMIT ValueChanged(name, value);
}

void TPropertyGrid::PostEdit()
{
    // Only an editor on the current index is committed and closed.
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TPropertyGrid::CancelEdit()
{
    // Closes without commitData, so the typed text is dropped.
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool TPropertyGrid::IsEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

void TPropertyGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    const QModelIndex value = current.siblingAtColumn(1);
    // A caption cell passes the current position to its value cell, so the CurrentChanged trigger
    // opens the value's editor. Category rows stay on their caption.
    if (current.column() == 0 && value.isValid() && value.data(EditorRole).toInt() >= 0) {
        // This re-enters currentChanged with column 1, which goes on to the base class.
        setCurrentIndex(value);
        return;
    }
    QTreeView::currentChanged(current, previous);
}

void TPropertyGrid::EditRow(const QString &name)
{
    const QModelIndex index = ValueIndex(name);
    if (!index.isValid())
        return;
    setCurrentIndex(index); // may open the editor already (a current cell is edited)
    // edit() runs only when no editor is open yet and the row is editable. Bool, Button and Label
    // rows simply become current.
    if ((index.flags() & Qt::ItemIsEditable) && !indexWidget(index))
        edit(index);
}
