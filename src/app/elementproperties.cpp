/*
 * Builds the element inspector: a property grid in a margin-less layout, rows from TInspectorRows,
 * and default dialogs behind the button rows. Selection flows in through InspectedElementChanged
 * and CurrentSelection to ShowElementProperties, which stores the elements as QPointers so deleted
 * ones drop out of Inspected. Edits flow out through the grid's ValueChanged; a refused value gets
 * a deferred refresh and a message. Refresh is coalesced through m_refreshPending and runs from
 * the event loop, either rebuilding the rows or only refilling their values. While Push sets
 * m_applying, selection changes are deferred too.
 */
#include "app/elementproperties.h"

#include "app/fontcolordialog.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/propertygrid.h"
#include "app/propertyrefusal.h"
#include "app/stringlistdialog.h"
#include "designer/designsurface.h"
#include "designer/templeditor.h"
#include "document/elementproperty.h"
#include "document/graphfield.h"
#include "elements/convertitemsdlg.h"
#include "elements/ctcontrol.h"
#include "elements/elementcolor.h"

#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Every caption the inspector may show: the caption column is made wide
// enough for them before any element is selected.
QStringList InspectorCaptions()
{
    QStringList captions;
    for (const TElementProperty &p : ElementProperties::All()) {
        // Only shown properties count, and each caption appears once.
        if (ElementProperties::IsShown(p) && !captions.contains(ElementProperties::Caption(p)))
            captions << ElementProperties::Caption(p);
    }
    return captions;
}
} // namespace

TElementInspector::TElementInspector(TfrmTemplate &window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
    , m_grid(new TPropertyGrid(this))
    , m_rows([this] { return m_window.FormulaParser(); })
{
    setObjectName(QStringLiteral("ElemPanel"));
    m_grid->setObjectName(QStringLiteral("RTTIInspector"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // Reserves the caption column width under this key, from every possible caption.
    m_grid->RememberCaptionWidth(QStringLiteral("InspectorCaptions"), InspectorCaptions());
    // Installed before any button row can be clicked; the setters replace these in tests.
    InstallDefaultDialogs();
    connect(m_grid, &TPropertyGrid::ValueChanged, this, [this](const QString &name, const QString &value) {
        // A value the elements would refuse says why, and the row shows what they hold.
        const QString refusal = PropertyRefusal::Reason(
            Inspected(), name, value, [this](const QString &row) { return m_grid->Caption(row); });
        if (refusal.isEmpty()) {
            RowValueChanged(name, value);
            return;
        }
        // Refilling the rows puts back the value the elements actually hold.
        ScheduleRefresh();
        // Not from inside the cell editor that is committing the value.
        QTimer::singleShot(0, this,
            [this, refusal] { m_window.ShowMessage(QStringLiteral("Внимание"), refusal, mbsOk, mkWarning); });
    });
    connect(m_grid, &TPropertyGrid::ButtonClicked, this, &TElementInspector::RowButtonClicked);
    connect(
        &m_window, &TfrmTemplate::InspectedElementChanged, this, &TElementInspector::InspectedElementChanged);
    // A close request commits the open cell editor.
    connect(&m_window, &TfrmTemplate::InspectorEditorsCloseRequested, this, &TElementInspector::PostEdit);
}

TElementInspector *TElementInspector::Install(TfrmTemplate &window)
{
    auto *inspector = new TElementInspector(window);
    window.SetElementInspector(inspector);
    return inspector;
}

QList<QObject *> TElementInspector::Inspected() const
{
    QList<QObject *> alive;
    // A destroyed element leaves a null QPointer, so the result can be shorter than m_elements;
    // Refresh relies on that difference.
    for (const QPointer<QObject> &element : m_elements) {
        if (element)
            alive.append(element);
    }
    return alive;
}

void TElementInspector::PostEdit()
{
    m_grid->PostEdit();
}

// The selection of the page shown: several elements, the one the editor
// reports, or nothing (the page itself is no element).
QList<QObject *> TElementInspector::CurrentSelection(QObject *element) const
{
    const TfrmTemplEditor *editor = m_window.Doc().CurrentEditor();
    if (!editor)
        return qobject_cast<TctControl *>(element) ? QList<QObject *> { element } : QList<QObject *> {};
    const TDesignSurface *surface = editor->Surface();
    QList<QObject *> selected;
    for (QWidget *control : surface->Selection().Items()) {
        if (surface->IsElement(control))
            selected.append(control);
    }
    // Several selected elements take precedence over the reported one. With a single selection the
    // reported element decides, so one selected element reported as the page gives an empty list.
    if (selected.size() > 1)
        return selected;
    if (element && surface->IsElement(element))
        return { element };
    return {};
}

void TElementInspector::InspectedElementChanged(QObject *element)
{
    // m_applying is set by Push while our own commands go onto the stack.
    if (m_applying) {
        // Our own change is still being committed by the cell editor.
        ScheduleRefresh();
        return;
    }
    ShowElementProperties(CurrentSelection(element));
}

void TElementInspector::ShowElementProperties(const QList<QObject *> &elements)
{
    m_elements.clear();
    // No elements: the grid empties and the "Шаблон" tab is brought forward.
    if (elements.isEmpty()) {
        m_grid->Clear();
        m_shownRefName.clear();
        m_window.ShowTemplateTab();
        return;
    }
    m_window.ShowElementTab();
    for (QObject *element : elements)
        m_elements.append(element);
    // Build, values and book fields run inside one update. The first fill has no empty entry,
    // since the book was not chosen here.
    m_grid->BeginUpdate();
    m_rows.Build(*m_grid, Inspected());
    m_rows.ShowValues(*m_grid, Inspected());
    FillRefFieldItems(false);
    m_grid->EndUpdate();
}

void TElementInspector::ScheduleRefresh()
{
    // Several requests within one event pass lead to a single Refresh.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Never from inside the editor that is committing the change: the rows
    // it belongs to are rebuilt.
    QTimer::singleShot(0, this, &TElementInspector::Refresh);
}

void TElementInspector::Refresh()
{
    // Cleared first, so a refresh can be scheduled again from inside this one.
    m_refreshPending = false;
    // Nothing is touched while the window is being destroyed.
    if (m_window.IsDestroying())
        return;
    TfrmTemplEditor *editor = m_window.Doc().CurrentEditor();
    if (editor)
        editor->RefreshStatus();
    const QList<QObject *> selection = CurrentSelection(editor ? editor->CurrentElement() : nullptr);
    const QList<QObject *> inspected = Inspected();
    // The rows are rebuilt when the selection changed or an inspected element died; otherwise only
    // the values are refilled.
    if (selection != inspected || inspected.size() != m_elements.size()) {
        ShowElementProperties(selection);
        return;
    }
    m_rows.ShowValues(*m_grid, inspected);
    // The book's fields follow a book changed by an undo.
    if (m_grid->Value(QStringLiteral("RefName")) != m_shownRefName)
        FillRefFieldItems(true);
}

void TElementInspector::InstallDefaultDialogs()
{
    m_linkEditor = [this](TConvertItemList &links) {
        // The document's input names are offered as link targets.
        TConvertItemsDlg dialog(m_window.Doc().InputNames(), this);
        dialog.SetItems(links);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        links = dialog.Items();
        return true;
    };
    m_fontEditor = [this](QFont &font, qint32 &color) {
        // The font name is limited to what the FontName field can hold.
        TFontColorDialog dialog(font, color, GraphFields::Info(TGraphField::FontName).limit, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        font = dialog.SelectedFont();
        color = dialog.SelectedColor();
        return true;
    };
    m_colorEditor = [this](qint32 &color) {
        const QColor before = ElementColor::ToQColor(color);
        const QColor chosen = QColorDialog::getColor(before, this);
        // An unchanged choice keeps the value, a system colour included.
        if (!chosen.isValid() || chosen == before)
            return false;
        color = ElementColor::FromQColor(chosen);
        return true;
    };
    m_listEditor = [this](QStringList &items) {
        TStringListDialog dialog(items, GraphFields::Info(TGraphField::StrItems).limit, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        items = dialog.Items();
        return true;
    };
    m_pictureAsker = [this](QString *path) {
        QMenu menu(this);
        QAction *load = menu.addAction(QStringLiteral("Загрузить из файла..."));
        QAction *clear = menu.addAction(QStringLiteral("Очистить"));
        // The menu opens at the cursor. Dismissing it, or cancelling the file dialog (an empty
        // path), both give Cancel.
        QAction *chosen = menu.exec(QCursor::pos());
        if (chosen == clear)
            return PictureChoice::Clear;
        if (chosen != load)
            return PictureChoice::Cancel;
        *path = QFileDialog::getOpenFileName(this, QStringLiteral("Загрузить рисунок"),
            m_window.State().LastFolder, QStringLiteral("Рисунки (*.png *.bmp *.jpg *.jpeg)"));
        return path->isEmpty() ? PictureChoice::Cancel : PictureChoice::Load;
    };
}

// The fields of the book the elements are bound to; an empty first entry
// once the book has been chosen here.
void TElementInspector::FillRefFieldItems(bool withEmptyEntry)
{
    const QString refFieldName = QStringLiteral("RefFieldName");
    // Elements without a book field have no such row, and nothing is filled.
    if (!m_grid->HasRow(refFieldName))
        return;
    const QString book
        = m_grid->IsMixed(QStringLiteral("RefName")) ? QString() : m_grid->Value(QStringLiteral("RefName"));
    // Remembered so that Refresh can spot a book changed by undo.
    m_shownRefName = book;
    if (book.isEmpty()) {
        m_grid->SetRowItems(refFieldName, {});
        return;
    }
    const QStringList fields = m_rows.BookFields(book);
    // Example: book fields A and B give "", A, B with the empty entry, or A, B without it.
    m_grid->SetRowItems(refFieldName, withEmptyEntry ? QStringList { QString() } + fields : fields);
}
