#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// Editors of the link grid: an editable drop-down of partner names, a
// drop-down of the twelve conditions (cell text = dialog text, Qt::UserRole =
// ordinal) and a plain line edit for the parameter.
class TConvertItemsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Column { PartnerColumn, ConditionColumn, ParameterColumn, ColumnCount };

    explicit TConvertItemsDelegate(const QStringList &partnerNames, QObject *parent = nullptr);

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QStringList m_partnerNames;
};
