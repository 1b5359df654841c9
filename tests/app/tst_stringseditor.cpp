/*
 * Exercises the formula editor window TfrmStringsEditor: its fixed layout, the status label
 * showing the line count and the caret's line and column, colouring of formula words, the F9 check
 * that fills a problem list and moves the caret to a fault, the modal EditStrings call,
 * FormulaSaveWarning and the F1 help hook. initTestCase sets message language 0 once, so every
 * expected text is Russian. Status() builds the expected label text. PlaceCaret moves the caret
 * through the memo's cursor, so the label is updated by the editor's own handling of caret moves.
 */
#include "app/formulahighlighter.h"
#include "app/formulamemo.h"
#include "app/formulawarnings.h"
#include "app/helphook.h"
#include "app/langtext.h"
#include "app/stringseditor.h"
#include "modaldriver.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

// The formula editor window: its status line, colours, check and result.
class TstStringsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void window();
    void status_data();
    void status();
    void statusFollowsTyping();
    void highlighting();
    void checkListsFaultsAndMovesCaret();
    void checkOfCleanFormula();
    void editStrings_data();
    void editStrings();
    void saveWarning();
    void helpKeyOpensItsPage();
};

namespace {

// Each number is right-aligned in a field at least three wide, so Status(2, 2, 3) puts two spaces
// before each digit. A number such as 1000 is shown in full, because the width is only a minimum.
QString Status(int lines, int line, int column)
{
    return QStringLiteral("строк: %1  ст: %2 кол: %3").arg(lines, 3).arg(line, 3).arg(column, 3);
}

// Goes through setTextCursor so the editor sees a caret move, as it would from a click, rather
// than a silent position change.
void PlaceCaret(TFormulaMemo *memo, int position)
{
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(position);
    memo->setTextCursor(cursor);
}

} // namespace

void TstStringsEditor::initTestCase()
{
    // Every expected text below is in the language chosen by 0.
    SetMessageLanguage(0);
}

void TstStringsEditor::window()
{
    TfrmStringsEditor editor(QStringLiteral("Формула расчета: "), QStringLiteral("x"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Формула расчета: "));
    // The help number is kept as a dynamic property of the window, so it is read through
    // property().
    QCOMPARE(editor.property("HelpContext").toInt(), 1130);
    QCOMPARE(editor.size(), QSize(592, 413));
    auto *ok = editor.findChild<QPushButton *>(QStringLiteral("btnOK"));
    auto *cancel = editor.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), QStringLiteral("\u041E\u041A"));
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    TFormulaMemo *memo = editor.Memo();
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
    QVERIFY(memo->LineNumberAreaWidth() > 0);
    // The viewport is pushed right by exactly the line number margin, so the numbers sit beside
    // the text and never over it.
    QCOMPARE(memo->viewport()->x() - memo->contentsRect().x(), memo->LineNumberAreaWidth());
    // The list appears only after a check; see checkListsFaultsAndMovesCaret.
    QVERIFY(editor.ProblemList()->isHidden());
}

void TstStringsEditor::status_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty text has no line") << QString() << 0 << Status(0, 1, 1);
    QTest::newRow("start of the first line") << "ab\ncd" << 0 << Status(2, 1, 1);
    // In "ab\ncdef", a is 0, b is 1, the break is 2 and c is 3, so position 5 is offset 2 in the
    // second line and shows as column 3. Lines and columns are 1-based.
    QTest::newRow("middle of a line") << "ab\ncdef" << 5 << Status(2, 2, 3);
    // Position 7 is after f, offset 4 in its line, so the column is 5.
    QTest::newRow("end of the last line") << "ab\ncdef" << 7 << Status(2, 2, 5);
    // Position 2 stands just before the break, after "ab", so the column is 3.
    QTest::newRow("end of a line before its break") << "ab\ncd" << 2 << Status(2, 1, 3);
    // A final line break ends the last line; the caret after it stands on
    // the line a typed character would begin.
    QTest::newRow("final break does not count") << "ab\ncd\n" << 3 << Status(2, 2, 1);
    QTest::newRow("caret after the final break") << "ab\ncd\n" << 6 << Status(2, 3, 1);
    // The two breaks make two counted empty lines. Position 1 is the start of the second.
    QTest::newRow("empty lines count") << "\n\n" << 1 << Status(2, 2, 1);
    QTest::newRow("CR LF is one break") << "ab\r\ncd" << 3 << Status(2, 2, 1);
    // A thousand breaks give a count of 1000, wider than the three-place field, which must still
    // show in full.
    QTest::newRow("numbers wider than three places") << QString(1000, u'\n') << 0 << Status(1000, 1, 1);
}

void TstStringsEditor::status()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, expected);
    TfrmStringsEditor editor(QString(), text);
    // The text is loaded before the caret is placed, so the label must follow a caret move alone,
    // with no typing.
    PlaceCaret(editor.Memo(), position);
    QCOMPARE(editor.StatusLabel()->text(), expected);
}

void TstStringsEditor::statusFollowsTyping()
{
    TfrmStringsEditor editor { QString(), QString() };
    // Key and mouse events need a shown, exposed window.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTest::keyClicks(editor.Memo(), QStringLiteral("abc"));
    // Three letters leave the caret after c, at column 4.
    QCOMPARE(editor.StatusLabel()->text(), Status(1, 1, 4));
    QTest::keyClick(editor.Memo(), Qt::Key_Return);
    QCOMPARE(editor.StatusLabel()->text(), Status(1, 2, 1));
    QTest::keyClick(editor.Memo(), Qt::Key_X);
    // Typing x on the new line makes it count, so there are 2 lines and the caret is at column 2.
    QCOMPARE(editor.StatusLabel()->text(), Status(2, 2, 2));
    QTest::keyClick(editor.Memo(), Qt::Key_Up);
    QCOMPARE(editor.StatusLabel()->text(), Status(2, 1, 2));
    QTest::mouseClick(editor.Memo()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(editor.StatusLabel()->text(), Status(2, 1, 1));
}

void TstStringsEditor::highlighting()
{
    TfrmStringsEditor editor(
        QString(), QStringLiteral("[ПАРАМЕТРЫ]\nСумма=1\n[Расчет]\nЕСЛИ Сумма ТОГДА { } КОНЕЦ."));
    // Block 3 is the fourth line, the statement. Its layout formats are what the highlighter
    // applied.
    const QTextBlock block = editor.Memo()->document()->findBlockByNumber(3);
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    // Returns the format of the range that starts at the given offset, or an empty format when
    // none starts there, so a missing colour fails the comparison.
    auto formatAt = [&formats](int start) {
        for (const QTextLayout::FormatRange &range : formats) {
            if (range.start == start)
                return range.format;
        }
        return QTextCharFormat();
    };
    QCOMPARE(formatAt(0), TFormulaHighlighter::FormatOf(FormulaTokens::TKind::Keyword));
    QCOMPARE(formatAt(5), TFormulaHighlighter::FormatOf(FormulaTokens::TKind::Parameter));

    // A parameter declared later is coloured at once.
    QTextCursor cursor(editor.Memo()->document()->findBlockByNumber(1));
    // Inserting at the start of block 1 adds a declaration of Б under the parameter section.
    cursor.insertText(QStringLiteral("Б=2\n"));
    cursor.movePosition(QTextCursor::End);
    // The use of Б becomes a new last line. Its first range must carry the parameter colour
    // without the text being reloaded.
    cursor.insertText(QStringLiteral("\nБ:=1"));
    const QTextBlock last = editor.Memo()->document()->lastBlock();
    // value(0) gives an empty range when there is none, so an uncoloured line fails the
    // comparison.
    QCOMPARE(last.layout()->formats().value(0).format,
        TFormulaHighlighter::FormatOf(FormulaTokens::TKind::Parameter));
}

void TstStringsEditor::checkListsFaultsAndMovesCaret()
{
    TfrmStringsEditor editor(QString(), QStringLiteral("[Расчет]\nx:=1;\n  y:=qq КОНЕЦ."));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // F9 is sent to the memo, so it must hold focus.
    editor.Memo()->setFocus();
    QTest::keyClick(editor.Memo(), Qt::Key_F9);
    QListWidget *list = editor.ProblemList();
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(),
        QStringLiteral("[Расчет] стр. 3, кол. 6: Неизвестная переменная:qq формула:qq"));
    const QRect rect = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(editor.Memo()->textCursor().blockNumber(), 2);
    QCOMPARE(editor.Memo()->textCursor().positionInBlock(), 5);
    QCOMPARE(editor.StatusLabel()->text(), Status(3, 3, 6));
}

void TstStringsEditor::checkOfCleanFormula()
{
    TfrmStringsEditor editor(QString(), QStringLiteral("[Расчет]\nx:=1 КОНЕЦ."));
    // btnCheckClick returns the fault count, 0 here, and still fills the list with a single line
    // saying no faults were found.
    QCOMPARE(editor.btnCheckClick(), 0);
    QCOMPARE(editor.ProblemList()->count(), 1);
    QCOMPARE(editor.ProblemList()->item(0)->text(), QStringLiteral("Ошибок не найдено"));
    // Choosing that line moves nothing.
    PlaceCaret(editor.Memo(), 3);
    // That line carries no place, so choosing it must leave the caret at 3.
    Q_EMIT editor.ProblemList()->itemClicked(editor.ProblemList()->item(0));
    QCOMPARE(editor.Memo()->textCursor().position(), 3);
}

void TstStringsEditor::editStrings_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void TstStringsEditor::editStrings()
{
    QFETCH(bool, confirm);
    QString text = QStringLiteral("[А]\nКОНЕЦ.");
    // The lambda is handed the modal window, checks that it is the editor, appends a line and
    // closes it with OK or Cancel, so EditStrings returns without a user.
    WhenModalShown([confirm](QWidget *modal) {
        auto *editor = qobject_cast<TfrmStringsEditor *>(modal);
        QVERIFY(editor);
        editor->Memo()->moveCursor(QTextCursor::End);
        editor->Memo()->insertPlainText(QStringLiteral("\nx"));
        editor->findChild<QPushButton *>(confirm ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))
            ->click();
    });
    // The result says whether OK closed the editor. text gets the memo's contents only then; a
    // cancel leaves it as it was.
    QCOMPARE(EditStrings(QStringLiteral("caption"), text), confirm);
    QCOMPARE(text, confirm ? QStringLiteral("[А]\nКОНЕЦ.\nx") : QStringLiteral("[А]\nКОНЕЦ."));
}

void TstStringsEditor::saveWarning()
{
    // A formula with no faults, or an empty one, gives an empty string, so no warning is shown.
    QCOMPARE(FormulaSaveWarning(QStringLiteral("[А]\r\nx:=1 КОНЕЦ.\r\n")), QString());
    QCOMPARE(FormulaSaveWarning(QString()), QString());
    // y is undeclared. Its place is reported as line:column 2:4, because "x:=" takes offsets 0 to
    // 2. The heading is joined to it with CR LF.
    const QString warning = FormulaSaveWarning(QStringLiteral("[А]\r\nx:=y КОНЕЦ.\r\n"));
    QVERIFY(warning.startsWith(
        QStringLiteral("Формула шаблона содержит ошибку !\r\n2:4: Неизвестная переменная:y")));

    QString many = QStringLiteral("[А]\r\n");
    // Twelve undeclared names, y0 to y11, give twelve faults.
    for (int i = 0; i < 12; ++i)
        many += QStringLiteral("x:=y%1;\r\n").arg(i);
    const QString cut = FormulaSaveWarning(many + QStringLiteral("КОНЕЦ."));
    // Only ten faults are listed, and the total of twelve is given on its own.
    QCOMPARE(cut.count(QStringLiteral("Неизвестная переменная")), 10);
    QVERIFY(cut.contains(QStringLiteral("всего ошибок: 12")));
}

void TstStringsEditor::helpKeyOpensItsPage()
{
    // Help pages are looked up in the source tree's docs/help folder, so the page found must exist
    // on disk.
    SetHelpFolder(QStringLiteral(FORMTRAK_SOURCE_DIR "/docs/help"));
    QList<QUrl> opened;
    // The opener records the address instead of opening it, and returns true as a successful open.
    SetHelpOpener([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    TfrmStringsEditor editor { QString(), QString() };
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTest::keyClick(editor.Memo(), Qt::Key_F1);
    // Reset before the checks, so no opener is left capturing the local list after a failed
    // comparison ends the test.
    SetHelpOpener(nullptr);
    QCOMPARE(opened.size(), 1);
    // F1 pressed in the memo leads to the formula editor's page in that folder.
    QVERIFY(opened.first().toLocalFile().endsWith(QStringLiteral("/formula-editor.html")));
    QVERIFY(QFileInfo::exists(opened.first().toLocalFile()));
}

QTEST_MAIN(TstStringsEditor)
#include "tst_stringseditor.moc"
