#include "elements/ctdateedit.h"

#include "elements/insertmodekeys.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>

namespace {

// The smallest date stands for "no date" and shows as a blank.
const QDate kEmptyDate(100, 1, 1);

Qt::Alignment toQt(Ct::TAlignment alignment)
{
    switch (alignment) {
    case Ct::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Ct::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TctDateEdit::TctDateEdit(QWidget *parent)
    : TctTextControl(parent)
    , m_editor(new QDateEdit(this))
{
    m_editor->setCalendarPopup(true);
    m_editor->setDisplayFormat(QLatin1String(DisplayFormat));
    m_editor->setMinimumDate(kEmptyDate);
    m_editor->setSpecialValueText(QStringLiteral(" "));
    m_editor->setDate(kEmptyDate);
    m_editor->setFrame(false);
    m_editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_editor->setAutoFillBackground(true);
    resize(120, 22);
    SetEditor(m_editor);

    // Dates are typed section by section, which already overwrites; only
    // the Insert key's toggle applies here.
    new InsertModeKeys(this, m_editor, InsertModeKeys::Caret());

    connect(m_editor, &QDateEdit::dateChanged, this, [this] { NotifyChange(); });
    m_editor->calendarWidget()->installEventFilter(this);
}

// An empty element opens its calendar at the current month, not at the
// placeholder date that stands for "no date".
bool TctDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_editor->calendarWidget() && !Date().isValid()) {
        const QDate today = QDate::currentDate();
        m_editor->calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return TctTextControl::eventFilter(watched, event);
}

QDate TctDateEdit::Date() const
{
    const QDate date = m_editor->date();
    return date == kEmptyDate ? QDate() : date;
}

void TctDateEdit::SetDate(const QDate &date)
{
    m_editor->setDate(date.isValid() && date > kEmptyDate ? date : kEmptyDate);
}

QString TctDateEdit::Text() const
{
    const QDate date = Date();
    return date.isValid() ? date.toString(QLatin1String(DisplayFormat)) : QString();
}

void TctDateEdit::SetText(const QString &text)
{
    const QString t = text.trimmed();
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
    if (m_autoSize)
        resize(width(), m_editor->sizeHint().height());
}

void TctDateEdit::changeEvent(QEvent *event)
{
    TctTextControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustHeight();
}

void TctDateEdit::ApplyReadOnly(bool on)
{
    m_editor->setReadOnly(on);
}

void TctDateEdit::ApplyAlignment(Ct::TAlignment alignment)
{
    m_editor->setAlignment(toQt(alignment));
}
