/*
 * Builds and drives the property grid of the template tab: the constructor lays out a
 * TPropertyGrid, fills it with categories and rows and wires three signals. User edits arrive
 * through RowValueChanged, which turns a row's value into a document property and hands it to
 * ChangeDescription. ChangeDescription wraps it in a TPropertyChangeCommand and pushes it through
 * the window. The document's DescriptionChanged signal then brings the values back into the grid
 * through ShowDescription. FillTemplatePanel also refreshes the rows that cannot be edited here:
 * page geometry from the current editor, the file's date and the extra-sheet flag. The formula row
 * has a button that opens a replaceable editor callback instead of an inline cell.
 */
#include "app/templatepanel.h"

#include "app/formulawarnings.h"
#include "app/langtext.h"
#include "app/mainwindow.h"
#include "app/propertygrid.h"
#include "app/stringseditor.h"
#include "designer/propertycommand.h"
#include "designer/templeditor.h"
#include "formula/formulaparser.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTabWidget>
#include <QVBoxLayout>

// Row names are the keys passed to SetValue, Value and the grid's signals, so each must differ
// from the others.
const QString TTemplatePanel::erTempName = QStringLiteral("erTempName");
const QString TTemplatePanel::ErBlankName = QStringLiteral("ErBlankName");
const QString TTemplatePanel::erLang = QStringLiteral("erLang");
const QString TTemplatePanel::erCountryList = QStringLiteral("erCountryList");
const QString TTemplatePanel::erWidth = QStringLiteral("erWidth");
const QString TTemplatePanel::erHeight = QStringLiteral("erHeight");
const QString TTemplatePanel::erTopBound = QStringLiteral("erTopBound");
const QString TTemplatePanel::erBottomBound = QStringLiteral("erBottomBound");
const QString TTemplatePanel::erLeftBound = QStringLiteral("erLeftBound");
const QString TTemplatePanel::erRightBound = QStringLiteral("erRightBound");
const QString TTemplatePanel::erEvalFunc = QStringLiteral("erEvalFunc");
const QString TTemplatePanel::edDopList = QStringLiteral("edDopList");
const QString TTemplatePanel::erDateModify = QStringLiteral("erDateModify");
// The position in this list is the document's language index: RowValueChanged stores indexOf of
// the chosen text and ShowDescription maps the index back, so reordering the entries changes what
// the indexes held by documents mean.
const QStringList TTemplatePanel::LanguageItems
    = { QStringLiteral("Украинский"), QStringLiteral("Русский"), QStringLiteral("Английский") };

TTemplatePanel::TTemplatePanel(TfrmTemplate &window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
    , m_grid(new TPropertyGrid(this))
{
    setObjectName(QStringLiteral("TemplPanel"));
    m_grid->setObjectName(QStringLiteral("TemplInspector"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    BuildRows();
    m_grid->RememberCaptionWidth(QStringLiteral("TemplateCaptions"));
    // The default editor opens the strings dialog with the given caption and edits the text in
    // place; SetFormulaEditor can replace it.
    m_formulaEditor
        = [this](QString &text, const QString &caption) { return EditStrings(caption, text, this); };
    // RowValueChanged acts on only three names, the template name, the blank name and the
    // language; other rows that report here are ignored.
    connect(m_grid, &TPropertyGrid::ValueChanged, this, &TTemplatePanel::RowValueChanged);
    // A view of the open template: whatever changes it (an edit, an undo, a
    // file read) shows here.
    connect(&m_window.Doc(), &TTemplateDocument::DescriptionChanged, this, [this] { ShowDescription(); });
    // Buttons report their row name; the formula row is the only Button row built in BuildRows.
    connect(m_grid, &TPropertyGrid::ButtonClicked, this, [this](const QString &name) {
        if (name == erEvalFunc)
            erEvalFuncEditPropertiesButtonClick();
    });
}

// Each row lists its name, caption, a description text, its category, the editor kind, drop-down
// items and an optional function that turns the stored value into the text shown; Label rows get
// their values only from code.
void TTemplatePanel::BuildRows()
{
    using E = TPropertyEditor;
    const QString describe = QStringLiteral("describe"), page = QStringLiteral("page"),
                  bounds = QStringLiteral("bounds"), formula = QStringLiteral("formula"),
                  traits = QStringLiteral("traits");
    m_grid->AddCategory(describe, QStringLiteral("Описание шаблона"));
    m_grid->AddRow({ erTempName, QStringLiteral("Шаблон"), QStringLiteral("наименование шаблона"), describe,
        E::Text, {}, {} });
    m_grid->AddRow({ ErBlankName, QStringLiteral("Бланк"), QStringLiteral("наименование бланка"), describe,
        E::Text, {}, {} });
    m_grid->AddRow({ erLang, QStringLiteral("Язык"), QStringLiteral("язык шаблона"), describe, E::DropDown,
        LanguageItems, {} });
    // The country row is added but hidden, and neither ShowDescription nor FillTemplatePanel sets
    // its value.
    m_grid->AddRow({ erCountryList, QStringLiteral("Страны"), QString(), describe, E::Label, {}, {} });
    m_grid->SetRowHidden(erCountryList, true);

    m_grid->AddCategory(page, QStringLiteral("Параметры страницы (мм)"));
    m_grid->AddRow({ erWidth, QStringLiteral("Ширина"), QString(), page, E::Label, {}, {} });
    m_grid->AddRow({ erHeight, QStringLiteral("Высота"), QString(), page, E::Label, {}, {} });
    // The bounds category is nested under the page category.
    m_grid->AddCategory(bounds, QStringLiteral("Границы"), page);
    m_grid->AddRow({ erTopBound, QStringLiteral("Верхняя"), QString(), bounds, E::Label, {}, {} });
    m_grid->AddRow({ erBottomBound, QStringLiteral("Нижняя"), QString(), bounds, E::Label, {}, {} });
    m_grid->AddRow({ erLeftBound, QStringLiteral("Левая"), QString(), bounds, E::Label, {}, {} });
    m_grid->AddRow({ erRightBound, QStringLiteral("Правая"), QString(), bounds, E::Label, {}, {} });

    m_grid->AddCategory(formula, QStringLiteral("Расчетные величины"));
    m_grid->AddRow(
        { erEvalFunc, QStringLiteral("Формула"), QString(), formula, E::Button, {}, [](const QString &value) {
             return value.isEmpty() ? QStringLiteral("(пусто)") : QStringLiteral("(...)");
         } });

    m_grid->AddCategory(traits, QStringLiteral("Характеристики"));
    m_grid->AddRow({ edDopList, QStringLiteral("Доп. лист"),
        QStringLiteral("наличие дополнительного листа в шаблоне"), traits, E::Label, {}, {} });
    m_grid->AddRow({ erDateModify, QStringLiteral("Дата "),
        QStringLiteral("дата последней модификации шаблона"), traits, E::Label, {}, {} });
}

void TTemplatePanel::RowValueChanged(const QString &name)
{
    const QString value = m_grid->Value(name);
    if (name == erTempName)
        ChangeDescription(QStringLiteral("TemplateName"), value);
    else if (name == ErBlankName)
        ChangeDescription(QStringLiteral("BlankName"), value);
    else if (name == erLang)
        ChangeDescription(QStringLiteral("Language"), qMax(0, LanguageItems.indexOf(value)));
}

void TTemplatePanel::ChangeDescription(const QString &property, const QVariant &value)
{
    // A command that would change nothing is deleted instead of pushed, so confirming an unchanged
    // value leaves no empty step on the undo stack.
    auto *command = new TPropertyChangeCommand({ &m_window.Doc() }, property, value);
    if (!command->IsEffective()) {
        delete command;
        return;
    }
    // The caption becomes the command's text; any property not named here gets the template-name
    // caption.
    const QString caption = property == QLatin1String("EvalFunc") ? QStringLiteral("формула")
        : property == QLatin1String("Language")                   ? QStringLiteral("язык шаблона")
        : property == QLatin1String("BlankName") ? QStringLiteral("наименование бланка")
                                                 : QStringLiteral("наименование шаблона");
    command->setText(caption);
    // After the push, the document's DescriptionChanged signal refreshes the grid, so this method
    // does not set the cell itself.
    m_window.PushEdit(command);
}

void TTemplatePanel::ShowDescription()
{
    // Runs on every DescriptionChanged and sets only the four description rows, reading the
    // document rather than the grid.
    const TTemplateDocument &doc = m_window.Doc();
    m_grid->SetValue(erTempName, doc.TemplateName());
    m_grid->SetValue(ErBlankName, doc.BlankName());
    // An index outside the list, such as 3 or -1, shows the first language instead of an empty
    // cell.
    m_grid->SetValue(erLang, LanguageItems.value(doc.Language(), LanguageItems.first()));
    m_grid->SetValue(erEvalFunc, doc.EvalFunc());
}

void TTemplatePanel::FillTemplatePanel()
{
    // Any open cell editor is closed before the rows are rewritten below.
    m_grid->CancelEdit();
    ShowDescription();

    const QString &file = m_window.Doc().FileName();
    // An unsaved template clears the date; a file name whose file no longer exists leaves the
    // previous date in place.
    if (file.isEmpty()) {
        m_grid->SetValue(erDateModify, QString());
    } else {
        const QFileInfo info(file);
        if (info.exists())
            m_grid->SetValue(erDateModify, info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    }

    // Without a current editor the six page rows keep whatever they showed before.
    if (const TfrmTemplEditor *editor = m_window.Doc().CurrentEditor()) {
        const TPageFormat mm = editor->PageGeometry().ToWholeMM();
        // The cast to qint64 drops any fraction, so the size prints as a whole number such as 210.
        m_grid->SetValue(erWidth, QString::number(qint64(mm.WidthMM)));
        m_grid->SetValue(erHeight, QString::number(qint64(mm.HeightMM)));
        m_grid->SetValue(erTopBound, QString::number(qint64(mm.TopMM)));
        m_grid->SetValue(erBottomBound, QString::number(qint64(mm.BottomMM)));
        m_grid->SetValue(erLeftBound, QString::number(qint64(mm.LeftMM)));
        m_grid->SetValue(erRightBound, QString::number(qint64(mm.RightMM)));
    }

    // More than one tab in the page control counts as an extra sheet.
    m_grid->SetValue(
        edDopList, m_window.PageControl()->count() > 1 ? QStringLiteral("Да") : QStringLiteral("Нет"));
}

void TTemplatePanel::PostEdit()
{
    m_grid->PostEdit();
}

void TTemplatePanel::erEvalFuncEditPropertiesButtonClick()
{
    // Works on a copy of the stored formula: a missing callback or a cancelled dialog returns
    // before any command is made.
    QString text = m_window.Doc().EvalFunc();
    const QString before = text;
    if (!m_formulaEditor
        || !m_formulaEditor(text, LangText(QStringLiteral("Формула расчета: ||Формула розрахунку: "))))
        return;
    // Compares with CRLF turned into LF, so a dialog result "a\r\nb" against a stored "a\nb" keeps
    // the stored text and makes no edit.
    auto sameLines
        = [](QString value) { return value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    if (sameLines(text) == sameLines(before))
        text = before; // only the dialog's line breaks differ
    // The formula is saved with the template, so a new one is an edit.
    if (text != before)
        ChangeDescription(QStringLiteral("EvalFunc"), text);
}
