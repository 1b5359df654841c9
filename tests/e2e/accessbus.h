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
    // reason in *error when none shows within ten seconds.
    QRect Find(const QString &role, const QString &name, QString *error, bool next = false,
        QRect *view = nullptr) const;

private:
    bool Drive(const QStringList &arguments, QByteArray *output, QString *error) const;

    QProcess m_daemon;
    QString m_address;
    QString m_display;
};
