/*
 * A dialog for editing a list of texts, one item per line, that keeps the last text within the
 * limit in m_accepted. When an edit would push the stored length past the limit, that text is
 * restored. LinesOf turns the editor's text into items, and StoredLength measures their encoded
 * form, which is what the limit is compared against.
 */
#include "app/stringlistdialog.h"

#include "document/graphencodings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

TStringListDialog::TStringListDialog(const QStringList &items, int limit, QWidget *parent)
    : QDialog(parent)
    , m_edit(new QPlainTextEdit(this))
    , m_note(new QLabel(this))
    , m_limit(limit)
{
    setObjectName(QStringLiteral("StringListDialog"));
    setWindowTitle(QStringLiteral("Список значений"));
    auto *layout = new QVBoxLayout(this);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setPlainText(items.join(QLatin1Char('\n')));
    // The starting list is taken as accepted without being measured against the limit.
    m_accepted = m_edit->toPlainText();
    layout->addWidget(m_edit);
    m_note->setText(
        QStringLiteral("Одно значение в строке; не более %1 знаков вместе с концами строк").arg(limit));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &TStringListDialog::TextChanged);
    resize(360, 300);
}

QStringList TStringListDialog::LinesOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // Example: "a\nb\n" gives ["a","b"], and "\n" gives [""], a single empty item. Only one final
    // empty line is dropped.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int TStringListDialog::StoredLength(const QStringList &items)
{
    return int(GraphEncodings::EncodeStrItems(items).size());
}

QStringList TStringListDialog::Items() const
{
    return LinesOf(m_edit->toPlainText());
}

void TStringListDialog::TextChanged()
{
    const QString text = m_edit->toPlainText();
    // A limit of zero or below means no limit.
    if (m_limit <= 0 || StoredLength(LinesOf(text)) <= m_limit) {
        m_accepted = text;
        return;
    }
    // Refused: the list goes back to what it was before this keystroke or paste.
    const int position = qMin(m_edit->textCursor().position(), int(m_accepted.size()));
    {
        // Blocks the signal so that setPlainText does not re-enter TextChanged.
        const QSignalBlocker quiet(m_edit);
        m_edit->setPlainText(m_accepted);
    }
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    m_edit->setTextCursor(cursor);
    QApplication::beep();
}
