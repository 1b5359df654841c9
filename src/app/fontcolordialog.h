#pragma once

#include <QDialog>
#include <QFont>

class QDialogButtonBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The font dialog of an element: the font, and its colour (the elements keep
// the font colour in a property of its own, as the platform's 32-bit colour
// value). A font whose name is longer than the stored record takes cannot be
// confirmed. The families offered are those the insurance application's
// machines have, by the names templates store; a stored name is kept as it
// is when only the size or style changes.
class TFontColorDialog : public QDialog
{
    Q_OBJECT

public:
    TFontColorDialog(const QFont &font, qint32 color, int nameLimit, QWidget *parent = nullptr);

    QFont SelectedFont() const;
    qint32 SelectedColor() const { return m_color; }
    void SetSelectedFont(const QFont &font);
    void SetSelectedColor(qint32 color);
    QPushButton *ColorButton() const { return m_colorButton; }
    bool CanConfirm() const;

private:
    void FontChanged();
    void ChooseColor();
    void ShowColor();

    QComboBox *m_family;
    QComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikeOut;
    QLabel *m_sample;
    QPushButton *m_colorButton;
    QLabel *m_note;
    QDialogButtonBox *m_buttons;
    QFont m_font;
    qint32 m_color;
    int m_nameLimit;
};
