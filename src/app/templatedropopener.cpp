/*
 * Opens templates that arrive outside the "Открыть" dialog. An event filter on the main window
 * accepts a drag that carries exactly one local file, and on drop schedules Open for it.
 * FileOfArguments picks a file name out of the command line. Open makes the path absolute, reports
 * a missing file, hands the reading to the window's TTemplateFileCommands child, and remembers the
 * folder only when reading succeeded.
 */
#include "app/templatedropopener.h"

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/templatefilecommands.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

TTemplateDropOpener *TTemplateDropOpener::Install(TfrmTemplate &window)
{
    return new TTemplateDropOpener(window);
}

TTemplateDropOpener::TTemplateDropOpener(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("TemplateDropOpener"));
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

QString TTemplateDropOpener::FileOfArguments(const QStringList &arguments)
{
    // Index 0 is the program itself; the first later argument not starting with '-' is taken.
    for (int i = 1; i < arguments.size(); ++i) {
        // Options of the toolkit itself (-style, -platform) are not files.
        if (!arguments.at(i).startsWith(QLatin1Char('-')))
            return arguments.at(i);
    }
    return QString();
}

QString TTemplateDropOpener::FileOfDrop(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    // A drop with several URLs, or a non-local one, yields an empty string and is refused.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return QString();
    return urls.constFirst().toLocalFile();
}

bool TTemplateDropOpener::Open(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // isFile is false for directories as well as for missing paths, so both get this message.
    if (!QFileInfo(file).isFile()) {
        m_window.Screen().Ask(QStringLiteral("Ошибка"),
            QStringLiteral("Файл шаблона: %1\r\nне найден.").arg(QDir::toNativeSeparators(file)), mbsOk,
            mkError);
        return false;
    }
    // Reading is delegated to the window's file commands; without them the call returns false with
    // no message.
    auto *files = m_window.findChild<TTemplateFileCommands *>();
    if (!files || !files->LoadXML(file))
        return false;
    // The folder is updated only after a successful read.
    m_window.State().LastFolder = QFileInfo(file).absolutePath();
    return true;
}

bool TTemplateDropOpener::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::DragEnter) {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            // Not accepting the proposed action refuses the drop. In both cases the event is
            // consumed, so the window's own drag handling never sees it.
            if (!FileOfDrop(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString file = FileOfDrop(drop->mimeData());
            if (!file.isEmpty()) {
                drop->acceptProposedAction();
                // Questions about unsaved changes come after the drop has ended.
                QTimer::singleShot(0, this, [this, file] { Open(file); });
            }
            return true;
        }
    }
    // Other objects and other event types pass through unchanged.
    return QObject::eventFilter(watched, event);
}
