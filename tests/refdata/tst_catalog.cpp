/*
 * Tests the catalog's parsing and lookup helpers. GetCatalogField takes the n-th comma-separated
 * field, counting from 1. ParseIndexEntry turns a "name,fields,flags" entry into a TIndOption.
 * everyTableIsComplete walks every catalog table id and checks its entry against its parsed index
 * list. The last two tests cover primary index fields and how NormalizeIndexText makes index texts
 * comparable.
 */
#include "refdata/catalog.h"
#include "refdata/catalogtable.h"

#include <QTest>

class TestCatalog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void catalogField_data();
    void catalogField();
    void indexEntries_data();
    void indexEntries();
    void everyTableIsComplete();
    void primaryIndexFields_data();
    void primaryIndexFields();
    void normalizeIndexText_data();
    void normalizeIndexText();
};

void TestCatalog::catalogField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // Field 4 of such an entry is the index count that everyTableIsComplete checks against the
    // parsed list.
    const QString entry = QStringLiteral("\\Software\\Korvell\\Assurix,Policy,branch.dat,2,10101");
    QTest::newRow("first") << entry << 1 << "\\Software\\Korvell\\Assurix";
    QTest::newRow("file") << entry << 3 << "branch.dat";
    QTest::newRow("last without trailing comma") << entry << 5 << "10101";
    QTest::newRow("beyond last") << entry << 6 << "";
    // Fields count from 1, so 0 and any n past the last give an empty string, as does an empty
    // field between two commas.
    QTest::newRow("zero") << entry << 0 << "";
    QTest::newRow("between adjacent commas") << "a,,c" << 2 << "";
    QTest::newRow("primary index has empty name") << ",CODE,PUF" << 1 << "";
    QTest::newRow("primary index fields") << ",CODE,PUF" << 2 << "CODE";
    // Example: in "a,b," the third field is the empty text after the trailing comma.
    QTest::newRow("trailing comma kept single") << "a,b," << 3 << "";
    QTest::newRow("empty text") << "" << 1 << "";
}

void TestCatalog::catalogField()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(GetCatalogField(text, n), expected);
}

void TestCatalog::indexEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("compression");

    QTest::newRow("PUF") << ",DATASETID;FIELDNAME,PUF"
                         << ""
                         << "DATASETID;FIELDNAME" << int(ixPrimary | ixUnique) << int(icFull);
    QTest::newRow("F") << "HEADCODE,HEAD;CODE,F"
                       << "HEADCODE"
                       << "HEAD;CODE" << 0 << int(icFull);
    QTest::newRow("IF") << "NICKNAME,NICKNAME,IF"
                        << "NICKNAME"
                        << "NICKNAME" << int(ixCaseInsensitive) << int(icFull);
    QTest::newRow("UF") << "EMAIL,EMAIL,UF"
                        << "EMAIL"
                        << "EMAIL" << int(ixUnique) << int(icFull);
    // Compression letters replace one another, so "BTD" ends with trailing-byte compression, while
    // D adds descending to the options.
    QTest::newRow("last compression wins") << "X,A,BTD"
                                           << "X"
                                           << "A" << int(ixDescending) << int(icTrailingByte);
    // A lower-case u still sets unique. Q and Z set nothing and leave the compression at icNone.
    QTest::newRow("unknown letters ignored") << "X,A,QZu"
                                             << "X"
                                             << "A" << int(ixUnique) << int(icNone);
    // Without a flags field the entry has no options and no compression.
    QTest::newRow("no flags") << "X,A"
                              << "X"
                              << "A" << 0 << int(icNone);
}

void TestCatalog::indexEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, fields);
    QFETCH(int, options);
    QFETCH(int, compression);
    const TIndOption index = ParseIndexEntry(entry);
    QCOMPARE(index.Name, name);
    QCOMPARE(index.Fields, fields);
    QCOMPARE(int(index.Options), options);
    QCOMPARE(int(index.Compression), compression);
}

void TestCatalog::everyTableIsComplete()
{
    const std::vector<int> ids = CatalogTableIds();
    // The first id is 10100 and the last 12600, with 58 indexes in all. These counts must change
    // together with the catalog.
    QCOMPARE(ids.size(), size_t(26));
    QCOMPARE(ids.front(), 10100);
    QCOMPARE(ids.back(), 12600);
    int indexes = 0;
    for (int id : ids) {
        const QString entry = CatalogString(id);
        QCOMPARE(GetCatalogField(entry, 1), QStringLiteral("\\Software\\Korvell\\Assurix"));
        QCOMPARE(GetCatalogField(entry, 2), QStringLiteral("Policy"));
        QVERIFY(CatalogFileName(id).endsWith(QLatin1String(".dat")));
        // The parsed index list must have exactly as many entries as field 4 states.
        const int count = GetCatalogField(entry, 4).toInt();
        const std::vector<TIndOption> list = GetCatalogIndexes(id);
        QCOMPARE(int(list.size()), count);
        for (const TIndOption &index : list) {
            QVERIFY2(!index.Fields.isEmpty(), qPrintable(CatalogFileName(id)));
            // A name is empty exactly when the index is primary, as in the PUF row above.
            QCOMPARE(index.Name.isEmpty(), bool(index.Options & ixPrimary));
        }
        indexes += count;
    }
    QCOMPARE(indexes, 58);
    QCOMPARE(CatalogTableName(Catalog::PolicyFields), QStringLiteral("policyfld"));
    QCOMPARE(CatalogTableName(12000), QStringLiteral("blankincome"));
    // 10600 is a catalog table with no indexes. 99999 and 10150 are not catalog ids, so they give
    // an empty list and an empty entry.
    QVERIFY(GetCatalogIndexes(10600).empty());
    QVERIFY(GetCatalogIndexes(99999).empty());
    QVERIFY(CatalogString(10150).isEmpty());
    // Position 12, the thirteenth index of the policy table, covers DISCOUNT.
    QCOMPARE(GetCatalogIndexes(Catalog::Policy).at(12).Fields, QStringLiteral("DISCOUNT"));
}

void TestCatalog::primaryIndexFields_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("fields");

    QTest::newRow("books") << 10900 << "ID";
    QTest::newRow("book fields") << 11000 << "ID;COLINDEX";
    // The fields come back exactly as the catalog entry writes them, lower case included.
    QTest::newRow("lower-case catalog entry") << 11300 << "id";
    QTest::newRow("no indexes") << 11400 << "";
    QTest::newRow("unknown id") << 4242 << "";
}

void TestCatalog::primaryIndexFields()
{
    QFETCH(int, id);
    QFETCH(QString, fields);
    QCOMPARE(GetPrimaryIndexFields(id), fields);
}

void TestCatalog::normalizeIndexText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");

    // Blanks and case do not count, so these compare equal. A different field, or the same fields
    // in another order, do not.
    QTest::newRow("blank after semicolon, lower case") << "id; colindex"
                                                       << "ID;COLINDEX" << true;
    QTest::newRow("blanks around") << " GROUP_NAME "
                                   << "group_name" << true;
    QTest::newRow("different field") << "ID;COL"
                                     << "ID;COLINDEX" << false;
    QTest::newRow("order matters") << "COLINDEX;ID"
                                   << "ID;COLINDEX" << false;
}

void TestCatalog::normalizeIndexText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(NormalizeIndexText(a) == NormalizeIndexText(b), equal);
}

QTEST_APPLESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
