/*
 * Builds and shows the program's own fixed-layout message window. MessageWindowLayout turns the
 * label's natural size, the screen width and the flags into the window size, button captions,
 * result codes and positions, the default result and a picture index. Prepare applies that layout
 * to three pre-built buttons and hides the unused ones. A click copies the button's "tag" property
 * into the result; closing without a button leaves the layout's default. Unattended,
 * ShowMessageWindow only logs and returns that default.
 */
#include "app/messageboxdlg.h"

#include "app/langtext.h"
#include "app/messagebox.h"
#include "app/messageformat.h"
#include "app/messagepictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TMessageWindowLayout MessageWindowLayout(const QSize &labelSize, int screenWidth, int flags)
{
    TMessageWindowLayout layout;
    // Width is the label's left edge plus its width plus 20, capped at screen width minus 10 and
    // otherwise at least 300; e.g. a 150-wide label gives 226, raised to 300.
    int w = TMessageBoxDlg::LabelLeft + labelSize.width() + 20;
    if (screenWidth < w + 10)
        w = screenWidth - 10;
    else
        w = qMax(w, 300);
    // A label up to 32 high keeps 125; a taller one adds 93, e.g. 50 gives 143.
    const int h = labelSize.height() <= 32 ? 125 : labelSize.height() + 93;
    layout.client = QSize(w, h);
    layout.buttonTop = h - 10 - TMessageBoxDlg::ButtonHeight;

    const int bw = TMessageBoxDlg::ButtonWidth;
    int left = 0;
    // Bit 0x4 is tested first, so any flags with it set get Yes/No whatever the low bits are.
    if (flags & 0x4) {
        left = (w - 2 * bw - 10) / 2;
        layout.buttons = { { LangText(QStringLiteral("Да||Так")), mrYes, 0 },
            { LangText(QStringLiteral("Нет||Ні")), mrNo, 0 } };
        layout.defaultResult = mrNo;
    } else if ((flags & 0x3) == 0x3) {
        left = (w - 3 * bw - 20) / 2;
        layout.buttons = { { LangText(QStringLiteral("Да||Так")), mrYes, 0 },
            { LangText(QStringLiteral("Нет||Ні")), mrNo, 0 },
            { LangText(QStringLiteral("Отмена||Відміна")), mrCancel, 0 } };
        layout.defaultResult = mrCancel;
    } else if (flags & 0x1) {
        left = (w - 2 * bw - 10) / 2;
        layout.buttons = { { QStringLiteral("OK"), mrOk, 0 },
            { LangText(QStringLiteral("Отмена||Відміна")), mrCancel, 0 } };
        layout.defaultResult = mrCancel;
    } else {
        left = (w - bw) / 2;
        layout.buttons = { { QStringLiteral("OK"), mrOk, 0 } };
        layout.defaultResult = mrOk;
    }
    // Buttons are placed 10 pixels apart from the centred start; e.g. two buttons in a 300-wide
    // window start at (300 - 150 - 10) / 2 = 70 and 155.
    for (TMessageWindowButton &button : layout.buttons) {
        button.left = left;
        left += bw + 10;
    }
    layout.picture = MessagePictureIndex(flags);
    return layout;
}

TMessageBoxDlg::TMessageBoxDlg(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("MessageBoxDlg"));
    // The dialog lives on the stack in ShowMessageWindow, so it must not delete itself when
    // closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    iconImage = new QLabel(this);
    iconImage->setObjectName(QStringLiteral("IconImage"));
    iconImage->setGeometry(12, 12, 32, 32);
    iconImage->setAttribute(Qt::WA_TranslucentBackground);

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(false);
    messageLabel->move(LabelLeft, 12);

    const auto makeButton = [this](const char *name) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        // Placeholder geometry; Prepare sets the real position and caption.
        button->setGeometry(0, 90, ButtonWidth, ButtonHeight);
        connect(button, &QPushButton::clicked, this, &TMessageBoxDlg::ButtonClick);
        return button;
    };
    btn1 = makeButton("btn1");
    btn1->setText(QStringLiteral("OK"));
    btn1->setDefault(true);
    btn2 = makeButton("btn2");
    btn2->setText(QStringLiteral("Cancel"));
    btn3 = makeButton("btn3");
    btn3->setText(QStringLiteral("Cancel"));

    images32 = MessagePictures32();
}

QPushButton *TMessageBoxDlg::Button(int index) const
{
    switch (index) {
    case 1:
        return btn1;
    case 2:
        return btn2;
    case 3:
        return btn3;
    default:
        return nullptr;
    }
}

void TMessageBoxDlg::Prepare(
    const QString &caption, const QString &text, int maxLength, int flags, int screenWidth)
{
    setWindowTitle(LangText(caption));
    messageLabel->setText(NormalizeLineBreaks(CutMessageText(LangText(text), maxLength)));
    // adjustSize must run before the layout is computed, since the layout reads the label's size.
    messageLabel->adjustSize();

    const TMessageWindowLayout layout = MessageWindowLayout(messageLabel->size(), screenWidth, flags);
    setFixedSize(layout.client);
    // Preset so that closing by the title bar or Escape, which never reaches ButtonClick, returns
    // the default.
    result = layout.defaultResult;

    QPushButton *buttons[] = { btn1, btn2, btn3 };
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = buttons[i];
        if (i < layout.buttons.size()) {
            const TMessageWindowButton &b = layout.buttons.at(i);
            button->setText(b.caption);
            button->setProperty("tag", b.tag);
            button->setGeometry(b.left, layout.buttonTop, ButtonWidth, ButtonHeight);
            button->show();
        } else {
            button->hide();
        }
    }
    // An out-of-range index yields an empty image from value().
    iconImage->setPixmap(TransparentPicture(images32.value(layout.picture)));
}

void TMessageBoxDlg::ButtonClick()
{
    if (const auto *button = qobject_cast<QPushButton *>(sender()))
        result = button->property("tag").toInt();
    accept();
}

QString CutMessageText(const QString &text, int maxLength)
{
    // A maxLength of 0 or less means no limit; e.g. "abcdef" with 4 gives "abcd...".
    if (maxLength > 0 && text.size() > maxLength)
        return text.left(maxLength) + QStringLiteral("...");
    return text;
}

int ShowMessageWindow(const QString &caption, const QString &text, int maxLength, int flags)
{
    if (MessagesUnattended()) {
        LogUnattendedMessage(LangText(caption), CutMessageText(LangText(text), maxLength));
        // Only the default result is used; the empty size and zero width just satisfy the layout
        // call.
        return MessageWindowLayout(QSize(), 0, flags).defaultResult;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024x768 area is assumed for both width and centring.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    TMessageBoxDlg dialog;
    dialog.Prepare(caption, text, maxLength, flags, area.width());
    dialog.move(area.center() - dialog.rect().center());
    dialog.exec();
    return dialog.Result();
}

int ShowFormattedMessage(
    const QString &caption, const QString &format, const QVariantList &arguments, int maxLength, int flags)
{
    const QString text = format.isEmpty() ? FormatMessageText(QStringLiteral("%s"), arguments)
                                          : FormatMessageText(LangText(format), arguments);
    // The text is cut here and again in ShowMessageWindow; the second cut keeps the same first
    // maxLength characters, so "abcd..." stays unchanged.
    return ShowMessageWindow(caption, CutMessageText(text, maxLength), maxLength, flags);
}
