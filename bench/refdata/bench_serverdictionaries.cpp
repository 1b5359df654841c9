// The dictionaries of the large synthetic database loaded from a PostgreSQL
// server, taking turns with the same load from the SQLite folder the server's
// tables were imported from; then 50 designers started at once against that
// one server. Starts its own throwaway server (scripts/pg-test-server.sh).
// Prints its figures.
#include "peertiming.h"
#include "privatesettings.h"
#include "serverimport.h"
#include "syntheticdatabase.h"

#include "refdata/dbsession.h"
#include "refdata/referencedictionaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The path is joined at compile time from the FORMTRAK_SOURCE_DIR macro.
const QString kServerScript = QStringLiteral(FORMTRAK_SOURCE_DIR "/scripts/pg-test-server.sh");

// Runs the server script with an action and the server's state folder, showing its output. Success
// needs a normal exit with code 0 within 180 s.
bool runScript(const QString &action, const QString &state)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(kServerScript, { action, state });
    return p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void setPolicy(const QString &location)
{
    QSettings s(QSettings::UserScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
    s.setValue(QStringLiteral("Policy"), location);
    // Written now, before the dictionaries and sessions are freed and rebuilt from the new
    // location.
    s.sync();
    // The database objects keep the location they were made with.
    FreeReferenceDictionaries();
    FreeAppSessions();
}

// setPolicy stays outside the timed span. The load runs even after an earlier failure because it
// stands left of &&, and one failure keeps *ok false.
PeerTiming::TSample timedLoad(const QString &location, bool *ok)
{
    setPolicy(location);
    const PeerTiming::TStopwatch watch;
    *ok = LoadReferenceDictionaries() && *ok;
    return watch.Elapsed();
}

// One designer process, timed from its own start. startedMs stays -1 until its output shows the
// dictionaries loaded. A non-empty failure marks it as done and failed.
struct TDesignerRun
{
    std::unique_ptr<QProcess> process;
    QElapsedTimer clock;
    double startedMs = -1; // dictionaries loaded, window on its way
    QString failure;
};

// Starts `count` designers at once and waits until each has loaded its
// dictionaries and still runs a second later, or has failed.
void startDesigners(int count, const QString &settingsDir, const QString &passFile)
{
    // The offscreen platform needs no display, and XDG_CONFIG_HOME points the children's settings
    // at settingsDir. PGPASSFILE gives them the server's password file, and the logging rule turns
    // on the startup category the loop below scans.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsDir);
    env.insert(QStringLiteral("PGPASSFILE"), passFile);
    env.insert(QStringLiteral("FORMTRAK_UNATTENDED"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("formtrak.startup.debug=true"));
    std::vector<TDesignerRun> runs(static_cast<size_t>(count));
    QElapsedTimer all;
    all.start();
    for (TDesignerRun &run : runs) {
        run.process = std::make_unique<QProcess>();
        run.process->setProcessEnvironment(env);
        run.process->setProcessChannelMode(QProcess::MergedChannels);
        run.clock.start();
        // All are launched back to back before any waiting, so they reach the server at the same
        // time.
        run.process->start(QStringLiteral(DESIGNER_BINARY), QStringList());
    }
    double allStartedMs = 0;
    // Polls each pending run for up to 5 ms. A run is done once it prints "reference data loaded"
    // or stops. The loop ends when none is pending or after 180 s from the common start.
    for (bool waiting = true; waiting && all.elapsed() < 180000;) {
        waiting = false;
        for (TDesignerRun &run : runs) {
            if (run.startedMs >= 0 || !run.failure.isEmpty())
                continue;
            run.process->waitForReadyRead(5);
            const QString output = QString::fromUtf8(run.process->readAll());
            if (output.contains(QLatin1String("reference data loaded"))) {
                run.startedMs = run.clock.nsecsElapsed() / 1e6;
                // The time from the common start until the latest designer so far had loaded.
                allStartedMs = std::max(allStartedMs, all.nsecsElapsed() / 1e6);
            } else if (run.process->state() == QProcess::NotRunning) {
                run.failure
                    = QStringLiteral("ended with %1: %2").arg(run.process->exitCode()).arg(output.trimmed());
            } else {
                waiting = true;
            }
        }
    }
    // One second later, a designer that had loaded but has since exited counts as failed.
    QThread::msleep(1000);
    std::vector<double> times;
    int started = 0;
    for (TDesignerRun &run : runs) {
        if (run.startedMs >= 0 && run.process->state() == QProcess::NotRunning)
            run.failure
                = QStringLiteral("ended after its start: ") + QString::fromUtf8(run.process->readAll());
        if (run.startedMs >= 0 && run.failure.isEmpty()) {
            ++started;
            times.push_back(run.startedMs);
        } else if (run.failure.isEmpty()) {
            run.failure = QStringLiteral("did not start within 180 s");
        }
        // Every process is killed here, whether it started or not.
        run.process->kill();
        run.process->waitForFinished(10000);
    }
    // The median is times[size / 2]: for 50 times that is index 25, the upper of the middle pair.
    std::sort(times.begin(), times.end());
    std::printf("%d designers started at once against one server: %d started, %d failed\n", count, started,
        count - started);
    if (!times.empty())
        std::printf("  dictionaries loaded after: median %.0f ms, slowest %.0f ms; all within %.0f ms\n",
            times[times.size() / 2], times.back(), allStartedMs);
    for (const TDesignerRun &run : runs) {
        if (!run.failure.isEmpty())
            std::printf("  failed: %s\n", qPrintable(run.failure));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString settingsDir = dir.path() + QStringLiteral("/user");
    UsePrivateSettings(dir.path());
    const QString folder = dir.path() + QStringLiteral("/policy");
    const TSyntheticSize size;
    QString error;
    if (!BuildSyntheticDatabase(folder, size, &error)) {
        std::fprintf(stderr, "cannot build the synthetic database: %s\n", qPrintable(error));
        return 1;
    }
    const int rows = size.policyFields + size.books + size.books * size.fieldsPerBook;
    std::printf("synthetic database: %d rows in the three tables\n", rows);

    const QString state = dir.path() + QStringLiteral("/pg");
    if (!runScript(QStringLiteral("start"), state)) {
        std::fprintf(stderr, "the PostgreSQL server did not start\n");
        return 1;
    }
    // Its destructor stops the server on every return after a successful start, the error returns
    // included.
    struct TStop
    {
        QString state;
        ~TStop() { runScript(QStringLiteral("stop"), state); }
    } stop { state };
    QFile portFile(state + QStringLiteral("/port"));
    if (!portFile.open(QIODevice::ReadOnly))
        return 1;
    // The script leaves the server's port in the port file of the state folder.
    const QString port = QString::fromLatin1(portFile.readAll()).trimmed();
    const QString passFile = state + QStringLiteral("/pgpass");
    // This process's own connections use the same password file as the designers.
    qputenv("PGPASSFILE", QFile::encodeName(passFile));
    // %1 is the user: the owner for the import and the reader for the loads.
    const QString uri
        = QStringLiteral("postgresql://%1@127.0.0.1:") + port + QStringLiteral("/formtrak?schema=bench");

    QElapsedTimer timer;
    timer.start();
    QStringList report;
    if (!ImportFolderToServer(folder, uri.arg(QStringLiteral("formtrak_owner")), &report, &error)) {
        std::fprintf(stderr, "import-pg failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("import-pg of the folder: %.0f ms\n", timer.nsecsElapsed() / 1e6);

    const QString reader = uri.arg(QStringLiteral("formtrak_reader"));
    bool ok = true;
    // Server and folder loads take turns over nine rounds. Each goes through setPolicy, so every
    // load rebuilds its database objects.
    const PeerTiming::TResult result = PeerTiming::Alternate(
        9, [&] { return timedLoad(reader, &ok); }, [&] { return timedLoad(folder, &ok); });
    if (!ok) {
        std::fprintf(stderr, "a load failed\n");
        return 1;
    }
    // The folder's own goal against its bare read, held against the folder.
    PeerTiming::Print("dictionaries, 112,000 rows, from the server (fresh connection each)",
        "from the SQLite folder:", result, 1.5);

    // Leaves the Policy setting at the server as a reader before the designers start.
    setPolicy(reader);
    startDesigners(50, settingsDir, passFile);
    FreeReferenceDictionaries();
    FreeAppSessions();
    return 0;
}
