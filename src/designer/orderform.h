#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStringList>

#include <functional>

class QPushButton;

// The list of the order dialog: a press on a row selects it and starts
// dragging it; the row under the pointer is marked with a dotted frame and a
// release there moves the dragged row to it.
class TOrderListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TOrderListBox(QWidget *parent = nullptr);
    // Row the drag would drop on, -1 for none.
    int DropTarget() const { return m_target; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    int rowAt(const QPoint &pos) const;

    bool m_dragging = false;
    int m_target = -1;
};

// "Порядок элементов в списке": the user rearranges the names of a page's
// elements by the four move buttons or by dragging.
class TOrderForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOrderForm(QWidget *parent = nullptr);

    TOrderListBox *ListBox() const { return m_list; }
    QStringList Names() const;
    void SetNames(const QStringList &names);
    // F1 opens this (the order dialog's help topic).
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    void btnTopClick();
    void btnNextClick();
    void btnPrevClick();
    void btnBottomClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveSelected(int to);
    void placeControls();

    TOrderListBox *m_list;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_top;
    QPushButton *m_next;
    QPushButton *m_prev;
    QPushButton *m_bottom;
    std::function<void()> m_help;
};

// Shows the order dialog with the names; on OK the names take the dialog's
// order and true is returned; on cancel they stay as they were.
bool EditElementOrder(QStringList &names, QWidget *parent = nullptr, std::function<void()> help = {});
