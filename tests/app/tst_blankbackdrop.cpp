// The scan of the blank under a page: set, remembered in the side file,
// brought back on reopening, removed; the template file never changes.
#include "filecommandsfixture.h"

#include "app/blankbackdropcommands.h"
#include "app/blanksidefile.h"
#include "designer/blankbackdrop.h"
#include "designer/pagezoomview.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"
#include "elements/elementcolor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>

namespace {
// Each test works on its own copy of this two-page template, never on the fixture itself.
const QString TwoPages = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");

// The whole file is returned, or an empty array when it cannot be opened.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestBlankBackdrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void setRememberedAndBroughtBack();
    void templateFileIsTheSameWithAndWithoutScan();
    void removedScanLeavesNoSideFile();
    void unreadableImageIsReportedAndChangesNothing();
    void missingImageIsALineInTheStatusBar();
    void newTemplateTakesItsScanToItsFirstSave();
    void scanIsPaintedUnderTheElements();
    void scanFollowsOpacityAndZoom_data();
    void scanFollowsOpacityAndZoom();
    void sideFileValuesNoBlankHasAreLeftOut_data();
    void sideFileValuesNoBlankHasAreLeftOut();

private:
    // Index is 0-based, while the side file numbers pages from 1.
    TctPage *Page(int index) { return w.Doc().PageEditors().at(index)->Page(); }
    TBlankBackdropCommands *Commands() { return w.window->findChild<TBlankBackdropCommands *>(); }

    QTemporaryDir dir;
    QString file;
    QString scan;
    TScriptedWindow w;
};

void TestBlankBackdrop::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("scans"))));
    // The scan lies in a subfolder next to the templates, so the side file can store its path
    // relative to the template as "scans/blank.png".
    scan = dir.filePath(QStringLiteral("scans/blank.png"));
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QVERIFY(image.save(scan));
}

void TestBlankBackdrop::init()
{
    // The copy is named after the running test, and any side file left by an earlier run is
    // removed, so only this test's writes are seen.
    file = dir.filePath(QStringLiteral("%1.xml").arg(QTest::currentTestFunction()));
    QFile::remove(file);
    QFile::remove(file + QStringLiteral(".blank.json"));
    QVERIFY(QFile::copy(TwoPages, file));
    // QFile::copy keeps the source's permissions, so the copy is made writable for saving.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    w.Create();
    QVERIFY(Commands());
}

void TestBlankBackdrop::cleanup()
{
    // Marking the document saved first keeps closing the window from asking a save question.
    // Messages and answers are cleared so the next test starts with an empty script.
    w.window->Doc().SetSaved();
    w.window.reset();
    w.messages.clear();
    w.answers.clear();
}

void TestBlankBackdrop::setRememberedAndBroughtBack()
{
    QVERIFY(w.commands->LoadXML(file));
    const QByteArray before = Bytes(file);
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    placement.LeftMM = 1.5;
    placement.TopMM = -2;
    placement.Opacity = 0.3;
    QVERIFY(Commands()->SetBackdrop(1, placement));
    QVERIFY(TBlankBackdrop::Of(Page(1)));
    QVERIFY(!TBlankBackdrop::Of(Page(0)));
    // Written at once, the template untouched and not even modified.
    QCOMPARE(Bytes(file), before);
    QVERIFY(!w.Doc().IsModified());
    const QJsonObject side = QJsonDocument::fromJson(Bytes(file + ".blank.json")).object();
    const QJsonObject page = side.value(QStringLiteral("pages")).toArray().at(0).toObject();
    // Page index 1 is written as page 2 in the side file.
    QCOMPARE(page.value(QStringLiteral("page")).toInt(), 2);
    QCOMPARE(page.value(QStringLiteral("image")).toString(), QStringLiteral("scans/blank.png"));
    QCOMPARE(page.value(QStringLiteral("left")).toDouble(), 1.5);
    QCOMPARE(page.value(QStringLiteral("opacity")).toDouble(), 0.3);

    // A change of opacity is written as well.
    placement.Opacity = 0.8;
    QVERIFY(Commands()->SetBackdrop(1, placement));

    // A new document drops the backdrops; reloading the file must bring them back from the side
    // file alone.
    w.commands->NewDocumentProcedure();
    QVERIFY(!TBlankBackdrop::Of(Page(0)));
    QVERIFY(w.commands->LoadXML(file));
    const TBlankBackdrop *back = TBlankBackdrop::Of(Page(1));
    QVERIFY(back);
    // The relative path in the side file is resolved back to the absolute scan path.
    QCOMPARE(back->Placement().ImagePath, scan);
    QCOMPARE(back->Placement().TopMM, -2.0);
    QCOMPARE(back->Placement().Opacity, 0.8);
    QVERIFY(w.messages.isEmpty());
}

void TestBlankBackdrop::templateFileIsTheSameWithAndWithoutScan()
{
    QVERIFY(w.commands->LoadXML(file));
    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    const QString scanned = dir.filePath(QStringLiteral("scanned.xml"));
    // After this save the document's file is plain.xml, so the SetBackdrop that follows writes
    // plain.xml.blank.json at once. Saving under scanned.xml then writes a second side file. Both
    // hold "scans/blank.png", because both templates share one folder, so the two side files
    // compare equal.
    QVERIFY(w.commands->SaveXML(plain));
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    QVERIFY(Commands()->SetBackdrop(0, placement));
    QVERIFY(w.commands->SaveXML(scanned));
    QCOMPARE(Bytes(scanned), Bytes(plain));
    // Saved under a new name, the scan goes along in a side file of its own.
    QVERIFY(QFileInfo::exists(scanned + QStringLiteral(".blank.json")));
    QCOMPARE(Bytes(scanned + QStringLiteral(".blank.json")), Bytes(plain + QStringLiteral(".blank.json")));
}

void TestBlankBackdrop::removedScanLeavesNoSideFile()
{
    QVERIFY(w.commands->LoadXML(file));
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    QVERIFY(Commands()->SetBackdrop(0, placement));
    QVERIFY(QFileInfo::exists(file + ".blank.json"));
    // Remove is enabled only while the current page has a scan.
    QVERIFY(Commands()->RemoveAction()->isEnabled());
    Commands()->RemoveAction()->trigger();
    QVERIFY(!TBlankBackdrop::Of(Page(0)));
    QVERIFY(!QFileInfo::exists(file + ".blank.json"));
    QVERIFY(!Commands()->RemoveAction()->isEnabled());
}

void TestBlankBackdrop::unreadableImageIsReportedAndChangesNothing()
{
    QVERIFY(w.commands->LoadXML(file));
    const QString bad = dir.filePath(QStringLiteral("scan.pdf"));
    QFile pdf(bad);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\nnot an image\n");
    pdf.close();
    TBackdropPlacement placement;
    placement.ImagePath = bad;
    // A file with an image name that is not an image is refused: one error message, no backdrop
    // and no side file.
    QVERIFY(!Commands()->SetBackdrop(0, placement));
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages.at(0).caption, QStringLiteral("Ошибка"));
    QVERIFY(w.messages.at(0).text.contains(QStringLiteral("Не удалось прочитать изображение бланка")));
    QVERIFY(!TBlankBackdrop::Of(Page(0)));
    QVERIFY(!QFileInfo::exists(file + ".blank.json"));
}

void TestBlankBackdrop::missingImageIsALineInTheStatusBar()
{
    const QString gone = dir.filePath(QStringLiteral("scans/gone.png"));
    // A copy of the scan is used, so deleting it leaves the shared scan for later tests.
    QVERIFY(QFile::copy(scan, gone));
    QVERIFY(w.commands->LoadXML(file));
    TBackdropPlacement placement;
    placement.ImagePath = gone;
    QVERIFY(Commands()->SetBackdrop(0, placement));
    w.commands->NewDocumentProcedure();
    QVERIFY(QFile::remove(gone));
    QVERIFY(w.commands->LoadXML(file));
    QVERIFY(!TBlankBackdrop::Of(Page(0)));
    // A missing image on reopening asks nothing; it is only reported in the status bar.
    QVERIFY(w.messages.isEmpty());
    QVERIFY(w.window->statusBar()->currentMessage().contains(QStringLiteral("Подложка бланка не найдена")));
    // Another page's scan set meanwhile does not forget the missing one.
    placement.ImagePath = scan;
    QVERIFY(Commands()->SetBackdrop(1, placement));
    // The remembered entry for page 1 (index 0) survives next to the new one for page 2, so keys
    // are 1-based page numbers.
    QCOMPARE(Commands()->Pages().keys(), (QList<int> { 1, 2 }));
}

void TestBlankBackdrop::newTemplateTakesItsScanToItsFirstSave()
{
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    // A template with no file yet keeps its scan until the first save writes a side file with one
    // page entry.
    QVERIFY(Commands()->SetBackdrop(0, placement));
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    QVERIFY(w.commands->SaveXML(first));
    const QJsonObject side = QJsonDocument::fromJson(Bytes(first + ".blank.json")).object();
    QCOMPARE(side.value(QStringLiteral("pages")).toArray().size(), 1);
}

void TestBlankBackdrop::scanIsPaintedUnderTheElements()
{
    QVERIFY(w.commands->LoadXML(file));
    TctPage *page = Page(0);
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    placement.Opacity = 1.0;
    QVERIFY(Commands()->SetBackdrop(0, placement));
    const TBlankBackdrop *backdrop = TBlankBackdrop::Of(page);
    // The scan is stretched over the whole page, from its top-left corner.
    QCOMPARE(backdrop->Target(), QRect(QPoint(0, 0), page->size()));
    QImage shot(page->size(), QImage::Format_ARGB32);
    page->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The page's own colour is covered by the blue scan (grid dots aside).
    int blue = 0;
    // A 20×20 square near the bottom-right corner is sampled, away from the elements. More than
    // 300 of its 400 pixels must be pure blue, which leaves room for grid dots.
    for (int y = page->height() - 25; y < page->height() - 5; ++y)
        for (int x = page->width() - 25; x < page->width() - 5; ++x)
            blue += shot.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY2(blue > 300, qPrintable(QString::number(blue)));
}

void TestBlankBackdrop::scanFollowsOpacityAndZoom_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("zoom");
    QTest::newRow("half at 100 %") << 0.5 << 100;
    QTest::newRow("half at 200 %") << 0.5 << 200;
    QTest::newRow("faint at 150 %") << 0.2 << 150;
    QTest::newRow("full at 50 %") << 1.0 << 50;
    QTest::newRow("half at 400 %, stretched each paint") << 0.5 << 400;
}

void TestBlankBackdrop::scanFollowsOpacityAndZoom()
{
    QFETCH(double, opacity);
    QFETCH(int, zoom);
    QVERIFY(w.commands->LoadXML(file));
    TfrmTemplEditor *editor = w.Doc().PageEditors().at(0);
    TBackdropPlacement placement;
    placement.ImagePath = scan;
    placement.Opacity = opacity;
    QVERIFY(Commands()->SetBackdrop(0, placement));
    editor->SetZoom(zoom);
    // At 100 % the page widget itself is shown; at other zooms the picture is painted in the zoom
    // view's viewport.
    QWidget *shown = zoom == 100 ? static_cast<QWidget *>(editor->Page()) : editor->ZoomView()->viewport();
    QImage shot(shown->size(), QImage::Format_ARGB32);
    shown->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);

    // Paper and scan blended as asked, over the whole zoomed page: a corner
    // square away from the elements (grid dots aside).
    const QColor paper = ElementColor::ToQColor(Page(0)->Color());
    // Each channel is blended linearly between paper and scan. For a white paper at opacity 0.5,
    // red is qRound(255 × 0.5 + 0 × 0.5) = 128 and blue is 255, giving (128, 128, 255).
    const auto mix = [&](int from, int to) { return qRound(from * (1 - opacity) + to * opacity); };
    const QColor expected(mix(paper.red(), 0), mix(paper.green(), 0), mix(paper.blue(), 255));
    // A tolerance of 2 per channel allows for rounding when blending and scaling.
    const auto near = [](int a, int b) { return qAbs(a - b) <= 2; };
    int matching = 0;
    // The corner square starts 30 pixels from the right and bottom edges and is 20 pixels wide, so
    // at every zoom it lies inside the shot.
    const QPoint corner(shot.width() - 30, shot.height() - 30);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor c = shot.pixelColor(corner + QPoint(x, y));
            matching += near(c.red(), expected.red()) && near(c.green(), expected.green())
                && near(c.blue(), expected.blue());
        }
    QVERIFY2(
        matching > 300, qPrintable(QStringLiteral("%1 of 400 near %2").arg(matching).arg(expected.name())));
    // The viewport must hold exactly the zoomed page, for example 2 × the page size at 200 %.
    QCOMPARE(shot.size(), Page(0)->size() * (zoom / 100.0));
}

void TestBlankBackdrop::sideFileValuesNoBlankHasAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("kept");
    QTest::newRow("as written") << QByteArray(R"("left": -1.5, "top": 2, "width": 210, "height": 297)")
                                << true;
    // Scaled to a picture of gigabytes.
    QTest::newRow("width of a kilometre") << QByteArray(R"("width": 1e6)") << false;
    QTest::newRow("shift beyond any blank") << QByteArray(R"("left": -1e300)") << false;
    // A negative height is not rejected; the entry is still kept.
    QTest::newRow("negative size is the paper's") << QByteArray(R"("height": -4)") << true;
}

void TestBlankBackdrop::sideFileValuesNoBlankHasAreLeftOut()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, kept);
    // Opacity 9 is written in the side file, yet 1.0 is expected back, so out-of-range opacity is
    // capped. The image name is resolved against the folder "/blanks" given to Parse.
    const QByteArray json = R"({"pages": [{"page": 1, "image": "scan.png", "opacity": 9, )" + page + "}]}";
    const BlankSideFile::TPages pages = BlankSideFile::Parse(json, QStringLiteral("/blanks"));
    QCOMPARE(pages.contains(1), kept);
    if (kept) {
        QCOMPARE(pages.value(1).ImagePath, QStringLiteral("/blanks/scan.png"));
        QCOMPARE(pages.value(1).Opacity, 1.0);
    }
}

QTEST_MAIN(TestBlankBackdrop)
#include "tst_blankbackdrop.moc"
