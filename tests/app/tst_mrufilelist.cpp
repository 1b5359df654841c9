/*
 * Checks TMRUFileList, the list of recently used files. SetText reads stored lines, skipping
 * blanks and repeats and keeping at most five, and Text writes them back joined by CRLF. Add puts
 * a path first and drops the oldest beyond five. The menu slot checks that entries sit before a
 * given action with a separator, and that choosing one reports its path through FileChosen.
 */
#include "app/mrufilelist.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

class TestMRUFileList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setText_data();
    void setText();
    void addKeepsFiveNewestFirst();
    void menuShowsEntriesBeforeExit();
};

void TestMRUFileList::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty") << "" << QStringList {} << "";
    QTest::newRow("crlf lines") << "/a.xml\r\n/b.xml" << QStringList { "/a.xml", "/b.xml" }
                                << "/a.xml\r\n/b.xml";
    // A bare LF also splits lines, and the trailing one produces no empty entry. The list is still
    // written back with CRLF.
    QTest::newRow("bare line feeds") << "/a.xml\n/b.xml\n"
                                     << QStringList { "/a.xml", "/b.xml" } << "/a.xml\r\n/b.xml";
    QTest::newRow("empty lines skipped")
        << "\r\n/a.xml\r\n\r\n  \r\n/b.xml" << QStringList { "/a.xml", "/b.xml" } << "/a.xml\r\n/b.xml";
    // A repeated path keeps its first place.
    QTest::newRow("duplicates once") << "/a.xml\r\n/b.xml\r\n/a.xml" << QStringList { "/a.xml", "/b.xml" }
                                     << "/a.xml\r\n/b.xml";
    // Only the first five lines are kept, in their original order.
    QTest::newRow("more than five") << "/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n/7"
                                    << QStringList { "/1", "/2", "/3", "/4", "/5" }
                                    << "/1\r\n/2\r\n/3\r\n/4\r\n/5";
    QTest::newRow("names with blanks kept whole")
        << "C:\\My Templates\\Полис ОСАГО.xml" << QStringList { "C:\\My Templates\\Полис ОСАГО.xml" }
        << "C:\\My Templates\\Полис ОСАГО.xml";
}

void TestMRUFileList::setText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QFETCH(QString, written);
    TMRUFileList list;
    list.SetText(text);
    QCOMPARE(list.Items(), items);
    QCOMPARE(list.Text(), written);
}

void TestMRUFileList::addKeepsFiveNewestFirst()
{
    TMRUFileList list;
    for (const char *path : { "/1", "/2", "/3", "/4", "/5", "/6" })
        list.Add(QString::fromLatin1(path));
    // Six adds leave the newest first and push /1 out. Adding /3 again moves it to the front
    // instead of making a second copy.
    QCOMPARE(list.Items(), (QStringList { "/6", "/5", "/4", "/3", "/2" }));
    list.Add(QStringLiteral("/3"));
    QCOMPARE(list.Items(), (QStringList { "/3", "/6", "/5", "/4", "/2" }));
    // Empty and blank-only paths are ignored, and so is removing a path that is not in the list.
    list.Add(QString());
    list.Add(QStringLiteral("   "));
    QCOMPARE(list.Items().size(), 5);
    list.Remove(QStringLiteral("/5"));
    QCOMPARE(list.Items(), (QStringList { "/3", "/6", "/4", "/2" }));
    list.Remove(QStringLiteral("/missing"));
    QCOMPARE(list.Items().size(), 4);
}

void TestMRUFileList::menuShowsEntriesBeforeExit()
{
    QMenu menu;
    QAction *exit = menu.addAction(QStringLiteral("Выход"));
    TMRUFileList list;
    list.AttachToMenu(&menu, exit);
    QCOMPARE(menu.actions().size(), 1);

    list.SetText(QStringLiteral("/t/a&b.xml\r\n/t/c.xml"));
    QList<QAction *> shown = menu.actions();
    QCOMPARE(shown.size(), 4);
    // The menu now holds the two entries, a separator and the exit action. Each label numbers its
    // entry with an & accelerator, shows native separators, and doubles the & in the path so it is
    // not read as an accelerator.
    QCOMPARE(shown.at(0)->text(), QStringLiteral("&1 %1").arg(QDir::toNativeSeparators("/t/a&&b.xml")));
    QVERIFY(shown.at(2)->isSeparator());
    QCOMPARE(shown.at(3), exit);

    QSignalSpy chosen(&list, &TMRUFileList::FileChosen);
    // The second entry reports its stored path, not the label shown in the menu.
    shown.at(1)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("/t/c.xml"));

    // Clear takes out the entries and the separator, leaving only the exit action.
    list.Clear();
    QCOMPARE(menu.actions().size(), 1);
}

QTEST_MAIN(TestMRUFileList)
#include "tst_mrufilelist.moc"
