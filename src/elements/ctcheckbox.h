/*
 * Declares the check box element. Its look, its state and its single link are published as
 * properties for the designer and for storage. The three link properties read and write the fields
 * of one TConvertItem, m_link. The look properties go through setters that redraw the box, while
 * ReadOnly and Validated are plain stores. m_pressed holds a left-button press between the press
 * and the release that ends it.
 */
#pragma once

#include "elements/convertitem.h"
#include "elements/ctdatacontrol.h"
#include "elements/elementcolor.h"
#include "elements/elementenums.h"

// A yes/no mark printed on the blank: a frame, an optional background and,
// when checked, one of three marks. It paints itself entirely, takes no
// keyboard focus and carries a single link in its own properties.
class TctCheckBox : public TctDataControl
{
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(Ct::TCheckerType CheckerType READ CheckerType WRITE SetCheckerType)
    Q_PROPERTY(int CheckWidth READ CheckWidth WRITE SetCheckWidth)
    Q_PROPERTY(bool CheckInRect READ CheckInRect WRITE SetCheckInRect)
    Q_PROPERTY(bool ClearBox READ ClearBox WRITE SetClearBox)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int CheckColor READ CheckColor WRITE SetCheckColor)
    Q_PROPERTY(int FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool Validated READ Validated WRITE SetValidated)
    Q_PROPERTY(QString ConvertControl READ ConvertControl WRITE SetConvertControl)
    Q_PROPERTY(CellConvert::FCellConvertType ConvertType READ ConvertType WRITE SetConvertType)
    Q_PROPERTY(QString ConvertParam READ ConvertParam WRITE SetConvertParam)

public:
    explicit TctCheckBox(QWidget *parent = nullptr);

    bool Checked() const { return m_checked; }
    void SetChecked(bool on);
    Ct::TCheckerType CheckerType() const { return m_checkerType; }
    void SetCheckerType(Ct::TCheckerType type);
    int CheckWidth() const { return m_checkWidth; }
    void SetCheckWidth(int width); // only 1..9
    bool CheckInRect() const { return m_checkInRect; }
    void SetCheckInRect(bool on);
    bool ClearBox() const { return m_clearBox; }
    void SetClearBox(bool on);
    int Color() const { return m_color; }
    void SetColor(int color);
    int CheckColor() const { return m_checkColor; }
    void SetCheckColor(int color);
    int FrameColor() const { return m_frameColor; }
    void SetFrameColor(int color);
    bool ReadOnly() const { return m_readOnly; }
    // Read-only makes Toggle do nothing, so mouse clicks stop changing the box. SetChecked is not
    // affected.
    void SetReadOnly(bool on) { m_readOnly = on; }
    bool Validated() const { return m_validated; }
    void SetValidated(bool on) { m_validated = on; }

    // These three accessors map the link properties onto m_link's fields one to one.
    QString ConvertControl() const { return m_link.ConvertControl; }
    void SetConvertControl(const QString &name) { m_link.ConvertControl = name; }
    CellConvert::FCellConvertType ConvertType() const { return m_link.ConvertType; }
    void SetConvertType(CellConvert::FCellConvertType type) { m_link.ConvertType = type; }
    QString ConvertParam() const { return m_link.ConvertParam; }
    void SetConvertParam(const QString &param) { m_link.ConvertParam = param; }

    // Checked := not Checked and OnClick, unless read-only.
    void Toggle();
    // True from a left-button press until the next left release.
    bool IsPressed() const { return m_pressed; }

Q_SIGNALS:
    // Raised by Toggle after the state has flipped, with the check box itself as Sender.
    void OnClick(QObject *Sender);
    // Published for symmetry with the other inputs; the check box takes no
    // focus, so they are never raised.
    void OnEnter(QObject *Sender);
    void OnExit(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_checked = false;
    // A new box shows the tick mark by default.
    Ct::TCheckerType m_checkerType = Ct::ctVtype;
    // Kept within 1..9 by SetCheckWidth. Also used as the pen width of the mark.
    int m_checkWidth = 1;
    bool m_checkInRect = true;
    bool m_clearBox = false;
    // The colours are stored as integers and turned into QColor through ElementColor::ToQColor
    // when painting.
    qint32 m_color = ElementColor::clWhite;
    qint32 m_checkColor = ElementColor::clBlack;
    qint32 m_frameColor = ElementColor::clBlack;
    bool m_readOnly = false;
    bool m_validated = false;
    // Set on a left press and cleared on the left release. A release toggles only while this is
    // set.
    bool m_pressed = false;
    // The single link of this element, which is not a list.
    TConvertItem m_link;
};
