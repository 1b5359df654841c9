#pragma once

#include "document/pageformat.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QUndoCommand>

#include <functional>

class QWidget;

// A new page set-up as one undoable edit: the format of every page and the
// place of every element of every page, both ways.
class TPageSetupCommand : public QUndoCommand
{
public:
    struct TElementMove
    {
        QPointer<QWidget> Element;
        QPoint Before;
        QPoint After;
    };
    struct TPlace
    {
        QPointer<QWidget> Element;
        QPoint Position;
    };
    // Gives every page the format (as shown) and every element its place.
    using Applier = std::function<void(const TPageFormat &format, const QList<TPlace> &places)>;

    TPageSetupCommand(
        Applier apply, const TPageFormat &before, const TPageFormat &after, QList<TElementMove> moves);
    void redo() override;
    void undo() override;

private:
    void Apply(const TPageFormat &format, bool after) const;

    Applier m_apply;
    TPageFormat m_before;
    TPageFormat m_after;
    QList<TElementMove> m_moves;
};
