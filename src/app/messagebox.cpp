/*
 * Shows the program's warnings and questions in a toolkit message box or, when FORMTRAK_UNATTENDED
 * is set, only logs them and returns a fixed answer. ShowMessageBox formats the text and packs the
 * button set and kind into one flags integer, with the buttons in the low four bits and the icon
 * in the next four. The decoding helpers turn that integer back into toolkit buttons and an icon.
 * Unattended messages go to the error stream and, when FORMTRAK_MESSAGE_LOG names a file, to that
 * file as one line each; WatchForeignMessageBoxes extends this logging to boxes created elsewhere.
 */
#include "app/messagebox.h"

#include "app/messageformat.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>

#include <cstdio>

// Unknown sets, mbsOk included, fall to 0, which MessageBoxButtons turns into a single OK button.
int MessageBoxButtonFlag(int buttonSet)
{
    switch (buttonSet) {
    case mbsOkCancel:
        return 1;
    case mbsYesNo:
        return 4;
    case mbsYesNoCancel:
        return 3;
    case mbsRetryCancel:
        return 5;
    default:
        return 0;
    }
}

// mkWarning has no case of its own and, like any unknown kind, gets 0x30, which MessageBoxIcon
// maps to the warning icon.
int MessageBoxIconFlag(int kind)
{
    switch (kind) {
    case mkError:
        return 0x10;
    case mkInformation:
        return 0x40;
    case mkQuestion:
        return 0x20;
    case mkNone:
        return 0;
    default:
        return 0x30;
    }
}

QMessageBox::StandardButtons MessageBoxButtons(int flags)
{
    // Only the low four bits choose the buttons, so the icon bits ORed into flags do not
    // interfere; e.g. 0x24 gives Yes and No.
    switch (flags & 0x0F) {
    case 1:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case 2:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case 3:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4:
        return QMessageBox::Yes | QMessageBox::No;
    case 5:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon MessageBoxIcon(int flags)
{
    switch (flags & 0xF0) {
    case 0x10:
        return QMessageBox::Critical;
    case 0x20:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case 0x40:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int MessageResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Cancel:
        return mrCancel;
    case QMessageBox::Abort:
        return mrAbort;
    case QMessageBox::Retry:
        return mrRetry;
    case QMessageBox::Ignore:
        return mrIgnore;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

bool MessagesUnattended()
{
    return qEnvironmentVariableIsSet("FORMTRAK_UNATTENDED");
}

int UnattendedAnswer(int flags)
{
    // Picks the answer of dismissing the box: 0 (OK only) gives OK, 4 (Yes/No) gives No, 2 gives
    // Abort, and every other set, e.g. 3 or 5, gives Cancel.
    switch (flags & 0x0F) {
    case 0:
        return mrOk;
    case 2:
        return mrAbort;
    case 4:
        return mrNo;
    default:
        return mrCancel;
    }
}

QByteArray MessageLogLine(const QString &caption, const QString &text)
{
    QString escaped = NormalizeLineBreaks(text);
    // Backslashes are doubled before line breaks become "\n"; in the opposite order the backslash
    // written for each break would be doubled as well.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QString head = caption;
    // Tabs and line breaks in the caption become spaces so the tab stays the only separator and
    // the entry stays on one line.
    head.replace(QLatin1Char('\t'), QLatin1Char(' '));
    head.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return (head + QLatin1Char('\t') + escaped).toUtf8() + '\n';
}

void LogUnattendedMessage(const QString &caption, const QString &text)
{
    const QByteArray line = (caption + QStringLiteral(": ") + NormalizeLineBreaks(text)).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    const QString logPath = qEnvironmentVariable("FORMTRAK_MESSAGE_LOG");
    if (logPath.isEmpty())
        return;
    // Appended and closed at once: a script reads the file while we run.
    QFile log(logPath);
    // A log that cannot be opened is skipped without any report; the message has already gone to
    // the error stream.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(MessageLogLine(caption, text));
}

namespace {
class TForeignBoxWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the application, the filter sees the Show event of every object; returning
    // false lets each event go on to its target, so the foreign box is shown and answered as
    // usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                LogUnattendedMessage(box->windowTitle(), box->text());
        }
        return false;
    }
};
} // namespace

void WatchForeignMessageBoxes()
{
    if (!MessagesUnattended() || !qApp)
        return;
    qApp->installEventFilter(new TForeignBoxWatch(qApp));
}

QString NormalizeLineBreaks(const QString &text)
{
    QString result = text;
    // "\r\n" is handled first: replacing lone carriage returns first would turn "a\r\nb" into
    // "a\n\nb", two breaks instead of one.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

int ShowMessageBox(
    const QString &caption, const QString &format, const QVariantList &arguments, int buttonSet, int kind)
{
    const QString text = FormatMessageText(format, arguments);
    // E.g. mbsYesNo with mkQuestion gives 4 | 0x20 = 0x24.
    const int flags = MessageBoxButtonFlag(buttonSet) | MessageBoxIconFlag(kind);
    // The unattended check comes after formatting, so a format error is raised in both modes.
    if (MessagesUnattended()) {
        LogUnattendedMessage(caption, text);
        return UnattendedAnswer(flags);
    }

    QMessageBox box(MessageBoxIcon(flags), caption, NormalizeLineBreaks(text), MessageBoxButtons(flags),
        QApplication::activeWindow());
    // File names and other outside text must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // Captions of the system box of a Russian desktop.
    static const struct
    {
        QMessageBox::StandardButton button;
        const char *caption;
    } captions[] = {
        { QMessageBox::Ok, "OK" },
        { QMessageBox::Cancel, "Отмена" },
        { QMessageBox::Yes, "Да" },
        { QMessageBox::No, "Нет" },
        { QMessageBox::Retry, "Повтор" },
        { QMessageBox::Abort, "Прервать" },
        { QMessageBox::Ignore, "Пропустить" },
    };
    for (const auto &c : captions) {
        if (QAbstractButton *button = box.button(c.button))
            button->setText(QString::fromUtf8(c.caption));
    }
    // The first button is the default one, as in the system box.
    for (const QMessageBox::StandardButton first :
        { QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Retry, QMessageBox::Abort }) {
        if (auto *button = qobject_cast<QPushButton *>(box.button(first))) {
            box.setDefaultButton(button);
            break;
        }
    }
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // Nothing clicked (the box closed another way) yields the same answer as an unattended run.
    if (!clicked)
        return UnattendedAnswer(flags);
    return MessageResultOf(box.standardButton(clicked));
}
