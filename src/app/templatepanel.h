#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class TfrmTemplate;
class TPropertyGrid;

// The "Шаблон" tab of the properties panel, a view of the open template: its
// name, blank and language (editable), the page size and margins of the
// active page, the formula (edited in a dialog), whether there is an extra
// sheet and the date of change of the file. Each edit is a command on the
// template's undo stack.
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

    // Shows the template's description, page and file data again.
    void FillTemplatePanel();
    // Ends an open cell editor, keeping what was typed.
    void PostEdit();

    // The formula row's button; replaced by tests.
    void SetFormulaEditor(FormulaEditor editor) { m_formulaEditor = std::move(editor); }
    void erEvalFuncEditPropertiesButtonClick();

private:
    void BuildRows();
    void RowValueChanged(const QString &name);
    void ShowDescription();
    void ChangeDescription(const QString &property, const QVariant &value);

    TfrmTemplate &m_window;
    TPropertyGrid *m_grid;
    FormulaEditor m_formulaEditor;
};
