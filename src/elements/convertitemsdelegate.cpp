#include "elements/convertitemsdelegate.h"
#include "elements/convertitem.h"

#include <QComboBox>

TConvertItemsDelegate::TConvertItemsDelegate(const QStringList &partnerNames, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_partnerNames(partnerNames)
{
}

QWidget *TConvertItemsDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == PartnerColumn) {
        // Editable: a partner not yet among the offered names can be typed.
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("partnerEditor"));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(m_partnerNames);
        return combo;
    }
    if (index.column() == ConditionColumn) {
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("conditionEditor"));
        for (int i = 0; i < CellConvert::ConvertTypeCount; ++i)
            combo->addItem(CellConvert::DialogText(i), i);
        // A choice from the list is final; no extra key press to confirm it.
        connect(combo, &QComboBox::activated, this,
            [this, combo] { Q_EMIT const_cast<TConvertItemsDelegate *>(this)->commitData(combo); });
        return combo;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void TConvertItemsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (combo && index.column() == PartnerColumn) {
        combo->setEditText(index.data(Qt::EditRole).toString());
    } else if (combo && index.column() == ConditionColumn) {
        const QVariant ordinal = index.data(Qt::UserRole);
        combo->setCurrentIndex(ordinal.isValid() ? combo->findData(ordinal.toInt()) : -1);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void TConvertItemsDelegate::setModelData(
    QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (combo && index.column() == PartnerColumn) {
        model->setData(index, combo->currentText(), Qt::EditRole);
    } else if (combo && index.column() == ConditionColumn) {
        // Nothing chosen (an empty cell or an ordinal the list lacks): the
        // cell keeps what it holds.
        if (combo->currentIndex() < 0)
            return;
        // One change for both roles: the view refreshes an open editor from
        // the model after every change.
        model->setItemData(
            index, { { Qt::DisplayRole, combo->currentText() }, { Qt::UserRole, combo->currentData() } });
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}
