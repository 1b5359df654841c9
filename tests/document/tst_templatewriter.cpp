// The exact bytes of template files: one golden file per element kind, the
// new empty template, and reading every golden file back to the same bytes.
#include "templatesamples.h"

#include "document/doctemplate.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString kFixtures = QStringLiteral(FORMTRAK_FIXTURES "/document/");

QByteArray ReadFixture(const QString &name)
{
    QFile file(kFixtures + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// On a mismatch the written bytes are kept in the build tree for diffing.
void CompareBytes(const QByteArray &actual, const QByteArray &expected, const QString &name)
{
    if (actual == expected)
        return;
    const QString dir = QStringLiteral(FORMTRAK_BINARY_DIR "/golden-actual");
    QDir().mkpath(dir);
    QFile out(dir + QLatin1Char('/') + name);
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        if (a.value(i) != e.value(i)) {
            QFAIL(qPrintable(QStringLiteral("%1 line %2:\n  written:  %3\n  expected: %4")
                                 .arg(name)
                                 .arg(i + 1)
                                 .arg(QString::fromLatin1(a.value(i)), QString::fromLatin1(e.value(i)))));
        }
    }
    QFAIL("lengths differ");
}

QByteArray ReadAndWrite(const QByteArray &bytes)
{
    TDocTemplate doc;
    if (!doc.LoadFromBytes(bytes))
        return {};
    TemplateSamples::AsRebuilt(doc);
    return doc.ToBytes();
}

} // namespace

class TestTemplateWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindGolden_data();
    void kindGolden();
    void newEmptyTemplate();
    void goldenReadsBackToSameBytes_data();
    void goldenReadsBackToSameBytes();
    void idempotentOnOtherFiles_data();
    void idempotentOnOtherFiles();
};

void TestTemplateWriter::kindGolden_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("rich text") << 1 << "kind01-richedit.xml";
    QTest::newRow("text") << 2 << "kind02-edit.xml";
    QTest::newRow("label") << 3 << "kind03-label.xml";
    QTest::newRow("line") << 4 << "kind04-line.xml";
    QTest::newRow("rectangle") << 5 << "kind05-shape.xml";
    QTest::newRow("picture") << 6 << "kind06-image.xml";
    QTest::newRow("table") << 7 << "kind07-table.xml";
    QTest::newRow("date") << 8 << "kind08-dateedit.xml";
    QTest::newRow("drop-down list") << 9 << "kind09-comboedit.xml";
    QTest::newRow("check box") << 10 << "kind10-checkbox.xml";
}

void TestTemplateWriter::kindGolden()
{
    QFETCH(int, kind);
    QFETCH(QString, fixture);
    TDocTemplate doc;
    TemplateSamples::MakeKindSample(doc, kind);
    const QByteArray expected = ReadFixture(fixture);
    CompareBytes(doc.ToBytes(), expected, fixture);
}

void TestTemplateWriter::newEmptyTemplate()
{
    TDocTemplate doc;
    doc.Graphs().SetPageParam(TGraphList::PageHeight, 297);
    doc.Graphs().SetPageParam(TGraphList::PageWidth, 210);
    const QByteArray bytes = doc.ToBytes();
    // A GUID is made and kept in the template.
    QVERIFY(!doc.Guid().isEmpty());
    const QByteArray guidAttribute = "guid=\"" + doc.Guid().toLatin1() + '"';
    QVERIFY(bytes.contains(guidAttribute));
    QByteArray expected = ReadFixture(QStringLiteral("empty-template.xml"));
    expected.replace("{GUID}", doc.Guid().toLatin1());
    CompareBytes(bytes, expected, QStringLiteral("empty-template.xml"));
}

void TestTemplateWriter::goldenReadsBackToSameBytes_data()
{
    QTest::addColumn<QString>("fixture");
    for (const QString &name : QDir(kFixtures).entryList({ QStringLiteral("kind*.xml") }))
        QTest::newRow(qPrintable(name)) << name;
}

void TestTemplateWriter::goldenReadsBackToSameBytes()
{
    QFETCH(QString, fixture);
    const QByteArray bytes = ReadFixture(fixture);
    CompareBytes(ReadAndWrite(bytes), bytes, fixture);
}

void TestTemplateWriter::idempotentOnOtherFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("two pages, foreign value forms") << "foreign-forms.xml";
}

void TestTemplateWriter::idempotentOnOtherFiles()
{
    QFETCH(QString, fixture);
    const QByteArray first = ReadAndWrite(ReadFixture(fixture));
    QVERIFY(!first.isEmpty());
    const QByteArray second = ReadAndWrite(first);
    CompareBytes(second, first, fixture);
}

QTEST_GUILESS_MAIN(TestTemplateWriter)
#include "tst_templatewriter.moc"
