#pragma once

#include "document/pageformat.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QUndoCommand>

class QWidget;
class TPageSetupCommands;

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

    TPageSetupCommand(TPageSetupCommands *pages, const TPageFormat &before, const TPageFormat &after,
        QList<TElementMove> moves);
    void redo() override;
    void undo() override;

private:
    QPointer<TPageSetupCommands> m_pages;
    TPageFormat m_before;
    TPageFormat m_after;
    QList<TElementMove> m_moves;
};
