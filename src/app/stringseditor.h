#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFormulaMemo;

// The formula editor: the text in a memo with line numbers and colours, the
// caret's place in a status line, and a check ("Проверить", F9) that lists
// every fault of the formula; a click on a fault puts the caret there.
class TfrmStringsEditor : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1130;

    TfrmStringsEditor(const QString &caption, const QString &text, QWidget *parent = nullptr);

    TFormulaMemo *Memo() const { return Memo1; }
    QLabel *StatusLabel() const { return Label1; }
    QListWidget *ProblemList() const { return lbProblems; }
    QPushButton *CheckButton() const { return btnCheck; }
    QString Text() const;

    // "строк: … ст: … кол: …" for the memo as it is now.
    QString StatusText() const;
    // Lines of a text: a final line break ends the last line and does not
    // start another; the empty text has none.
    static int LineCount(const QString &text);

    // Fills the list with the faults of the text; returns their number.
    int btnCheckClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateStatus();
    void ProblemChosen(QListWidgetItem *item);

    QGroupBox *GroupBox1;
    QLabel *Label1;
    TFormulaMemo *Memo1;
    QListWidget *lbProblems;
    QPushButton *btnCheck;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};

// Shows the editor modally for text; true (and the edited text) when the
// user confirmed.
bool EditStrings(const QString &caption, QString &text, QWidget *parent = nullptr);
