#pragma once

#include <QTextEdit>

#include <functional>

class UndoLimiter;

// The Qt editor inside the two rich-text kinds: no frame or scroll bars,
// a left text margin, a length limit for typing and pasting, Enter and Tab
// only when wanted, and undo kept to the platform's limit.
class RichTextEditor : public QTextEdit
{
public:
    // Edits the given document, which stays owned by its element.
    RichTextEditor(QWidget *parent, QTextDocument *document);

    void SetLeftMargin(int pixels);
    int LeftMargin() const { return m_leftMargin; }
    void SetMaxLength(int length) { m_maxLength = length; } // 0 = no limit
    void SetWantReturns(bool on) { m_wantReturns = on; }
    void SetPlainTextOnly(bool on);
    UndoLimiter *Undo() const { return m_undo; }

    // Set by an owner that handles the wheel itself; true = handled.
    std::function<bool(QWheelEvent *)> wheelHandler;

    // Characters the text holds (paragraph breaks count as one).
    int Length() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int room() const;

    int m_leftMargin = 0;
    int m_maxLength = 0;
    bool m_wantReturns = true;
    UndoLimiter *m_undo = nullptr;
};
