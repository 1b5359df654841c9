#include "elements/convertitemsdlg.h"

#include <QTableWidget>

TConvertItemsDlg::TConvertItemsDlg(const QStringList &partnerNames, QWidget *parent)
    : QDialog(parent)
    , m_partnerNames(partnerNames)
{
}

void TConvertItemsDlg::SetItems(const TConvertItemList &)
{
}

TConvertItemList TConvertItemsDlg::Items() const
{
    return {};
}

bool EditConvertItems(QObject *, const QStringList &, QWidget *)
{
    return false;
}
