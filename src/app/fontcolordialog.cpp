#include "app/fontcolordialog.h"

#include "app/propertytext.h"
#include "elements/elementcolor.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFontColorDialog::TFontColorDialog(const QFont &font, qint32 color, int nameLimit, QWidget *parent)
    : QDialog(parent)
    , m_fonts(new QFontDialog(font, this))
    , m_colorButton(new QPushButton(this))
    , m_note(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_color(color)
    , m_nameLimit(nameLimit)
{
    setObjectName(QStringLiteral("FontColorDialog"));
    setWindowTitle(QStringLiteral("Шрифт"));
    // The font dialog lives inside this one, so the colour sits beside it.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setCurrentFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QStringLiteral("Цвет:"), this));
    m_colorButton->setObjectName(QStringLiteral("FontColorButton"));
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch(1);
    layout->addLayout(colorRow);
    m_note->setText(QStringLiteral("Имя шрифта: не более %1 знаков").arg(m_nameLimit));
    layout->addWidget(m_note);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_fonts, &QFontDialog::currentFontChanged, this, &TFontColorDialog::FontChanged);
    connect(m_colorButton, &QPushButton::clicked, this, &TFontColorDialog::ChooseColor);
    ShowColor();
    FontChanged();
}

QFont TFontColorDialog::SelectedFont() const
{
    return m_fonts->currentFont();
}

void TFontColorDialog::SetSelectedFont(const QFont &font)
{
    m_fonts->setCurrentFont(font);
    FontChanged();
}

void TFontColorDialog::SetSelectedColor(qint32 color)
{
    m_color = color;
    ShowColor();
}

bool TFontColorDialog::CanConfirm() const
{
    return m_nameLimit <= 0 || SelectedFont().family().size() <= m_nameLimit;
}

void TFontColorDialog::FontChanged()
{
    const bool fits = CanConfirm();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(fits);
    m_note->setVisible(!fits);
}

void TFontColorDialog::ChooseColor()
{
    const QColor before = ElementColor::ToQColor(m_color);
    const QColor chosen = QColorDialog::getColor(before, this, QStringLiteral("Цвет шрифта"));
    // An unchanged choice keeps the value, a system colour included.
    if (chosen.isValid() && chosen != before)
        SetSelectedColor(ElementColor::FromQColor(chosen));
}

void TFontColorDialog::ShowColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(ElementColor::ToQColor(m_color));
    m_colorButton->setIcon(QIcon(swatch));
    m_colorButton->setText(PropertyText::ColorName(m_color));
}
