#pragma once

#include <QDialog>

class QButtonGroup;

// "Выравнивание": one horizontal and one vertical alignment mode (0 leaves
// the axis as it is, 1 start edges, 2 centres, 3 end edges, 4 spread evenly,
// 5 centre on the page). Both start at "Не менять" every time.
class TfAligngDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfAligngDlg(QWidget *parent = nullptr);

    int HorizontalMode() const;
    int VerticalMode() const;
    void SetModes(int horizontal, int vertical);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QButtonGroup *m_horizontal;
    QButtonGroup *m_vertical;
};

// Shows the dialog; true with the chosen modes when "Выровнять" was pressed.
bool AskAlignment(QWidget *parent, int *horizontal, int *vertical);
