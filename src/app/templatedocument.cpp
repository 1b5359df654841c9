/*
 * Holds the open template's state and announces its changes. Each setter compares with the current
 * value and emits only on a real change, so setting the same value again is silent. The modified
 * state combines the undo stack's clean flag with a selection flag. AnnounceModified is the only
 * place that emits ModifiedChanged, and it does so only when that combined value differs from the
 * last one announced. The page list holds editor pointers; TakePage clears the current editor when
 * it removes it.
 */
#include "app/templatedocument.h"

TTemplateDocument::TTemplateDocument(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TemplateDocument"));
    m_undo.setObjectName(QStringLiteral("TemplateUndoStack"));
    // cleanChanged covers pushes, undo and redo crossing the clean index; selection changes reach
    // AnnounceModified through MarkSelectionChanged instead.
    connect(&m_undo, &QUndoStack::cleanChanged, this, &TTemplateDocument::AnnounceModified);
}

void TTemplateDocument::AnnounceModified()
{
    const bool modified = IsModified();
    // Repeats are dropped: a selection change on a stack that is already dirty leaves IsModified
    // true, so no signal is sent.
    if (modified == m_announcedModified)
        return;
    m_announcedModified = modified;
    Q_EMIT ModifiedChanged(modified);
}

void TTemplateDocument::SetSaved()
{
    // The flag is cleared before setClean, because setClean may emit cleanChanged and so read
    // IsModified at once. The explicit call handles a stack that was already clean, where no
    // cleanChanged arrives.
    m_selectionMarked = false;
    m_undo.setClean();
    AnnounceModified();
}

void TTemplateDocument::MarkSelectionChanged()
{
    m_selectionMarked = true;
    AnnounceModified();
}

void TTemplateDocument::SetFileName(const QString &path)
{
    if (path == m_fileName)
        return;
    m_fileName = path;
    Q_EMIT FileChanged();
}

void TTemplateDocument::SetGuid(const QString &guid)
{
    // Unlike the other setters, this one emits nothing.
    m_guid = guid;
}

void TTemplateDocument::SetPageFormat(const TPageFormat &format)
{
    if (format == m_pageFormat)
        return;
    m_pageFormat = format;
    Q_EMIT PageFormatChanged();
}

void TTemplateDocument::SetPageColor(int color)
{
    if (color == m_pageColor)
        return;
    m_pageColor = color;
    Q_EMIT PageColorChanged(color);
}

int TTemplateDocument::IndexOfPage(const TfrmTemplEditor *editor) const
{
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i) == editor)
            return i;
    return -1;
}

void TTemplateDocument::InsertPage(int index, TfrmTemplEditor *editor)
{
    // Null and an editor already in the list are ignored, without a signal.
    if (!editor || m_pages.contains(editor))
        return;
    // Clamped: with 5 pages, index 9 becomes 5 (appended) and -2 becomes 0.
    index = qBound(0, index, int(m_pages.size()));
    m_pages.insert(index, editor);
    Q_EMIT PageInserted(index);
}

TfrmTemplEditor *TTemplateDocument::TakePage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    TfrmTemplEditor *editor = m_pages.takeAt(index);
    // Cleared before PageRemoved, so its slots never see the removed editor as current;
    // CurrentPageChanged is not emitted here.
    if (m_current == editor)
        m_current = nullptr;
    Q_EMIT PageRemoved(index, editor);
    return editor;
}

void TTemplateDocument::SetCurrentEditor(TfrmTemplEditor *editor)
{
    if (editor == m_current)
        return;
    m_current = editor;
    Q_EMIT CurrentPageChanged(editor);
}

void TTemplateDocument::AddInputName(const QString &name)
{
    if (!m_inputNames.contains(name))
        m_inputNames.append(name);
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
    // Out-of-range values fall back to 0, so 7 is stored as 0.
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
    m_selectionMarked = false;
    // After clear the stack is empty, and setClean makes that empty position the saved one. The
    // final call covers the case where no cleanChanged was emitted.
    m_undo.clear();
    m_undo.setClean();
    AnnounceModified();
}

void TTemplateDocument::ResetContent()
{
    // The file name, page format and colour go through their setters so that their own signals
    // fire. The fields cleared directly are covered by the single DescriptionChanged at the end,
    // which is sent even when nothing changed.
    SetFileName(QString());
    m_guid.clear();
    m_templateName.clear();
    m_blankName.clear();
    m_language = 0;
    m_evalFunc.clear();
    m_countries.clear();
    m_tables.clear();
    SetPageFormat(TPageFormat::NewSheet());
    SetPageColor(NewPageColor);
    m_inputNames.clear();
    Q_EMIT DescriptionChanged();
}
