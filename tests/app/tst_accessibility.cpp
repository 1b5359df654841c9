#include "app/aboutbox.h"
#include "app/messageboxdlg.h"
#include "designer/statustexts.h"
#include "elements/convertitemsdlg.h"

#include "filecommandsfixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

// Every control a user can reach speaks its name to screen readers and GUI
// test tools, and the status bar holds its longest texts whole.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void mainWindowControlsAreNamed();
    void dialogControlsAreNamed_data();
    void dialogControlsAreNamed();
    void statusPanelsHoldTheirLongestTexts();

private:
    QTemporaryDir dir;
    TScriptedWindow w;
};

namespace {
bool IsControl(const QWidget *widget)
{
    // Parts of a compound control are named through the control itself.
    const QWidget *parent = widget->parentWidget();
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QComboBox *>(parent)
        || qobject_cast<const QAbstractSpinBox *>(parent))
        return false;
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(widget);
}

// "ClassName objectName" of each visible control of the window without a name.
QStringList UnnamedControls(QWidget *window)
{
    QStringList unnamed;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || !IsControl(widget))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2 in %3 (%4)")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                               widget->parentWidget() ? widget->parentWidget()->objectName() : QString(),
                               widget->toolTip());
    }
    return unnamed;
}
} // namespace

void TestAccessibility::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
}

void TestAccessibility::cleanup()
{
    if (w.window) {
        w.window->Doc().SetSaved();
        w.window.reset();
    }
}

void TestAccessibility::mainWindowControlsAreNamed()
{
    w.Create();
    // A template with elements: the element list, both pages and their
    // elements are there to be named.
    QVERIFY(w.commands->LoadXML(QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml")));
    // Both pages, and both tabs of the properties panel (element, template).
    auto *properties = w.window->findChild<QTabWidget *>(QStringLiteral("cxPagePropControl"));
    QVERIFY(properties);
    for (int page : { 0, 1 }) {
        for (int tab : { 0, 1 }) {
            w.window->PageControl()->setCurrentIndex(page);
            properties->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const QStringList unnamed = UnnamedControls(w.window.get());
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        }
    }
}

void TestAccessibility::dialogControlsAreNamed_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("about box") << "about";
    QTest::newRow("message box") << "message";
    QTest::newRow("links") << "links";
}

void TestAccessibility::dialogControlsAreNamed()
{
    QFETCH(QString, dialog);
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("about")) {
        shown = std::make_unique<TfrmAbout>();
    } else if (dialog == QLatin1String("message")) {
        auto *box = new TMessageBoxDlg;
        box->Prepare(QStringLiteral("Внимание"), QStringLiteral("Сохранить?"), 0, 3, 1280);
        shown.reset(box);
    } else {
        auto *links = new TConvertItemsDlg({ QStringLiteral("Edit1"), QStringLiteral("Edit2") });
        TConvertItem item;
        links->SetItems({ item });
        shown.reset(links);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QStringList unnamed = UnnamedControls(shown.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccessibility::statusPanelsHoldTheirLongestTexts()
{
    w.Create();
    const QList<QPair<int, QStringList>> panels
        = { { 0, { StatusTexts::WidestGeometry() } }, { 1, StatusTexts::AllKindTexts() } };
    for (const auto &panel : panels) {
        QLabel *label = w.window->StatusPanel(panel.first);
        QVERIFY(label);
        for (const QString &text : panel.second) {
            label->setText(text);
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(text));
        }
        label->clear();
    }
    // The widest texts are really the widest: a long kind name is among them.
    QVERIFY(
        StatusTexts::AllKindTexts().contains(QStringLiteral("Тип элемента: ввод форматированного текста")));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
