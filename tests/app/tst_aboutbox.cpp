/*
 * Tests the about box: how FormatVersion splits a dotted version into a version and a build, the
 * four-part file version, the box's fixed geometry, colours and texts, and its behaviour once
 * shown. Shown behaviour covers the timer closing a modal run, a click closing the box, and
 * hovering over the address label. A click on the address label emits AddressClicked and leaves
 * the box open instead of closing it. WhenModalShown answers the box from a timer, because Execute
 * runs its own event loop and would otherwise block the test.
 */
#include "app/aboutbox.h"
#include "app/langtext.h"
#include "app/versioninfo.h"

#include "modaldriver.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts with message language 0, whose texts are the Russian ones the comparisons
    // below expect.
    void init() { SetMessageLanguage(0); }

    void formatVersion_data();
    void formatVersion();
    void fileVersionHasFourParts();
    void layoutAndTexts();
    void timerClosesTheShownBox();
    void clickClosesExceptOnAddress_data();
    void clickClosesExceptOnAddress();
    void addressLightsUpUnderMouse();
};

void TestAboutBox::formatVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    // With four or three parts, the first two make the version and the rest the build. With two
    // parts, the first alone is the version. With no dot, the version is empty and the whole text
    // is the build.
    QTest::newRow("four parts") << "2.7.115.3"
                                << "2.7 (Сборка 115.3)";
    QTest::newRow("three parts") << "1.0.0"
                                 << "1.0 (Сборка 0)";
    QTest::newRow("two parts") << "1.5"
                               << "1 (Сборка 5)";
    QTest::newRow("no dots") << "15"
                             << " (Сборка 15)";
    QTest::newRow("empty") << ""
                           << " (Сборка )";
}

void TestAboutBox::formatVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(FormatVersion(version), expected);
}

void TestAboutBox::fileVersionHasFourParts()
{
    // The shown version is built from this text, so it must always carry four dotted parts that
    // start with the build's version macro.
    const QStringList parts = FileVersionText().split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 4);
    QVERIFY(FileVersionText().startsWith(QStringLiteral(FORMTRAK_VERSION)));
}

void TestAboutBox::layoutAndTexts()
{
    TfrmAbout box;
    QCOMPARE(box.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(box.size(), QSize(420, 209));
    QCOMPARE(box.Image1()->geometry(), QRect(10, 10, 400, 168));
    QCOMPARE(box.Image2()->geometry(), QRect(317, 9, 94, 40));
    QVERIFY(!box.Image1()->pixmap().isNull());
    QVERIFY(!box.Image2()->pixmap().isNull());
    QCOMPARE(box.VersLabel()->pos(), QPoint(243, 101));
    QCOMPARE(box.VersLabel()->text(), QStringLiteral("Версия: %1").arg(FormatVersion(FileVersionText())));
    QCOMPARE(box.CprtLabel()->geometry(), QRect(106, 152, 212, 17));
    QCOMPARE(box.CprtLabel()->text(), LegalCopyrightText().section(QStringLiteral("||"), 0, 0));
    QCOMPARE(box.HttpLabel()->pos(), QPoint(106, 165));
    QCOMPARE(box.HttpLabel()->text(), MakerWebAddress());
    for (QLabel *label : { box.VersLabel(), box.CprtLabel(), box.HttpLabel() })
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(1, 116, 177));
    QCOMPARE(box.Timer1()->interval(), 15000);
    // The closing timer does not run until the box is executed.
    QVERIFY(!box.Timer1()->isActive());
}

void TestAboutBox::timerClosesTheShownBox()
{
    TfrmAbout box;
    bool timerWasRunning = false;
    WhenModalShown([&](QWidget *) {
        // The timer is checked from inside the modal run, because it only starts once the box is
        // shown.
        timerWasRunning = box.Timer1()->isActive();
        // Let the timer run out without waiting its 15 seconds.
        box.Timer1()->setInterval(1);
        box.Timer1()->start();
    });
    QElapsedTimer watch;
    watch.start();
    box.Execute();
    QVERIFY(timerWasRunning);
    QVERIFY(!box.isVisible());
    QVERIFY(!box.Timer1()->isActive());
    // Staying below 10 seconds proves that the shortened interval closed the box, not the normal
    // 15 seconds.
    QVERIFY(watch.elapsed() < 10000);
}

void TestAboutBox::clickClosesExceptOnAddress_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("product picture") << "Image1" << true;
    QTest::newRow("logo") << "Image2" << true;
    QTest::newRow("version") << "VersLabel" << true;
    QTest::newRow("copyright") << "CprtLabel" << true;
    QTest::newRow("box itself") << "frmAbout" << true;
    // Only the address label keeps the box open, because its click is taken as a request to open
    // the address.
    QTest::newRow("web address") << "HttpLabel" << false;
}

void TestAboutBox::clickClosesExceptOnAddress()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);
    TfrmAbout box;
    QSignalSpy opened(&box, &TfrmAbout::AddressClicked);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QWidget *widget = target == box.objectName() ? &box : box.findChild<QWidget *>(target);
    QVERIFY(widget);
    // The point (415, 205) lies inside the 420×209 box but outside every child's geometry, so the
    // click reaches the box itself. Children are clicked at (2, 2) in their own coordinates.
    const QPoint at = widget == &box ? QPoint(415, 205) : QPoint(2, 2);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QCOMPARE(box.isVisible(), !closes);
    QCOMPARE(opened.count(), closes ? 0 : 1);
    if (!closes)
        QCOMPARE(opened.at(0).at(0).toUrl(), QUrl::fromUserInput(MakerWebAddress()));
}

void TestAboutBox::addressLightsUpUnderMouse()
{
    TfrmAbout box;
    QLabel *address = box.HttpLabel();
    QEvent enter(QEvent::Enter);
    // Enter and Leave are sent directly, so no real mouse has to move over the label.
    QApplication::sendEvent(address, &enter);
    QVERIFY(address->font().underline());
    QCOMPARE(address->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::Link));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(address, &leave);
    QVERIFY(!address->font().underline());
    QCOMPARE(address->palette().color(QPalette::WindowText), QColor(1, 116, 177));
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
