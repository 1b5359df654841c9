#include "app/aboutbox.h"

#include "app/aboutpictures.h"
#include "app/langtext.h"
#include "app/versioninfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

const QColor LabelColour(1, 116, 177); // 0xB17401 as a blue-green-red value

// Plain text keeps the label's text from being read as rich text. Every label shares LabelColour
// and a translucent background, so the white dialog shows through.
QLabel *MakeLabel(QWidget *parent, const char *name, int pointSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LabelColour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    setFixedSize(420, 209);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(10, 10, 400, 168);
    image1->setPixmap(AboutProductPicture());

    image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setGeometry(317, 9, 94, 40);
    image2->setPixmap(AboutMakerLogo());

    versLabel = MakeLabel(this, "VersLabel", 8);
    versLabel->move(243, 101);
    const QString fileVersion = FileVersionText();
    // An empty file version leaves the label empty rather than showing a bare prefix.
    versLabel->setText(
        fileVersion.isEmpty() ? QString() : QStringLiteral("Версия: %1").arg(FormatVersion(fileVersion)));
    versLabel->adjustSize();

    cprtLabel = MakeLabel(this, "CprtLabel", 7);
    cprtLabel->setGeometry(106, 152, 212, 17);
    cprtLabel->setText(LangText(LegalCopyrightText()));

    httpLabel = MakeLabel(this, "HttpLabel", 7);
    httpLabel->setWordWrap(true);
    httpLabel->setText(MakerWebAddress());
    httpLabel->setCursor(Qt::PointingHandCursor);
    // The height comes from heightForWidth(300), so a wrapped address fits inside the 300-pixel
    // width.
    httpLabel->setGeometry(106, 165, 300, httpLabel->heightForWidth(300));
    httpLabel->setMouseTracking(true);

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(CloseAfterMs);
    timer1->setSingleShot(true);
    // A timeout closes the box the same way a click does.
    connect(timer1, &QTimer::timeout, this, &QDialog::accept);

    for (QLabel *label : { image1, image2, versLabel, cprtLabel, httpLabel })
        label->installEventFilter(this);
}

int TfrmAbout::Execute()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    timer1->start();
    const int result = exec();
    // Stopped after exec, so a box closed early by a click leaves no timer running.
    timer1->stop();
    return result;
}

void TfrmAbout::SetAddressHot(bool hot)
{
    QPalette palette = httpLabel->palette();
    // Hot uses the application's link colour and an underline; cold goes back to LabelColour with
    // no underline.
    palette.setColor(QPalette::WindowText, hot ? QApplication::palette().color(QPalette::Link) : LabelColour);
    httpLabel->setPalette(palette);
    QFont font = httpLabel->font();
    font.setUnderline(hot);
    httpLabel->setFont(font);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == httpLabel) {
        switch (event->type()) {
        case QEvent::Enter:
            SetAddressHot(true);
            break;
        case QEvent::Leave:
            SetAddressHot(false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                Q_EMIT AddressClicked(QUrl::fromUserInput(httpLabel->text().trimmed()));
            // A release on the address is consumed for every button, so it never reaches the close
            // path below.
            return true;
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }
    // Releases on the other labels close the box, like clicks on the dialog's own area.
    if (event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent *event)
{
    QDialog::mouseReleaseEvent(event);
    accept();
}

void ShowAboutBox()
{
    TfrmAbout box(QApplication::activeWindow());
    QObject::connect(&box, &TfrmAbout::AddressClicked, &box,
        [](const QUrl &address) { QDesktopServices::openUrl(address); });
    box.Execute();
}
