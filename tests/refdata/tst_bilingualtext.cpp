/*
 * Table-driven test of GetTextPart, which picks the index-th part of a text split at a separator.
 * An index below zero gives the first part, and one past the end gives the last. A text without
 * the separator, or an empty separator, gives the whole text. Empty parts and trailing blanks come
 * back unchanged.
 */
#include "refdata/bilingualtext.h"

#include <QTest>

class TestBilingualText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getTextPart_data();
    void getTextPart();
};

void TestBilingualText::getTextPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first part") << "Да||Так"
                                << "||" << 0 << "Да";
    QTest::newRow("second part") << "Да||Так"
                                 << "||" << 1 << "Так";
    // Example: "Да||Так" has parts 0 and 1, so index 2 clamps to the last part, "Так".
    QTest::newRow("beyond last gives last") << "Да||Так"
                                            << "||" << 2 << "Так";
    QTest::newRow("negative gives first") << "Нет||Ні"
                                          << "||" << -1 << "Нет";
    QTest::newRow("no separator whole text") << "OK"
                                             << "||" << 1 << "OK";
    QTest::newRow("three parts middle") << "a||b||c"
                                        << "||" << 1 << "b";
    QTest::newRow("three parts far beyond") << "a||b||c"
                                            << "||" << 7 << "c";
    QTest::newRow("empty first part") << "||Так"
                                      << "||" << 0 << "";
    QTest::newRow("empty last part") << "Да||"
                                     << "||" << 1 << "";
    QTest::newRow("trailing blank kept") << "Формула расчета: ||Формула розрахунку: "
                                         << "||" << 1 << "Формула розрахунку: ";
    // A single bar does not match the two-character separator, so the text stays one part.
    QTest::newRow("single bar is no separator") << "a|b"
                                                << "||" << 1 << "a|b";
    QTest::newRow("empty separator whole text") << "a||b"
                                                << "" << 1 << "a||b";
    QTest::newRow("other separator") << "x;y;z"
                                     << ";" << 2 << "z";
    QTest::newRow("empty text") << ""
                                << "||" << 0 << "";
}

void TestBilingualText::getTextPart()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(GetTextPart(text, separator, index), expected);
}

// No application object is created; GetTextPart works on strings alone.
QTEST_APPLESS_MAIN(TestBilingualText)
#include "tst_bilingualtext.moc"
