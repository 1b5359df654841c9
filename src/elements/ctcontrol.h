#pragma once

#include <QWidget>

// What every element publishes: its name, hint, millimetre geometry and the
// three print flags. Position and size live in the widget in whole pixels;
// the millimetre properties are derived on every read.
class TctControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(double LeftMM READ LeftMM WRITE SetLeftMM)
    Q_PROPERTY(double TopMM READ TopMM WRITE SetTopMM)
    Q_PROPERTY(double WidthMM READ WidthMM WRITE SetWidthMM)
    Q_PROPERTY(double HeightMM READ HeightMM WRITE SetHeightMM)
    Q_PROPERTY(bool IsBlank READ IsBlank WRITE SetIsBlank)
    Q_PROPERTY(bool Printable READ Printable WRITE SetPrintable)
    Q_PROPERTY(bool SecondPrint READ SecondPrint WRITE SetSecondPrint)

public:
    explicit TctControl(QWidget *parent = nullptr);

    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool on);

    double LeftMM() const;
    void SetLeftMM(double mm);
    double TopMM() const;
    void SetTopMM(double mm);
    double WidthMM() const;
    void SetWidthMM(double mm); // negative values are ignored
    double HeightMM() const;
    void SetHeightMM(double mm); // negative values are ignored

    bool IsBlank() const { return m_isBlank; }
    void SetIsBlank(bool on) { m_isBlank = on; }
    bool Printable() const { return m_printable; }
    void SetPrintable(bool on) { m_printable = on; }
    bool SecondPrint() const { return m_secondPrint; }
    void SetSecondPrint(bool on) { m_secondPrint = on; }

private:
    void applyToolTip();

    QString m_hint;
    bool m_showHint = false;
    bool m_isBlank = false;
    bool m_printable = true;
    bool m_secondPrint = true;
};
