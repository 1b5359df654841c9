/*
 * Tests for element links. It checks the enumeration's ordinal, identifier and text tables, and
 * the text form "partner||type||param" with links joined by "@@". It checks the list object's
 * Changed signal, the TConvertItemsDlg dialog and EditConvertItems. Dialog tests build the dialog
 * directly, fill it with SetItems, drive child widgets found by object name, and read the result
 * back with Items(). EditConvertItems runs its dialog modally, so its tests queue their clicks
 * with WhenModalShown before making the call.
 */
#include "elements/convertitem.h"
#include "elements/convertitemsdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace CellConvert;

// An element as far as the link editing sees it: a published link list.
class LinkedElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TConvertItems *ConvertItems READ ConvertItems CONSTANT)

public:
    // The list is parented to the element, so it lives exactly as long as the element. It is
    // published as the ConvertItems property, unlike the two kinds of object that
    // editLinksWithoutList passes.
    TConvertItems *ConvertItems() const { return m_items; }

private:
    TConvertItems *m_items = new TConvertItems(this);
};

// The check box carries one link in its own properties and no list.
class SingleLinkElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ConvertControl MEMBER m_control)

private:
    // Holds one link as a string property and has no ConvertItems property, so EditConvertItems is
    // expected to refuse it.
    QString m_control;
};

// Registers the list type so it can be a QTest data column and go through QFETCH.
Q_DECLARE_METATYPE(TConvertItemList)

char *toString(const TConvertItem &item)
{
    // Gives failed comparisons a printable form of a link, with the type as its ordinal. Unlike
    // the text form, an empty parameter prints as nothing, not as "null".
    return QTest::toString(QStringLiteral("%1||%2||%3")
                               .arg(item.ConvertControl)
                               .arg(int(item.ConvertType))
                               .arg(item.ConvertParam));
}

namespace {

// The int is cast to the enumeration without any check, so tests can build ordinals outside it,
// such as 15. The parameter defaults to a null string.
TConvertItem Link(const QString &partner, int type, const QString &param = {})
{
    return TConvertItem { partner, FCellConvertType(type), param };
}

// Runs an action on the modal dialog once its event loop has started.
void WhenModalShown(std::function<void(QWidget *)> action)
{
    // A zero-delay timer runs only once an event loop turns, which here is the loop of the modal
    // dialog started by the call under test. A failing QVERIFY only returns from this lambda, so a
    // missing modal widget is reported but not acted on.
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        action(modal);
    });
}

QTableWidget *Grid(QWidget *dialog)
{
    // findChild returns null when no child has this object name, so renaming a widget in the
    // dialog makes these tests fail.
    return dialog->findChild<QTableWidget *>(QStringLiteral("linkGrid"));
}

QPushButton *Button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

QStringList RowTexts(QTableWidget *grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c)
        texts << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return texts;
}

// Opens the editor of a cell and returns it.
template <typename Editor> Editor *EditCell(QTableWidget *grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index); // the grid opens an editor on the current cell
    // edit() is called only when setting the current cell left no editor open. The qobject_cast
    // returns null when the editor is of another type, which callers check with QVERIFY.
    if (!grid->indexWidget(index))
        grid->edit(index);
    return qobject_cast<Editor *>(grid->indexWidget(index));
}

} // namespace

class TestConvertItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conditionTable_data();
    void conditionTable();
    void textForm_data();
    void textForm();
    void textWritten();
    void listSignalsChanges();

    // Dialog tests: each builds TConvertItemsDlg with the partner names it offers.
    void dialogShowsLinks();
    void dialogAddEditOk();
    void dialogDeleteFocusedRow();
    void dialogOkRule_data();
    void dialogOkRule();
    void dialogKeepsUnknownCondition();
    void dialogOkCommitsOpenEditor();

    // EditConvertItems tests: the dialog is modal, so its actions are queued before the call.
    void editLinksOk();
    void editLinksCancel_data();
    void editLinksCancel();
    void editLinksWithoutList();
};

void TestConvertItems::conditionTable_data()
{
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("dialogText");
    QTest::addColumn<QString>("caption");
    const auto row = [](int o, const char *id, const char *dialog, const char *caption) {
        QTest::newRow(id) << o << id << QString::fromUtf8(dialog) << QString::fromUtf8(caption);
    };
    // Rows are listed in ordinal order, 0 to 11, and every text is compared exactly.
    row(0, "cctNone", "Без преобразования", "без преобразования");
    row(1, "cctBankFloat", "Сумма прописью (кратко)", "Сумма прописью (кратко)");
    row(2, "cctOnlyFloat", "Число прописью", "Число прописью");
    row(3, "cctFull", "Сумма прописью (полностью)", "Сумма прописью (полностью)");
    row(4, "cctDateText", "Дата (прописью)", "Дата (прописью)");
    // The captions for 5 and 6 contain two spaces before the parenthesis, and the exact comparison
    // holds them to that.
    row(5, "cctDateInc", "Дата (автоувеличение)", "Дата  (автоувеличение)");
    row(6, "cctIncrement", "Данные (автоувеличение)", "Данные  (автоувеличение)");
    row(7, "cctEqual", "Сделать равным", "Сделать равным");
    // Ordinal 8 is the one row where caption and dialog text differ in wording.
    row(8, "cctClear", "Очистить и заблокировать", "Очистить");
    // For ordinals 9 to 11 the caption is the identifier itself.
    row(9, "cctDisabled", "Заблокировать для правки", "cctDisabled");
    row(10, "cctNecessary", "Обязательно для заполнения", "cctNecessary");
    row(11, "cctDirectory", "Данные из справочника", "cctDirectory");
}

void TestConvertItems::conditionTable()
{
    QFETCH(int, ordinal);
    QFETCH(QString, identifier);
    QFETCH(QString, dialogText);
    QFETCH(QString, caption);
    // Files store the ordinal: the enumeration must keep this order.
    const QMetaEnum e = QMetaEnum::fromType<FCellConvertType>();
    // If a key is added to the enumeration without changing ConvertTypeCount, every row fails
    // here.
    QCOMPARE(e.keyCount(), ConvertTypeCount);
    QCOMPARE(QString::fromLatin1(e.valueToKey(ordinal)), identifier);
    // Identifier, DialogText, InspectorCaption and the DialogTexts list are each looked up by the
    // same ordinal.
    QCOMPARE(Identifier(ordinal), identifier);
    QCOMPARE(DialogText(ordinal), dialogText);
    QCOMPARE(DialogTexts().value(ordinal), dialogText);
    QCOMPARE(InspectorCaption(ordinal), caption);
}

void TestConvertItems::textForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TConvertItemList>("expected");

    QTest::newRow("empty") << QString() << TConvertItemList {};
    // Links are split on "@@" and fields on "||", and a field "null" reads as a null string.
    // "Edit4||1||5" gives partner Edit4, ordinal 1 and parameter "5".
    QTest::newRow("two links, null parameter")
        << "Edit3||2||null@@Edit4||1||5" << TConvertItemList { Link("Edit3", 2), Link("Edit4", 1, "5") };
    // Only a link with exactly three fields is read. Any other count drops that link without an
    // error.
    QTest::newRow("two fields give no link") << "Edit3||2" << TConvertItemList {};
    QTest::newRow("four fields give no link") << "Edit3||2||a||b" << TConvertItemList {};
    QTest::newRow("type not a number is 0") << "Edit3||x||null" << TConvertItemList { Link("Edit3", 0) };
    // "null" is matched without regard to case and applies to the partner field as well.
    QTest::newRow("null in any case") << "NULL||7||Null" << TConvertItemList { Link({}, 7) };
    // The empty piece after a trailing "@@" gives no link.
    QTest::newRow("trailing separator") << "Edit3||2||null@@" << TConvertItemList { Link("Edit3", 2) };
    // Line breaks are removed and blank runs become one space; fields are trimmed. "a \r\n  b "
    // becomes "a b".
    QTest::newRow("line breaks and blank runs normalised")
        << "\r\n  Edit3 ||\t2||a \r\n  b @@\n Edit4||1||null"
        << TConvertItemList { Link("Edit3", 2, "a b"), Link("Edit4", 1) };
    // An ordinal beyond the enumeration is read and kept as it is, not clamped.
    QTest::newRow("unknown ordinal kept") << "Edit3||15||null" << TConvertItemList { Link("Edit3", 15) };
    const QString longParam = QString(150, QLatin1Char('x'));
    QTest::newRow("long item kept whole")
        << "Edit3||2||" + longParam << TConvertItemList { Link("Edit3", 2, longParam) };
    QTest::newRow("cyrillic parameter")
        << QString::fromUtf8("ДатаНачала||5||1 год")
        << TConvertItemList { Link(QString::fromUtf8("ДатаНачала"), 5, QString::fromUtf8("1 год")) };
}

void TestConvertItems::textForm()
{
    QFETCH(QString, text);
    QFETCH(TConvertItemList, expected);
    QCOMPARE(ConvertItemsFromText(text), expected);

    // The list reads the same text by property name, as the file layer does.
    TConvertItems list;
    // setProperty returns true only for a declared, writable property, so this checks that "Text"
    // exists under that name.
    QVERIFY(list.setProperty("Text", text));
    QCOMPARE(list.Items(), expected);
    // Count follows the list.
    QCOMPARE(list.property("Count").toInt(), expected.size());
    // Writing and reading again gives the same links.
    QCOMPARE(ConvertItemsFromText(list.Text()), expected);
}

void TestConvertItems::textWritten()
{
    // A null parameter is written as "null". Duplicate links are written once each, and an empty
    // list gives a null string.
    QCOMPARE(ConvertItemsToText({ Link("Edit3", 2) }), QStringLiteral("Edit3||2||null"));
    QCOMPARE(ConvertItemsToText({ Link({}, 3, "x"), Link("Edit3", 2), Link("Edit3", 2) }),
        QStringLiteral("null||3||x@@Edit3||2||null@@Edit3||2||null"));
    QCOMPARE(ConvertItemsToText({}), QString());
}

void TestConvertItems::listSignalsChanges()
{
    TConvertItems list;
    QSignalSpy changed(&list, &TConvertItems::Changed);
    list.Add(Link("Edit1", 1));
    // Add signals once and setting an equal list does not. The first Clear signals and the second,
    // on an empty list, does not: 2 in all.
    list.SetItems({ Link("Edit1", 1) }); // same links: no change
    list.Clear();
    list.Clear();
    QCOMPARE(changed.count(), 2);
}

void TestConvertItems::dialogShowsLinks()
{
    TConvertItemsDlg dialog({ "Edit1", "Edit2" });
    // Ordinal 10 shows its dialog text, and an empty partner shows an empty cell.
    dialog.SetItems({ Link("Edit1", 7, "p"), Link({}, 10) });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Связывание элементов шаблона"));
    // Dialog size and child geometries are pinned in pixels, so layout changes must keep them.
    QCOMPARE(dialog.size(), QSize(422, 293));
    QTableWidget *grid = Grid(&dialog);
    QCOMPARE(grid->geometry(), QRect(10, 24, 401, 207));
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Связующий элемент"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Условие связи"));
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Параметр"));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(RowTexts(grid, 0), (QStringList { "Edit1", QStringLiteral("Сделать равным"), "p" }));
    QCOMPARE(RowTexts(grid, 1), (QStringList { "", QStringLiteral("Обязательно для заполнения"), "" }));
    QCOMPARE(Button(&dialog, "addButton")->text(), QStringLiteral("Добавить"));
    QCOMPARE(Button(&dialog, "deleteButton")->text(), QStringLiteral("Удалить"));
    QCOMPARE(Button(&dialog, "okButton")->text(), QStringLiteral("OK"));
    QCOMPARE(Button(&dialog, "cancelButton")->text(), QStringLiteral("Отмена"));
    QCOMPARE(Button(&dialog, "cancelButton")->geometry(), QRect(330, 258, 75, 25));

    // Cells grow with their text once the columns have their widths.
    dialog.SetItems({ Link("Edit1", 7, "p"),
        Link("Edit2", 7, QString(8, QLatin1Char(' ')).prepend("word").repeated(8)) });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Row heights are taken only once the shown dialog has laid out its columns, so this polls
    // instead of checking at once.
    QTRY_VERIFY(grid->rowHeight(1) > 2 * grid->rowHeight(0));
    // No height is left over from the columns' widths before the dialog opened.
    const QList<int> shown { grid->rowHeight(0), grid->rowHeight(1) };
    // Re-fitting the rows must change nothing, which proves the heights shown already match the
    // final column widths.
    grid->resizeRowsToContents();
    QCOMPARE((QList<int> { grid->rowHeight(0), grid->rowHeight(1) }), shown);
}

void TestConvertItems::dialogAddEditOk()
{
    TConvertItemsDlg dialog({ "Edit1", "Edit2" });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *grid = Grid(&dialog);

    QTest::mouseClick(Button(&dialog, "addButton"), Qt::LeftButton);
    QCOMPARE(grid->rowCount(), 1);

    // Partner: pick an offered name from the editable drop-down.
    auto *partner = EditCell<QComboBox>(grid, 0, 0);
    QVERIFY(partner);
    QVERIFY(partner->isEditable());
    // The partner editor offers the names given to the dialog, in the same order.
    QCOMPARE(partner->count(), 2);
    QCOMPARE(partner->itemText(1), QStringLiteral("Edit2"));
    // The editable drop-down also takes typed names that are not in the list, as the second row
    // shows.
    partner->setCurrentIndex(1);

    // Condition: the twelve dialog texts, each carrying its ordinal.
    auto *condition = EditCell<QComboBox>(grid, 0, 1);
    QVERIFY(condition);
    QCOMPARE(condition->count(), ConvertTypeCount);
    QCOMPARE(condition->itemText(3), DialogText(3));
    QCOMPARE(condition->itemData(3).toInt(), 3);
    condition->setCurrentIndex(3);
    // activated is emitted only for a user's choice, not for setCurrentIndex, so it is emitted
    // here as a click would emit it.
    Q_EMIT condition->activated(3);

    auto *parameter = EditCell<QLineEdit>(grid, 0, 2);
    QVERIFY(parameter);
    QTest::keyClicks(parameter, "100");
    QTest::keyClick(parameter, Qt::Key_Return);
    QVERIFY(dialog.isVisible()); // Enter finishes the cell, not the dialog

    // A second row whose partner is typed: the partner list may be empty or
    // lack the wanted name.
    QTest::mouseClick(Button(&dialog, "addButton"), Qt::LeftButton);
    partner = EditCell<QComboBox>(grid, 1, 0);
    QVERIFY(partner);
    // The line edit may hold a default partner, so it is cleared before typing.
    partner->lineEdit()->clear();
    QTest::keyClicks(partner->lineEdit(), "Edit9");
    QTest::keyClick(partner->lineEdit(), Qt::Key_Return);

    QTest::mouseClick(Button(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The typed name Edit9 is kept although it was never offered. A row with no chosen condition
    // gets ordinal 0 and an empty parameter.
    QCOMPARE(dialog.Items(), (TConvertItemList { Link("Edit2", 3, "100"), Link("Edit9", 0) }));
}

void TestConvertItems::dialogDeleteFocusedRow()
{
    TConvertItemsDlg dialog({});
    dialog.SetItems({ Link("A", 1), Link("B", 2), Link("C", 3) });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *grid = Grid(&dialog);

    // Focus moves to OK and the current index is cleared, so the grid has no current row.
    Button(&dialog, "okButton")->setFocus();
    grid->setCurrentIndex({});
    QCOMPARE(grid->currentRow(), -1);
    QTest::mouseClick(Button(&dialog, "deleteButton"), Qt::LeftButton);
    QCOMPARE(grid->rowCount(), 3); // no focused row: nothing happens

    // Any cell of a row makes it current; here row B goes.
    grid->setCurrentCell(1, 2);
    QTest::mouseClick(Button(&dialog, "deleteButton"), Qt::LeftButton);
    QCOMPARE(dialog.Items(), (TConvertItemList { Link("A", 1), Link("C", 3) }));
}

void TestConvertItems::dialogOkRule_data()
{
    QTest::addColumn<TConvertItemList>("rows");
    QTest::addColumn<TConvertItemList>("kept");
    QTest::newRow("no rows") << TConvertItemList {} << TConvertItemList {};
    // On OK a row is dropped only when its partner is empty and its condition is 0. A parameter
    // does not save it.
    QTest::newRow("empty partner, no condition dropped even with a parameter")
        << TConvertItemList { Link({}, 0, "x") } << TConvertItemList {};
    QTest::newRow("empty partner, other condition kept")
        << TConvertItemList { Link({}, 9) } << TConvertItemList { Link({}, 9) };
    QTest::newRow("partner without condition kept")
        << TConvertItemList { Link("Edit1", 0) } << TConvertItemList { Link("Edit1", 0) };
    // Apart from that rule, OK keeps rows as they are: duplicates stay and order is kept.
    QTest::newRow("two identical rows kept in order") << TConvertItemList { Link("Edit1", 7), Link({}, 0),
        Link("Edit1", 7) } << TConvertItemList { Link("Edit1", 7), Link("Edit1", 7) };
}

void TestConvertItems::dialogOkRule()
{
    QFETCH(TConvertItemList, rows);
    QFETCH(TConvertItemList, kept);
    TConvertItemsDlg dialog({ "Edit1" });
    dialog.SetItems(rows);
    // Rows added with the button and left empty are dropped as well.
    dialog.show();
    // The added row is blank, with no partner and ordinal 0, so OK always drops it and every
    // expected list stays unchanged.
    QTest::mouseClick(Button(&dialog, "addButton"), Qt::LeftButton);
    QTest::mouseClick(Button(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Items(), kept);
}

void TestConvertItems::dialogKeepsUnknownCondition()
{
    TConvertItemsDlg dialog({});
    dialog.SetItems({ Link("Edit1", 15) });
    QTableWidget *grid = Grid(&dialog);
    // An ordinal with no dialog text is shown as its number.
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("15"));
    dialog.show();
    // Opening and closing the condition editor without a choice keeps it.
    QVERIFY(EditCell<QComboBox>(grid, 0, 1));
    QTest::mouseClick(Button(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.Items(), (TConvertItemList { Link("Edit1", 15) }));
}

void TestConvertItems::dialogOkCommitsOpenEditor()
{
    TConvertItemsDlg dialog({});
    dialog.SetItems({ Link("Edit1", 1) });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *parameter = EditCell<QLineEdit>(Grid(&dialog), 0, 2);
    QVERIFY(parameter);
    QTest::keyClicks(parameter, "typed");
    // Calling accept() directly still commits the text of the open editor into the row.
    dialog.accept(); // no Enter, no focus change: the typed text still counts
    QCOMPARE(dialog.Items(), (TConvertItemList { Link("Edit1", 1, "typed") }));
}

void TestConvertItems::editLinksOk()
{
    LinkedElement element;
    element.ConvertItems()->SetItems({ Link("Edit1", 1), Link("Edit2", 2) });
    QStringList offered;
    // This runs inside the modal loop. It records the offered partners, deletes row 0 through its
    // parameter cell and presses OK.
    WhenModalShown([&offered](QWidget *modal) {
        QTableWidget *grid = Grid(modal);
        QCOMPARE(grid->rowCount(), 2);
        auto *partner = EditCell<QComboBox>(grid, 0, 0);
        for (int i = 0; i < partner->count(); ++i)
            offered << partner->itemText(i);
        grid->setCurrentCell(0, 2);
        QTest::mouseClick(Button(modal, "deleteButton"), Qt::LeftButton);
        QTest::mouseClick(Button(modal, "okButton"), Qt::LeftButton);
    });
    // It returns true after OK and offers the given names in their order. Only the link to Edit2
    // is left on the element.
    QVERIFY(EditConvertItems(&element, { "Edit2", "DateEdit1" }));
    QCOMPARE(offered, (QStringList { "Edit2", "DateEdit1" }));
    QCOMPARE(element.ConvertItems()->Items(), (TConvertItemList { Link("Edit2", 2) }));
}

void TestConvertItems::editLinksCancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape key") << true;
}

void TestConvertItems::editLinksCancel()
{
    QFETCH(bool, escape);
    LinkedElement element;
    const TConvertItemList before { Link("Edit1", 1, "x") };
    element.ConvertItems()->SetItems(before);
    // The dialog's add and delete changes must not reach the element when it is left by Cancel or
    // by Escape.
    WhenModalShown([escape](QWidget *modal) {
        QTableWidget *grid = Grid(modal);
        QTest::mouseClick(Button(modal, "addButton"), Qt::LeftButton);
        grid->setCurrentCell(0, 0);
        QTest::mouseClick(Button(modal, "deleteButton"), Qt::LeftButton);
        if (escape)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            QTest::mouseClick(Button(modal, "cancelButton"), Qt::LeftButton);
    });
    // It returns false, and the element's list still equals the links it had before.
    QVERIFY(!EditConvertItems(&element, {}));
    QCOMPARE(element.ConvertItems()->Items(), before);
}

void TestConvertItems::editLinksWithoutList()
{
    SingleLinkElement checkBox;
    QObject plain;
    // No action is queued here, so any modal dialog opened by these calls would block the test. A
    // null element, an object with no properties and a single-link check box all give false.
    QVERIFY(!EditConvertItems(&checkBox, { "Edit1" }));
    QVERIFY(!EditConvertItems(&plain, {}));
    QVERIFY(!EditConvertItems(nullptr, {}));
}

QTEST_MAIN(TestConvertItems)
#include "tst_convertitems.moc"
