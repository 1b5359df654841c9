#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class TfrmTemplate;
class TPropertyGrid;

// The "Шаблон" tab of the properties panel: the template's name, blank and
// language (editable), the page size and margins of the active page, the
// formula (edited in a dialog), whether there is an extra sheet and the date
// of change of the file. The file commands fill it and read it back.
class TTemplatePanel : public QWidget
{
    Q_OBJECT

public:
    // Row names.
    static const QString erTempName, ErBlankName, erLang, erCountryList, erWidth, erHeight, erTopBound,
        erBottomBound, erLeftBound, erRightBound, erEvalFunc, edDopList, erDateModify;
    static const QStringList LanguageItems; // "Украинский", "Русский", "Английский"

    // Edits a formula in place; false when the user cancels.
    using FormulaEditor = std::function<bool(QString &formula, const QString &caption)>;

    explicit TTemplatePanel(TfrmTemplate &window, QWidget *parent = nullptr);

    TPropertyGrid *Grid() const { return m_grid; }

    // Empty names leave their rows as they are.
    void FillTemplatePanel(const QString &templateName = QString(), const QString &blankName = QString());

    QString TemplateName() const;
    QString BlankName() const;
    // Position of the "Язык" text among its items (0 when it is none of them).
    int LanguageIndex() const;
    // An index outside 0..2 shows the first item.
    void SetLanguageIndex(int index);
    QString EvalFunc() const;
    void SetEvalFunc(const QString &formula);
    // Empties "Язык" and "Формула" (a new template).
    void ClearLanguageAndFormula();
    // Ends an open cell editor, keeping what was typed.
    void PostEdit();

    // The formula row's button; replaced by tests.
    void SetFormulaEditor(FormulaEditor editor) { m_formulaEditor = std::move(editor); }
    void erEvalFuncEditPropertiesButtonClick();

    // The plain text dialog the formula row opens.
    static bool EditTextInDialog(QString &text, const QString &caption, QWidget *parent);

private:
    void BuildRows();
    void RowValueChanged(const QString &name);

    TfrmTemplate &m_window;
    TPropertyGrid *m_grid;
    FormulaEditor m_formulaEditor;
};
