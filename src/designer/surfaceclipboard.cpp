// Cut, copy and paste of the design surface, in its private clipboard format.
#include "designer/designsurface.h"

#include "designer/elementstream.h"
#include "designer/surfacecommands.h"
#include "elements/ctpage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QString TDesignSurface::ClipboardFormat()
{
    return QStringLiteral("application/x-formtrak-elements");
}

bool TDesignSurface::CanCopy() const
{
    const QList<QWidget *> items = m_selection.Items();
    // When the page itself is the only selected control, there is nothing to copy.
    if (items.isEmpty() || (items.size() == 1 && items.first() == m_page))
        return false;
    bool anyElement = false;
    for (const QWidget *control : items) {
        // A single control locked against copying blocks the whole copy.
        if (LockFlags(control) & SurfaceLock::NoCopy)
            return false;
        anyElement = anyElement || IsElement(control);
    }
    // At least one selected control must be an element.
    return anyElement;
}

bool TDesignSurface::CanCut() const
{
    // Cut also needs every selected control to be free of the NoDelete lock, since it deletes
    // them.
    if (!CanCopy())
        return false;
    for (const QWidget *control : m_selection.Items())
        if (LockFlags(control) & SurfaceLock::NoDelete)
            return false;
    return true;
}

bool TDesignSurface::CanPaste() const
{
    if (!m_page || (LockFlags(m_page) & SurfaceLock::NoPaste))
        return false;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(ClipboardFormat());
}

bool TDesignSurface::Copy()
{
    if (!CanCopy())
        return false;
    // Copied in creation order, so pasting keeps the order of the page.
    QList<QWidget *> elements;
    for (QWidget *element : m_page->Elements())
        if (m_selection.Contains(element))
            elements.append(element);
    // The clipboard takes ownership of the mime data set on it.
    auto *mime = new QMimeData;
    mime->setData(ClipboardFormat(), ElementStream::Write(elements));
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

bool TDesignSurface::Cut(QString *error)
{
    if (!CanCut())
        return false;
    // CanCut has already checked CanCopy, so Copy succeeds; only the deletion's result is
    // returned.
    Copy();
    return DeleteSelected(error, QStringLiteral("вырезание"));
}

QList<QWidget *> TDesignSurface::Paste()
{
    QList<QWidget *> pasted;
    if (!CanPaste())
        return pasted;
    // The bytes read here are those Copy wrote with ElementStream::Write.
    const QList<ElementStream::ReadElement> read
        = ElementStream::Read(QGuiApplication::clipboard()->mimeData()->data(ClipboardFormat()));
    // When nothing is read, nothing is pasted and no command is applied.
    if (read.isEmpty())
        return pasted;

    // Pasted onto the elements they were copied from, they move by grid steps
    // until none sits exactly on an element of the page.
    QList<QRect> taken;
    for (const QWidget *element : m_page->Elements())
        taken.append(element->geometry());
    QPoint offset;
    // Only an identical rectangle counts as a clash. With 8-pixel steps, an element copied at
    // 10,10 onto its original pastes at 18,18. After 64 clashing tries the offset is used as it
    // stands.
    for (int tries = 0; tries < 64; ++tries) {
        bool clash = false;
        for (const ElementStream::ReadElement &r : read)
            clash = clash || taken.contains(r.rect.translated(offset));
        if (!clash)
            break;
        offset += QPoint(m_grid.StepX(), m_grid.StepY());
    }

    QList<QRect> rects;
    QStringList names;
    for (const ElementStream::ReadElement &r : read) {
        QString name = r.name;
        // A free name that the other pasted elements do not take either.
        if (name.isEmpty() || IsNameUsed(name) || names.contains(name, Qt::CaseInsensitive))
            name = NewName(QString::fromLatin1(r.element->metaObject()->className()), names);
        // Names are collected as they are given, so later elements are checked against the earlier
        // ones.
        names.append(name);
        r.element->setObjectName(name);
        pasted.append(r.element);
        rects.append(r.rect.translated(offset));
    }
    // All pasted elements go into one insert command, which places them at their shifted
    // rectangles and selects them.
    auto *command = new TInsertCommand(this, pasted, rects, TInsertCommand::Selecting::SelectInserted);
    command->setText(QStringLiteral("вставка из буфера"));
    Apply(command);
    return pasted;
}
