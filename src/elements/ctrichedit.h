#pragma once

#include "elements/ctcustomrichedit.h"

// The formatted-text element: text with fonts, colours and paragraph
// alignment, stored as RTF markup.
class TctRichEdit : public TctCustomRichEdit
{
    Q_OBJECT
    // RichText is what a copy of the element keeps.
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)

public:
    explicit TctRichEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    // Wheel handlers may claim the wheel by setting *Handled.
    void OnMouseWheel(QObject *Sender, int WheelDelta, bool *Handled);
    void OnMouseWheelDown(QObject *Sender, bool *Handled);
    void OnMouseWheelUp(QObject *Sender, bool *Handled);

protected:
    void EditorMade(RichTextEditor *editor) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool handleWheel(int delta);

    int m_wheelAccumulator = 0;
};
