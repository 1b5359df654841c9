// The exact bytes of template files: one golden file per element kind, the
// new empty template, and reading every golden file back to the same bytes.
// The golden files themselves are checked against the file layout written
// out by hand below (names and order of every element's attributes and
// children), so a golden file regenerated from a faulty writer fails.
#include "templatesamples.h"

#include "document/doctemplate.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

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

// One element of a file: its attribute names and its children, in order.
struct TNode
{
    QString name;
    QString nameAttribute; // element records are told apart by it
    QStringList attributes;
    QList<TNode> children;

    QStringList ChildNames() const
    {
        QStringList names;
        for (const TNode &child : children)
            names << child.name;
        return names;
    }
    const TNode *Child(const QString &childName) const
    {
        for (const TNode &child : children) {
            if (child.name == childName)
                return &child;
        }
        return nullptr;
    }
};

TNode ReadNode(QXmlStreamReader &xml)
{
    TNode node;
    node.name = xml.name().toString();
    for (const QXmlStreamAttribute &a : xml.attributes())
        node.attributes << a.name().toString();
    node.nameAttribute = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement())
        node.children << ReadNode(xml);
    return node;
}

// The element tree of a file, read with Qt's own parser (the names are
// ASCII, so the windows-1251 text may pass as Latin-1).
TNode ReadTree(QByteArray bytes)
{
    bytes.replace("encoding=\"windows-1251\"", "");
    QXmlStreamReader xml(QString::fromLatin1(bytes));
    if (!xml.readNextStartElement())
        return {};
    TNode root = ReadNode(xml);
    if (xml.hasError())
        return {};
    return root;
}

const TNode *FindElem(const TNode &root, const QString &name)
{
    for (const TNode &page : root.children) {
        for (const TNode &elem : page.children) {
            if (elem.name == QLatin1String("elem") && elem.nameAttribute == name)
                return &elem;
        }
    }
    return nullptr;
}

QStringList Words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
    void goldenFollowsTheLayout_data();
    void goldenFollowsTheLayout();
    void goldenDocumentSkeleton();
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

// Each golden file holds a record with every field set (Full<kind>) and one
// with every field empty (Empty<kind>). The children of each, in writing
// order, as the file format lays them down: the font group, the link and
// function group, then the kind's own; "Full" shows every child the kind
// has, "Empty" only those written whatever their value.
void TestTemplateWriter::goldenFollowsTheLayout_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("elem");
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QStringList>("children");

    const char *font = "fcharset fname fsize fstyle fcolor ";
    const char *fontAlways = "fcharset fsize ";
    const char *links = "convertitems formulefield constvalue evaluatefunc validatefunc ";
    const QStringList geometry = Words("id page type name left top width height");
    const QStringList flags = geometry + Words("isblank printable secondprint");
    const auto row = [&](int kind, const char *fixture, const QString &full, const QString &empty) {
        const QStringList listCount = kind == 9 ? QStringList { QStringLiteral("listcount") } : QStringList();
        QTest::addRow("%s full", fixture)
            << QString::fromLatin1(fixture) << QStringLiteral("Full%1").arg(kind) << flags + listCount
            << full.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QTest::addRow("%s empty", fixture)
            << QString::fromLatin1(fixture) << QStringLiteral("Empty%1").arg(kind) << geometry + listCount
            << empty.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    const QString textKind = QString::fromLatin1(font) + QString::fromLatin1(links)
        + QStringLiteral("alignment group maxlen color minvalue maxvalue emptyfilling emptyfillchar dbfield "
                         "reffield refid refautosave refkeyfield datakind readonly text margin required");
    const QString textAlways = QString::fromLatin1(fontAlways) + QStringLiteral("emptyfillchar");
    row(1, "kind01-richedit.xml", textKind, textAlways);
    row(2, "kind02-edit.xml", textKind, textAlways);
    row(3, "kind03-label.xml", QString::fromLatin1(font) + QStringLiteral("alignment autosize caption"),
        QString::fromLatin1(fontAlways));
    row(4, "kind04-line.xml", QStringLiteral("pencolor penstyle penwidth linedir"), QString());
    row(5, "kind05-shape.xml", QStringLiteral("pencolor penstyle penwidth brushcolor brushstyle"),
        QStringLiteral("brushstyle"));
    row(6, "kind06-image.xml", QStringLiteral("autosize"), QStringLiteral("autosize"));
    // A table's columns follow its own children; an empty table has none.
    row(7, "kind07-table.xml", QStringLiteral("color readonly margin colcount col1 col2"),
        QStringLiteral("colcount"));
    row(8, "kind08-dateedit.xml",
        QString::fromLatin1(font) + QString::fromLatin1(links)
            + QStringLiteral(
                "alignment autosize group dbfield readonly required color emptyfilling emptyfillchar"),
        textAlways);
    row(9, "kind09-comboedit.xml",
        QString::fromLatin1(font) + QString::fromLatin1(links)
            + QStringLiteral(
                "alignment dbfield reffield initbyref refid refautosave refkeyfield emptyfilling "
                "emptyfillchar stritems readonly required color complexvalue editcontents "
                "minvalue maxvalue valuestep"),
        textAlways);
    // The check box has no function codes.
    row(10, "kind10-checkbox.xml",
        QStringLiteral(
            "convertitems formulefield constvalue checked checkinrect clearbox drawcaption checker "
            "checkwidth group dbfield readonly required color xcheckcolor xframecolor"),
        QStringLiteral("checked checkinrect clearbox drawcaption checker checkwidth"));
}

void TestTemplateWriter::goldenFollowsTheLayout()
{
    QFETCH(QString, fixture);
    QFETCH(QString, elem);
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, children);
    const TNode root = ReadTree(ReadFixture(fixture));
    const TNode *found = FindElem(root, elem);
    QVERIFY2(found, qPrintable(elem));
    QCOMPARE(found->attributes, attributes);
    QCOMPARE(found->ChildNames(), children);

    if (elem == QLatin1String("Full7")) {
        // A column with every field set, then one with none.
        const TNode *full = found->Child(QStringLiteral("col1"));
        const TNode *empty = found->Child(QStringLiteral("col2"));
        QVERIFY(full && empty);
        QCOMPARE(full->attributes, Words("left top width height isblank printable secondprint"));
        QCOMPARE(full->ChildNames(),
            Words("fcharset fname fsize fstyle fcolor alignment group maxlen color dbfield reffield refid "
                  "readonly required"));
        QCOMPARE(empty->attributes, Words("left top width height"));
        QCOMPARE(empty->ChildNames(), Words("fcharset fsize"));
    }
}

// The frame around the records, the same in every golden file: root
// attributes, the header's children (the language index is written too, so
// that it comes back), the page's attributes.
void TestTemplateWriter::goldenDocumentSkeleton()
{
    for (const QString &fixture : QDir(kFixtures).entryList({ QStringLiteral("kind*.xml") })) {
        const TNode root = ReadTree(ReadFixture(fixture));
        QCOMPARE(root.name, QStringLiteral("documemt"));
        QCOMPARE(root.attributes, Words("guid name blank country version copyright"));
        QCOMPARE(root.ChildNames(), Words("header page1"));
        QCOMPARE(root.children.at(0).ChildNames(),
            Words("pages height width toffset boffset loffset roffset orient evalfunc language"));
        QCOMPARE(root.children.at(1).attributes, Words("pageno count pcolor"));
        QCOMPARE(root.children.at(1).ChildNames(), Words("elem elem"));
    }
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
