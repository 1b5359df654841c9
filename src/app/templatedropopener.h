#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class TfrmTemplate;

// Opens templates that do not come through "Открыть": a file given on the
// command line ("formtrak FILE.xml") and a file dropped onto the window. Both
// are read like an opened file, with the same question about unsaved changes.
class TTemplateDropOpener : public QObject
{
    Q_OBJECT

public:
    static TTemplateDropOpener *Install(TfrmTemplate &window);
    explicit TTemplateDropOpener(TfrmTemplate &window);

    // The first argument after the program's name, when there is one.
    static QString FileOfArguments(const QStringList &arguments);
    // The one local file a drop carries; empty when it carries none or several.
    static QString FileOfDrop(const QMimeData *data);

    // True when the file was read into the window; a missing file is reported.
    bool Open(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TfrmTemplate &m_window;
};
