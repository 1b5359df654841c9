// How a page editor answers its design surface, and the commands the host
// window runs through it.
#include "designer/templeditor.h"

#include "designer/designsurface.h"
#include "designer/editorhost.h"
#include "designer/insertiondefaults.h"
#include "designer/plainshape.h"
#include "designer/statustexts.h"
#include "elements/ctpage.h"
#include "elements/ctpanel.h"

#include <QScopeGuard>

void TfrmTemplEditor::connectSurface()
{
    // Each surface signal is routed to one handler; the key-command lambda below reaches the same
    // commands as the host window, so keyboard deletes ask and report errors in the same way.
    connect(m_surface, &TDesignSurface::OnControlInserting, this, &TfrmTemplEditor::controlInserting);
    connect(m_surface, &TDesignSurface::OnControlInserted, this, &TfrmTemplEditor::controlInserted);
    connect(m_surface, &TDesignSurface::OnControlDeleted, this, &TfrmTemplEditor::controlDeleted);
    connect(m_surface, &TDesignSurface::OnChangeSelection, this, &TfrmTemplEditor::selectionChanged);
    connect(m_surface, &TDesignSurface::OnModified, this, &TfrmTemplEditor::modified);
    connect(m_surface, &TDesignSurface::OnOrderChanged, this, [this] { m_host->ElementOrderChanged(); });
    connect(m_surface, &TDesignSurface::ContextMenuRequested, this,
        [this](const QPoint &globalPos) { m_host->ShowElementMenu(globalPos); });
    connect(
        m_surface, &TDesignSurface::KeyCommandRequested, this, [this](TDesignSurface::KeyCommand command) {
            switch (command) {
            case TDesignSurface::KeyCommand::Delete:
                DeleteSelection();
                break;
            case TDesignSurface::KeyCommand::Cut:
                CutSelection();
                break;
            case TDesignSurface::KeyCommand::Copy:
                CopySelection();
                break;
            case TDesignSurface::KeyCommand::Paste:
                PasteElements();
                break;
            case TDesignSurface::KeyCommand::SelectAll:
                m_surface->SelectAll();
                break;
            }
        });
}

void TfrmTemplEditor::controlInserting(QString *className)
{
    // A class armed in the host replaces the one the surface would insert. It is disarmed at once,
    // so only one insertion uses it; with nothing armed, the surface's class stays.
    const QString armed = m_host->InsertClass();
    if (armed.isEmpty())
        return;
    *className = armed;
    m_host->DisarmInsertClass();
    m_host->MarkModified();
}

void TfrmTemplEditor::controlInserted(QWidget *control)
{
    // Defaults of the kind apply only to newly placed elements; while pasting, the elements are
    // left as the surface made them.
    if (!m_pasteMode)
        InsertionDefaults::Apply(control);
    // Elements without a name get no entry in the host's element list.
    if (!control->objectName().isEmpty())
        m_host->ElementListAdd(control);
    m_host->DisarmInsertClass();
}

void TfrmTemplEditor::controlDeleted(QWidget *control)
{
    m_host->ElementListRemove(control);
    // The current element is dropped as soon as its control is reported deleted.
    if (m_current == control)
        m_current = nullptr;
}

void TfrmTemplEditor::selectionChanged()
{
    TSurfaceSelection &selection = m_surface->Selection();
    // With {page, a, b} selected, Delete(0) leaves {a, b} and triggers a fresh report, which then
    // finds no single element.
    if (selection.Count() > 1 && selection.Item(0) == m_page) {
        // The page never leads a group; the report of this change does the rest.
        selection.Delete(0);
        return;
    }
    // The current element is set only for exactly one selected control; zero or several give
    // nullptr.
    QWidget *single = selection.Count() == 1 ? selection.Item(0) : nullptr;
    m_host->ElementListSelect(single);
    SetCurrentElement(single);
    m_host->MarkSelectionChanged();
}

void TfrmTemplEditor::modified()
{
    // A page modification does not keep the page as current; the call below refreshes status and
    // inspector for whatever stays current.
    if (m_current == m_page)
        m_current = nullptr;
    SetCurrentElement(m_current);
    m_host->MarkModified();
}

void TfrmTemplEditor::SetCurrentElement(QWidget *element)
{
    m_current = element;
    // The element is remembered while the editor is inactive; showEvent replays it.
    if (!m_active)
        return;
    if (element) {
        m_host->ShowElementTools();
    } else {
        m_host->SetStatusText(0, QString());
        m_host->SetStatusText(1, QString());
    }
    RefreshStatus();
    m_host->InspectElement(element);
}

void TfrmTemplEditor::RefreshStatus()
{
    // Nothing is updated while the host is busy, inactive or has no current element.
    if (m_host->IsBusy() || !m_active || !m_current)
        return;
    // The page itself is measured in its own coordinates.
    const QRect r = m_current == m_page ? m_page->rect() : m_current->geometry();
    m_horzRuler->SetObjectSide(r.left());
    m_horzRuler->SetObjectSize(static_cast<ushort>(qMax(0, r.width())));
    m_vertRuler->SetObjectSide(r.top());
    m_vertRuler->SetObjectSize(static_cast<ushort>(qMax(0, r.height())));
    // Geometry text is given relative to the margin frame's position.
    m_host->SetStatusText(0, StatusTexts::Geometry(m_current, r, m_frame->pos()));
    m_host->SetStatusText(1, StatusTexts::KindText(m_current));
}

void TfrmTemplEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    SetCurrentElement(m_current);
}

void TfrmTemplEditor::DeleteSelection()
{
    const int count = m_surface->Selection().Count();
    // Only a group deletion asks first; a single element is deleted straight away.
    if (count > 1) {
        const int answer = m_host->ShowMessage(QStringLiteral("Подтверждение"),
            QStringLiteral("Удалить группу элементов (всего: %1 шт.) ?").arg(count), EditorHost::ButtonsYesNo,
            EditorHost::KindQuestion);
        if (answer != EditorHost::AnswerYes)
            return;
    }
    QString error;
    // Locks can refuse the deletion; the surface's reason is shown as an error.
    if (!m_surface->DeleteSelected(&error))
        m_host->ShowMessage(QStringLiteral("Ошибка"), error, EditorHost::ButtonsOk, EditorHost::KindError);
}

bool TfrmTemplEditor::CutSelection()
{
    QString error;
    // When nothing can be cut, the call returns false and shows no message.
    if (!m_surface->CanCut())
        return false;
    if (!m_surface->Cut(&error)) {
        m_host->ShowMessage(QStringLiteral("Ошибка"), error, EditorHost::ButtonsOk, EditorHost::KindError);
        return false;
    }
    return true;
}

bool TfrmTemplEditor::CopySelection()
{
    return m_surface->Copy();
}

QList<QWidget *> TfrmTemplEditor::PasteElements()
{
    m_pasteMode = true;
    // The guard turns paste mode off even if Paste throws. While it is on, controlInserted skips
    // the defaults and SelectElement adds to the selection.
    const auto restore = qScopeGuard([this] { m_pasteMode = false; });
    return m_surface->Paste();
}

void TfrmTemplEditor::SelectElement(QWidget *element)
{
    if (!element) {
        m_surface->Selection().Clear();
        SetCurrentElement(nullptr);
        return;
    }
    // During a paste each pasted element joins the selection; otherwise it becomes the only
    // selected element.
    if (m_pasteMode)
        m_surface->Selection().Add(element);
    else
        m_surface->SelectOnly(element);
}
