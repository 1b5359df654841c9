#include "app/templatepanel.h"

#include "app/formulawarnings.h"
#include "app/langtext.h"
#include "app/mainwindow.h"
#include "app/propertygrid.h"
#include "app/stringseditor.h"
#include "designer/templeditor.h"
#include "elements/units.h"
#include "formula/formulaparser.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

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
const QStringList TTemplatePanel::LanguageItems = {QStringLiteral("Украинский"), QStringLiteral("Русский"),
                                                   QStringLiteral("Английский")};

namespace {
// Whole millimetres of a pixel value, halves to the even neighbour.
QString WholeMM(int pixels)
{
    return QString::number(qint64(Units::RoundHalfEven(Units::PixelsToMM(pixels))));
}
} // namespace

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
    m_formulaEditor = [this](QString &text, const QString &caption) {
        return EditStrings(caption, text, this);
    };
    connect(m_grid, &TPropertyGrid::ValueChanged, this, &TTemplatePanel::RowValueChanged);
    connect(m_grid, &TPropertyGrid::ButtonClicked, this, [this](const QString &name) {
        if (name == erEvalFunc)
            erEvalFuncEditPropertiesButtonClick();
    });
}

void TTemplatePanel::BuildRows()
{
    using E = TPropertyEditor;
    const QString describe = QStringLiteral("describe"), page = QStringLiteral("page"),
                  bounds = QStringLiteral("bounds"), formula = QStringLiteral("formula"),
                  traits = QStringLiteral("traits");
    m_grid->AddCategory(describe, QStringLiteral("Описание шаблона"));
    m_grid->AddRow({erTempName, QStringLiteral("Шаблон"), QStringLiteral("наименование шаблона"), describe, E::Text, {}, {}});
    m_grid->AddRow({ErBlankName, QStringLiteral("Бланк"), QStringLiteral("наименование бланка"), describe, E::Text, {}, {}});
    m_grid->AddRow({erLang, QStringLiteral("Язык"), QStringLiteral("язык шаблона"), describe, E::DropDown, LanguageItems, {}});
    m_grid->AddRow({erCountryList, QStringLiteral("Страны"), QString(), describe, E::Label, {}, {}});
    m_grid->SetRowHidden(erCountryList, true);

    m_grid->AddCategory(page, QStringLiteral("Параметры страницы (мм)"));
    m_grid->AddRow({erWidth, QStringLiteral("Ширина"), QString(), page, E::Label, {}, {}});
    m_grid->AddRow({erHeight, QStringLiteral("Высота"), QString(), page, E::Label, {}, {}});
    m_grid->AddCategory(bounds, QStringLiteral("Границы"), page);
    m_grid->AddRow({erTopBound, QStringLiteral("Верхняя"), QString(), bounds, E::Label, {}, {}});
    m_grid->AddRow({erBottomBound, QStringLiteral("Нижняя"), QString(), bounds, E::Label, {}, {}});
    m_grid->AddRow({erLeftBound, QStringLiteral("Левая"), QString(), bounds, E::Label, {}, {}});
    m_grid->AddRow({erRightBound, QStringLiteral("Правая"), QString(), bounds, E::Label, {}, {}});

    m_grid->AddCategory(formula, QStringLiteral("Расчетные величины"));
    m_grid->AddRow({erEvalFunc, QStringLiteral("Формула"), QString(), formula, E::Button, {},
                    [](const QString &value) {
                        return value.isEmpty() ? QStringLiteral("(пусто)") : QStringLiteral("(...)");
                    }});

    m_grid->AddCategory(traits, QStringLiteral("Характеристики"));
    m_grid->AddRow({edDopList, QStringLiteral("Доп. лист"), QStringLiteral("наличие дополнительного листа в шаблоне"),
                    traits, E::Label, {}, {}});
    m_grid->AddRow({erDateModify, QStringLiteral("Дата "), QStringLiteral("дата последней модификации шаблона"),
                    traits, E::Label, {}, {}});
}

void TTemplatePanel::RowValueChanged(const QString &name)
{
    if (name == erTempName || name == ErBlankName || name == erLang)
        m_window.MarkModified();
}

void TTemplatePanel::FillTemplatePanel(const QString &templateName, const QString &blankName)
{
    m_grid->CancelEdit();
    if (!templateName.isEmpty())
        m_grid->SetValue(erTempName, templateName);
    if (!blankName.isEmpty())
        m_grid->SetValue(ErBlankName, blankName);

    const QString &file = m_window.Doc().TemplateFileName;
    if (file.isEmpty()) {
        m_grid->SetValue(erDateModify, QString());
    } else {
        const QFileInfo info(file);
        if (info.exists())
            m_grid->SetValue(erDateModify, info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    }

    if (const TfrmTemplEditor *editor = m_window.Doc().CurrentEditor) {
        const TPageGeometry &g = editor->PageGeometry();
        m_grid->SetValue(erWidth, WholeMM(g.PaperWidth));
        m_grid->SetValue(erHeight, WholeMM(g.PaperHeight));
        m_grid->SetValue(erTopBound, WholeMM(g.TopMargin));
        m_grid->SetValue(erBottomBound, WholeMM(g.BottomMargin));
        m_grid->SetValue(erLeftBound, WholeMM(g.LeftMargin));
        m_grid->SetValue(erRightBound, WholeMM(g.RightMargin));
    }

    if (m_grid->Value(erLang).isEmpty())
        m_grid->SetValue(erLang, LanguageItems.first());
    m_grid->SetValue(edDopList, m_window.PageControl()->count() > 1 ? QStringLiteral("Да") : QStringLiteral("Нет"));
}

QString TTemplatePanel::TemplateName() const
{
    return m_grid->Value(erTempName);
}

QString TTemplatePanel::BlankName() const
{
    return m_grid->Value(ErBlankName);
}

int TTemplatePanel::LanguageIndex() const
{
    return qMax(0, LanguageItems.indexOf(m_grid->Value(erLang)));
}

void TTemplatePanel::SetLanguageIndex(int index)
{
    m_grid->SetValue(erLang, LanguageItems.value(index, LanguageItems.first()));
}

QString TTemplatePanel::EvalFunc() const
{
    return m_grid->Value(erEvalFunc);
}

void TTemplatePanel::SetEvalFunc(const QString &formula)
{
    m_grid->SetValue(erEvalFunc, formula);
}

void TTemplatePanel::ClearLanguageAndFormula()
{
    m_grid->SetValue(erLang, QString());
    m_grid->SetValue(erEvalFunc, QString());
}

void TTemplatePanel::PostEdit()
{
    m_grid->PostEdit();
}

void TTemplatePanel::erEvalFuncEditPropertiesButtonClick()
{
    QString text = EvalFunc();
    const QString before = text;
    if (!m_formulaEditor || !m_formulaEditor(text, LangText(QStringLiteral("Формула расчета: ||Формула розрахунку: "))))
        return;
    auto sameLines = [](QString value) { return value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    if (sameLines(text) == sameLines(before))
        text = before; // only the dialog's line breaks differ
    SetEvalFunc(text);
    ParseTemplateFormula(*m_window.FormulaParser(), text);
    // Pick lists of the inspector follow the formula.
    if (TfrmTemplEditor *editor = m_window.Doc().CurrentEditor)
        m_window.InspectElement(editor->CurrentElement());
    // The formula is saved with the template, so a new one is a change.
    if (text != before)
        m_window.MarkModified();
}

bool TTemplatePanel::EditTextInDialog(QString &text, const QString &caption, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FormulaTextDialog"));
    dialog.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new QPlainTextEdit(&dialog);
    edit->setPlainText(text);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(640, 480);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = edit->toPlainText();
    return true;
}
