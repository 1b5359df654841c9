// What a change in the element inspector does: one property command for
// all inspected elements (several properties that belong together as one
// undo step), and the dialogs behind the button rows.
#include "app/elementproperties.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/propertygrid.h"
#include "app/propertytext.h"
#include "core/propertyaccess.h"
#include "designer/propertycommand.h"
#include "document/elementproperty.h"
#include "refdata/referencedictionaries.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUndoStack>

namespace {

const QString kRefName = QStringLiteral("RefName");
const QString kRefFieldName = QStringLiteral("RefFieldName");

// With no function list the code is 0.
int FunctionCode(const TFuncList *list, const QString &text)
{
    return list ? list->CodeOf(text) : 0;
}

// How a row of that name is edited; Text for a name outside the table.
TPropertyEditorKind EditorOf(const QString &name)
{
    const TElementProperty *row = ElementProperties::Find(name);
    return row ? row->editor : TPropertyEditorKind::Text;
}

QString CaptionOf(const QString &name)
{
    // A name outside the table is used as its own caption.
    const TElementProperty *row = ElementProperties::Find(name);
    return row ? ElementProperties::Caption(*row) : name;
}

int TextLimitOf(TGraphField field)
{
    return GraphFields::Info(field).limit;
}

} // namespace

QString TElementInspector::CommandText(const QString &property) const
{
    // The undo text quotes the row's caption, or the raw name for a row outside the table.
    return QStringLiteral("свойство «%1»").arg(CaptionOf(property));
}

QUndoCommand *TElementInspector::MakeCommand(
    const QList<QObject *> &targets, const QString &property, const QVariant &value)
{
    // The callback holds a QPointer, so an undo that runs after the inspector is gone schedules
    // nothing.
    QPointer<TElementInspector> self(this);
    auto *command = new TPropertyChangeCommand(
        targets, property, value, [self](const QList<QObject *> &, const QString &) {
            if (self)
                self->ScheduleRefresh();
        });
    // A command that reports itself not effective is deleted and nullptr is returned, so Apply
    // skips it.
    if (!command->IsEffective()) {
        delete command;
        return nullptr;
    }
    command->setText(CommandText(property));
    return command;
}

void TElementInspector::Push(const QList<QUndoCommand *> &commands)
{
    if (commands.isEmpty())
        return;
    // While this is set, selection changes raised by the push are deferred to ScheduleRefresh.
    m_applying = true;
    if (commands.size() == 1) {
        m_window.PushEdit(commands.first());
    } else {
        // Properties that change together are one step back.
        QUndoStack *stack = m_window.Doc().UndoStack();
        // Several commands become one macro named after the first command's text.
        stack->beginMacro(commands.first()->text());
        for (QUndoCommand *command : commands)
            m_window.PushEdit(command);
        stack->endMacro();
    }
    m_applying = false;
}

void TElementInspector::Apply(const QList<std::pair<QString, QVariant>> &changes)
{
    // Every change goes to all inspected elements at once.
    const QList<QObject *> targets = Inspected();
    QList<QUndoCommand *> commands;
    for (const auto &[property, value] : changes) {
        if (QUndoCommand *command = MakeCommand(targets, property, value))
            commands.append(command);
    }
    Push(commands);
    // Whatever was refused shows its stored value again.
    ScheduleRefresh();
}

void TElementInspector::RowValueChanged(const QString &name, const QString &value)
{
    using K = TPropertyEditorKind;
    // With no element inspected, the change is dropped.
    if (Inspected().isEmpty())
        return;
    // Rows with special editors go to their handlers; everything else is converted to the
    // property's type below.
    switch (EditorOf(name)) {
    case K::PolicyField:
        PropertyChangeFieldName(value);
        return;
    case K::Book:
        PropertyChangeRefName(value);
        return;
    case K::BookField:
        PropertyChangeRefFieldName(value);
        return;
    case K::Conversion:
        PropertyChangeEvalFunc(value);
        return;
    case K::Validation:
        PropertyChangeValidFunc(value);
        return;
    case K::FormulaSection:
        PropertyChangeFormuleField(value);
        return;
    case K::FormulaParameter:
        PropertyChangeConstValue(value);
        return;
    default:
        break;
    }
    // The type comes from the first inspected element's property. Text that gives no valid value
    // is not applied, and the row is refreshed.
    const QVariant typed
        = PropertyText::Value(PropertyAccess::FindProperty(Inspected().first(), name), value);
    if (typed.isValid())
        Apply({ { name, typed } });
    else
        ScheduleRefresh();
}

void TElementInspector::PropertyChangeFieldName(const QString &text)
{
    // The binding keys follow the caption when the template is saved.
    Apply({ { QStringLiteral("FieldName"), text } });
}

void TElementInspector::PropertyChangeRefName(const QString &text)
{
    if (text.isEmpty()) {
        // No book, no field of it.
        m_grid->SetRowItems(kRefFieldName, {});
        m_grid->SetValue(kRefFieldName, QString());
        m_shownRefName.clear();
        // Both changes are pushed together, so they form one undo step.
        Apply({ { kRefName, text }, { kRefFieldName, QString() } });
        return;
    }
    Apply({ { kRefName, text } });
    // The field list follows the book; the field keeps its text until one is chosen.
    FillRefFieldItems(true);
}

void TElementInspector::PropertyChangeRefFieldName(const QString &text)
{
    Apply({ { kRefFieldName, text } });
}

void TElementInspector::PropertyChangeEvalFunc(const QString &text)
{
    // The chosen text is stored as its function code.
    Apply({ { QStringLiteral("EvaluateFunc"), FunctionCode(EvaluateFuncList(), text) } });
}

void TElementInspector::PropertyChangeValidFunc(const QString &text)
{
    Apply({ { QStringLiteral("ValidateFunc"), FunctionCode(ValidateFuncList(), text) } });
}

void TElementInspector::PropertyChangeFormuleField(const QString &text)
{
    Apply({ { QStringLiteral("FormuleField"), text } });
}

void TElementInspector::PropertyChangeConstValue(const QString &text)
{
    Apply({ { QStringLiteral("ConstValue"), text } });
}

void TElementInspector::RowButtonClicked(const QString &name)
{
    if (Inspected().isEmpty() || !m_grid->HasRow(name))
        return;
    // Commits any open cell editor before the dialog reads values.
    m_grid->PostEdit();
    switch (EditorOf(name)) {
    case TPropertyEditorKind::Links:
        EditLinks();
        break;
    case TPropertyEditorKind::Font:
        EditFont();
        break;
    case TPropertyEditorKind::Picture:
        EditPicture(name);
        break;
    case TPropertyEditorKind::Lines:
        EditList(name);
        break;
    case TPropertyEditorKind::Colour:
        EditColor(name);
        break;
    default:
        break;
    }
}

void TElementInspector::EditLinks()
{
    QList<QObject *> lists;
    for (QObject *element : Inspected()) {
        // Labels, lines and rectangles take part in no links.
        const QByteArray kind = element->metaObject()->className();
        // One unsuitable element, or one without a link list, ends the edit with no refresh and no
        // modification mark.
        if (kind == "TctLabel" || kind == "TctLine" || kind == "TctShape")
            return;
        QObject *list = PropertyAccess::ReadObject(element, QStringLiteral("ConvertItems"));
        if (!list)
            return;
        lists.append(list);
    }
    // Several elements start from the links they share, or from none.
    TConvertItemList links = m_grid->IsMixed(QStringLiteral("ConvertItems"))
        ? TConvertItemList()
        : ConvertItemsFromText(PropertyAccess::ReadString(lists.first(), QStringLiteral("Text")));
    if (m_linkEditor && m_linkEditor(links)) {
        // The command targets the link list objects' Text property, but its undo text names the
        // ConvertItems row.
        if (QUndoCommand *command = MakeCommand(lists, QStringLiteral("Text"), ConvertItemsToText(links))) {
            command->setText(CommandText(QStringLiteral("ConvertItems")));
            Push({ command });
        }
    }
    ScheduleRefresh();
    // Marked modified even when the dialog was cancelled.
    m_window.MarkModified();
}

void TElementInspector::EditFont()
{
    QObject *first = Inspected().first();
    QFont font = PropertyAccess::ReadProperty(first, QStringLiteral("Font")).value<QFont>();
    const qint32 colorBefore = qint32(PropertyAccess::ReadInteger(first, QStringLiteral("FontColor")));
    qint32 color = colorBefore;
    const QFont fontBefore = font;
    if (!m_fontEditor || !m_fontEditor(font, color))
        return;
    const int limit = TextLimitOf(TGraphField::FontName);
    // A limit of 0 means no check. A longer family name is refused with a warning, and nothing is
    // applied.
    if (limit > 0 && font.family().size() > limit) {
        m_window.ShowMessage(QStringLiteral("Внимание"),
            QStringLiteral("Имя шрифта длиннее %1 знаков не сохраняется в шаблоне.").arg(limit), mbsOk,
            mkWarning);
        return;
    }
    QList<std::pair<QString, QVariant>> changes;
    // With several elements a choice that leaves the dialog as it opened
    // still sets what the first one had on all of them.
    const bool several = Inspected().size() > 1;
    // Example: two elements and an untouched dialog still set the first element's font on both.
    if (font != fontBefore || several)
        changes.append({ QStringLiteral("Font"), font });
    // The colour goes in when it changed, or when several elements have differing fonts.
    if (color != colorBefore || (several && m_grid->IsMixed(QStringLiteral("Font"))))
        changes.append({ QStringLiteral("FontColor"), color });
    Apply(changes);
}

void TElementInspector::EditColor(const QString &name)
{
    // The dialog starts from the first element's colour.
    qint32 color = qint32(PropertyAccess::ReadInteger(Inspected().first(), name));
    if (m_colorEditor && m_colorEditor(color))
        Apply({ { name, color } });
}

void TElementInspector::EditList(const QString &name)
{
    // Differing lists start the dialog empty.
    QStringList items = m_grid->IsMixed(name)
        ? QStringList()
        : PropertyAccess::ReadProperty(Inspected().first(), name).toStringList();
    if (m_listEditor && m_listEditor(items))
        Apply({ { name, items } });
}

void TElementInspector::EditPicture(const QString &name)
{
    QString path;
    const PictureChoice choice = m_pictureAsker ? m_pictureAsker(&path) : PictureChoice::Cancel;
    if (choice == PictureChoice::Clear) {
        // The image and the extension are cleared in one step.
        Apply({ { name, QImage() }, { QStringLiteral("FileExt"), QString() } });
        return;
    }
    if (choice != PictureChoice::Load)
        return;
    QImageReader reader(path);
    const QByteArray format = reader.format();
    // The format is read from the file's content, not its suffix; any other format gives a null
    // image.
    const QImage image = (format == "png" || format == "bmp" || format == "jpeg") ? reader.read() : QImage();
    if (image.isNull()) {
        m_window.ShowMessage(QStringLiteral("Ошибка"),
            QStringLiteral("Файл %1 не содержит рисунка PNG, BMP или JPEG.").arg(QFileInfo(path).fileName()),
            mbsOk, mkError);
        return;
    }
    QString ext = QFileInfo(path).suffix().toLower();
    // A missing or overlong suffix is replaced by the detected format. For example, a file "scan"
    // holding PNG data stores "png".
    if (ext.isEmpty() || ext.size() > TextLimitOf(TGraphField::FileExt))
        ext = QString::fromLatin1(format);
    Apply({ { name, image }, { QStringLiteral("FileExt"), ext } });
}
