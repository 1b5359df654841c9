/*
 * A formula editing dialog with a highlighted memo, a status line showing the line count and caret
 * position, and a check that lists the problems found by TFormulaCheck. Choosing a problem moves
 * the caret to it. F9 checks and F1 opens help, whether the dialog or the memo has focus, because
 * the event filter passes the memo's unmodified F9 and F1 to keyPressEvent. EditStrings runs the
 * dialog modally and writes the text back only on OK.
 */
#include "app/stringseditor.h"

#include "app/formulahighlighter.h"
#include "app/formulamemo.h"
#include "app/helphook.h"
#include "app/langtext.h"
#include "formula/formulacheck.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Item data roles for a problem's line and column. The "no errors" item carries neither, so
// ProblemChosen ignores it.
constexpr int LineRole = Qt::UserRole;
constexpr int ColumnRole = Qt::UserRole + 1;

// Each "%3d" of the format takes the next number, right-aligned in 3 places.
QString FormatNumbers(QString format, std::initializer_list<int> numbers)
{
    // Extra numbers beyond the placeholders are ignored, and a placeholder with no number left
    // stays as "%3d". Example: "строк: %3d" with 7 gives "строк:   7"; a four-digit number is not
    // cut.
    for (const int n : numbers) {
        // Searching from the start each time is enough, because a replaced placeholder becomes
        // digits and spaces and cannot match again.
        const qsizetype at = format.indexOf(QStringLiteral("%3d"));
        if (at < 0)
            break;
        format.replace(at, 3, QStringLiteral("%1").arg(n, 3));
    }
    return format;
}

} // namespace

TfrmStringsEditor::TfrmStringsEditor(const QString &caption, const QString &text, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmStringsEditor"));
    setWindowTitle(caption);
    setProperty("HelpContext", HelpContext);
    resize(592, 413);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *statusPanel = new QWidget(GroupBox1);
    statusPanel->setObjectName(QStringLiteral("Panel1"));
    Label1 = new QLabel(statusPanel);
    Label1->setObjectName(QStringLiteral("Label1"));
    // A fixed-width font, so the right-aligned numbers keep the status text from shifting.
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *statusLayout = new QHBoxLayout(statusPanel);
    statusLayout->setContentsMargins(2, 0, 2, 0);
    statusLayout->addWidget(Label1);
    Memo1 = new TFormulaMemo(GroupBox1);
    Memo1->setPlainText(text);
    // The filter sees the memo's keys before the memo handles them; see eventFilter.
    Memo1->installEventFilter(this);
    lbProblems = new QListWidget(GroupBox1);
    lbProblems->setObjectName(QStringLiteral("lbProblems"));
    lbProblems->setMaximumHeight(110);
    // Hidden until the first check.
    lbProblems->hide();
    auto *groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->addWidget(statusPanel);
    groupLayout->addWidget(Memo1, 1);
    groupLayout->addWidget(lbProblems);

    auto *buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("Panel2"));
    buttonPanel->setFixedHeight(40);
    btnCheck = new QPushButton(QStringLiteral("Проверить"), buttonPanel);
    btnCheck->setObjectName(QStringLiteral("btnCheck"));
    btnCheck->setToolTip(QStringLiteral("Проверить формулу (F9)"));
    // Only OK is the default button, so Enter outside the memo accepts rather than checking or
    // cancelling.
    btnCheck->setAutoDefault(false);
    btnOK = new QPushButton(QStringLiteral("ОК"), buttonPanel); // Cyrillic letters
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(LangText(QStringLiteral("Отмена||Скасувати")), buttonPanel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    auto *buttonLayout = new QHBoxLayout(buttonPanel);
    buttonLayout->setContentsMargins(4, 0, 4, 0);
    buttonLayout->addWidget(btnCheck);
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(btnOK);
    buttonLayout->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(buttonPanel);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmStringsEditor::btnCheckClick);
    // On every text change the highlighter is refreshed first, then the status line.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        Memo1->Highlighter()->UpdateNames();
        UpdateStatus();
    });
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, &TfrmStringsEditor::UpdateStatus);
    connect(lbProblems, &QListWidget::itemClicked, this, &TfrmStringsEditor::ProblemChosen);
    connect(lbProblems, &QListWidget::itemActivated, this, &TfrmStringsEditor::ProblemChosen);
    Memo1->Highlighter()->UpdateNames();
    UpdateStatus();
}

QString TfrmStringsEditor::Text() const
{
    return Memo1->toPlainText();
}

// A CR LF pair counts as one break, and a lone CR or LF counts as one too. A break at the very end
// starts no new line. Examples: "a\r\nb" gives 2, "a\r\n" gives 1 and "\n\n" gives 2.
int TfrmStringsEditor::LineCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    int count = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        if ((c == u'\r' || c == u'\n') && i + 1 < text.size())
            ++count;
    }
    return count;
}

QString TfrmStringsEditor::StatusText() const
{
    const QTextCursor cursor = Memo1->textCursor();
    // Block number and position within the block are zero-based, hence the +1. The three numbers
    // fill the placeholders in order: count, line, column.
    return FormatNumbers(
        LangText(QStringLiteral("строк: %3d  ст: %3d кол: %3d||рядків: %3d  ряд: %3d кол: %3d")),
        { LineCount(Text()), cursor.blockNumber() + 1, cursor.positionInBlock() + 1 });
}

void TfrmStringsEditor::UpdateStatus()
{
    Label1->setText(StatusText());
}

void TfrmStringsEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    UpdateStatus();
}

void TfrmStringsEditor::keyPressEvent(QKeyEvent *event)
{
    // F9 counts only without modifiers; F1 counts with any modifiers when it reaches the dialog
    // directly.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        btnCheckClick();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        HelpHook(hcContext, HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Keys of the memo: F9 and F1 belong to the window; the rest refresh the status.
bool TfrmStringsEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only unmodified F9 and F1 are forwarded from the memo. Returning true keeps the memo
            // from handling them as well.
            if ((key->key() == Qt::Key_F9 || key->key() == Qt::Key_F1)
                && key->modifiers() == Qt::NoModifier) {
                keyPressEvent(const_cast<QKeyEvent *>(key));
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusIn
            || event->type() == QEvent::MouseButtonPress) {
            // These events only refresh the status line and then still reach the memo.
            UpdateStatus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns the number of problems found. The previous list is cleared first, so each check shows
// only its own results. Each item shows its location and a one-line message, with the full message
// as its tooltip.
int TfrmStringsEditor::btnCheckClick()
{
    lbProblems->clear();
    const QList<TFormulaCheck::Problem> problems = TFormulaCheck::Run(Text());
    for (const TFormulaCheck::Problem &problem : problems) {
        const QString where = problem.section.isEmpty()
            ? QStringLiteral("стр. %1, кол. %2").arg(problem.line).arg(problem.column)
            : QStringLiteral("[%1] стр. %2, кол. %3")
                  .arg(problem.section)
                  .arg(problem.line)
                  .arg(problem.column);
        auto *item
            = new QListWidgetItem(where + QStringLiteral(": ") + TFormulaCheck::OneLine(problem.message));
        item->setData(LineRole, problem.line);
        item->setData(ColumnRole, problem.column);
        item->setToolTip(problem.message);
        lbProblems->addItem(item);
    }
    if (problems.isEmpty())
        lbProblems->addItem(QStringLiteral("Ошибок не найдено"));
    lbProblems->show();
    return int(problems.size());
}

void TfrmStringsEditor::ProblemChosen(QListWidgetItem *item)
{
    // A null item and the "no errors" item, which has no line role, do nothing.
    if (!item || !item->data(LineRole).isValid())
        return;
    Memo1->GoTo(item->data(LineRole).toInt(), item->data(ColumnRole).toInt());
}

bool EditStrings(const QString &caption, QString &text, QWidget *parent)
{
    TfrmStringsEditor editor(caption, text, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    // The caller's text changes only on OK; Cancel leaves it as it was.
    text = editor.Text();
    return true;
}
