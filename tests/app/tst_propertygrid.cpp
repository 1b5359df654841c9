/*
 * Tests TPropertyGrid as a tree model of categories and named rows whose values are held as text.
 * init builds a fresh grid for every test: a top-level category, a category nested under it, four
 * rows of the text, drop-down, label and button kinds, and the grid is shown on screen. cleanup
 * deletes that grid. Each test drives the grid through SetValue, EditRow, PostEdit and CancelEdit,
 * or through mouse and key events on its viewport, and watches ValueChanged and ButtonClicked with
 * signal spies. Some tests append rows of their own, which land at top level, and find them by
 * counting back from the model's last row.
 */
#include "app/propertygrid.h"
#include "app/propertygriddelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The grid as the inspectors use it: rows addressed by name under
// categories, values held as text, editors by kind.
class TestPropertyGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rowsSitInTheirCategories();
    void readOnlyRowsDrawnBoldNavyOnButtonFace_data();
    void readOnlyRowsDrawnBoldNavyOnButtonFace();
    void ownValuesAreNotReportedAsEdits();
    void typedTextIsTakenWhenPostedAndDroppedWhenCancelled();
    void dropDownChoiceIsPostedAtOnce();
    void buttonRowReportsItsButton();
    void hiddenRowsAreLeftOut();
    void captionColumnWidensByDraggingTheDivider();
    void longTextsWrapAndTheirRowsGrow();
    void captionWidthFitsThenIsRemembered();
    void cutTextsShowWholeInTheToolTip();
    void checkBoxToggledBySpace();
    void numbersKeepToTheirRange_data();
    void numbersKeepToTheirRange();
    void rowOfDifferingValues();
    void dropDownItemsFollowLaterChanges();

private:
    TPropertyGrid *grid = nullptr;
};

// Builds the grid that every test uses: "name" and "lang" under "a", "size" under "b", which sits
// inside "a", and "formula" at top level because its category is an empty string.
void TestPropertyGrid::init()
{
    grid = new TPropertyGrid;
    grid->AddCategory(QStringLiteral("a"), QStringLiteral("Первая"));
    grid->AddRow({ QStringLiteral("name"), QStringLiteral("Имя"), QStringLiteral("подсказка"),
        QStringLiteral("a"), TPropertyEditor::Text, {}, {} });
    grid->AddRow({ QStringLiteral("lang"), QStringLiteral("Язык"), QString(), QStringLiteral("a"),
        TPropertyEditor::DropDown, { QStringLiteral("один"), QStringLiteral("два") }, {} });
    // The third argument names the parent category, so "b" becomes the third child of "a", after
    // the two rows already added to it.
    grid->AddCategory(QStringLiteral("b"), QStringLiteral("Вложенная"), QStringLiteral("a"));
    grid->AddRow({ QStringLiteral("size"), QStringLiteral("Размер"), QString(), QStringLiteral("b"),
        TPropertyEditor::Label, {}, {} });
    // The last member maps a stored value to the text shown in the cell: an empty value shows
    // "(пусто)", and any other value, even a single space, shows "(...)".
    grid->AddRow({ QStringLiteral("formula"), QStringLiteral("Формула"), QString(), QString(),
        TPropertyEditor::Button, {},
        [](const QString &v) { return v.isEmpty() ? QStringLiteral("(пусто)") : QStringLiteral("(...)"); } });
    grid->resize(400, 300);
    grid->show();
    // Tests that use visualRect or send clicks to the viewport need a laid-out, mapped view, so
    // the wait comes before any test runs. A failed QVERIFY here fails the test function that was
    // about to run.
    QVERIFY(QTest::qWaitForWindowExposed(grid));
}

void TestPropertyGrid::cleanup()
{
    // Deleting the grid and nulling the pointer makes each test start from a new grid, with no
    // editor or column width left over from the previous test.
    delete grid;
    grid = nullptr;
}

void TestPropertyGrid::rowsSitInTheirCategories()
{
    QStandardItemModel *model = grid->Model();
    // Only categories and rows without a category sit at top level. Here that is "a" and then
    // "formula"; the nested category "b" and its row are found one and two levels down.
    QCOMPARE(model->rowCount(), 2); // category "a" and the top-level formula row
    QStandardItem *first = model->item(0, 0);
    QCOMPARE(first->text(), QStringLiteral("Первая"));
    QVERIFY(!(first->flags() & Qt::ItemIsSelectable)); // a header never takes the focus
    QCOMPARE(first->rowCount(), 3); // name, lang, nested category
    QCOMPARE(first->child(2, 0)->text(), QStringLiteral("Вложенная"));
    QCOMPARE(first->child(2, 0)->child(0, 0)->text(), QStringLiteral("Размер"));
    // Rows are listed depth-first in the order they were added, and the category headers are left
    // out.
    QCOMPARE(grid->VisibleRowNames(),
        (QStringList { QStringLiteral("name"), QStringLiteral("lang"), QStringLiteral("size"),
            QStringLiteral("formula") }));
    QCOMPARE(grid->Hint(QStringLiteral("name")), QStringLiteral("подсказка"));
    QCOMPARE(first->child(0, 1)->toolTip(), QStringLiteral("подсказка"));
    QCOMPARE(grid->DisplayedText(QStringLiteral("formula")), QStringLiteral("(пусто)"));
    // A single space is not empty, so the display function switches to "(...)", while Value still
    // returns the stored string unchanged.
    grid->SetValue(QStringLiteral("formula"), QStringLiteral(" "));
    QCOMPARE(grid->DisplayedText(QStringLiteral("formula")), QStringLiteral("(...)"));
    QCOMPARE(grid->Value(QStringLiteral("formula")), QStringLiteral(" "));
}

void TestPropertyGrid::readOnlyRowsDrawnBoldNavyOnButtonFace_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("text") << "name" << false;
    QTest::newRow("drop-down") << "lang" << false;
    QTest::newRow("label") << "size" << true;
    QTest::newRow("button") << "formula" << true;
}

// For each row, checks both cells: the caption and the value. Read-only rows (label and button)
// are bold navy on the palette's button colour, and their value cell is not editable.
void TestPropertyGrid::readOnlyRowsDrawnBoldNavyOnButtonFace()
{
    QFETCH(QString, row);
    QFETCH(bool, readOnly);
    QCOMPARE(grid->IsReadOnlyRow(row), readOnly);
    // The search starts at column 1 and runs recursively, so the nested "size" row is found.
    // found[0] is the value cell, and its column-0 sibling is the caption.
    const QModelIndexList found = grid->Model()->match(
        grid->Model()->index(0, 1), TPropertyGrid::NameRole, row, 1, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    for (const QModelIndex &index : { found[0], found[0].siblingAtColumn(0) }) {
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        const QColor text = index.data(Qt::ForegroundRole).value<QBrush>().color();
        if (readOnly) {
            QVERIFY(font.bold());
            QCOMPARE(text, QColor(0, 0, 128));
            QCOMPARE(index.data(Qt::BackgroundRole).value<QBrush>().color(),
                QApplication::palette().color(QPalette::Button));
        } else {
            // Editable rows leave BackgroundRole unset, so the view paints them in its default
            // colours.
            QVERIFY(!index.data(Qt::BackgroundRole).isValid());
        }
    }
    QCOMPARE(bool(found[0].flags() & Qt::ItemIsEditable), !readOnly);
}

void TestPropertyGrid::ownValuesAreNotReportedAsEdits()
{
    // Values set by the program are not edits, so the spy must stay at zero. A name with no row is
    // ignored, and Value then returns an empty string.
    QSignalSpy changed(grid, &TPropertyGrid::ValueChanged);
    grid->SetValue(QStringLiteral("name"), QStringLiteral("x"));
    grid->SetValue(QStringLiteral("missing"), QStringLiteral("y")); // unknown rows are skipped
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid->Value(QStringLiteral("name")), QStringLiteral("x"));
    QVERIFY(grid->Value(QStringLiteral("missing")).isEmpty());
}

void TestPropertyGrid::typedTextIsTakenWhenPostedAndDroppedWhenCancelled()
{
    QSignalSpy changed(grid, &TPropertyGrid::ValueChanged);
    // EditRow opens a QLineEdit inside the grid. PostEdit takes its text and emits ValueChanged
    // once, with the row name as the first argument.
    grid->EditRow(QStringLiteral("name"));
    auto *edit = grid->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(QStringLiteral("Полис"));
    grid->PostEdit();
    QCOMPARE(grid->Value(QStringLiteral("name")), QStringLiteral("Полис"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toString(), QStringLiteral("name"));

    grid->EditRow(QStringLiteral("name"));
    edit = grid->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(QStringLiteral("другое"));
    // CancelEdit discards the typed text and closes the editor. The stored value and the signal
    // count stay as they were after the first post.
    grid->CancelEdit();
    QCOMPARE(grid->Value(QStringLiteral("name")), QStringLiteral("Полис"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!grid->IsEditing());
}

void TestPropertyGrid::dropDownChoiceIsPostedAtOnce()
{
    QSignalSpy changed(grid, &TPropertyGrid::ValueChanged);
    grid->EditRow(QStringLiteral("lang"));
    auto *combo = grid->findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    combo->setCurrentIndex(1);
    // In Qt, setCurrentIndex alone does not emit activated, so the test emits it by hand to
    // imitate a user's pick. The grid then commits the choice without any PostEdit.
    Q_EMIT combo->activated(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid->Value(QStringLiteral("lang")), QStringLiteral("два"));
}

void TestPropertyGrid::buttonRowReportsItsButton()
{
    QSignalSpy clicked(grid, &TPropertyGrid::ButtonClicked);
    // A non-recursive search is enough here because "formula" is a top-level row.
    const QModelIndexList found = grid->Model()->match(
        grid->Model()->index(0, 1), TPropertyGrid::NameRole, QStringLiteral("formula"), 1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    const QRect cell = grid->visualRect(found[0]);
    // A click on the value itself opens nothing; one on the button reports it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(2, 2));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, TPropertyGridDelegate::ButtonRect(cell).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0][0].toString(), QStringLiteral("formula"));
    QVERIFY(!grid->IsEditing());
}

void TestPropertyGrid::hiddenRowsAreLeftOut()
{
    // Hiding a row takes it out of VisibleRowNames but keeps it in the grid; showing it again puts
    // it back.
    grid->SetRowHidden(QStringLiteral("lang"), true);
    QVERIFY(grid->IsRowHidden(QStringLiteral("lang")));
    QVERIFY(!grid->VisibleRowNames().contains(QStringLiteral("lang")));
    grid->SetRowHidden(QStringLiteral("lang"), false);
    QVERIFY(grid->VisibleRowNames().contains(QStringLiteral("lang")));
}

void TestPropertyGrid::captionColumnWidensByDraggingTheDivider()
{
    QCOMPARE(grid->columnWidth(0), int(TPropertyGrid::CaptionColumnWidth));
    const int y = grid->visualRect(grid->Model()->index(1, 0)).center().y();
    const int divider = grid->ColumnDividerX();
    // The press lands one pixel right of the divider and the drag moves 80 pixels, so the caption
    // column must grow by exactly 80 from CaptionColumnWidth.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(divider + 1, y));
    QTest::mouseMove(grid->viewport(), QPoint(divider + 81, y));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(divider + 81, y));
    QCOMPARE(grid->columnWidth(0), TPropertyGrid::CaptionColumnWidth + 80);
    QVERIFY(!grid->IsEditing());
    // Never so far that a column vanishes.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->ColumnDividerX(), y));
    // Dragging past the right edge of the viewport must still leave the value column at least
    // MinColumnWidth wide.
    QTest::mouseMove(grid->viewport(), QPoint(grid->viewport()->width() + 50, y));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->viewport()->width() + 50, y));
    QVERIFY(grid->columnWidth(1) >= TPropertyGrid::MinColumnWidth);
    // A press away from the divider is an ordinary click on a row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, y));
    QVERIFY(grid->columnWidth(1) >= TPropertyGrid::MinColumnWidth);
}

void TestPropertyGrid::longTextsWrapAndTheirRowsGrow()
{
    // Three rows are appended at top level, so they are the model's last three rows.
    const QString longText
        = QStringLiteral("Очень длинная подпись свойства, которая не помещается в одну строку");
    grid->AddRow({ QStringLiteral("long"), longText, QString(), QString(), TPropertyEditor::Label, {}, {} });
    grid->AddRow({ QStringLiteral("short"), QStringLiteral("Имя"), QString(), QString(),
        TPropertyEditor::Label, {}, {} });
    grid->AddRow({ QStringLiteral("huge"), QStringLiteral("Текст"), QString(), QString(),
        TPropertyEditor::Text, {}, {} });
    grid->SetValue(QStringLiteral("long"), QStringLiteral("1"));
    // A label of thousands of characters must not fill the grid.
    grid->SetValue(QStringLiteral("huge"), QString(5000, QLatin1Char('x')).replace(7, 1, QLatin1Char(' ')));
    const int rows = grid->Model()->rowCount();
    const QModelIndex longRow = grid->Model()->index(rows - 3, 0);
    const QModelIndex shortRow = grid->Model()->index(rows - 2, 0);
    // Column 1 is used because it is the value that wraps in this row.
    const QModelIndex hugeRow = grid->Model()->index(rows - 1, 1);
    const int lineHeight = grid->fontMetrics().lineSpacing();
    // A row's height is capped at MaxShownLines lines of the grid's font, plus a 6-pixel margin.
    // Both the wrapped caption and the long value must stay under that cap.
    const int most = TPropertyGrid::MaxShownLines * lineHeight + 6;
    // Row heights settle after the view lays itself out, so QTRY_VERIFY polls until they do.
    QTRY_VERIFY(grid->visualRect(longRow).height() >= 2 * grid->visualRect(shortRow).height());
    QVERIFY(grid->visualRect(longRow).height() <= most);
    QVERIFY(grid->visualRect(hugeRow).height() > grid->visualRect(shortRow).height());
    QVERIFY(grid->visualRect(hugeRow).height() <= most);
    const int narrow = grid->visualRect(longRow).height();
    // Wider captions take fewer lines.
    grid->setColumnWidth(0, 300);
    QTRY_VERIFY(grid->visualRect(longRow).height() < narrow);
    // At a width of 300 the short caption fits on one line, so its row is as high as the first row
    // of the grid.
    QCOMPARE(grid->visualRect(shortRow).height(), grid->visualRect(grid->Model()->index(0, 0)).height());
    // The editor still holds the whole text.
    grid->EditRow(QStringLiteral("huge"));
    auto *edit = qobject_cast<QLineEdit *>(grid->indexWidget(hugeRow));
    QVERIFY(edit);
    // Only the display is cut; the editor receives all 5000 characters.
    QCOMPARE(edit->text().size(), 5000);
}

void TestPropertyGrid::captionWidthFitsThenIsRemembered()
{
    QTemporaryDir settings;
    // Points the native user-scope settings at a temporary directory, so the width stored under
    // "TestCaptions" stays out of the user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QString longest = QStringLiteral("Зачеркивание пустого при печати");
    // Each call builds a separate grid with one row under one category and asks it to fit, and
    // remember, its caption column for the key "TestCaptions" and the given caption.
    const auto make = [&](int width) {
        auto *g = new TPropertyGrid;
        g->AddCategory(QStringLiteral("a"), QStringLiteral("Общие"));
        g->AddRow({ QStringLiteral("w"), QStringLiteral("Ширина"), QString(), QStringLiteral("a") });
        g->resize(width, 300);
        g->show();
        g->RememberCaptionWidth(QStringLiteral("TestCaptions"), { longest });
        return std::unique_ptr<TPropertyGrid>(g);
    };
    // The widest the longest caption can be, measured with the main grid's font made bold.
    const int textWidth = [&] {
        QFont bold = grid->font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(longest);
    }();

    // First start: wide enough for the longest caption the grid may show,
    // and it asks to be twice that.
    auto wide = make(2 * textWidth + 200);
    QVERIFY(QTest::qWaitForWindowExposed(wide.get()));
    QVERIFY(wide->FittingCaptionWidth() > textWidth);
    QCOMPARE(wide->columnWidth(0), wide->FittingCaptionWidth());
    QVERIFY(wide->sizeHint().width() >= 2 * wide->FittingCaptionWidth());
    // Never more than half a narrow grid.
    auto narrow = make(200);
    QVERIFY(QTest::qWaitForWindowExposed(narrow.get()));
    // At a width of 200, the fitting width would be more than half the view, so the caption column
    // is held to half of the viewport.
    QVERIFY(narrow->columnWidth(0) <= narrow->viewport()->width() / 2);

    // Dragged: kept from now on, and at the next start.
    const int y = wide->visualRect(wide->Model()->index(0, 0)).center().y();
    const int from = wide->ColumnDividerX();
    QTest::mousePress(wide->viewport(), Qt::LeftButton, {}, QPoint(from, y));
    QTest::mouseMove(wide->viewport(), QPoint(from - 40, y));
    QTest::mouseRelease(wide->viewport(), Qt::LeftButton, {}, QPoint(from - 40, y));
    const int chosen = wide->columnWidth(0);
    QVERIFY(chosen < wide->FittingCaptionWidth());
    wide->resize(wide->width() + 100, 300);
    // Once the divider has been dragged, resizing the grid leaves the column at the chosen width.
    QTRY_COMPARE(wide->columnWidth(0), chosen);
    auto next = make(2 * textWidth + 200);
    // A new grid made with the same key reads the chosen width back, and the settings store it as
    // an integer.
    QCOMPARE(next->columnWidth(0), chosen);
    QCOMPARE(QSettings(QStringLiteral("Korvell"), QStringLiteral("Formtrak")).value("TestCaptions").toInt(),
        chosen);
}

void TestPropertyGrid::cutTextsShowWholeInTheToolTip()
{
    const QString caption = QStringLiteral("Инициализировать из справочника");
    const QString field = QStringLiteral("Фамилия, имя и отчество страхователя полностью");
    grid->AddRow({ QStringLiteral("bound"), caption, QStringLiteral("поле полиса"), QString(),
        TPropertyEditor::DropDown, { QString(), field } });
    grid->AddRow({ QStringLiteral("plain"), QStringLiteral("Имя"), QString(), QString() });
    grid->SetValue(QStringLiteral("bound"), field);
    grid->SetValue(QStringLiteral("plain"), QStringLiteral("x"));
    // A 60-pixel caption column cuts the caption, so the tool tip has to carry the whole text.
    grid->setColumnWidth(0, 60);
    const int rows = grid->Model()->rowCount();
    const QModelIndex bound = grid->Model()->index(rows - 2, 0);
    const QModelIndex plain = grid->Model()->index(rows - 1, 1);
    // The cut caption, the chosen field and the hint, from either cell.
    for (const QModelIndex &cell : { bound, bound.siblingAtColumn(1) }) {
        // The tool tip is built the same way from either cell of the row. It holds the caption,
        // the chosen field and the hint.
        const QString tip = grid->RowToolTip(cell);
        QVERIFY2(tip.contains(caption) && tip.contains(field) && tip.contains(QStringLiteral("поле полиса")),
            qPrintable(tip));
    }
    // Nothing cut, nothing chosen, no hint: no tool tip.
    QCOMPARE(grid->RowToolTip(plain), QString());
    // A long value shows in part, escaped.
    grid->SetValue(QStringLiteral("plain"), QStringLiteral("<b>") + QString(3000, QLatin1Char('y')));
    const QString tip = grid->RowToolTip(plain);
    // The value's markup comes out escaped, and 3003 characters of value give a tip under 1500
    // characters, so only part of the value is shown.
    QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;")));
    QVERIFY(tip.size() < 1500);
}

void TestPropertyGrid::checkBoxToggledBySpace()
{
    grid->AddRow(
        { QStringLiteral("flag"), QStringLiteral("Флаг"), QString(), QString(), TPropertyEditor::Bool });
    // Check-box rows store their state as the text "True" or "False".
    grid->SetValue(QStringLiteral("flag"), QStringLiteral("False"));
    QSignalSpy changed(grid, &TPropertyGrid::ValueChanged);
    grid->setFocus();
    grid->EditRow(QStringLiteral("flag")); // only makes it current: a check box has no cell editor
    QVERIFY(!grid->IsEditing());
    // Each Space press toggles the current row and is reported as an edit.
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid->Value(QStringLiteral("flag")), QStringLiteral("True"));
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(grid->Value(QStringLiteral("flag")), QStringLiteral("False"));
}

void TestPropertyGrid::numbersKeepToTheirRange_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("posted");
    // The range is 0–255. In the spin box, typing "30" is accepted, but the last "0" would make
    // 300, so it is refused and 30 is posted.
    QTest::newRow("whole") << int(TPropertyEditor::Integer) << "300"
                           << "30";
    // A comma typed in a decimal is posted with a point.
    QTest::newRow("decimal comma") << int(TPropertyEditor::Decimal) << "1,5"
                                   << "1.5";
    // With Decimals set to 2, the third decimal digit is refused as it is typed, so "2.345" posts
    // as 2.34, not a rounded 2.35.
    QTest::newRow("decimal too many digits") << int(TPropertyEditor::Decimal) << "2.345"
                                             << "2.34";
}

void TestPropertyGrid::numbersKeepToTheirRange()
{
    QFETCH(int, editor);
    QFETCH(QString, typed);
    QFETCH(QString, posted);
    TPropertyRow row(
        QStringLiteral("n"), QStringLiteral("Число"), QString(), QString(), TPropertyEditor(editor));
    row.Minimum = 0;
    row.Maximum = 255;
    row.Decimals = 2;
    grid->AddRow(row);
    grid->EditRow(QStringLiteral("n"));
    QWidget *cell = grid->indexWidget(grid->currentIndex());
    QVERIFY(cell);
    // An Integer row opens a QSpinBox and a Decimal row opens a QLineEdit. The text is selected or
    // cleared first, so the typed keys replace what was in the editor.
    if (auto *spin = qobject_cast<QSpinBox *>(cell)) {
        spin->selectAll();
        QTest::keyClicks(spin, typed); // a spin box refuses what leaves its range
    } else {
        auto *edit = qobject_cast<QLineEdit *>(cell);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
    }
    grid->PostEdit();
    QCOMPARE(grid->Value(QStringLiteral("n")), posted);
}

void TestPropertyGrid::rowOfDifferingValues()
{
    QSignalSpy changed(grid, &TPropertyGrid::ValueChanged);
    // A mixed row shows an empty cell, not any one of the differing values.
    grid->SetMixed(QStringLiteral("name"));
    QVERIFY(grid->IsMixed(QStringLiteral("name")));
    QVERIFY(grid->DisplayedText(QStringLiteral("name")).isEmpty());
    // Opened and left as it was: no change.
    grid->EditRow(QStringLiteral("name"));
    // Opening the editor and posting it without typing anything emits nothing.
    grid->PostEdit();
    QCOMPARE(changed.count(), 0);
    grid->EditRow(QStringLiteral("name"));
    qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()))->setText(QStringLiteral("общее"));
    // Typing a value and posting it emits once and clears the mixed state. A later SetValue also
    // leaves the row not mixed.
    grid->PostEdit();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!grid->IsMixed(QStringLiteral("name")));
    grid->SetValue(QStringLiteral("name"), QStringLiteral("x"));
    QVERIFY(!grid->IsMixed(QStringLiteral("name")));
}

void TestPropertyGrid::dropDownItemsFollowLaterChanges()
{
    // SetRowItems replaces the drop-down's list, and an editor opened afterwards offers only the
    // new item.
    grid->SetRowItems(QStringLiteral("lang"), { QStringLiteral("три") });
    grid->EditRow(QStringLiteral("lang"));
    auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(grid->currentIndex()));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("три"));
}

QTEST_MAIN(TestPropertyGrid)
#include "tst_propertygrid.moc"
