/*
 * Table-driven tests of ParseServerLocation, which turns the "Policy" text into a server location.
 * Each row gives the input, a fragment expected in the error (empty when the text must be usable),
 * the normalized Display and the libpq options carried in ConnectOptions. Usable texts come out
 * with the postgresql scheme, an explicit port and the user in the authority, and recognised libpq
 * options move out of Display into ConnectOptions. Refused texts must name their reason and never
 * echo a password.
 */
#include "refdata/serverlocation.h"

#include <QTest>

// The server address of the setting "Policy": what it may carry, and that
// nothing in it reaches libpq as a keyword of its own.
class TestServerLocation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestServerLocation::parse_data()
{
    QTest::addColumn<QString>("text");
    // An empty error marks a row that must parse; otherwise this fragment must appear in Error.
    QTest::addColumn<QString>("error"); // part of the reason; empty when usable
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("plain") << "postgresql://db.example:6543/policies"
                           << ""
                           << "postgresql://db.example:6543/policies" << QStringList();
    // The short postgres scheme is rewritten, the default port 5432 is added, and the schema
    // parameter stays in Display.
    QTest::newRow("user, default port, schema")
        << "postgres://reader@db/policies?schema=assurix"
        << ""
        << "postgresql://reader@db:5432/policies?schema=assurix" << QStringList();
    // sslmode and connect_timeout leave Display and come back as "key=value" options in their
    // original order.
    QTest::newRow("libpq options kept")
        << "postgresql://db/p?sslmode=verify-full&connect_timeout=5"
        << ""
        << "postgresql://db:5432/p" << QStringList { "sslmode=verify-full", "connect_timeout=5" };
    // A user given as a parameter moves into the authority as "reader@".
    QTest::newRow("user as a parameter") << "postgresql://db/p?user=reader"
                                         << ""
                                         << "postgresql://reader@db:5432/p" << QStringList();
    // A password in the authority is refused, and the reason points to ~/.pgpass instead.
    QTest::newRow("password refused") << "postgresql://reader:secret@db/p"
                                      << "~/.pgpass"
                                      << "" << QStringList();
    QTest::newRow("password parameter refused") << "postgresql://db/p?password=secret"
                                                << "not accepted"
                                                << "" << QStringList();
    QTest::newRow("password file refused") << "postgresql://db/p?passfile=/tmp/x"
                                           << "not accepted"
                                           << "" << QStringList();
    // A space would start another libpq keyword in QPSQL's connection text.
    QTest::newRow("keyword smuggled in a value") << "postgresql://db/p?application_name=x%20host%3Devil"
                                                 << "not accepted"
                                                 << "" << QStringList();
    // A quote in a value is refused like the space above, because it could end the value in the
    // connection text.
    QTest::newRow("quote in a value") << "postgresql://db/p?sslmode=require'"
                                      << "not accepted"
                                      << "" << QStringList();
    QTest::newRow("no database") << "postgresql://db/"
                                 << "database name"
                                 << "" << QStringList();
    QTest::newRow("no host") << "postgresql:///p"
                             << "host"
                             << "" << QStringList();
    // 99999 is above the largest TCP port, 65535, so the port is refused.
    QTest::newRow("bad port") << "postgresql://db/p?port=99999"
                              << "port"
                              << "" << QStringList();
    // The port makes the text unreadable, and the reason must still not repeat the password
    // written in it.
    QTest::newRow("unreadable, password not repeated") << "postgresql://reader:secret@db:99999/p"
                                                       << "cannot be read"
                                                       << "" << QStringList();
    QTest::newRow("a folder") << "/srv/policy"
                              << "postgresql://"
                              << "" << QStringList();
}

void TestServerLocation::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, display);
    QFETCH(QStringList, options);
    const TServerLocation location = ParseServerLocation(text);
    // Usable rows check Display and options; the others check the reason.
    if (error.isEmpty()) {
        QVERIFY2(location.IsValid(), qPrintable(location.Error));
        QCOMPARE(location.Display(), display);
        QCOMPARE(location.ConnectOptions, options);
    } else {
        QVERIFY(!location.IsValid());
        QVERIFY2(location.Error.contains(error), qPrintable(location.Error));
        // Applies to every refused row, so no reason ever carries the password text.
        QVERIFY(!location.Error.contains(QLatin1String("secret")));
    }
}

QTEST_GUILESS_MAIN(TestServerLocation)
#include "tst_serverlocation.moc"
