#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariantList>

class QLabel;
class QPushButton;

// Where the message window puts its parts, computed from the size of the
// message label, the screen width and the system message box flags.
struct TMessageWindowButton
{
    QString caption;
    int tag = 0;
    int left = 0;
};

struct TMessageWindowLayout
{
    QSize client;
    int buttonTop = 0;
    QList<TMessageWindowButton> buttons; // left to right, btn1 first
    int defaultResult = 1; // the result when closed without a button
    int picture = 0; // index into the eight pictures
};

TMessageWindowLayout MessageWindowLayout(const QSize &labelSize, int screenWidth, int flags);

// The program's own message window: a bilingual caption and text, its own
// pictures and buttons (Yes/No, Yes/No/Cancel, OK/Cancel or OK).
class TMessageBoxDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int LabelLeft = 56;
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 25;

    explicit TMessageBoxDlg(QWidget *parent = nullptr);

    // Fills the window for one message; the screen width decides its width.
    void Prepare(const QString &caption, const QString &text, int maxLength, int flags, int screenWidth);
    int Result() const { return result; }

    QLabel *IconImage() const { return iconImage; }
    QLabel *MessageLabel() const { return messageLabel; }
    QPushButton *Button(int index) const; // 1..3
    const QList<QImage> &Images32() const { return images32; }

private:
    void ButtonClick();

    QLabel *iconImage = nullptr;
    QLabel *messageLabel = nullptr;
    QPushButton *btn1 = nullptr;
    QPushButton *btn2 = nullptr;
    QPushButton *btn3 = nullptr;
    QList<QImage> images32;
    int result = 1;
};

// Shows the message window modally and returns the pressed button's code
// (1 OK, 2 Cancel, 6 Yes, 7 No). A maximum length of 0 means no limit.
int ShowMessageWindow(const QString &caption, const QString &text, int maxLength, int flags);

// Formats LangText(format) with the arguments (or the arguments with "%s"
// when the format is empty), cuts the text to maxLength characters plus
// "..." when it is longer, and shows it with ShowMessageWindow.
int ShowFormattedMessage(
    const QString &caption, const QString &format, const QVariantList &arguments, int maxLength, int flags);

// The text cut to maxLength characters followed by "..." when it is longer.
QString CutMessageText(const QString &text, int maxLength);
