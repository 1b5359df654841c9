#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

// A private session bus for one test, with the accessibility bus it starts
// on demand, and the driver that finds the designer's controls there by role
// and accessible name, as a screen reader does: no key counting, no row
// heights, no pixel search.
class TAccessBus
{
public:
    TAccessBus() = default;
    ~TAccessBus();
    TAccessBus(const TAccessBus &) = delete;
    TAccessBus &operator=(const TAccessBus &) = delete;

    // Starts the bus for the X display `display`.
    bool Start(const QString &display, QString *error);
    QString Address() const { return m_address; }
    // What a program needs to publish its controls on this bus.
    void Enable(QProcessEnvironment &env) const;

    // The screen rectangle of the showing control with that role and name
    // (the driver's role names: "table cell", "push button", ...); with
    // `next`, of the cell after it in its row. *view gets the rectangle of
    // the view it sits in: a cell may be scrolled out of it. Null with the
    // reason in *error when none shows within thirty seconds.
    QRect Find(const QString &role, const QString &name, QString *error, bool next = false,
        QRect *view = nullptr) const;

    // States to wait for before the next step; false with the reason in
    // *error when the state did not come within `timeoutMs`.
    // No control with that role and name shows (a dialog closed).
    bool WaitGone(const QString &role, const QString &name, QString *error, int timeoutMs = 30000) const;
    // The cell after the one of that role and name in its row reads `text`
    // (an inspector value taken).
    bool WaitForNext(const QString &role, const QString &name, const QString &text, QString *error,
        int timeoutMs = 30000) const;
    // The control with that role and name is selected (a click on its row
    // of an item view was taken there).
    bool WaitSelected(const QString &role, const QString &name, QString *error, int timeoutMs = 30000) const;
    // Every showing control, one "role: \"name\"" a line: for a failure's message.
    QString Dump() const;

private:
    bool Drive(const QStringList &arguments, QByteArray *output, QString *error, int timeoutMs = 30000) const;

    QProcess m_daemon;
    QString m_address;
    QString m_display;
};
