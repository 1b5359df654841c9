// formtrak-template print: the pages of a template as a test print into a
// PDF, read back with pdftotext to find where each value stands.
#include "pdfwords.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The template and values fixtures live under the path the build passes in FORMTRAK_FIXTURES.
const QString Fixture = QStringLiteral(FORMTRAK_FIXTURES "/tools/print-sample.xml");
const QString Values = QStringLiteral(FORMTRAK_FIXTURES "/tools/print-sample-values.txt");
// Largest allowed difference between an expected and a measured position.
constexpr double Tolerance = 0.3; // mm
// One pixel is 25.4 / 96 ≈ 0.2646 mm, so an element placed 96 pixels in sits 25.4 mm in.
constexpr double Pixel = 25.4 / 96.0; // the tool lays elements out at 96 pixels per inch

// Result of one tool run; code stays -1 on a timeout or a crash.
struct TRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs the template tool's print command with the given arguments, waits up to 60 s, and collects
// stdout and stderr as UTF-8.
TRun Tool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(FORMTRAK_TEMPLATE_TOOL), QStringList { QStringLiteral("print") } + args);
    TRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TstPrintTool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Prints the fixture into a new PDF and reads its words back. A non-zero exit becomes a
    // TPdfText carrying only the exit code and stderr, so callers check error in one place.
    TPdfText Print(const QStringList &extra)
    {
        // The counter numbers each output (out1.pdf, out2.pdf, ...), so two prints in one test
        // never overwrite each other.
        const QString pdf = m_dir.filePath(QStringLiteral("out%1.pdf").arg(++m_count));
        const TRun run = Tool(QStringList { Fixture, pdf } + extra);
        if (run.code != 0) {
            TPdfText failed;
            failed.error = QStringLiteral("exit %1: %2").arg(run.code).arg(run.err);
            return failed;
        }
        return ReadPdfWords(pdf);
    }
    int m_count = 0;

private Q_SLOTS:
    void valuesStandAtTheirElements_data();
    void valuesStandAtTheirElements();
    void nonPrintableLeftOut();
    void offsetMovesEverything();
    void fallbacksWithoutValues();
    void badInput_data();
    void badInput();
};

void TstPrintTool::valuesStandAtTheirElements_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    // Text fields: the text starts one pixel inside (the document margin);
    // list fields centre one line in their height, 2 pixels from the left.
    QTest::newRow("by element name") << "AB123456" << 1 << 25.4 + Pixel << 25.4 + Pixel;
    QTest::newRow("by policy field name, UTF-8")
        << QStringLiteral("Иванов") << 1 << 50.8 + Pixel << 50.8 + Pixel;
    // A top of -1 marks the list field, whose vertical place is checked by its middle rather than
    // its top.
    QTest::newRow("list field") << "Base" << 1 << 101.6 + 2 * Pixel << -1.0;
    QTest::newRow("second page") << "Second" << 2 << 127.0 + Pixel << 25.4 + Pixel;
}

void TstPrintTool::valuesStandAtTheirElements()
{
    QFETCH(QString, word);
    QFETCH(int, page);
    QFETCH(double, left);
    QFETCH(double, top);
    const TPdfText pdf = Print({ QStringLiteral("--values"), Values });
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.pages.size(), 2);
    // The first page must be A4, 210 by 297 mm.
    QVERIFY(qAbs(pdf.pages.at(0).width() - 210) < 0.1 && qAbs(pdf.pages.at(0).height() - 297) < 0.1);
    const TPdfWord *w = pdf.Find(word);
    QVERIFY2(w, qPrintable(word));
    QCOMPARE(w->page, page);
    QVERIFY2(qAbs(w->left - left) <= Tolerance,
        qPrintable(QStringLiteral("left %1, expected %2").arg(w->left).arg(left)));
    if (top < 0) {
        // The list field 101.6 mm down and 6.35 mm high: the line's middle at its middle.
        const double middle = (w->top + w->bottom) / 2;
        // The expected middle is 101.6 + 3.175 = 104.775 mm.
        QVERIFY2(qAbs(middle - (101.6 + 6.35 / 2)) <= Tolerance, qPrintable(QString::number(middle)));
    } else {
        QVERIFY2(qAbs(w->top - top) <= Tolerance,
            qPrintable(QStringLiteral("top %1, expected %2").arg(w->top).arg(top)));
    }
}

void TstPrintTool::nonPrintableLeftOut()
{
    const TPdfText pdf = Print({ QStringLiteral("--values"), Values });
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY(!pdf.Find(QStringLiteral("SECRET")));
    // The empty value of a field with empty filling prints its filling.
    bool filled = false;
    for (const TPdfWord &w : pdf.words)
        filled = filled || (w.text.size() >= 3 && w.text == QString(w.text.size(), QLatin1Char('#')));
    QVERIFY(filled);
}

void TstPrintTool::offsetMovesEverything()
{
    const TPdfText plain = Print({ QStringLiteral("--values"), Values });
    const TPdfText moved
        = Print({ QStringLiteral("--values"), Values, QStringLiteral("--offset"), QStringLiteral("1.5,-2") });
    QVERIFY2(plain.error.isEmpty() && moved.error.isEmpty(), qPrintable(plain.error + moved.error));
    // Equal word counts, together with every plain word being found in the moved print, stand for
    // the same content in both. Find returns the first match, so repeated texts are compared first
    // with first.
    QCOMPARE(moved.words.size(), plain.words.size());
    for (const TPdfWord &w : plain.words) {
        const TPdfWord *m = moved.Find(w.text);
        QVERIFY2(m, qPrintable(w.text));
        QVERIFY2(
            qAbs(m->left - w.left - 1.5) <= 0.05 && qAbs(m->top - w.top + 2.0) <= 0.05, qPrintable(w.text));
    }
}

void TstPrintTool::fallbacksWithoutValues()
{
    // The tool has no dictionary: bound fields show their policy field name, others their name.
    const TPdfText pdf = Print({});
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY(pdf.Find(QStringLiteral("POLICY_NO")));
    QVERIFY(pdf.Find(QStringLiteral("INSURER_NAME")));
    QVERIFY(pdf.Find(QStringLiteral("Page2Field")));
    QVERIFY(!pdf.Find(QStringLiteral("Hidden")));
}

void TstPrintTool::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // %OUT% and %BAD% are placeholders that badInput swaps for paths in its temporary directory.
    const QString out = QStringLiteral("%OUT%");
    // Exit 2 is expected for malformed arguments and 1 for files that cannot be read or written.
    // The message column is a substring expected in stderr.
    QTest::newRow("offset not a pair") << QStringList { Fixture, out, "--offset", "1.5" } << 2 << "--offset";
    QTest::newRow("offset not a number")
        << QStringList { Fixture, out, "--offset", "a,b" } << 2 << "--offset";
    QTest::newRow("missing output") << QStringList { Fixture } << 2 << "usage";
    QTest::newRow("values file missing")
        << QStringList { Fixture, out, "--values", "/nonexistent/v.txt" } << 1 << "v.txt";
    QTest::newRow("values line without =")
        << QStringList { Fixture, out, "--values", "%BAD%" } << 1 << QStringLiteral("строка 2");
    QTest::newRow("template missing") << QStringList { "/nonexistent/t.xml", out } << 1 << "t.xml";
    QTest::newRow("output not writable")
        << QStringList { Fixture, "/nonexistent/dir/out.pdf" } << 1 << "out.pdf";
}

void TstPrintTool::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString out = m_dir.filePath(QStringLiteral("bad.pdf"));
    const QString bad = m_dir.filePath(QStringLiteral("bad-values.txt"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written for every row, though only the %BAD% row uses it.
    file.write("PolicyNo=1\nno equals sign here\n");
    file.close();
    args.replaceInStrings(QStringLiteral("%OUT%"), out);
    args.replaceInStrings(QStringLiteral("%BAD%"), bad);
    const TRun run = Tool(args);
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A failed run must not leave an output PDF behind.
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TstPrintTool)
#include "tst_printtool.moc"
