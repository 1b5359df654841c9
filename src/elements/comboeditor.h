#pragma once

#include <QComboBox>

// The Qt combo box inside the drop-down list element. The wheel never
// changes the chosen item (the page scrolls instead), a read-only list does
// not open or change, and the chosen text honours the alignment also when
// the box is not editable.
class ComboEditor : public QComboBox
{
public:
    explicit ComboEditor(QWidget *parent);

    void SetReadOnly(bool on);
    bool IsReadOnly() const { return m_readOnly; }
    void SetTextAlignment(Qt::Alignment alignment);
    // Editable, but only texts of the list are accepted.
    void SetFixedToItems(bool on);
    // Call after the box turned editable: its new line edit takes the settings.
    void ApplyEditSettings();

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_readOnly = false;
    bool m_fixedToItems = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
