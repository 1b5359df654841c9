// Every dialog lays out its captions and boxes without overlap and without
// cutting a caption, at the default font and at 125 %.
#include "app/blankbackdropdialog.h"
#include "app/calibrationdialog.h"
#include "app/fontcolordialog.h"
#include "app/messageboxdlg.h"
#include "app/stringlistdialog.h"
#include "app/stringseditor.h"
#include "app/templatecheckdialog.h"
#include "designer/aligndialog.h"
#include "designer/orderform.h"
#include "designer/pagesetup.h"
#include "designer/papersource.h"
#include "elements/convertitemsdlg.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Maker = std::function<QWidget *()>;
} // namespace
// Q_DECLARE_METATYPE must appear at global scope, so the anonymous namespace is closed around it.
// The macro lets Maker be a QTest data column.
Q_DECLARE_METATYPE(Maker)
namespace {

// Where a control is on its dialog.
QRect OnDialog(const QWidget *w, const QWidget *dialog)
{
    // Mapping to the dialog's origin puts nested controls into one coordinate system, so their
    // rectangles can be intersected.
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
}

bool IsBox(const QWidget *w)
{
    // A line edit inside a spin box or combo box is skipped, because the outer box already counts,
    // and a caption would otherwise be compared with both.
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || (qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
            && !qobject_cast<const QComboBox *>(w->parentWidget()))
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QSlider *>(w);
}

// The captions: labels with text, check and radio buttons.
bool IsCaption(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w);
}

// Whether the caption shows whole in its place.
bool ShowsWhole(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        // A wrapping label shows whole when its height fits the height needed at its current
        // width.
        if (label->wordWrap())
            return label->height() >= label->heightForWidth(label->width());
        // Only the first line of the text is measured. Text containing '<' is treated as rich text
        // and accepted without measuring.
        const int needed
            = label->fontMetrics().horizontalAdvance(label->text().section(QLatin1Char('\n'), 0, 0));
        return label->contentsRect().width() >= needed || label->text().contains(QLatin1Char('<'));
    }
    // The cast holds because every caption that is not a label is a check box or radio button, and
    // ShowsWhole is called only on captions.
    auto *button = static_cast<const QAbstractButton *>(w);
    const QWidget *parent = button->parentWidget();
    // The room runs from the button's left edge to its parent's right edge. A button at x 10 in a
    // parent 200 wide has 190, and the larger of that room and its own width must reach its size
    // hint.
    const int room = parent ? parent->width() - button->x() : button->width();
    return std::max(room, button->width()) >= button->sizeHint().width();
}

} // namespace

class TestDialogLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionsAndBoxesDoNotOverlap_data();
    void captionsAndBoxesDoNotOverlap();
};

void TestDialogLayout::captionsAndBoxesDoNotOverlap_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<double>("scale");
    const QList<std::pair<const char *, Maker>> dialogs = {
        { "page setup",
            [] {
                // The source is static, so both font rows share it and it outlives every dialog
                // made from it.
                static TListPaperSource source(
                    { QStringLiteral("P") }, { { QStringLiteral("A4"), 2100, 2970 } });
                return new TPageSetup(source, {});
            } },
        { "calibration", [] { return new TCalibrationDialog(QStringLiteral("PDF"), QPointF(0.5, -0.5)); } },
        { "blank backdrop", [] { return new TBlankBackdropDialog(TBackdropPlacement()); } },
        { "template check", [] { return new TTemplateCheckDialog([](QObject *) {}); } },
        { "list of values", [] { return new TStringListDialog({ QStringLiteral("один") }, 100); } },
        { "font", [] { return new TFontColorDialog(QFont(), 0, 32); } },
        { "align", [] { return new TfAligngDlg; } },
        { "element order", [] { return new TOrderForm; } },
        { "links", [] { return new TConvertItemsDlg({ QStringLiteral("ctEdit1") }); } },
        { "formula", [] { return new TfrmStringsEditor(QStringLiteral("Формула"), QStringLiteral("[А]")); } },
    };
    // Every dialog is tested twice, once at scale 1.0 and once at 1.25.
    for (const auto &[name, make] : dialogs) {
        QTest::addRow("%s, default font", name) << make << 1.0;
        QTest::addRow("%s, 125 %%", name) << make << 1.25;
    }
}

void TestDialogLayout::captionsAndBoxesDoNotOverlap()
{
    QFETCH(Maker, make);
    QFETCH(double, scale);
    const QFont before = QApplication::font();
    // The guard restores the application font even when a QVERIFY returns early.
    auto restore = qScopeGuard([before] { QApplication::setFont(before); });
    QFont font = before;
    font.setPointSizeF(before.pointSizeF() * scale);
    QApplication::setFont(font);

    std::unique_ptr<QWidget> dialog(make());
    dialog->show();
    // Waiting for the dialog to be exposed lets its layouts run, so the geometries being checked
    // are final.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QList<QWidget *> captions, boxes;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Controls hidden within the dialog are neither measured nor compared.
        if (!w->isVisibleTo(dialog.get()))
            continue;
        // A widget that counts as a caption is never also a box. Labels with empty text are
        // neither.
        if (IsCaption(w))
            captions << w;
        else if (IsBox(w))
            boxes << w;
    }
    for (QWidget *caption : std::as_const(captions)) {
        QVERIFY2(ShowsWhole(caption), qPrintable(caption->property("text").toString()));
        const QRect place = OnDialog(caption, dialog.get());
        // The caption must lie wholly inside the dialog, not cut off at its edge.
        QVERIFY2(dialog->rect().contains(place), qPrintable(caption->property("text").toString()));
        for (QWidget *box : std::as_const(boxes)) {
            // A caption inside a box (a list's own cell editor) is the box's.
            if (box->isAncestorOf(caption) || caption->isAncestorOf(box))
                continue;
            QVERIFY2(!place.intersects(OnDialog(box, dialog.get())),
                qPrintable(QStringLiteral("«%1» runs into %2")
                               .arg(caption->property("text").toString(), box->objectName())));
        }
    }
}

QTEST_MAIN(TestDialogLayout)
#include "tst_dialoglayout.moc"
