// Geometry in records: millimetres kept as hundredths, a half to the even
// neighbour, and a value the record has no place for reported as cut. The
// element classes hold their geometry on the pixel grid, so a plain object
// that publishes the four millimetre properties stands in for one here.
#include "document/graph.h"

#include <QTest>

using F = TGraphField;

class TGeometryHolder : public QObject
{
    Q_OBJECT
public:
    Q_PROPERTY(double LeftMM MEMBER m_LeftMM)
    double m_LeftMM = 0.0;
    Q_PROPERTY(double TopMM MEMBER m_TopMM)
    double m_TopMM = 0.0;
    Q_PROPERTY(double WidthMM MEMBER m_WidthMM)
    double m_WidthMM = 0.0;
    Q_PROPERTY(double HeightMM MEMBER m_HeightMM)
    double m_HeightMM = 0.0;

public:
    using QObject::QObject;
};

class TestGraphRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometryInHundredthsHalfToEven();
};

void TestGraphRecord::geometryInHundredthsHalfToEven()
{
    TGeometryHolder line;
    line.m_LeftMM = 0.125;
    line.m_TopMM = 0.375;
    line.m_WidthMM = 10.0541666;
    line.m_HeightMM = -3.0; // no place for it in the record
    const TGraph g(&line);
    QCOMPARE(g.Num(F::Left), qint64(12));
    QCOMPARE(g.Num(F::Top), qint64(38));
    QCOMPARE(g.Num(F::Width), qint64(1005));
    QCOMPARE(g.Num(F::Height), qint64(0));
    QCOMPARE(g.CutFields(), QStringList { "Height" });
    TGeometryHolder target;
    TGraph(g).ApplyTo(&target);
    QCOMPARE(target.m_WidthMM, 10.05);
}

QTEST_GUILESS_MAIN(TestGraphRecord)
#include "tst_graphrecord.moc"
