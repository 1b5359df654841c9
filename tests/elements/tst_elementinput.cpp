/*
 * Tests how element widgets react to keys, the wheel, the mouse and input-language changes.
 * Covered are overwrite and insert modes, the Insert key, undo depth, length limits, Return, wheel
 * scrolling, change signals and check box clicks. Events are sent to the inner editor widgets from
 * RichEditor, DateEditor and Combo. Results are read back through element properties looked up by
 * name with PropertyAccess. A property name that changes makes these checks fail.
 */
#include "core/propertyaccess.h"
#include "elements/comboeditor.h"
#include "elements/ctcheckbox.h"
#include "elements/ctcomboedit.h"
#include "elements/ctdateedit.h"
#include "elements/ctedit.h"
#include "elements/ctrichedit.h"
#include "elements/elementregistry.h"
#include "elements/richtexteditor.h"

#include <QApplication>
#include <QDateEdit>
#include <QInputMethod>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>

using namespace PropertyAccess;

namespace {

void placeCaret(TctCustomRichEdit &edit, int position)
{
    // textCursor returns a copy, so the moved cursor must be set back for the caret to move.
    QTextCursor cursor = edit.RichEditor()->textCursor();
    cursor.setPosition(position);
    edit.RichEditor()->setTextCursor(cursor);
}

bool sendWheel(QWidget *target, int delta)
{
    // The event is built at local point (5, 5) with only a vertical angle delta; 120 is one notch.
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Events start out accepted, so the flag is cleared first. That way the result tells whether
    // some handler accepted the wheel.
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint at = QPoint(5, 5))
{
    // A release reports no buttons held; a press or double click holds the button it names.
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class tst_ElementInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overwriteInRichText_data();
    void overwriteInRichText();
    void overwriteInDropDownList();
    void insertKeyToggles_data();
    void insertKeyToggles();
    void undoKeepsFiftySteps();
    void maxLengthLimitsTyping();
    void returnsOnlyWhenWanted();
    void richEditWheel();
    void richEditWheelHandlers();
    void comboWheelNeverChoosesItem();
    void languageChangeOfFocusedElement();
    void onChangeFollowsTheValue_data();
    void onChangeFollowsTheValue();
    void checkBoxClicks();
    void checkBoxReadOnly();
    void checkBoxDoubleClickTogglesTwice();
    void checkBoxRightButtonDoesNothing();
};

void tst_ElementInput::overwriteInRichText_data()
{
    QTest::addColumn<bool>("insertMode");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Overwrite replaces the characters right of the caret and appends once it passes the end. On
    // "abc", caret 2 and "XYZ", the X replaces c and Y and Z are appended, giving "abXYZ".
    QTest::newRow("overwrite inside") << false << 1 << "X"
                                      << "aXc";
    QTest::newRow("overwrite two") << false << 0 << "XY"
                                   << "XYc";
    QTest::newRow("overwrite runs past the end") << false << 2 << "XYZ"
                                                 << "abXYZ";
    QTest::newRow("overwrite at the end appends") << false << 3 << "X"
                                                  << "abcX";
    QTest::newRow("insert inside") << true << 1 << "X"
                                   << "aXbc";
}

void tst_ElementInput::overwriteInRichText()
{
    QFETCH(bool, insertMode);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    for (TctCustomRichEdit *edit :
        std::initializer_list<TctCustomRichEdit *> { new TctEdit, new TctRichEdit }) {
        std::unique_ptr<TctCustomRichEdit> owner(edit);
        WriteString(edit, "SimpleText", QStringLiteral("abc"));
        WriteBool(edit, "InsertMode", insertMode);
        placeCaret(*edit, caret);
        QTest::keyClicks(edit->RichEditor(), typed);
        QCOMPARE(ReadString(edit, "SimpleText"), result);
        // Backspace deletes as usual in either mode.
        QTest::keyClick(edit->RichEditor(), Qt::Key_Backspace);
        // Backspace after typing removes exactly one character in either mode.
        QCOMPARE(ReadString(edit, "SimpleText").size(), result.size() - 1);
    }
}

void tst_ElementInput::overwriteInDropDownList()
{
    TctComboEdit combo;
    WriteBool(&combo, "EditContents", true);
    WriteString(&combo, "Text", QStringLiteral("abc"));
    WriteBool(&combo, "InsertMode", false);
    // The same overwrite rule holds in the drop-down's line edit. At position 1 the X replaces b;
    // at the end the Y is appended; in insert mode the Z goes before a.
    combo.Combo()->lineEdit()->setCursorPosition(1);
    QTest::keyClicks(combo.Combo(), QStringLiteral("X"));
    QCOMPARE(ReadString(&combo, "Text"), QStringLiteral("aXc"));
    combo.Combo()->lineEdit()->setCursorPosition(3);
    QTest::keyClicks(combo.Combo(), QStringLiteral("Y"));
    QCOMPARE(ReadString(&combo, "Text"), QStringLiteral("aXcY"));
    WriteBool(&combo, "InsertMode", true);
    combo.Combo()->lineEdit()->setCursorPosition(0);
    QTest::keyClicks(combo.Combo(), QStringLiteral("Z"));
    QCOMPARE(ReadString(&combo, "Text"), QStringLiteral("ZaXcY"));
}

void tst_ElementInput::insertKeyToggles_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("plain Insert") << int(Qt::NoModifier) << true;
    QTest::newRow("Shift+Insert") << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Insert") << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Insert") << int(Qt::AltModifier) << false;
}

void tst_ElementInput::insertKeyToggles()
{
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    TctEdit edit;
    TctDateEdit date;
    TctComboEdit combo;
    // Each element is paired with the child that actually gets its key presses.
    const QList<QPair<TctTextControl *, QWidget *>> targets { { &edit, edit.RichEditor() },
        { &date, date.DateEditor() }, { &combo, combo.Combo() } };
    for (const auto &[element, keyTarget] : targets) {
        QSignalSpy spy(element, &TctTextControl::OnInsModeChange);
        QTest::keyClick(keyTarget, Qt::Key_Insert, Qt::KeyboardModifiers(modifiers));
        // InsertMode starts true. Only Insert without modifiers turns it off and emits
        // OnInsModeChange once; Shift, Ctrl or Alt with Insert change nothing.
        QCOMPARE(ReadBool(element, "InsertMode"), !toggles);
        QCOMPARE(spy.count(), toggles ? 1 : 0);
    }
}

void tst_ElementInput::undoKeepsFiftySteps()
{
    TctRichEdit edit;
    RichTextEditor *editor = edit.RichEditor();
    // Each character typed at the start is an undo step of its own.
    for (int i = 0; i < 60; ++i) {
        placeCaret(edit, 0);
        QTest::keyClick(editor, Qt::Key_X);
    }
    QCOMPARE(ReadString(&edit, "SimpleText").size(), 60);
    // Sixty edits leave at most 50 undo steps.
    QCOMPARE(edit.UndoSteps(), 50);
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // Sixty undos undo only 50 of the 60 characters, leaving 10; the extra presses do nothing.
    QCOMPARE(ReadString(&edit, "SimpleText").size(), 10);
    QCOMPARE(edit.UndoSteps(), 0);
    // Redo brings the steps back, and new content starts a fresh history.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ReadString(&edit, "SimpleText").size(), 11);
    // Writing SimpleText clears the history, so UndoSteps drops to 0.
    WriteString(&edit, "SimpleText", QStringLiteral("new"));
    QCOMPARE(edit.UndoSteps(), 0);
}

void tst_ElementInput::maxLengthLimitsTyping()
{
    TctEdit edit;
    WriteInteger(&edit, "MaxLength", 3);
    QTest::keyClicks(edit.RichEditor(), QStringLiteral("abcdef"));
    QCOMPARE(ReadString(&edit, "SimpleText"), QStringLiteral("abc"));
    // Overwriting at the limit still replaces.
    WriteBool(&edit, "InsertMode", false);
    placeCaret(edit, 0);
    QTest::keyClicks(edit.RichEditor(), QStringLiteral("Z"));
    QCOMPARE(ReadString(&edit, "SimpleText"), QStringLiteral("Zbc"));
    // A negative MaxLength is refused, and the limit stays 3.
    WriteInteger(&edit, "MaxLength", -1);
    QCOMPARE(ReadInteger(&edit, "MaxLength"), 3);
}

void tst_ElementInput::returnsOnlyWhenWanted()
{
    TctEdit edit;
    WriteBool(&edit, "WantReturns", false);
    QTest::keyClicks(edit.RichEditor(), QStringLiteral("a"));
    QTest::keyClick(edit.RichEditor(), Qt::Key_Return);
    QTest::keyClicks(edit.RichEditor(), QStringLiteral("b"));
    // With WantReturns off, Return adds nothing. With it on, the line break is stored as "\r\n".
    QCOMPARE(ReadString(&edit, "SimpleText"), QStringLiteral("ab"));
    WriteBool(&edit, "WantReturns", true);
    QTest::keyClick(edit.RichEditor(), Qt::Key_Return);
    QTest::keyClicks(edit.RichEditor(), QStringLiteral("c"));
    QCOMPARE(ReadString(&edit, "SimpleText"), QStringLiteral("ab\r\nc"));
}

void tst_ElementInput::richEditWheel()
{
    TctRichEdit edit;
    edit.resize(100, 60);
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QString::number(i);
    WriteString(&edit, "SimpleText", lines.join(QLatin1String("\r\n")));
    edit.show(); // the editor lays its text out for a shown window
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QWidget *viewport = edit.RichEditor()->viewport();
    QScrollBar *bar = edit.RichEditor()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Each notch scrolls one line spacing. After -120, -240 and +120 the bar ends 2 lines down, at
    // 1, then 3, then 2.
    const int line = edit.RichEditor()->fontMetrics().lineSpacing();

    QVERIFY(sendWheel(viewport, -120));
    QCOMPARE(bar->value(), line);
    QVERIFY(sendWheel(viewport, -240));
    QCOMPARE(bar->value(), 3 * line);
    QVERIFY(sendWheel(viewport, 120));
    QCOMPARE(bar->value(), 2 * line);
    // Part of a notch is kept until a whole one is reached; until then the
    // wheel goes on to the parent.
    QVERIFY(!sendWheel(viewport, -60));
    QCOMPARE(bar->value(), 2 * line);
    QVERIFY(sendWheel(viewport, -60));
    QCOMPARE(bar->value(), 3 * line);
}

void tst_ElementInput::richEditWheelHandlers()
{
    TctRichEdit edit;
    edit.resize(100, 60);
    WriteString(&edit, "SimpleText", QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QWidget *viewport = edit.RichEditor()->viewport();
    QScrollBar *bar = edit.RichEditor()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    // An OnMouseWheel handler that sets handled stops both the scroll and OnMouseWheelDown. The
    // wheel still counts as accepted.
    bool claimAll = true;
    connect(&edit, &TctRichEdit::OnMouseWheel, this,
        [&claimAll](QObject *, int, bool *handled) { *handled = claimAll; });
    int downs = 0;
    connect(&edit, &TctRichEdit::OnMouseWheelDown, this, [&downs](QObject *, bool *handled) {
        ++downs;
        *handled = true;
    });
    QVERIFY(sendWheel(viewport, -240));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(downs, 0);
    claimAll = false;
    // Without that claim, OnMouseWheelDown fires once per notch, twice for -240. It sets handled
    // too, so the bar still does not move.
    QVERIFY(sendWheel(viewport, -240));
    QCOMPARE(downs, 2);
    QCOMPARE(bar->value(), 0);
}

void tst_ElementInput::comboWheelNeverChoosesItem()
{
    TctComboEdit combo;
    WriteProperty(&combo, "StrItems", QStringList { "a", "b", "c" });
    WriteString(&combo, "Text", QStringLiteral("b"));
    // Wheel events over the list are not accepted either way and leave the text as it was.
    QVERIFY(!sendWheel(combo.Combo(), -120));
    QVERIFY(!sendWheel(combo.Combo(), 120));
    QCOMPARE(ReadString(&combo, "Text"), QStringLiteral("b"));
}

void tst_ElementInput::languageChangeOfFocusedElement()
{
    QWidget window;
    auto *focused = new TctEdit(&window);
    auto *other = new TctRichEdit(&window);
    other->move(0, 100);
    window.show();
    // The window is made active so the editor can take focus. qWaitFor then polls until it has
    // focus.
    QApplication::setActiveWindow(&window);
    focused->RichEditor()->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return focused->RichEditor()->hasFocus(); }));
    QSignalSpy focusedSpy(focused, &TctCustomRichEdit::OnLangChange);
    QSignalSpy otherSpy(other, &TctCustomRichEdit::OnLangChange);
    // A locale change of the input method is reported only by the element that holds focus, with
    // that element as its argument.
    Q_EMIT QGuiApplication::inputMethod()->localeChanged();
    QCOMPARE(focusedSpy.count(), 1);
    QCOMPARE(focusedSpy.at(0).at(0).value<QObject *>(), focused);
    QCOMPARE(otherSpy.count(), 0);
}

void tst_ElementInput::onChangeFollowsTheValue_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("withEditor");
    // Each kind is run both before and after its editor widget is created, so a value set with no
    // editor is checked as well.
    for (const bool withEditor : { false, true }) {
        const char *how = withEditor ? "editor" : "no editor";
        QTest::addRow("text, %s", how) << "TctEdit"
                                       << "SimpleText"
                                       << "abc" << withEditor;
        QTest::addRow("rich text, %s", how) << "TctRichEdit"
                                            << "Text"
                                            << "abc" << withEditor;
        QTest::addRow("date, %s", how) << "TctDateEdit"
                                       << "Text"
                                       << "01.02.2024" << withEditor;
        QTest::addRow("list, %s", how) << "TctComboEdit"
                                       << "Text"
                                       << "b" << withEditor;
    }
}

// Every change of the value is reported; writing the same value again is not.
void tst_ElementInput::onChangeFollowsTheValue()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(bool, withEditor);
    // The registry creates the element by class name with no parent, and the unique_ptr owns it.
    // The cast fails if that class is not a TctTextControl.
    std::unique_ptr<QWidget> owner(ElementRegistry::CreateByClassName(className, nullptr));
    auto *element = qobject_cast<TctTextControl *>(owner.get());
    QVERIFY(element);
    // This makes "b" one of the items, for the list kind's value.
    WriteProperty(element, "StrItems", QStringList { "a", "b" });
    if (withEditor)
        element->EnsureEditor();
    QSignalSpy spy(element, &TctTextControl::OnChange);
    QVERIFY(WriteString(element, property, value));
    // A write may emit more than once, so only the last emission's sender is checked.
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).value<QObject *>(), element);
    QCOMPARE(ReadString(element, property), value);
    // Only date and list are checked for silence when the same value is written again.
    if (className == QLatin1String("TctDateEdit") || className == QLatin1String("TctComboEdit")) {
        const int before = spy.count();
        WriteString(element, property, value);
        QCOMPARE(spy.count(), before);
    }
}

void tst_ElementInput::checkBoxClicks()
{
    TctCheckBox box;
    QSignalSpy clicks(&box, &TctCheckBox::OnClick);
    sendMouse(&box, QEvent::MouseButtonPress, Qt::LeftButton);
    // A press marks the box as pressed but does not toggle it. The release toggles it and emits
    // OnClick once.
    QVERIFY(box.IsPressed());
    QVERIFY(!ReadBool(&box, "Checked"));
    sendMouse(&box, QEvent::MouseButtonRelease, Qt::LeftButton);
    QVERIFY(ReadBool(&box, "Checked"));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!box.IsPressed());
    // A release without a press on the element does nothing.
    sendMouse(&box, QEvent::MouseButtonRelease, Qt::LeftButton);
    QVERIFY(ReadBool(&box, "Checked"));
    QCOMPARE(clicks.count(), 1);
    // Released outside the element: no toggle.
    sendMouse(&box, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(40, 40));
    QVERIFY(ReadBool(&box, "Checked"));
    QCOMPARE(clicks.count(), 1);
}

void tst_ElementInput::checkBoxReadOnly()
{
    TctCheckBox box;
    // ReadOnly blocks every mouse toggle and OnClick, double click included.
    WriteBool(&box, "ReadOnly", true);
    QSignalSpy clicks(&box, &TctCheckBox::OnClick);
    sendMouse(&box, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseButtonRelease, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseButtonDblClick, Qt::LeftButton);
    QVERIFY(!ReadBool(&box, "Checked"));
    QCOMPARE(clicks.count(), 0);
    // The property still changes the mark.
    WriteBool(&box, "Checked", true);
    QVERIFY(ReadBool(&box, "Checked"));
}

void tst_ElementInput::checkBoxDoubleClickTogglesTwice()
{
    TctCheckBox box;
    QSignalSpy clicks(&box, &TctCheckBox::OnClick);
    sendMouse(&box, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseButtonRelease, Qt::LeftButton);
    // A double click acts as a new press, so its release toggles back. That gives two clicks and
    // ends unchecked.
    sendMouse(&box, QEvent::MouseButtonDblClick, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseButtonRelease, Qt::LeftButton);
    QVERIFY(!ReadBool(&box, "Checked"));
    QCOMPARE(clicks.count(), 2);
}

void tst_ElementInput::checkBoxRightButtonDoesNothing()
{
    QWidget page;
    auto *box = new TctCheckBox(&page);
    QSignalSpy clicks(box, &TctCheckBox::OnClick);
    // The event is built here, not with sendMouse, so its accepted flag can be read after sending.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
        Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QVERIFY(press.isAccepted()); // consumed, not passed on to the page
    sendMouse(box, QEvent::MouseButtonRelease, Qt::RightButton);
    sendMouse(box, QEvent::MouseButtonDblClick, Qt::RightButton);
    QVERIFY(!ReadBool(box, "Checked"));
    // Right-button events leave the box unchecked and not pressed, and emit no OnClick.
    QVERIFY(!box->IsPressed());
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(tst_ElementInput)
#include "tst_elementinput.moc"
