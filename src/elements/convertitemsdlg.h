#pragma once

#include <QDialog>
#include <QStringList>

#include "elements/convertitem.h"

class QTableWidget;

// Dialog that edits an element's links: one row per link with the partner
// element (editable drop-down of the offered names), the condition and a
// free parameter. It works on a copy; the caller takes Items() after OK.
class TConvertItemsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TConvertItemsDlg(const QStringList &partnerNames, QWidget *parent = nullptr);

    void SetItems(const TConvertItemList &items);
    // The rows in order, without those that have neither partner nor condition.
    TConvertItemList Items() const;

    void done(int result) override;

private:
    void AddRow();
    void DeleteRow();
    void SetRow(int row, const TConvertItem &item);

    QTableWidget *m_grid = nullptr;
};

// Edits the links of an element that publishes a ConvertItems list; the
// partner names are the main window's link targets. True after OK; false after
// cancel or for an element without a list (nothing is shown then).
bool EditConvertItems(QObject *element, const QStringList &partnerNames, QWidget *parent = nullptr);
