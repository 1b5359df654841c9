/*
 * Runs a private D-Bus session daemon for a test display and queries the controls published there
 * through an external Python driver, one driver process per query. Start must come first, because
 * it records the display and reads the bus address the daemon prints. Enable hands that address to
 * the program under test, and Drive hands it to each driver run. Find, the Wait calls and Dump
 * each become one driver command line. Drive fails on a hang, crash or nonzero exit and reports
 * the driver's stderr.
 */
#include "accessbus.h"

#include <QElapsedTimer>

// The daemon gets five seconds to end on terminate before it is killed, then two more seconds to
// be reaped.
TAccessBus::~TAccessBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        // The accessibility bus launcher leaves with the session bus.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

bool TAccessBus::Start(const QString &display, QString *error)
{
    m_display = display;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    m_daemon.setProcessEnvironment(env);
    // --print-address=1 makes the daemon write its address to standard output, and --nofork keeps
    // it as this QProcess's child so the destructor can stop it.
    m_daemon.start(QStringLiteral(FORMTRAK_DBUS_DAEMON),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1") });
    if (!m_daemon.waitForStarted(10000)) {
        *error = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray address;
    // The address may arrive in pieces, so output is gathered until a newline shows or twenty
    // seconds pass.
    while (!address.contains('\n') && timer.elapsed() < 20000) {
        m_daemon.waitForReadyRead(200);
        address += m_daemon.readAllStandardOutput();
    }
    m_address = QString::fromLatin1(address.trimmed());
    if (m_address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon gave no address: ")
            + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return false;
    }
    return true;
}

void TAccessBus::Enable(QProcessEnvironment &env) const
{
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    // Qt publishes its controls only when asked to or when a screen reader
    // runs; there is none here.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

// The driver is given the timeout in seconds, so 30000 ms becomes "--timeout 30". The outer wait
// allows thirty seconds more.
bool TAccessBus::Drive(const QStringList &arguments, QByteArray *output, QString *error, int timeoutMs) const
{
    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    driver.setProcessEnvironment(env);
    driver.start(QStringLiteral(FORMTRAK_ATSPI_PYTHON),
        QStringList { QStringLiteral(FORMTRAK_SOURCE_DIR "/tests/e2e/accessdriver.py"),
            QStringLiteral("--timeout"), QString::number(timeoutMs / 1000.0) }
            + arguments);
    // The driver ends its own wait; this one only catches a driver that hangs.
    if (!driver.waitForFinished(timeoutMs + 30000) || driver.exitStatus() != QProcess::NormalExit
        || driver.exitCode() != 0) {
        *error = QString::fromLocal8Bit(driver.readAllStandardError()).trimmed();
        if (error->isEmpty())
            *error = QStringLiteral("the accessibility driver did not answer");
        driver.kill();
        driver.waitForFinished(2000);
        return false;
    }
    *output = driver.readAllStandardOutput();
    return true;
}

QRect TAccessBus::Find(const QString &role, const QString &name, QString *error, bool next, QRect *view) const
{
    QStringList arguments { QStringLiteral("find"), role, name };
    if (next)
        arguments << QStringLiteral("--next");
    QByteArray output;
    if (!Drive(arguments, &output, error))
        return QRect();
    // The driver answers with eight integers: x, y, width and height of the control, then the same
    // four for its view. simplified() folds the trailing newline so it adds no empty field.
    const QList<QByteArray> box = output.simplified().split(' ');
    if (box.size() != 8) {
        *error = QStringLiteral("the accessibility driver said: ") + QString::fromLocal8Bit(output);
        return QRect();
    }
    if (view)
        *view = QRect(box.at(4).toInt(), box.at(5).toInt(), box.at(6).toInt(), box.at(7).toInt());
    return QRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt());
}

bool TAccessBus::WaitGone(const QString &role, const QString &name, QString *error, int timeoutMs) const
{
    QByteArray output;
    return Drive({ QStringLiteral("gone"), role, name }, &output, error, timeoutMs);
}

bool TAccessBus::WaitForNext(
    const QString &role, const QString &name, const QString &text, QString *error, int timeoutMs) const
{
    QByteArray output;
    return Drive({ QStringLiteral("next-is"), role, name, text }, &output, error, timeoutMs);
}

bool TAccessBus::WaitSelected(const QString &role, const QString &name, QString *error, int timeoutMs) const
{
    QByteArray output;
    return Drive({ QStringLiteral("selected"), role, name }, &output, error, timeoutMs);
}

// On failure the error text is returned in place of the dump, so a failure message always has
// something to show.
QString TAccessBus::Dump() const
{
    QByteArray output;
    QString error;
    if (!Drive({ QStringLiteral("dump") }, &output, &error))
        return error;
    return QString::fromUtf8(output);
}
