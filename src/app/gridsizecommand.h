#pragma once

#include <QUndoCommand>

#include <functional>

// The contour grid's cell size on every page, as one undoable edit. The
// apply function sets it everywhere (pages, surfaces, the size box).
class TGridSizeCommand : public QUndoCommand
{
public:
    using Apply = std::function<void(int millimetres)>;
    TGridSizeCommand(Apply apply, int before, int after);
    void redo() override { m_apply(m_after); }
    void undo() override { m_apply(m_before); }
    // Steps of the size box in a row are one edit.
    int id() const override { return MergeId; }
    bool mergeWith(const QUndoCommand *other) override;

    static constexpr int MergeId = 100;

private:
    Apply m_apply;
    int m_before;
    int m_after;
};
