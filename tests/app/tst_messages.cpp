/*
 * Exercises the message layer through Qt Test: choosing the language part of "||"-separated text,
 * printf-style formatting and the EFormatError it raises, turning button-set and kind codes into
 * box flags, the answers and text of the standard QMessageBox, the layout, geometry and answers of
 * TMessageBoxDlg, the eight fuchsia-backed pictures, and logging when messages run unattended.
 * Slots that open a modal register a WhenModalShown callback first. That callback inspects the
 * modal and answers it by clicking, closing or pressing Escape, and the slot then compares the
 * show call's return value. Each data-driven slot fetches the columns its *_data table declares.
 */
#include "app/langtext.h"
#include "app/messagebox.h"
#include "app/messageboxdlg.h"
#include "app/messageformat.h"
#include "app/messagepictures.h"

#include "modaldriver.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Language 0 selects the first "||" part. Resetting it before every slot stops a language set
    // by langTextFollowsMessageLanguage from changing the captions and texts that later slots
    // expect, such as "Внимание" and "Да".
    void init() { SetMessageLanguage(0); }

    void langTextFollowsMessageLanguage_data();
    void langTextFollowsMessageLanguage();

    void formatText_data();
    void formatText();
    void formatMismatchRaises_data();
    void formatMismatchRaises();

    void boxFlags_data();
    void boxFlags();
    void boxAnswers_data();
    void boxAnswers();
    void boxShowsTextPlainWithSingleLineBreaks();

    void windowLayout_data();
    void windowLayout();
    void windowGeometryFollowsLabel();
    void formulaErrorMessage();
    void windowAnswers_data();
    void windowAnswers();
    void formattedMessageIsCut();

    void picturesAreDistinctOnFuchsia();
    void pictureIndexByFlags_data();
    void pictureIndexByFlags();

    // Last: it leaves the watch for foreign boxes installed.
    void unattendedMessagesAreLogged();
};

// Language n picks the n-th "||" part, counting from 0. A language past the last part falls back
// to the last one, so 2 gives "Так". Text without the separator comes back whole whatever the
// language.
void TestMessages::langTextFollowsMessageLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("russian part") << 0 << "Да||Так"
                                  << "Да";
    QTest::newRow("ukrainian part") << 1 << "Да||Так"
                                    << "Так";
    QTest::newRow("beyond the last part") << 2 << "Да||Так"
                                          << "Так";
    QTest::newRow("no separator") << 1 << "OK"
                                  << "OK";
}

void TestMessages::langTextFollowsMessageLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    SetMessageLanguage(static_cast<qint16>(language));
    QCOMPARE(LangText(text), expected);
}

// The rows cover a printf-like directive set: %s takes a text and %d an integer, a width pads with
// blanks, "-" pads on the right, a precision cuts a text, %x writes capital hex and %% is a
// literal percent sign.
void TestMessages::formatText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no directives") << "Сохранить данные прежде чем закрыть окно ?" << QVariantList {}
                                   << "Сохранить данные прежде чем закрыть окно ?";
    QTest::newRow("text and line break")
        << "Файл шаблона: %s\r\nне найден." << QVariantList { QStringLiteral("C:\\a.xml") }
        << "Файл шаблона: C:\\a.xml\r\nне найден.";
    QTest::newRow("count") << "Удалить группу элементов (всего: %d шт.) ?" << QVariantList { 2 }
                           << "Удалить группу элементов (всего: 2 шт.) ?";
    // Width 3 on the one-digit 7 adds two blanks. After the blank already in the format, the
    // result reads "строк:" followed by "  7".
    QTest::newRow("width pads left") << "строк: %3d" << QVariantList { 7 } << "строк:   7";
    QTest::newRow("minus pads right") << "[%-4s]" << QVariantList { QStringLiteral("ab") } << "[ab  ]";
    QTest::newRow("precision cuts text") << "%.3s" << QVariantList { QStringLiteral("abcdef") } << "abc";
    QTest::newRow("negative number") << "%d" << QVariantList { -15 } << "-15";
    QTest::newRow("hexadecimal") << "%x" << QVariantList { 255 } << "FF";
    QTest::newRow("percent sign") << "100%% %s" << QVariantList { QStringLiteral("ok") } << "100% ok";
    // Arguments beyond the directives are dropped. An argument's own text is inserted as is and is
    // not scanned again for directives.
    QTest::newRow("extra arguments ignored") << "%s" << QVariantList { QStringLiteral("a"), 5 } << "a";
    QTest::newRow("directive text in argument kept")
        << "%s" << QVariantList { QStringLiteral("%d %s") } << "%d %s";
}

void TestMessages::formatText()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, expected);
    QCOMPARE(FormatMessageText(format, arguments), expected);
}

// Every row must raise EFormatError. The causes are too few arguments, an argument whose type does
// not match its directive (no conversion of 5 to text, of "5" to a number or of 2.5 to an
// integer), an unknown directive letter, and a percent sign at the end with nothing after it.
void TestMessages::formatMismatchRaises_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("missing argument") << "Файл %s" << QVariantList {};
    QTest::newRow("number for text") << "%s" << QVariantList { 5 };
    QTest::newRow("text for number") << "%d" << QVariantList { QStringLiteral("5") };
    QTest::newRow("real for integer") << "%d" << QVariantList { 2.5 };
    QTest::newRow("unknown directive") << "%q" << QVariantList { 1 };
    QTest::newRow("dangling percent") << "50%" << QVariantList { 1 };
}

void TestMessages::formatMismatchRaises()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, arguments);
    QVERIFY_THROWS_EXCEPTION(EFormatError, FormatMessageText(format, arguments));
    // The same error has to come out of ShowMessageBox, and no WhenModalShown answer is registered
    // for this call.
    QVERIFY_THROWS_EXCEPTION(EFormatError, ShowMessageBox(QStringLiteral("x"), format, arguments, 801, 0));
}

// The flags are the OR of the button-set flag and the kind's icon flag, and they decode back to
// buttons and icon. 801 gives 0x0 and kind 0 gives 0x30, so Ok with Warning. 802 gives 0x1 and
// kind 1 gives 0x10, so 0x11 is Ok|Cancel with Critical. 803 with kind 2 is 0x4|0x40, and 804 with
// kind 3 is 0x3|0x20. 805 gives 0x5 and kind 4 adds nothing, so there is no icon.
void TestMessages::boxFlags_data()
{
    QTest::addColumn<int>("buttonSet");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("801 warning") << 801 << 0 << 0x30 << QMessageBox::StandardButtons(QMessageBox::Ok)
                                 << QMessageBox::Warning;
    QTest::newRow("802 error") << 802 << 1 << 0x11 << (QMessageBox::Ok | QMessageBox::Cancel)
                               << QMessageBox::Critical;
    QTest::newRow("803 information") << 803 << 2 << 0x44 << (QMessageBox::Yes | QMessageBox::No)
                                     << QMessageBox::Information;
    QTest::newRow("804 question") << 804 << 3 << 0x23
                                  << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                  << QMessageBox::Question;
    QTest::newRow("805 no icon") << 805 << 4 << 0x05 << (QMessageBox::Retry | QMessageBox::Cancel)
                                 << QMessageBox::NoIcon;
    // Set 700 gives button flag 0, the same as 801, so only OK appears.
    QTest::newRow("unknown set is OK")
        << 700 << 3 << 0x20 << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Question;
    // Kinds 9 and -1 both fall back to 0x30, the warning icon of kind 0.
    QTest::newRow("kind above 4 warns")
        << 801 << 9 << 0x30 << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Warning;
    QTest::newRow("negative kind warns")
        << 801 << -1 << 0x30 << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Warning;
}

void TestMessages::boxFlags()
{
    QFETCH(int, buttonSet);
    QFETCH(int, kind);
    QFETCH(int, flags);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::Icon, icon);
    QCOMPARE(MessageBoxButtonFlag(buttonSet) | MessageBoxIconFlag(kind), flags);
    QCOMPARE(MessageBoxButtons(flags), buttons);
    QCOMPARE(MessageBoxIcon(flags), icon);
}

// Each button maps to a fixed result: OK 1, Cancel 2, Retry 4, Yes 6, No 7. Closing the box counts
// as Cancel for 804, and as OK for 801, whose only button is OK.
void TestMessages::boxAnswers_data()
{
    QTest::addColumn<int>("buttonSet");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, 0 = close the box
    QTest::addColumn<int>("expected");
    QTest::newRow("803 yes") << 803 << int(QMessageBox::Yes) << 6;
    QTest::newRow("803 no") << 803 << int(QMessageBox::No) << 7;
    QTest::newRow("804 cancel") << 804 << int(QMessageBox::Cancel) << 2;
    QTest::newRow("804 closed") << 804 << 0 << 2;
    QTest::newRow("801 ok") << 801 << int(QMessageBox::Ok) << 1;
    QTest::newRow("801 closed") << 801 << 0 << 1;
    QTest::newRow("802 ok") << 802 << int(QMessageBox::Ok) << 1;
    QTest::newRow("805 retry") << 805 << int(QMessageBox::Retry) << 4;
}

void TestMessages::boxAnswers()
{
    QFETCH(int, buttonSet);
    QFETCH(int, press);
    QFETCH(int, expected);
    QString shownCaption;
    WhenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        shownCaption = box->windowTitle();
        // Press 0 closes the window instead of clicking, so the result comes from closing alone.
        if (press == 0)
            box->close();
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    // By the boxFlags table, kind 3 is the question icon. The caption given here must reach the
    // box's window title unchanged.
    QCOMPARE(
        ShowMessageBox(QStringLiteral("Внимание"), QStringLiteral("Вопрос ?"), {}, buttonSet, 3), expected);
    QCOMPARE(shownCaption, QStringLiteral("Внимание"));
}

void TestMessages::boxShowsTextPlainWithSingleLineBreaks()
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString yesCaption;
    WhenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        text = box->text();
        format = box->textFormat();
        yesCaption = box->button(QMessageBox::Yes)->text();
        box->button(QMessageBox::No)->click();
    });
    // Both "\r\n" and the reversed "\n\r" must become a single "\n". The argument's markup stays
    // literal because the box uses plain text, and in language 0 the Yes button reads "Да". The
    // callback answers No to end the modal.
    ShowMessageBox(QStringLiteral("Ошибка"), QStringLiteral("Файл шаблона: %s\r\nне найден.\n\rКонец"),
        { QStringLiteral("<b>a</b>.xml") }, 803, 1);
    QCOMPARE(text, QStringLiteral("Файл шаблона: <b>a</b>.xml\nне найден.\nКонец"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(yesCaption, QStringLiteral("Да"));
}

// The expected client width is the larger of 300 and 56 + label width + 20, capped at screen width
// - 10. The height is the larger of the label height and 32, plus 93. Buttons are 75 wide with a
// 10-pixel gap and are centred as a group. The default result is the one Escape gives in
// windowAnswers.
void TestMessages::windowLayout_data()
{
    QTest::addColumn<QSize>("label");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("defaultResult");
    QTest::addColumn<int>("picture");

    // 56 + 200 + 20 = 276 < 300, so the window is 300 wide.
    QTest::newRow("short text ok") << QSize(200, 13) << 1280 << 0x30 << QSize(300, 125)
                                   << QStringList { "OK" } << QList<int> { 1 } << QList<int> { 112 } << 1
                                   << 0;
    // 56 + 400 + 20 = 476. Two buttons take 75 + 10 + 75 = 160 pixels, so the first starts at (476
    // - 160) / 2 = 158 and the second 85 further on, at 243. The 0x20 bit picks picture 1.
    QTest::newRow("yes no") << QSize(400, 13) << 1280 << 0x24 << QSize(476, 125)
                            << QStringList { "Да", "Нет" } << QList<int> { 6, 7 } << QList<int> { 158, 243 }
                            << 7 << 1;
    // Low bits 0x5 still show Yes and No, with tags 6 and 7. At width 300 the pair starts at (300
    // - 160) / 2 = 70.
    QTest::newRow("retry cancel shows yes no")
        << QSize(100, 13) << 1280 << 0x5 << QSize(300, 125) << QStringList { "Да", "Нет" }
        << QList<int> { 6, 7 } << QList<int> { 70, 155 } << 7 << 0;
    // Label height 40 exceeds 32, so the client is 40 + 93 = 133 high. Three buttons take 245
    // pixels, (376 - 245) / 2 rounds down to 65, and the 0x40 bit picks picture 3.
    QTest::newRow("yes no cancel") << QSize(300, 40) << 1280 << 0x43 << QSize(376, 133)
                                   << QStringList { "Да", "Нет", "Отмена" } << QList<int> { 6, 7, 2 }
                                   << QList<int> { 65, 150, 235 } << 2 << 3;
    // A label height of 32 matches the minimum, so the client stays 125 high. Low bits 0x1 give OK
    // and Cancel, and the 0x100 bit picks picture 4.
    QTest::newRow("ok cancel") << QSize(100, 32) << 1280 << 0x101 << QSize(300, 125)
                               << QStringList { "OK", "Отмена" } << QList<int> { 1, 2 }
                               << QList<int> { 70, 155 } << 2 << 4;
    // 56 + 2000 + 20 would exceed the screen, so the width is capped at 1280 - 10 = 1270. The
    // single button sits at (1270 - 75) / 2, rounded down to 597.
    QTest::newRow("line wider than screen")
        << QSize(2000, 13) << 1280 << 0x800 << QSize(1270, 125) << QStringList { "OK" } << QList<int> { 1 }
        << QList<int> { 597 } << 1 << 7;
    // 56 + 1194 + 20 = 1270 is exactly the cap, which gives the same window as the over-wide line.
    QTest::newRow("just fits the screen")
        << QSize(1194, 13) << 1280 << 0x200 << QSize(1270, 125) << QStringList { "OK" } << QList<int> { 1 }
        << QList<int> { 597 } << 1 << 5;
    // 45 + 93 = 138.
    QTest::newRow("three lines") << QSize(100, 45) << 1280 << 0x400 << QSize(300, 138) << QStringList { "OK" }
                                 << QList<int> { 1 } << QList<int> { 112 } << 1 << 6;
}

void TestMessages::windowLayout()
{
    QFETCH(QSize, label);
    QFETCH(int, screenWidth);
    QFETCH(int, flags);
    QFETCH(QSize, client);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, tags);
    QFETCH(QList<int>, lefts);
    QFETCH(int, defaultResult);
    QFETCH(int, picture);

    const TMessageWindowLayout layout = MessageWindowLayout(label, screenWidth, flags);
    QCOMPARE(layout.client, client);
    // Buttons are 25 high, so a top at height - 35 leaves 10 pixels below them.
    // windowGeometryFollowsLabel checks the same gap on a real dialog.
    QCOMPARE(layout.buttonTop, client.height() - 35);
    QStringList shownCaptions;
    QList<int> shownTags;
    QList<int> shownLefts;
    for (const TMessageWindowButton &b : layout.buttons) {
        shownCaptions << b.caption;
        shownTags << b.tag;
        shownLefts << b.left;
    }
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(shownTags, tags);
    QCOMPARE(shownLefts, lefts);
    QCOMPARE(layout.defaultResult, defaultResult);
    QCOMPARE(layout.picture, picture);
}

void TestMessages::windowGeometryFollowsLabel()
{
    TMessageBoxDlg dialog;
    // Three lines make the label taller than the 32-pixel picture, so the dialog height must
    // follow the label (label height + 93) rather than the minimum. Flags 0x3 ask for three
    // buttons, each checked at 75 x 25 with its bottom 10 pixels above the dialog's.
    dialog.Prepare(QStringLiteral("Внимание||Увага"), QStringLiteral("один\nдва\nтри"), 0, 0x3, 1280);
    const QLabel *label = dialog.MessageLabel();
    QVERIFY(label->height() > 32);
    QCOMPARE(label->pos(), QPoint(56, 12));
    QCOMPARE(dialog.size(), QSize(300, label->height() + 93));
    QCOMPARE(dialog.IconImage()->geometry(), QRect(12, 12, 32, 32));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(dialog.Button(i)->y() + dialog.Button(i)->height(), dialog.height() - 10);
        QCOMPARE(dialog.Button(i)->size(), QSize(75, 25));
    }
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestMessages::formulaErrorMessage()
{
    TMessageBoxDlg dialog;
    // Flags 0x2030 carry the 0x30 value, so the window has only a centred OK button and picture 0.
    // The caption and the text both show their language-0 part.
    dialog.Prepare(QStringLiteral("Внимание||Увага"),
        QStringLiteral("Формула шаблона содержит ошибку !||Формула шаблону містить помилку !"), 0, 0x2030,
        1280);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Внимание"));
    QCOMPARE(dialog.MessageLabel()->text(), QStringLiteral("Формула шаблона содержит ошибку !"));
    QVERIFY(!dialog.Button(1)->isHidden());
    QVERIFY(dialog.Button(2)->isHidden());
    QVERIFY(dialog.Button(3)->isHidden());
    QCOMPARE(dialog.Button(1)->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.Button(1)->x(), (dialog.width() - 75) / 2);
    // Picture 0, with the fuchsia around it transparent.
    const QImage shown = dialog.IconImage()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(shown.pixel(1, 1)), 0);
    // QColor::rgb() reports alpha as opaque, so the shown pixel and the source pixel are compared
    // on colour alone.
    const QImage expected = dialog.Images32().at(0);
    QCOMPARE(shown.pixelColor(16, 20).rgb(), expected.pixelColor(16, 20).rgb());
}

// Escape gives the layout's default result: No (7) for Yes/No, Cancel (2) wherever a Cancel button
// exists, and OK (1) when OK is the only button. Pressing a button returns its tag; for 0x23 the
// tags run 6, 7, 2 from left to right.
void TestMessages::windowAnswers_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("press"); // 1..3 = that button, 0 = Escape
    QTest::addColumn<int>("expected");
    QTest::newRow("yes") << 0x24 << 1 << 6;
    QTest::newRow("no") << 0x24 << 2 << 7;
    QTest::newRow("yes no escaped") << 0x24 << 0 << 7;
    QTest::newRow("cancel of three") << 0x23 << 3 << 2;
    QTest::newRow("three escaped") << 0x23 << 0 << 2;
    QTest::newRow("ok of ok cancel") << 0x1 << 1 << 1;
    QTest::newRow("ok cancel escaped") << 0x1 << 0 << 2;
    QTest::newRow("ok escaped") << 0x30 << 0 << 1;
}

void TestMessages::windowAnswers()
{
    QFETCH(int, flags);
    QFETCH(int, press);
    QFETCH(int, expected);
    WhenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<TMessageBoxDlg *>(modal);
        QVERIFY(dialog);
        // Button numbers start at 1, matching the press column.
        if (press == 0)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->Button(press)->click();
    });
    QCOMPARE(
        ShowMessageWindow(QStringLiteral("Внимание||Увага"), QStringLiteral("Текст"), 0, flags), expected);
}

void TestMessages::formattedMessageIsCut()
{
    QString shown;
    WhenModalShown([&](QWidget *modal) {
        shown = modal->findChild<QLabel *>(QStringLiteral("MessageLabel"))->text();
        modal->close();
    });
    // With 8 as the fourth argument and flags 0x40, the argument must appear cut to "ABC..."
    // inside the language-0 format. The label is found by its object name "MessageLabel", so that
    // name must stay on the window's label.
    ShowFormattedMessage(QStringLiteral("Внимание||Увага"), QStringLiteral("Поле %s пусто||Поле %s порожнє"),
        { QStringLiteral("ABCDEFGHIJ") }, 8, 0x40);
    QCOMPARE(shown, QStringLiteral("Поле ABC..."));

    WhenModalShown([&](QWidget *modal) {
        shown = modal->findChild<QLabel *>(QStringLiteral("MessageLabel"))->text();
        modal->close();
    });
    // With an empty format, the first argument is shown as the whole text.
    ShowFormattedMessage(QStringLiteral("Внимание"), QString(), { QStringLiteral("без формата") }, 0, 0);
    QCOMPARE(shown, QStringLiteral("без формата"));
}

// Each of the eight 32 x 32 pictures must have fuchsia at (1, 1) and a different colour at the
// centre. The inner loop runs only j < i, so every pair is compared once and no two pictures may
// be equal.
void TestMessages::picturesAreDistinctOnFuchsia()
{
    const QList<QImage> pictures = MessagePictures32();
    QCOMPARE(pictures.size(), 8);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &p = pictures.at(i);
        QCOMPARE(p.size(), QSize(32, 32));
        QCOMPARE(p.pixelColor(1, 1), QColor(255, 0, 255));
        QCOMPARE(p.pixelColor(16, 16) == QColor(255, 0, 255), false);
        for (int j = 0; j < i; ++j)
            QVERIFY2(
                p != pictures.at(j), qPrintable(QStringLiteral("pictures %1 and %2 equal").arg(j).arg(i)));
    }
}

// In these rows the lowest set picture bit decides. 0x30 holds 0x20 yet gives 0 through 0x10, and
// 0x840 gives picture 3 for 0x40 rather than picture 7 for 0x800.
void TestMessages::pictureIndexByFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("picture");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("error bit") << 0x10 << 0;
    QTest::newRow("warning value") << 0x30 << 0;
    QTest::newRow("question") << 0x20 << 1;
    QTest::newRow("information") << 0x40 << 3;
    QTest::newRow("0x100") << 0x100 << 4;
    QTest::newRow("0x200") << 0x200 << 5;
    QTest::newRow("0x400") << 0x400 << 6;
    QTest::newRow("0x800") << 0x800 << 7;
    QTest::newRow("first bit wins") << 0x840 << 3;
}

void TestMessages::pictureIndexByFlags()
{
    QFETCH(int, flags);
    QFETCH(int, picture);
    QCOMPARE(MessagePictureIndex(flags), picture);
}

// With FORMTRAK_UNATTENDED set, each message is appended to the file named by FORMTRAK_MESSAGE_LOG
// as caption, tab, text and newline.
void TestMessages::unattendedMessagesAreLogged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("messages.log"));
    qputenv("FORMTRAK_UNATTENDED", "1");
    qputenv("FORMTRAK_MESSAGE_LOG", QFile::encodeName(logPath));
    // The guard unsets both variables when the slot returns, including when a failed check returns
    // early, so they do not outlive this slot.
    auto restore = qScopeGuard([] {
        qunsetenv("FORMTRAK_UNATTENDED");
        qunsetenv("FORMTRAK_MESSAGE_LOG");
    });
    // Nothing shows: the answers are those of closing the box.
    QCOMPARE(ShowMessageBox(QStringLiteral("Внимание"), QStringLiteral("Сохранить %s\r\nсейчас ?"),
                 { QStringLiteral("a\\b.xml") }, 804, 3),
        2);
    // Unattended, 804 yields 2 and the 0x2030 window yields 1. These are the same results as
    // closing the box or pressing Escape on the window.
    QCOMPARE(ShowMessageWindow(QStringLiteral("Внимание||Увага"),
                 QStringLiteral("Формула шаблона содержит ошибку !||Формула шаблону містить помилку !"), 0,
                 0x2030),
        1);
    // A box of Qt's own is logged as it shows and still waits for its answer.
    WatchForeignMessageBoxes();
    // The Qt box below does not go through the message functions, so it is still shown and the
    // callback must close it, while the watch writes it to the log.
    bool answered = false;
    WhenModalShown([&](QWidget *modal) {
        answered = true;
        modal->close();
    });
    QMessageBox::warning(nullptr, QStringLiteral("Печать"), QStringLiteral("Файл уже существует."));
    QVERIFY(answered);

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // In the expected log the path's backslash is doubled and the line break is written as a
    // backslash followed by n, so each message stays on one line. The window logs only its
    // language-0 text, and Qt's own box logs its title and text.
    QCOMPARE(QString::fromUtf8(log.readAll()),
        QStringLiteral("Внимание\tСохранить a\\\\b.xml\\nсейчас ?\n"
                       "Внимание\tФормула шаблона содержит ошибку !\n"
                       "Печать\tФайл уже существует.\n"));
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
