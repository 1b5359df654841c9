/*
 * Implements the date element. The date is kept in m_date, where an invalid QDate means no date. A
 * QDateEdit editor is made on demand; it shows kEmptyDate as a blank and maps that date back to
 * none. Text reads and writes the date as text. SetDate pushes into an existing editor with its
 * signals blocked. An event filter starts watching the calendar popup only after first use.
 */
#include "elements/ctdateedit.h"

#include "elements/editorlook.h"
#include "elements/insertmodekeys.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QPainter>

namespace {

// The smallest date of the editor stands for "no date" and shows as a blank.
const QDate kEmptyDate(100, 1, 1);

} // namespace

TctDateEdit::TctDateEdit(QWidget *parent)
    : TctTextControl(parent)
{
    resize(120, 22);
}

QDateEdit *TctDateEdit::DateEditor()
{
    EnsureEditor();
    return m_editor;
}

QWidget *TctDateEdit::MakeEditor()
{
    m_editor = new QDateEdit(this);
    m_editor->setCalendarPopup(true);
    m_editor->setDisplayFormat(QLatin1String(DisplayFormat));
    m_editor->setMinimumDate(kEmptyDate);
    // The special value text replaces the minimum date, so kEmptyDate shows as a single space.
    m_editor->setSpecialValueText(QStringLiteral(" "));
    m_editor->setDate(m_date.isValid() ? m_date : kEmptyDate);
    m_editor->setFrame(false);
    m_editor->setAutoFillBackground(true);
    m_editor->setReadOnly(ReadOnly());
    m_editor->setAlignment(Ct::ToQtHorizontal(Alignment()) | Qt::AlignVCenter);

    // Dates are typed section by section, which already overwrites; only
    // the Insert key's toggle applies here.
    new InsertModeKeys(this, m_editor, InsertModeKeys::Caret());

    connect(m_editor, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        // kEmptyDate from the editor becomes an invalid QDate. An unchanged value sends no change
        // notice.
        const QDate value = date == kEmptyDate ? QDate() : date;
        if (value == m_date)
            return;
        m_date = value;
        NotifyChange();
    });
    // The calendar is costly to build: it is made when the editor is first used.
    m_editor->installEventFilter(this);
    return m_editor;
}

// An empty element opens its calendar at the current month, not at the
// placeholder date that stands for "no date".
bool TctDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The first press, key or focus on the editor starts watching the calendar; calendarWidget()
    // is called only from then on.
    if (watched == m_editor && !m_calendarWatched
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress
            || event->type() == QEvent::FocusIn)) {
        m_calendarWatched = true;
        m_editor->calendarWidget()->installEventFilter(this);
    }
    // Checked on every Show of the calendar, so each opening of an empty element goes to the
    // current month.
    if (event->type() == QEvent::Show && m_calendarWatched && watched == m_editor->calendarWidget()
        && !m_date.isValid()) {
        const QDate today = QDate::currentDate();
        m_editor->calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return TctTextControl::eventFilter(watched, event);
}

void TctDateEdit::SetDate(const QDate &date)
{
    // Invalid dates, and any date up to and including kEmptyDate, count as no date.
    const QDate value = date.isValid() && date > kEmptyDate ? date : QDate();
    if (value == m_date)
        return;
    m_date = value;
    if (m_editor) {
        // Blocking stops dateChanged from reaching the handler in MakeEditor and notifying a
        // second time.
        const QSignalBlocker quiet(m_editor);
        m_editor->setDate(m_date.isValid() ? m_date : kEmptyDate);
    }
    NotifyChange();
    update();
}

QString TctDateEdit::Text() const
{
    return m_date.isValid() ? m_date.toString(QLatin1String(DisplayFormat)) : QString();
}

void TctDateEdit::SetText(const QString &text)
{
    const QString t = text.trimmed();
    // Formats are tried in order: the display format, then day.month.year without leading zeros,
    // then ISO. If none parses, SetDate gets an invalid date and clears the element.
    QDate date = QDate::fromString(t, QLatin1String(DisplayFormat));
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        date = QDate::fromString(t, Qt::ISODate);
    SetDate(date);
}

void TctDateEdit::SetAutoSize(bool on)
{
    m_autoSize = on;
    adjustHeight();
}

void TctDateEdit::adjustHeight()
{
    // Without an editor the height comes from EditorLook, so an element can size itself before
    // MakeEditor runs.
    if (m_autoSize)
        resize(width(), m_editor ? m_editor->sizeHint().height() : EditorLook::ComboLikeHeight(this));
}

void TctDateEdit::changeEvent(QEvent *event)
{
    TctTextControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustHeight();
}

void TctDateEdit::paintEvent(QPaintEvent *)
{
    if (m_editor)
        return;
    QPainter painter(this);
    // Without an editor the element draws a combo-like face showing Text(), which is blank when
    // there is no date.
    EditorLook::PaintComboLike(painter, this, ElementPalette(), Text(), Alignment(), true, true);
}

void TctDateEdit::ApplyReadOnly(bool on)
{
    if (m_editor)
        m_editor->setReadOnly(on);
}

void TctDateEdit::ApplyAlignment(Ct::TAlignment alignment)
{
    if (m_editor)
        m_editor->setAlignment(Ct::ToQtHorizontal(alignment) | Qt::AlignVCenter);
}
