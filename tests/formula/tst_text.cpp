/*
 * Tests TText, a store of variables whose names are kept in upper case and looked up regardless of
 * case, each holding a value and a numbered slot. The cases cover Names() order, the IndexText()
 * form ";NAME=slot", slot reuse after removals and Clear(), line splitting in LoadFromText, and
 * refusal of names holding ";" or "=". Each case builds its own store.
 */
#include "formula/text.h"

#include <QtTest>

class TstText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesIgnoreCase();
    void slotsAfterRemoval_data();
    void slotsAfterRemoval();
    void loadFromText();
    void refusesSeparatorsInNames();
    void clearStartsOver();
};

void TstText::namesIgnoreCase()
{
    TText store;
    store.SetValue(QStringLiteral("a"), QStringLiteral("1"));
    QCOMPARE(store.GetValue(QStringLiteral("A")), QStringLiteral("1"));
    QVERIFY(store.Exists(QStringLiteral("a")));
    store.SetValue(QStringLiteral("сумма"), QStringLiteral("2"));
    QCOMPARE(store.GetValue(QStringLiteral("СУММА")), QStringLiteral("2"));
    // Redefining under the other case changes only the value: the count stays 2 and A keeps slot
    // 1, as the index below shows.
    store.SetValue(QStringLiteral("A"), QStringLiteral("3"));
    QCOMPARE(store.Names(), QStringList({ QStringLiteral("A"), QStringLiteral("СУММА") }));
    QCOMPARE(store.IndexText(), QStringLiteral(";A=1;СУММА=2"));
    QCOMPARE(store.GetValue(QStringLiteral("a")), QStringLiteral("3"));
    // An unknown name reads as a null QString, and removing it leaves the count at 2.
    QCOMPARE(store.GetValue(QStringLiteral("missing")), QString());
    store.Remove(QStringLiteral("missing"));
    QCOMPARE(store.Count(), 2);
}

// Operations: "+NAME" defines, "-NAME" removes; then the slot the next new
// variable "NEW" gets, and the index text.
void TstText::slotsAfterRemoval_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("newSlot");
    QTest::addColumn<QString>("index");

    // Removing the only variable still uses up slot 1, so NEW gets 2. In the next row, removing B,
    // the last defined, gives its slot 2 back.
    QTest::newRow("only variable removed, count kept") << QStringList { "+a", "-a" } << 2 << ";NEW=2";
    QTest::newRow("last-defined removed, its slot reused")
        << QStringList { "+a", "+b", "-b" } << 2 << ";A=1;NEW=2";
    QTest::newRow("earlier one removed, count kept") << QStringList { "+a", "+b", "-a" } << 3 << ";B=2;NEW=3";
    // Both freed slots return: once C (3) and B (2) are gone, the next slot is 2 again. The row
    // below reaches this in the other order.
    QTest::newRow("two last removed") << QStringList { "+a", "+b", "+c", "-c", "-b" } << 2 << ";A=1;NEW=2";
    QTest::newRow("middle then last removed")
        << QStringList { "+a", "+b", "+c", "-b", "-c" } << 2 << ";A=1;NEW=2";
    QTest::newRow("redefinition keeps the slot") << QStringList { "+a", "+b", "+a" } << 3 << ";A=1;B=2;NEW=3";
}

void TstText::slotsAfterRemoval()
{
    QFETCH(QStringList, operations);
    QFETCH(int, newSlot);
    QFETCH(QString, index);

    TText store;
    for (const QString &op : operations) {
        // Each value is its own operation text, such as "+a", so the final loop can tell that
        // survivors kept their values.
        if (op.startsWith(QLatin1Char('+')))
            store.SetValue(op.mid(1), op);
        else
            store.Remove(op.mid(1));
    }
    store.SetValue(QStringLiteral("new"), QStringLiteral("x"));
    QCOMPARE(store.SlotOf(QStringLiteral("NEW")), newSlot);
    QCOMPARE(store.IndexText(), index);
    QVERIFY(!store.Exists(QStringLiteral("zzz")));
    // Values of survivors are untouched by the slot reuse.
    for (const QString &name : store.Names()) {
        // Names() are upper case, so "+" plus the lowered name rebuilds the stored "+a".
        if (name != QLatin1String("NEW"))
            QCOMPARE(store.GetValue(name), QStringLiteral("+") + name.toLower());
    }
}

void TstText::loadFromText()
{
    TText store;
    // The line ends are mixed "\r\n", "\n" and lone "\r". A line without "=" and the empty line
    // add nothing, and only the first "=" splits, so S keeps "a=b". Four names result: "X ", "S",
    // the empty name and "LAST".
    store.LoadFromText(QStringLiteral("x = 5\r\nno separator\ns=\"a=b\"\r=empty name\n\nlast=1"));
    // Spaces are not trimmed, so "x " is stored as "X ", and the value keeps its leading space.
    QVERIFY(store.Exists(QStringLiteral("X ")));
    QVERIFY(!store.Exists(QStringLiteral("X")));
    QCOMPARE(store.GetValue(QStringLiteral("x ")), QStringLiteral(" 5"));
    QCOMPARE(store.GetValue(QStringLiteral("S")), QStringLiteral("\"a=b\""));
    QCOMPARE(store.GetValue(QString()), QStringLiteral("empty name"));
    QCOMPARE(store.GetValue(QStringLiteral("last")), QStringLiteral("1"));
    QCOMPARE(store.Names().size(), 4);
}

// ";" and "=" would break the index form; such names never enter the store
// and are never found, even when they spell a piece of another entry.
void TstText::refusesSeparatorsInNames()
{
    TText store;
    store.SetValue(QStringLiteral("a"), QStringLiteral("1"));
    store.SetValue(QStringLiteral("b"), QStringLiteral("2"));
    // "c;d=3" would give the name "c;d", so it is dropped.
    store.LoadFromText(QStringLiteral("c;d=3"));
    QCOMPARE(store.Names(), QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    // "A=1;B" is a slice of the index ";A=1;B=2" and must match nothing.
    QVERIFY(!store.Exists(QStringLiteral("A=1;B")));
    QCOMPARE(store.GetValue(QStringLiteral("a=1;b")), QString());
    store.Remove(QStringLiteral("a=1;b"));
    QCOMPARE(store.Names().size(), 2);
}

void TstText::clearStartsOver()
{
    TText store;
    for (int i = 0; i < 25; ++i)
        store.SetValue(QStringLiteral("v%1").arg(i), QString::number(i));
    QCOMPARE(store.GetValue(QStringLiteral("V24")), QStringLiteral("24"));
    QCOMPARE(store.Count(), 25);
    store.Clear();
    QCOMPARE(store.Count(), 0);
    QVERIFY(store.IsEmpty());
    store.SetValue(QStringLiteral("z"), QStringLiteral("1"));
    // Clear also restarts slot numbering, so the first new variable gets slot 1.
    QCOMPARE(store.SlotOf(QStringLiteral("Z")), 1);
}

QTEST_GUILESS_MAIN(TstText)
#include "tst_text.moc"
