#pragma once

#include "elements/cttextcontrol.h"

#include <QDate>

class QDateEdit;

// The date element: a date editor with a drop-down calendar. It may be empty
// (no date); its data kind is always "date".
class TctDateEdit : public TctTextControl
{
    Q_OBJECT
    Q_PROPERTY(QDate Date READ Date WRITE SetDate)
    // Mirrors Date, which is what a copy of the element keeps.
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)
    Q_PROPERTY(Ct::TCellDataType DataKind READ DataKind WRITE SetDataKind)
    Q_PROPERTY(bool Validated READ Validated WRITE SetValidated)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TctDateEdit(QWidget *parent = nullptr);

    static constexpr const char *DisplayFormat = "dd.MM.yyyy";

    // A null date when the element is empty.
    QDate Date() const { return m_date; }
    void SetDate(const QDate &date);
    // The date as shown (dd.MM.yyyy), empty when there is none. Writing
    // accepts that form and ISO dates; anything else empties the element.
    QString Text() const;
    void SetText(const QString &text);
    Ct::TCellDataType DataKind() const { return Ct::dtDate; }
    void SetDataKind(Ct::TCellDataType) { } // always a date
    bool Validated() const { return m_validated; }
    void SetValidated(bool on) { m_validated = on; }
    // The height follows the font.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);

    // The editor; made now when the element has none yet.
    QDateEdit *DateEditor();

protected:
    QWidget *MakeEditor() override;
    void ApplyReadOnly(bool on) override;
    void ApplyAlignment(Ct::TAlignment alignment) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adjustHeight();

    QDate m_date;
    QDateEdit *m_editor = nullptr;
    bool m_validated = false;
    bool m_autoSize = false;
    bool m_calendarWatched = false;
};
