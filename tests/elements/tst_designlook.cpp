// The designer's marks on inputs: shown on a design page on screen, never
// on paper nor in the element's stored values.
#include "core/propertyaccess.h"
#include "elements/ctcomboedit.h"
#include "elements/ctdateedit.h"
#include "elements/ctedit.h"
#include "elements/ctpage.h"
#include "elements/ctrichedit.h"
#include "elements/designlook.h"
#include "elements/elementcolor.h"
#include "paintprobe.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTest>

using namespace PropertyAccess;

namespace {
// Pixels of the hint's grey (text antialiasing included) in the field,
// left of where a drop-down button sits.
int GreyPixels(const QImage &image)
{
    // A pixel counts as grey when its channels lie within 8 of each other and red is strictly
    // between 90 and 200. White and black fall outside that range. The right 40 columns are
    // skipped, and an image narrower than 40 counts nothing.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() - 40; ++x) {
            const QColor c = image.pixelColor(x, y);
            count += qAbs(c.red() - c.green()) <= 8 && qAbs(c.green() - c.blue()) <= 8 && c.red() > 90
                && c.red() < 200;
        }
    return count;
}

// The element painted through a recorded picture, as a printer would get it.
QImage ThroughPicture(QWidget *element)
{
    QPicture picture;
    {
        // The recorder lives in its own scope so it is destroyed, ending the recording, before the
        // picture is played.
        QPainter recorder(&picture);
        element->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    QImage image(element->size(), QImage::Format_ARGB32);
    // A white base means that only painted hint pixels can count as grey.
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.play(&painter);
    return image;
}
} // namespace

class tst_DesignLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onScreenOnlyForScreenDevices();
    void emptyHint_data();
    void emptyHint();
    void emptyInputsShowTheirHintOnThePageOnly_data();
    void emptyInputsShowTheirHintOnThePageOnly();
    void filledInputShowsNoHint();
    void formattedTextCarriesItsMarker();
};

void tst_DesignLook::onScreenOnlyForScreenDevices()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter onImage(&image);
    // An image painter counts as a screen device; a picture and a PDF writer do not, so the marks
    // are left out of recorded and printed output.
    QVERIFY(DesignLook::OnScreen(onImage));
    QPicture picture;
    QPainter onPicture(&picture);
    QVERIFY(!DesignLook::OnScreen(onPicture));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    QPainter onPdf(&writer);
    QVERIFY(!DesignLook::OnScreen(onPdf));
}

void tst_DesignLook::emptyHint_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("hint");
    // When the bound field's caption is not blank, it is the hint. Otherwise, including a caption
    // of only spaces, the object name is used.
    QTest::newRow("bound: the field's caption") << "Страхователь"
                                                << "Страхователь";
    QTest::newRow("unbound: the name") << ""
                                       << "Edit7";
    QTest::newRow("blank caption: the name") << "  "
                                             << "Edit7";
}

void tst_DesignLook::emptyHint()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, hint);
    TctEdit edit;
    edit.setObjectName(QStringLiteral("Edit7"));
    WriteString(&edit, "FieldName", fieldName);
    QCOMPARE(DesignLook::EmptyHint(&edit), hint);
}

void tst_DesignLook::emptyInputsShowTheirHintOnThePageOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "TctEdit";
    QTest::newRow("formatted text") << "TctRichEdit";
    QTest::newRow("date") << "TctDateEdit";
    QTest::newRow("list") << "TctComboEdit";
}

void tst_DesignLook::emptyInputsShowTheirHintOnThePageOnly()
{
    QFETCH(QString, kind);
    TctPage page;
    page.resize(400, 300);
    QWidget *element = nullptr;
    if (kind == QLatin1String("TctEdit"))
        element = new TctEdit(&page);
    else if (kind == QLatin1String("TctRichEdit"))
        element = new TctRichEdit(&page);
    else if (kind == QLatin1String("TctDateEdit"))
        element = new TctDateEdit(&page);
    else
        element = new TctComboEdit(&page);
    element->setObjectName(QStringLiteral("Field1"));
    element->setGeometry(10, 10, 200, 24);
    // A white element colour leaves the hint's grey as the only grey in the field. More than 20
    // such pixels must show on the page.
    WriteInteger(element, "Color", int(ElementColor::clWhite));
    WriteString(element, "FieldName", QStringLiteral("Номер полиса"));

    QVERIFY(GreyPixels(RenderOnto(element, Qt::white)) > 20);
    // On paper: nothing of it.
    QCOMPARE(GreyPixels(ThroughPicture(element)), 0);
    // Off the design page: the plain look.
    element->setParent(nullptr);
    QCOMPARE(GreyPixels(RenderOnto(element, Qt::white)), 0);
    // The hint is painted, never held.
    QVERIFY(ReadString(element, "Text").isEmpty());
    // It is deleted by hand because the page stopped owning it when it was taken off.
    delete element;
}

void tst_DesignLook::filledInputShowsNoHint()
{
    TctPage page;
    auto *list = new TctComboEdit(&page);
    list->setGeometry(10, 10, 200, 24);
    WriteInteger(list, "Color", int(ElementColor::clWhite));
    WriteString(list, "FieldName", QStringLiteral("Номер полиса"));
    // Empty and filled renders are compared with each other, not against zero, because antialiased
    // edges of the filled text can also pass the grey test.
    const QImage empty = RenderOnto(list, Qt::white);
    WriteProperty(list, "StrItems", QStringList { QStringLiteral("ЖЖЖ") });
    WriteString(list, "Text", QStringLiteral("ЖЖЖ"));
    const QImage filled = RenderOnto(list, Qt::white);
    QVERIFY(GreyPixels(empty) > GreyPixels(filled));
}

void tst_DesignLook::formattedTextCarriesItsMarker()
{
    TctPage page;
    auto *rich = new TctRichEdit(&page);
    auto *plain = new TctEdit(&page);
    // Both kinds are handled through the common TctCustomRichEdit base; only the formatted one
    // must show the marker.
    for (TctCustomRichEdit *edit :
        { static_cast<TctCustomRichEdit *>(rich), static_cast<TctCustomRichEdit *>(plain) }) {
        edit->resize(60, 30);
        WriteInteger(edit, "Color", int(ElementColor::clWhite));
        edit->SetText(QStringLiteral("x"));
    }
    const QColor marker(40, 90, 200);
    // Pixel (58, 1) is at the top right corner of the 60 by 30 element. The marker colour must
    // match exactly on screen, and must not appear in the recorded picture.
    QCOMPARE(RenderOnto(rich, Qt::white).pixelColor(58, 1), marker);
    QVERIFY(RenderOnto(plain, Qt::white).pixelColor(58, 1) != marker);
    QVERIFY(ThroughPicture(rich).pixelColor(58, 1) != marker);
}

QTEST_MAIN(tst_DesignLook)
#include "tst_designlook.moc"
