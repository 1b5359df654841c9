#include "app/templatedocument.h"

TTemplateDocument::TTemplateDocument(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TemplateDocument"));
    m_undo.setObjectName(QStringLiteral("TemplateUndoStack"));
}

void TTemplateDocument::SetTemplateName(const QString &name)
{
    if (name == m_templateName)
        return;
    m_templateName = name;
    Q_EMIT DescriptionChanged();
}

void TTemplateDocument::SetBlankName(const QString &name)
{
    if (name == m_blankName)
        return;
    m_blankName = name;
    Q_EMIT DescriptionChanged();
}

void TTemplateDocument::SetLanguage(int index)
{
    index = (index >= 0 && index <= 2) ? index : 0;
    if (index == m_language)
        return;
    m_language = index;
    Q_EMIT DescriptionChanged();
}

void TTemplateDocument::SetEvalFunc(const QString &formula)
{
    if (formula == m_evalFunc)
        return;
    m_evalFunc = formula;
    Q_EMIT DescriptionChanged();
}

void TTemplateDocument::ResetHistory()
{
    m_undo.clear();
    m_undo.setClean();
}

void TTemplateDocument::ResetContent()
{
    FileName.clear();
    Guid.clear();
    m_templateName.clear();
    m_blankName.clear();
    m_language = 0;
    m_evalFunc.clear();
    Countries.clear();
    Tables.clear();
    PageFormat = TPageFormat::NewSheet();
    PageColor = NewPageColor;
    InputNames.clear();
    Q_EMIT DescriptionChanged();
}
