// The page editor with a recording host: page geometry, rulers, inserting
// each kind by tool and click with its defaults, creating elements from
// records, status texts, selection and modification reactions, deleting.
#include "recordinghost.h"

#include "core/propertyaccess.h"
#include "designer/designsurface.h"
#include "designer/displaymetrics.h"
#include "designer/plainshape.h"
#include "designer/surfaceoverlay.h"
#include "designer/templeditor.h"
#include "elements/ctpage.h"
#include "elements/ctpanel.h"
#include "elements/elementcolor.h"
#include "elements/units.h"

#include <QFont>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// This colour is compared both as the stored page colour and, through ToQColor, as the colour
// painted on the page.
constexpr int PageColor = 16444382; // FAEBDE

struct Fixture
{
    // The two margins go into the TPageFormat below. Only pageGeometrySetsPageFrameAndRulers
    // passes values other than 10.
    explicit Fixture(double leftMM = 10, double topMM = 10)
        : ppi(96)
        , display(320, 1280)
    {
        window.resize(1000, 800);
        editor = TfrmTemplEditor::Create(&host, &window);
        editor->SetPageGeometry(PageColor, TPageFormat { 297, 210, leftMM, topMM, 10, 10, true });
        editor->setGeometry(0, 0, 1000, 800);
        editor->show();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("test window was not exposed");
    }
    // A failing QCOMPARE returns early, so a test that changed the default locale might not
    // restore it. The destructor sets the C locale back for every later test.
    ~Fixture() { QLocale::setDefault(QLocale::c()); }

    QWidget *overlay() const { return editor->Surface()->Overlay(); }
    void click(const QPoint &p, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(overlay(), Qt::LeftButton, m, p);
    }
    QWidget *insertByTool(const QString &className, const QPoint &at)
    {
        host.insertClass = className;
        const int before = editor->Page()->ElementCount();
        click(at);
        const QList<QWidget *> elements = editor->Elements();
        // Elements() keeps creation order, so a longer list means its last entry is the element
        // this click added.
        return elements.size() > before ? elements.last() : nullptr;
    }

    // Members are destroyed in reverse order. The ppi and display scopes therefore outlive the
    // host, and the host outlives the window that owns the editor.
    Units::ScopedPpi ppi;
    DisplayMetrics::ScopedDisplaySize display;
    RecordingHost host;
    QWidget window;
    TfrmTemplEditor *editor = nullptr;
};

// This converts the expected Cyrillic texts from UTF-8 literals.
QString mm(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestTemplEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdEditorIsHiddenActiveAndUnmodified();
    void pageGeometrySetsPageFrameAndRulers_data();
    void pageGeometrySetsPageFrameAndRulers();
    void rulersFollowScrolling();
    void eachKindIsInsertedByToolWithItsDefaults_data();
    void eachKindIsInsertedByToolWithItsDefaults();
    void staticKindsGoBehindInputKinds();
    void pastedElementsKeepCopiedProperties();
    void createElementMapsKindsAndCollectsLinkTargets_data();
    void createElementMapsKindsAndCollectsLinkTargets();
    void statusTextsInDisplayMillimetres();
    void marginFrameShowsItsThickness();
    void statusSkippedWhileBusy();
    void selectionChangeDropsLeadingPage();
    void moveRefreshesStatusAndMarksModified();
    void deleteAsksForGroupsAndShowsRefusals_data();
    void deleteAsksForGroupsAndShowsRefusals();
    void emptyPictureGetsPlaceholderButStaysEmpty();
    void rightClickSelectsAndOpensElementMenu();
    void destructionFreesElementsQuietly();
};

void TestTemplEditor::createdEditorIsHiddenActiveAndUnmodified()
{
    RecordingHost host;
    // modified is set first so that Create can be seen clearing it.
    host.modified = true;
    QWidget window;
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&host, &window);
    QVERIFY(editor);
    QVERIFY(editor->isHidden());
    QVERIFY(editor->IsActive());
    QVERIFY(!editor->PasteMode());
    QVERIFY(!host.modified);
    QCOMPARE(editor->parentWidget(), &window);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Конструктор шаблонов"));
    // Before SetPageGeometry the page has this fixed geometry, and its grid is off with size 10.
    QCOMPARE(editor->Page()->geometry(), QRect(32, 28, 273, 132));
    QVERIFY(!editor->Page()->DrawGrid());
    QCOMPARE(int(editor->Page()->GridSize()), 10);
    QCOMPARE(editor->HorizontalRuler()->Orientation(), TctPanel::poHorz);
    QCOMPARE(editor->VerticalRuler()->Orientation(), TctPanel::poVert);
    QVERIFY(editor->HorizontalRuler()->DrawObjectBorders());
    QCOMPARE(editor->Surface()->Grid().StepX(), 10);
    QCOMPARE(editor->CurrentElement(), nullptr);
    // Without a host no editor is made.
    QVERIFY(!TfrmTemplEditor::Create(nullptr, &window));
}

void TestTemplEditor::pageGeometrySetsPageFrameAndRulers_data()
{
    QTest::addColumn<double>("leftMM");
    QTest::addColumn<double>("topMM");
    QTest::addColumn<QRect>("frame");
    // A4 at 96 ppi: 794 x 1123 pixels; 10 mm = 38 pixels.
    QTest::newRow("margins of 10 mm") << 10.0 << 10.0 << QRect(38, 38, 718, 1047);
    // With no left margin the frame starts at 1 and still keeps the right margin: 794 - 1 - 38 =
    // 755 wide.
    QTest::newRow("left margin 0 puts the frame at 1") << 0.0 << 10.0 << QRect(1, 38, 755, 1047);
    // Likewise, with no top margin the frame is 1123 - 1 - 38 = 1084 high.
    QTest::newRow("top margin 0 puts the frame at 1") << 10.0 << 0.0 << QRect(38, 1, 718, 1084);
}

void TestTemplEditor::pageGeometrySetsPageFrameAndRulers()
{
    QFETCH(double, leftMM);
    QFETCH(double, topMM);
    QFETCH(QRect, frame);
    Fixture f(leftMM, topMM);
    TctPage *page = f.editor->Page();
    // The page sits 10 pixels into the canvas at its full paper size.
    QCOMPARE(page->geometry(), QRect(10, 10, 794, 1123));
    QCOMPARE(page->Color(), PageColor);
    QCOMPARE(f.editor->PrintableArea(), frame);
    QCOMPARE(f.editor->MarginFrame()->geometry(), frame);
    const TPageGeometry &g = f.editor->PageGeometry();
    QCOMPARE(g.PaperWidth, 794);
    QCOMPARE(g.PaperHeight, 1123);
    // The stored left margin stays 0 even though the frame is drawn at 1.
    QCOMPARE(g.LeftMargin, leftMM > 0 ? 38 : 0);
    QCOMPARE(g.RightMargin, 38);
    QVERIFY(g.Portrait);
    QCOMPARE(f.editor->HorizontalRuler()->Page(), page);
    QCOMPARE(int(f.editor->HorizontalRuler()->PageSize()), 794);
    QCOMPARE(int(f.editor->VerticalRuler()->PageSize()), 1123);
    // Both rulers start at the page's 10 plus 1.
    QCOMPARE(f.editor->HorizontalRuler()->Dx(), 11);
    QCOMPARE(f.editor->VerticalRuler()->Dx(), 11);
    // The viewport background and the grid use the same colour.
    QCOMPARE(f.editor->DesignPanel()->viewport()->palette().color(QPalette::Window), QColor(97, 96, 115));
    QCOMPARE(f.editor->Surface()->Grid().Color(), QColor(97, 96, 115));

    // The frame is locked against moving, sizing, deleting and copying.
    QCOMPARE(f.editor->Surface()->LockFlags(f.editor->MarginFrame()), 1 | 2 | 4 | 16);
}

void TestTemplEditor::rulersFollowScrolling()
{
    Fixture f;
    QScrollArea *panel = f.editor->DesignPanel();
    // Scrolling by 200 shifts only the vertical ruler's origin, by the same 200.
    panel->verticalScrollBar()->setValue(200);
    QCOMPARE(f.editor->VerticalRuler()->Dx(), 11 - 200);
    QCOMPARE(f.editor->HorizontalRuler()->Dx(), 11);
    // At 1000 x 800 the horizontal bar may have no range, and setValue(30) would then be clamped.
    // The smaller editor gives the page room to scroll.
    f.editor->resize(400, 300);
    panel->horizontalScrollBar()->setValue(30);
    QCOMPARE(f.editor->HorizontalRuler()->Dx(), 11 - 30);
}

void TestTemplEditor::eachKindIsInsertedByToolWithItsDefaults_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("expected");
    // Input kinds are printed and not blank; static kinds are blank and not printed.
    const QVariantMap print { { "IsBlank", false }, { "Printable", true }, { "SecondPrint", true } };
    const QVariantMap blank { { "IsBlank", true }, { "Printable", false }, { "SecondPrint", false } };
    const QVariantMap font { { "FontColor", ElementColor::clBlack }, { "FontCharset", 204 } };
    // QMap::insert(map) overwrites keys already present, so each kind's own entries win over the
    // shared ones.
    auto with = [](QVariantMap a, const QVariantMap &b) {
        a.insert(b);
        return a;
    };
    const int white = ElementColor::clWhite;
    QTest::newRow("formatted text") << "TctRichEdit"
                                    << "ctRichEdit1"
                                    << with(with(print, font),
                                           { { "MaxLength", 0 }, { "ReadOnly", false }, { "Color", white },
                                               { "BorderLeft", false }, { "BorderTop", false },
                                               { "BorderRight", false }, { "BorderBottom", false },
                                               { "SimpleText", QString() } });
    QTest::newRow("text") << "TctEdit"
                          << "ctEdit1"
                          << with(with(print, font),
                                 { { "ReadOnly", false }, { "MaxLength", 0 }, { "Color", white },
                                     { "SimpleText", QString() } });
    QTest::newRow("drop-down list") << "TctComboEdit"
                                    << "ctComboEdit1"
                                    << with(with(print, font),
                                           { { "ReadOnly", false }, { "Color", white },
                                               { "Text", QString() } });
    QTest::newRow("date") << "TctDateEdit"
                          << "ctDateEdit1"
                          << with(with(print, font),
                                 { { "ReadOnly", false }, { "Color", white }, { "Text", QString() } });
    QTest::newRow("check box") << "TctCheckBox"
                               << "ctCheckBox1"
                               << with(print,
                                      { { "CheckerType", 1 }, { "ReadOnly", false }, { "Checked", false },
                                          { "Color", white }, { "ClearBox", false } });
    QTest::newRow("label") << "TctLabel"
                           << "ctLabel1"
                           << with(with(blank, font),
                                  { { "Caption", "ctLabel1" }, { "Alignment", 0 }, { "Transparent", true },
                                      { "WordWrap", true }, { "AutoSize", false } });
    QTest::newRow("rectangle") << "TctShape"
                               << "ctShape1"
                               << with(blank,
                                      { { "Shape", 0 }, { "BrushColor", white }, { "BrushStyle", 1 },
                                          { "PenColor", ElementColor::clBlack }, { "PenStyle", 0 },
                                          { "PenWidth", 1 } });
    QTest::newRow("line") << "TctLine"
                          << "ctLine1"
                          << with(blank,
                                 { { "LineDirection", 0 }, { "PenColor", ElementColor::clBlack },
                                     { "PenStyle", 0 }, { "PenWidth", 1 } });
    QTest::newRow("picture") << "TctImage"
                             << "ctImage1" << blank;
}

void TestTemplEditor::eachKindIsInsertedByToolWithItsDefaults()
{
    QFETCH(QString, className);
    QFETCH(QString, name);
    QFETCH(QVariantMap, expected);
    Fixture f;
    // This is cleared so the check after insertion shows that inserting pressed the host's cursor
    // button again.
    f.host.cursorPressed = false;
    QWidget *element = f.insertByTool(className, QPoint(300, 300));
    QVERIFY(element);
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), className);
    QCOMPARE(element->objectName(), name);
    QCOMPARE(element->pos(), QPoint(300, 300));

    // The tool is used up, the template marked, the element listed, selected and current.
    QVERIFY(f.host.insertClass.isEmpty());
    QVERIFY(f.host.cursorPressed);
    QVERIFY(f.host.modified);
    QCOMPARE(f.host.elementList.size(), 1);
    QCOMPARE(f.host.elementList.first().data(), element);
    QCOMPARE(f.host.listSelection.data(), element);
    QCOMPARE(f.editor->Surface()->Selection().Items(), (QList<QWidget *> { element }));
    QCOMPARE(f.editor->CurrentElement(), element);
    QCOMPARE(f.host.inspected.data(), element);

    // Every expected property must exist. Enum properties are compared by ordinal; the others by
    // value or, when the variant types differ, by their string forms.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = PropertyAccess::ReadProperty(element, it.key());
        QVERIFY2(actual.isValid(), qPrintable(it.key()));
        if (PropertyAccess::FindProperty(element, it.key()).isEnumType())
            QCOMPARE(PropertyAccess::ReadOrdinal(element, it.key()), it.value().toInt());
        else
            QVERIFY2(
                actual == it.value() || actual.toString() == it.value().toString(), qPrintable(it.key()));
    }
    // Font defaults are checked only for kinds whose row includes the font map.
    if (expected.contains(QStringLiteral("FontColor"))) {
        const QFont font = PropertyAccess::ReadProperty(element, QStringLiteral("Font")).value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), 10);
        QVERIFY(!font.bold() && !font.italic());
    }
    QVERIFY(PropertyAccess::ReadString(element, QStringLiteral("Hint")).isEmpty());
    QVERIFY(!PropertyAccess::ReadBool(element, QStringLiteral("ShowHint")));
    QVERIFY(element->isEnabled());
}

void TestTemplEditor::staticKindsGoBehindInputKinds()
{
    Fixture f;
    QWidget *edit = f.insertByTool(QStringLiteral("TctEdit"), QPoint(200, 200));
    // The shape is made later, and its place overlaps the edit's place.
    QWidget *shape = f.insertByTool(QStringLiteral("TctShape"), QPoint(190, 190));
    QVERIFY(edit && shape);
    // The rectangle was sent to the back, so a click where both lie takes the text.
    QCOMPARE(f.editor->Surface()->ControlAt(QPoint(205, 205)), edit);
    // Sending the shape to the back leaves the creation order unchanged.
    QCOMPARE(f.editor->Elements(), (QList<QWidget *> { edit, shape }));
}

void TestTemplEditor::pastedElementsKeepCopiedProperties()
{
    Fixture f;
    QWidget *label = f.insertByTool(QStringLiteral("TctLabel"), QPoint(200, 200));
    PropertyAccess::WriteString(label, QStringLiteral("Caption"), QStringLiteral("Серия полиса"));
    // A label is not printable by default (the blank flags), so Printable being true on the copy
    // shows that it was copied.
    PropertyAccess::WriteBool(label, QStringLiteral("Printable"), true);
    f.editor->Surface()->SelectOnly(label);
    QVERIFY(f.editor->CopySelection());
    const QList<QWidget *> pasted = f.editor->PasteElements();
    QCOMPARE(pasted.size(), 1);
    QVERIFY(!f.editor->PasteMode());
    // The pasted element gets the next free number, not the copied name.
    QCOMPARE(pasted.first()->objectName(), QStringLiteral("ctLabel2"));
    QCOMPARE(PropertyAccess::ReadString(pasted.first(), QStringLiteral("Caption")),
        QStringLiteral("Серия полиса"));
    QVERIFY(PropertyAccess::ReadBool(pasted.first(), QStringLiteral("Printable")));
    QCOMPARE(f.host.elementList.size(), 2);
}

void TestTemplEditor::createElementMapsKindsAndCollectsLinkTargets_data()
{
    // Kinds 1 to 10 except 7 make an element, while 7, 0 and 11 make none. Only kinds 2, 8, 9 and
    // 10 add their name to the host's input names.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("linkTarget");
    QTest::newRow("1 formatted text") << 1 << "TctRichEdit" << false;
    QTest::newRow("2 text") << 2 << "TctEdit" << true;
    QTest::newRow("3 label") << 3 << "TctLabel" << false;
    QTest::newRow("4 line") << 4 << "TctLine" << false;
    QTest::newRow("5 rectangle") << 5 << "TctShape" << false;
    QTest::newRow("6 picture") << 6 << "TctImage" << false;
    QTest::newRow("7 table: none") << 7 << QString() << false;
    QTest::newRow("8 date") << 8 << "TctDateEdit" << true;
    QTest::newRow("9 drop-down list") << 9 << "TctComboEdit" << true;
    QTest::newRow("10 check box") << 10 << "TctCheckBox" << true;
    QTest::newRow("0 not an element") << 0 << QString() << false;
    QTest::newRow("11 unknown") << 11 << QString() << false;
}

void TestTemplEditor::createElementMapsKindsAndCollectsLinkTargets()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(bool, linkTarget);
    Fixture f;
    // The list starts with another name so that additions are seen beside an existing entry.
    f.host.inputNames = QStringList { QStringLiteral("Other") };
    const int marks = f.host.markCount;
    QWidget *element = f.editor->CreateElement(kind, QStringLiteral("Field"), 40, 50, 120, 22);
    if (className.isEmpty()) {
        QVERIFY(!element);
        // A kind that makes no element leaves nothing on the page.
        QCOMPARE(f.editor->Page()->ElementCount(), 0);
        return;
    }
    QVERIFY(element);
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), className);
    QCOMPARE(element->objectName(), QStringLiteral("Field"));
    // Kinds that size themselves to their font may change the height.
    QCOMPARE(element->pos(), QPoint(40, 50));
    QCOMPARE(element->width(), 120);
    // The name is added only for the link-target kinds.
    QCOMPARE(f.host.inputNames.contains(QStringLiteral("Field")), linkTarget);
    QCOMPARE(f.host.elementList.size(), 1);
    // Reading a template is not an edit.
    QCOMPARE(f.host.markCount, marks);

    // A name already on the page gets a new one rather than losing the element.
    QWidget *twin = f.editor->CreateElement(kind, QStringLiteral("Field"), 40, 80, 120, 22);
    QVERIFY(twin);
    QVERIFY(twin->objectName() != QStringLiteral("Field"));
    // For those kinds the name is still listed once, not twice.
    QCOMPARE(f.host.inputNames.count(QStringLiteral("Field")), linkTarget ? 1 : 0);
}

void TestTemplEditor::statusTextsInDisplayMillimetres()
{
    Fixture f;
    // A Russian default locale gives comma decimals in the status text.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // 38 pixels right of and 19 below the frame; 38 x 76 pixels. The display
    // gives 0.25 mm per pixel, while WidthMM gives about 10.05 for 38 pixels.
    QWidget *element = f.editor->CreateElement(5, QStringLiteral("Box"), 76, 57, 38, 76);
    // The click inside the element makes it current. With the frame at (38, 38): left 76 - 38 = 38
    // px gives 9.5 mm; top 19 px gives 4.75, shown as 4.8; width 38 gives 9.5; height 76 gives
    // 19.0.
    f.click(QPoint(80, 60));
    QCOMPARE(f.editor->CurrentElement(), element);
    QCOMPARE(f.host.status[0], mm("лев.  9,5  верх.  4,8  шир.  9,5  выс. 19,0   (мм)"));
    QCOMPARE(f.host.status[1], mm("Тип элемента: прямоугольник"));
    QVERIFY(qAbs(PropertyAccess::ReadReal(element, QStringLiteral("WidthMM")) - 10.054) < 0.01);
    // The rulers use page pixels measured from the page, not from the frame.
    QCOMPARE(f.editor->HorizontalRuler()->ObjectSide(), 76);
    QCOMPARE(int(f.editor->HorizontalRuler()->ObjectSize()), 38);
    QCOMPARE(f.editor->VerticalRuler()->ObjectSide(), 57);
    QCOMPARE(int(f.editor->VerticalRuler()->ObjectSize()), 76);

    QLocale::setDefault(QLocale::c());
    // RefreshStatus rewrites the text in the current locale, now with decimal points.
    f.editor->RefreshStatus();
    QCOMPARE(f.host.status[0], mm("лев.  9.5  верх.  4.8  шир.  9.5  выс. 19.0   (мм)"));

    // Nothing selected: both texts cleared.
    f.editor->SelectElement(nullptr);
    QVERIFY(f.host.status[0].isEmpty());
    QVERIFY(f.host.status[1].isEmpty());
}

void TestTemplEditor::marginFrameShowsItsThickness()
{
    Fixture f;
    f.click(QPoint(400, 400));
    QCOMPARE(f.editor->CurrentElement(), f.editor->MarginFrame());
    // The frame is 718 x 1047 pixels; at 0.25 mm per pixel that gives 179.5 and 261.75, shown as
    // 261.8. Its left and top are 0.0 because they are measured from the frame itself.
    QCOMPARE(f.host.status[0], mm("лев.  0.0  верх.  0.0  шир.179.5  выс.261.8 толщ.  0.3 (мм)"));
    QCOMPARE(f.host.status[1], mm("Тип элемента: не определен"));
}

void TestTemplEditor::statusSkippedWhileBusy()
{
    Fixture f;
    QWidget *element = f.editor->CreateElement(2, QStringLiteral("Name"), 100, 100, 120, 22);
    f.host.busy = true;
    f.editor->SetCurrentElement(element);
    // While the host is busy nothing is written to the status.
    QVERIFY(f.host.status[0].isEmpty());
    f.host.busy = false;
    f.editor->SetCurrentElement(element);
    QVERIFY(!f.host.status[0].isEmpty());
    // The same call when the host is not busy writes the status and shows the element tools.
    QVERIFY(f.host.elementToolsShown);
}

void TestTemplEditor::selectionChangeDropsLeadingPage()
{
    Fixture f;
    QWidget *a = f.editor->CreateElement(2, QStringLiteral("A"), 100, 100, 120, 22);
    QWidget *b = f.editor->CreateElement(2, QStringLiteral("B"), 100, 200, 120, 22);
    // Creating elements from records does not mark the template as modified.
    QVERIFY(!f.host.modified);
    // Clicking an element without changing it is no edit.
    f.click(QPoint(110, 110));
    QVERIFY(!f.host.modified);
    QCOMPARE(f.host.listSelection.data(), a);

    // The page is part of the requested selection but is dropped, which leaves a and b.
    f.editor->Surface()->Selection().Replace({ f.editor->Page(), a, b });
    QCOMPARE(f.editor->Surface()->Selection().Items(), (QList<QWidget *> { a, b }));
    // With two elements selected there is no single current one, so the host's list selection and
    // inspector are cleared.
    QCOMPARE(f.editor->CurrentElement(), nullptr);
    QCOMPARE(f.host.listSelection.data(), nullptr);
    QCOMPARE(f.host.inspected.data(), nullptr);
}

void TestTemplEditor::moveRefreshesStatusAndMarksModified()
{
    Fixture f;
    QWidget *element = f.editor->CreateElement(2, QStringLiteral("Name"), 38, 38, 120, 22);
    // The element sits at the frame's corner (38, 38), so its left shows 0.0.
    f.click(QPoint(40, 40));
    QCOMPARE(f.host.status[0].left(9), mm("лев.  0.0"));
    const int marks = f.host.markCount;
    // Control+Right moves 10 pixels, from 38 to 48. That is 2.5 mm at 0.25 mm per pixel, and it
    // marks the template exactly once.
    QTest::keyClick(f.overlay(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(element->x(), 48);
    QCOMPARE(f.host.status[0].left(9), mm("лев.  2.5"));
    QCOMPARE(f.host.markCount, marks + 1);
    QCOMPARE(f.editor->HorizontalRuler()->ObjectSide(), 48);
}

void TestTemplEditor::deleteAsksForGroupsAndShowsRefusals_data()
{
    // lock is applied to the first element. answers are used in order for the host's questions,
    // messages are the host's records joined as caption|text|buttons|kind, and left is the element
    // count afterwards.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("lock");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("left");
    const QString question = QStringLiteral("Подтверждение|Удалить группу элементов (всего: 2 шт.) ?|803|3");
    QTest::newRow("single asks nothing") << 1 << 0 << QList<int> {} << false << QStringList {} << 1;
    // The row names pair answer 6 with yes and answer 7 with no.
    QTest::newRow("group, yes") << 2 << 0 << QList<int> { 6 } << false << QStringList { question } << 0;
    QTest::newRow("group, no") << 2 << 0 << QList<int> { 7 } << false << QStringList { question } << 2;
    QTest::newRow("group by the Delete key")
        << 2 << 0 << QList<int> { 6 } << true << QStringList { question } << 0;
    // With lock 7 a single element is refused with an error. No question is asked, and both
    // elements stay.
    QTest::newRow("locked single refused")
        << 1 << 7 << QList<int> {} << true
        << QStringList { QStringLiteral(
               "Ошибка|\"Элемент \"ctEdit1\" заблокирован.\rУдаление невозможно.|801|1") }
        << 2;
    // With lock 4 in a group, the question is answered yes and the refusal follows, and neither
    // element is deleted.
    QTest::newRow("group with a locked one refused")
        << 2 << 4 << QList<int> { 6 } << false
        << QStringList { question,
               QStringLiteral("Ошибка|\"Элемент \"ctEdit1\" заблокирован.\rУдаление невозможно.|801|1") }
        << 2;
}

void TestTemplEditor::deleteAsksForGroupsAndShowsRefusals()
{
    QFETCH(int, selected);
    QFETCH(int, lock);
    QFETCH(QList<int>, answers);
    QFETCH(bool, byKey);
    QFETCH(QStringList, messages);
    QFETCH(int, left);
    Fixture f;
    QWidget *first = f.insertByTool(QStringLiteral("TctEdit"), QPoint(100, 100));
    QWidget *second = f.insertByTool(QStringLiteral("TctEdit"), QPoint(100, 200));
    // The lock is set before any click, so it already applies to the selection made next.
    f.editor->Surface()->SetLockFlags(first, lock);
    f.click(QPoint(105, 105));
    if (selected == 2)
        f.click(QPoint(105, 205), Qt::ShiftModifier);
    else
        f.editor->Surface()->Selection().Remove(second);
    f.host.answers = answers;
    if (byKey)
        QTest::keyClick(f.overlay(), Qt::Key_Delete);
    else
        f.editor->DeleteSelection();

    QStringList shown;
    // Each recorded message is flattened to one string so that the whole list compares at once.
    for (const RecordingHost::Message &m : std::as_const(f.host.messages))
        shown.append(
            QStringList { m.caption, m.text, QString::number(m.buttons), QString::number(m.kind) }.join('|'));
    QCOMPARE(shown, messages);
    QCOMPARE(f.editor->Page()->ElementCount(), left);
    QCOMPARE(f.host.elementList.size(), left);
    if (left < 2)
        QVERIFY(!f.editor->Elements().contains(f.editor->CurrentElement()) || !f.editor->CurrentElement());
}

void TestTemplEditor::emptyPictureGetsPlaceholderButStaysEmpty()
{
    Fixture f;
    QWidget *image = f.editor->CreateElement(6, QStringLiteral("Logo"), 200, 200, 60, 40);
    f.editor->SetCurrentElement(image);
    // The stored picture stays null; the placeholder is only painted.
    QVERIFY(PropertyAccess::ReadProperty(image, QStringLiteral("Picture")).value<QImage>().isNull());
    const QImage shot = f.editor->Page()->grab().toImage();
    // The grab is in page coordinates. Inside the 60 x 40 picture at (200, 200) the pixel is
    // white, its corner is black, and a point outside it shows the page colour.
    QCOMPARE(shot.pixelColor(230, 220), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(200, 200), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(300, 300), ElementColor::ToQColor(PageColor));
}

void TestTemplEditor::rightClickSelectsAndOpensElementMenu()
{
    Fixture f;
    QWidget *element = f.editor->CreateElement(3, QStringLiteral("Caption"), 100, 100, 80, 20);
    // A right click on the element makes it current and asks the host for a menu exactly once.
    QTest::mouseClick(f.overlay(), Qt::RightButton, {}, QPoint(110, 105));
    QCOMPARE(f.host.menuCount, 1);
    QCOMPARE(f.editor->CurrentElement(), element);
}

void TestTemplEditor::destructionFreesElementsQuietly()
{
    RecordingHost host;
    QWidget window;
    TfrmTemplEditor *editor = TfrmTemplEditor::Create(&host, &window);
    editor->SetPageGeometry(PageColor, TPageFormat::NewSheet());
    QPointer<QWidget> a = editor->CreateElement(2, QStringLiteral("A"), 10, 10, 50, 20);
    QPointer<QWidget> b = editor->CreateElement(3, QStringLiteral("B"), 10, 40, 50, 20);
    // The list is reset to exactly one entry so that the size check after deletion has a known
    // starting point.
    host.elementList.clear();
    host.elementList.append(a);
    // Deleting the editor also deletes the elements it created.
    delete editor;
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
    // An editor going away does not edit the element list.
    QCOMPARE(host.elementList.size(), 1);
}

QTEST_MAIN(TestTemplEditor)
#include "tst_templeditor.moc"
