#pragma once

#include "elements/ctcontrol.h"

#include <QPointer>

// Binding of an input element to the policy record and the template formula.
// The values are only stored here; the application that fills the blanks
// gives them their meaning.
class TctDataControl : public TctControl
{
    Q_OBJECT
    Q_PROPERTY(QString DBField READ DBField WRITE SetDBField)
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(int DatasetID READ DatasetID WRITE SetDatasetID)
    Q_PROPERTY(QObject *DataSource READ DataSource WRITE SetDataSource STORED false)
    Q_PROPERTY(QString FormuleField READ FormuleField WRITE SetFormuleField)
    Q_PROPERTY(QString ConstValue READ ConstValue WRITE SetConstValue)
    Q_PROPERTY(int Group READ Group WRITE SetGroup)
    Q_PROPERTY(bool Required READ Required WRITE SetRequired)

public:
    explicit TctDataControl(QWidget *parent = nullptr);

    QString DBField() const { return m_dbField; }
    void SetDBField(const QString &value) { m_dbField = value; }
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &value) { m_fieldName = value; }
    int DatasetID() const { return m_datasetId; }
    void SetDatasetID(int value) { m_datasetId = value; }
    // A run-time data source of the filling application; never stored.
    QObject *DataSource() const { return m_dataSource; }
    void SetDataSource(QObject *source) { m_dataSource = source; }
    QString FormuleField() const { return m_formuleField; }
    void SetFormuleField(const QString &value) { m_formuleField = value; }
    QString ConstValue() const { return m_constValue; }
    void SetConstValue(const QString &value) { m_constValue = value; }
    int Group() const { return m_group; }
    void SetGroup(int value) { m_group = value; }
    bool Required() const { return m_required; }
    void SetRequired(bool on) { m_required = on; }

private:
    QString m_dbField;
    QString m_fieldName;
    int m_datasetId = 0;
    QPointer<QObject> m_dataSource;
    QString m_formuleField;
    QString m_constValue;
    int m_group = 0;
    bool m_required = false;
};
