// formtrak-template as a pipeline runs it: exit codes, messages and output.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tool is taken from the build folder, so it must be built before these tests run.
const QString kTool = QStringLiteral(FORMTRAK_BINARY_DIR "/formtrak-template");
const QString kFixtures = QStringLiteral(FORMTRAK_FIXTURES "/document/");
const QString kRoundTrip = QStringLiteral(FORMTRAK_FIXTURES "/roundtrip/");

// The result of one run; code stays -1 when the process does not finish.
struct TRun
{
    int code = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds; if the tool does not start or does not finish, code stays -1 with empty
// output, so checks fail instead of hanging.
TRun Run(const QStringList &args)
{
    QProcess p;
    p.start(kTool, args);
    TRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitCode();
    // Both streams are decoded as UTF-8, so the Russian messages compare as text.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestTemplateTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void dump();
    void roundTripIsStable_data();
    void roundTripIsStable();
    void roundTripSettles_data();
    void roundTripSettles();
    void roundTripReportsWriteFailure();
};

// Rows: the file content, the exit code, the exact stdout, and a fragment expected in stderr.
void TestTemplateTool::check_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // On success, stdout is one summary line that begins with the file name and lists the cut
    // values.
    QTest::newRow("two pages")
        << FileBytes(kFixtures + "foreign-forms.xml") << 0
        << "t.xml: pages 2; elements per page 3,2; formula present; values cut to fit: "
           "Label1.FontSize\n"
        << "";
    // A well-formed root with no header gives exit code 1 and a structure message.
    QTest::newRow("broken structure") << QByteArray("<documemt/>") << 1 << ""
                                      << "Нарушена структура шаблона: t.xml\n";
    QTest::newRow("not well-formed") << QByteArray("<documemt>\n<header>\n</documemt>") << 1 << ""
                                     << "Ошибка XML в строке 3";
}

// Writes the content to t.xml, so the summary line begins with that name.
void TestTemplateTool::check()
{
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const TRun r = Run({ QStringLiteral("check"), path });
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, out);
    QVERIFY2(r.err.contains(err), qPrintable(r.err));

    // With no file argument the exit code is 2; a missing file gives 1, the same as a broken file.
    QCOMPARE(Run({ QStringLiteral("check") }).code, 2);
    QCOMPARE(Run({ QStringLiteral("check"), dir.filePath(QStringLiteral("none.xml")) }).code, 1);
}

void TestTemplateTool::dump()
{
    // dump prints a [page N, record M] line per record, then one Field=value line each; column
    // fields carry a colN. prefix and line breaks show as \n.
    const TRun r = Run({ QStringLiteral("dump"), kFixtures + "kind07-table.xml" });
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.count(QStringLiteral("[page 1, record 1]")), 1);
    QCOMPARE(lines.count(QStringLiteral("[page 1, record 2]")), 1);
    QVERIFY(lines.contains(QStringLiteral("ElemName=Full7")));
    QVERIFY(lines.contains(QStringLiteral("col1.DBField=SERIES")));
    QVERIFY(lines.contains(QStringLiteral("col2.Width=0")));
    QVERIFY(lines.contains(QStringLiteral("EvalFunc=ПАРАМЕТРЫ\\n  Тариф = 1,5\\nКОНЕЦ")));
}

void TestTemplateTool::roundTripIsStable_data()
{
    QTest::addColumn<QString>("fixture");
    // Every fixture except empty-template.xml becomes a row.
    for (const QString &name : QDir(kFixtures).entryList({ QStringLiteral("*.xml") }, QDir::Files)) {
        if (name != QLatin1String("empty-template.xml"))
            QTest::newRow(qPrintable(name)) << name;
    }
}

void TestTemplateTool::roundTripIsStable()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // The first round trip starts from the fixture and the second from its output; the two outputs
    // must match byte for byte.
    TRun r = Run({ QStringLiteral("roundtrip"), kFixtures + fixture, first });
    QCOMPARE(r.code, 0);
    r = Run({ QStringLiteral("roundtrip"), first, second });
    QCOMPARE(r.code, 0);
    // Latin-1 decoding maps each byte to one character, so the comparison is byte-exact yet prints
    // readably on failure.
    QCOMPARE(QString::fromLatin1(FileBytes(second)), QString::fromLatin1(FileBytes(first)));
    // The same records come back, by name and kind, in the same order; both
    // files read, so the summaries compared are real ones.
    const TRun before = Run({ QStringLiteral("check"), kFixtures + fixture });
    const TRun after = Run({ QStringLiteral("check"), first });
    QCOMPARE(before.code, 0);
    QCOMPARE(after.code, 0);
    // Keeps the text after the first colon and before "; values", so the file name and the cut
    // list are left out of the comparison.
    auto summary = [](const QString &line) {
        return line.trimmed().section(QLatin1Char(':'), 1).section(QLatin1String("; values"), 0, 0);
    };
    // Checks that the summary holds real content, so two empty summaries cannot pass as equal.
    QVERIFY2(summary(before.out).contains(QLatin1String("pages ")), qPrintable(before.out));
    QCOMPARE(summary(after.out), summary(before.out));
}

// Files that a first round trip changes: the second must give the same bytes,
// and the first must already be what the designer would write.
void TestTemplateTool::roundTripSettles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("unnamed records without element leave no gap")
        << "unnamed-unknown-kind.xml" << QStringList { "id=\"1\" page=\"1\" type=\"3\" name=\"Label1\"" }
        << QStringList { "id=\"2\"", "id=\"3\"", "type=\"99\"", "type=\"7\"" };
    QTest::newRow("kind 0 and unknown kinds dropped as the designer drops them")
        << "kind0-kind11.xml" << QStringList { "id=\"1\" page=\"1\" type=\"3\" name=\"Label1\"" }
        << QStringList { "Zero", "Eleven", "NinetyNine" };
    QTest::newRow("control character in an RTF font name")
        << "rtf-fontname-control.xml" << QStringList { "\\fcharset204 Arial;}" } << QStringList { "\\u0" };
    QTest::newRow("hex-escaped NUL in RTF")
        << "rtf-hex-nul.xml" << QStringList { "name=\"RichEdit1\"" } << QStringList { "\\'00", "&#0;" };
    // The machine's default font would differ from one machine to the next.
    QTest::newRow("no font stays no font")
        << "no-font.xml" << QStringList { "\\f0\\fnil\\fcharset204 ;}", "<fsize>0</fsize>" }
        << QStringList { "<fname>" };
}

// Takes fixtures from the roundtrip folder, requires the second output to equal the first, then
// checks that the first holds each present piece and none of the absent ones.
void TestTemplateTool::roundTripSettles()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    QCOMPARE(Run({ QStringLiteral("roundtrip"), kRoundTrip + fixture, first }).code, 0);
    QCOMPARE(Run({ QStringLiteral("roundtrip"), first, second }).code, 0);
    // The pieces are searched in the first output, the one a single round trip produces.
    const QString text = QString::fromLatin1(FileBytes(first));
    QCOMPARE(QString::fromLatin1(FileBytes(second)), text);
    for (const QString &piece : present)
        QVERIFY2(text.contains(piece), qPrintable(piece + QLatin1String(" missing in:\n") + text));
    for (const QString &piece : absent)
        QVERIFY2(!text.contains(piece), qPrintable(piece + QLatin1String(" found in:\n") + text));
}

void TestTemplateTool::roundTripReportsWriteFailure()
{
    QTemporaryDir dir;
    // The output path is an existing folder, so the write fails; the tool must exit with 1 and say
    // why on stderr.
    const TRun r = Run({ QStringLiteral("roundtrip"), kFixtures + "kind02-edit.xml", dir.path() });
    QCOMPARE(r.code, 1);
    QVERIFY(!r.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestTemplateTool)
#include "tst_templatetool.moc"
