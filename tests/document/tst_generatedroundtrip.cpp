// Random templates made as the designer makes them, read and saved twice
// through real elements: the second save is the first byte for byte, and
// every element stands where it stood, on the 96-dpi pixel grid.
//
// Soak: FORMTRAK_ROUNDTRIP_COUNT=N (and FORMTRAK_ROUNDTRIP_SEED=S, the first
// seed) runs N templates instead of the suite's few hundred; the seed of each
// failing one is printed, and that seed alone reproduces it. A soak longer
// than QtTest's five minutes per function wants QTEST_FUNCTION_TIMEOUT (ms):
//   FORMTRAK_ROUNDTRIP_COUNT=100000 QTEST_FUNCTION_TIMEOUT=86400000
//   tst_generatedroundtrip generatedTemplatesKeep
#include "elementroundtrip.h"
#include "templategenerator.h"

#include "document/doctemplate.h"
#include "document/graph.h"
#include "elements/units.h"

#include <QTest>

namespace {

constexpr int kSuiteCount = 300;

quint32 EnvNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The first line where two saves differ, for the message.
QString FirstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < qMax(la.size(), lb.size()); ++i) {
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1:\n  %2\n  %3")
                .arg(i + 1)
                .arg(QString::fromLatin1(la.value(i)), QString::fromLatin1(lb.value(i)));
    }
    return QString();
}

QByteArray ThroughElements(const QByteArray &bytes, TDocTemplate &rebuilt, QString *problem)
{
    TDocTemplate read;
    if (!read.LoadFromBytes(bytes)) {
        *problem = QStringLiteral("not read: ") + read.LastError();
        return {};
    }
    ElementRoundTrip::Rebuild(read, rebuilt);
    return rebuilt.ToBytes();
}

// Empty when the template keeps; else what went wrong.
QString CheckOne(quint32 seed)
{
    const TemplateGenerator::TGenerated generated = TemplateGenerator::Generate(seed);
    QString problem;
    TDocTemplate first;
    const QByteArray once = ThroughElements(generated.bytes, first, &problem);
    if (!problem.isEmpty())
        return problem;
    TDocTemplate second;
    const QByteArray twice = ThroughElements(once, second, &problem);
    if (!problem.isEmpty())
        return problem;
    if (once != twice)
        return QStringLiteral("second save differs, ") + FirstDifference(once, twice);

    const TGraphList &graphs = first.Graphs();
    qsizetype next = 0;
    for (int p = 1; p <= graphs.PageCount(); ++p) {
        for (const TGraph *record : graphs.RecordsOfPage(p)) {
            if (next >= generated.elements.size())
                return QStringLiteral("more elements than were made");
            const TemplateGenerator::TPlaced &made = generated.elements.at(next++);
            const QRect read(Units::MMToPixels(record->MM(TGraphField::Left)),
                Units::MMToPixels(record->MM(TGraphField::Top)),
                Units::MMToPixels(record->MM(TGraphField::Width)),
                Units::MMToPixels(record->MM(TGraphField::Height)));
            if (record->ElemName() != made.name || p != made.page || read != made.pixels)
                return QStringLiteral(
                    "%1 on page %2 made at %3,%4 %5x%6, saved as %7 on page %8 at %9,%10 %11x%12")
                    .arg(made.name)
                    .arg(made.page)
                    .arg(made.pixels.x())
                    .arg(made.pixels.y())
                    .arg(made.pixels.width())
                    .arg(made.pixels.height())
                    .arg(record->ElemName())
                    .arg(p)
                    .arg(read.x())
                    .arg(read.y())
                    .arg(read.width())
                    .arg(read.height());
        }
    }
    if (next != generated.elements.size())
        return QStringLiteral("%1 elements made, %2 saved").arg(generated.elements.size()).arg(next);
    return QString();
}

} // namespace

class TestGeneratedRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatorIsRepeatable();
    void generatorReachesEveryPartOfTheFormat();
    void generatedTemplatesKeep();
};

void TestGeneratedRoundTrip::generatorIsRepeatable()
{
    const Units::ScopedPpi ppi(96);
    const TemplateGenerator::TGenerated a = TemplateGenerator::Generate(7);
    const TemplateGenerator::TGenerated b = TemplateGenerator::Generate(7);
    QCOMPARE(a.bytes, b.bytes);
    QVERIFY(TemplateGenerator::Generate(8).bytes != a.bytes);
}

// A generator that never wrote a part would let its faults pass unseen.
void TestGeneratedRoundTrip::generatorReachesEveryPartOfTheFormat()
{
    const Units::ScopedPpi ppi(96);
    QByteArray all;
    for (quint32 seed = 1; seed <= 60; ++seed)
        all += TemplateGenerator::Generate(seed).bytes;
    QList<QByteArray> parts;
    for (const int kind : { 1, 2, 3, 4, 5, 6, 8, 9, 10 })
        parts << QByteArray("type=\"") + QByteArray::number(kind) + '"';
    parts << "<page2"
          << "\\rtf1"
          << "<convertitems>"
          << "<stritems>"
          << "<evalfunc>"
          << "<caption>"
          << "<fname>"
          << "<fstyle>"
          << "<valuestep>"
          << "<readonly>"
          << "&#"
          << "&amp;"
          << "&lt;"
          << "<orient>1</orient>" << QByteArray(1, char(0x80)) << QByteArray(1, char(0xFF))
          << QByteArray(1, char(0xA0));
    for (const QByteArray &part : parts)
        QVERIFY2(all.contains(part), part.constData());
}

void TestGeneratedRoundTrip::generatedTemplatesKeep()
{
    const Units::ScopedPpi ppi(96);
    const quint32 count = EnvNumber("FORMTRAK_ROUNDTRIP_COUNT", kSuiteCount);
    const quint32 firstSeed = EnvNumber("FORMTRAK_ROUNDTRIP_SEED", 1);
    QStringList failures;
    for (quint32 seed = firstSeed; seed < firstSeed + count; ++seed) {
        const QString problem = CheckOne(seed);
        if (problem.isEmpty())
            continue;
        const QString line = QStringLiteral("seed %1: %2").arg(seed).arg(problem);
        qWarning().noquote() << line;
        failures << line;
    }
    QVERIFY2(failures.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 templates changed; first: %3")
                       .arg(failures.size())
                       .arg(count)
                       .arg(failures.value(0))));
}

QTEST_MAIN(TestGeneratedRoundTrip)
#include "tst_generatedroundtrip.moc"
