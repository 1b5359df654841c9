/*
 * Provides a dialog that edits a QFont together with a separate 32-bit colour value. The
 * constructor builds the widgets and fills them through SetSelectedFont before connecting their
 * change signals. FontChanged copies the controls back into m_font, refreshes the sample and
 * enables OK only while CanConfirm holds, which requires the family name to fit nameLimit. The
 * colour lives in m_color: ChooseColor opens the standard colour dialog, and ShowColor draws a
 * swatch and the colour name on the button.
 */
#include "app/fontcolordialog.h"

#include "app/propertytext.h"
#include "document/fontnames.h"
#include "elements/elementcolor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFontColorDialog::TFontColorDialog(const QFont &font, qint32 color, int nameLimit, QWidget *parent)
    : QDialog(parent)
    , m_family(new QComboBox(this))
    , m_size(new QComboBox(this))
    , m_bold(new QCheckBox(QStringLiteral("Жирный"), this))
    , m_italic(new QCheckBox(QStringLiteral("Курсив"), this))
    , m_underline(new QCheckBox(QStringLiteral("Подчёркнутый"), this))
    , m_strikeOut(new QCheckBox(QStringLiteral("Зачёркнутый"), this))
    , m_sample(new QLabel(QStringLiteral("АаБбВв ЯяЁё 0123 AaBbYyZz"), this))
    , m_colorButton(new QPushButton(this))
    , m_note(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_font(font)
    , m_color(color)
    , m_nameLimit(nameLimit)
{
    setObjectName(QStringLiteral("FontColorDialog"));
    setWindowTitle(QStringLiteral("Шрифт"));
    m_family->setObjectName(QStringLiteral("FontFamily"));
    m_size->setObjectName(QStringLiteral("FontSize"));
    m_bold->setObjectName(QStringLiteral("FontBold"));
    m_italic->setObjectName(QStringLiteral("FontItalic"));
    m_underline->setObjectName(QStringLiteral("FontUnderline"));
    m_strikeOut->setObjectName(QStringLiteral("FontStrikeOut"));
    m_size->setEditable(true);
    // The size box is editable, and its validator limits typed text to whole numbers from 1 to
    // 999; the preset sizes follow.
    m_size->setValidator(new QIntValidator(1, 999, m_size));
    for (int points : { 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 })
        m_size->addItem(QString::number(points));
    m_sample->setMinimumHeight(48);
    m_sample->setFrameShape(QFrame::StyledPanel);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Шрифт:"), m_family);
    form->addRow(QStringLiteral("Размер:"), m_size);
    auto *styles = new QHBoxLayout;
    for (QCheckBox *box : { m_bold, m_italic, m_underline, m_strikeOut })
        styles->addWidget(box);
    form->addRow(QStringLiteral("Начертание:"), styles);
    auto *colorRow = new QHBoxLayout;
    m_colorButton->setObjectName(QStringLiteral("FontColorButton"));
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch(1);
    form->addRow(QStringLiteral("Цвет:"), colorRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample);
    // The note stays hidden until FontChanged finds the family name too long.
    m_note->setText(QStringLiteral("Имя шрифта: не более %1 знаков").arg(m_nameLimit));
    layout->addWidget(m_note);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colorButton, &QPushButton::clicked, this, &TFontColorDialog::ChooseColor);
    // The fill runs before the connects; SetSelectedFont ends with a direct FontChanged call,
    // which sets up the sample and the OK button.
    SetSelectedFont(font);
    connect(m_family, &QComboBox::currentTextChanged, this, &TFontColorDialog::FontChanged);
    connect(m_size, &QComboBox::currentTextChanged, this, &TFontColorDialog::FontChanged);
    for (QCheckBox *box : { m_bold, m_italic, m_underline, m_strikeOut })
        connect(box, &QCheckBox::toggled, this, &TFontColorDialog::FontChanged);
    // Paints the initial colour on the button.
    ShowColor();
}

QFont TFontColorDialog::SelectedFont() const
{
    return m_font;
}

void TFontColorDialog::SetSelectedFont(const QFont &font)
{
    m_font = font;
    // The stored name stays as it is, even one the list does not offer.
    const QString family = font.family();
    QStringList families = FontNames::Common();
    // A family that is not in the common list is put first, so it can still be shown and selected.
    if (!family.isEmpty() && !FontNames::IsCommon(family))
        families.prepend(family);
    {
        // Without these blockers, clear and refill would call FontChanged mid-fill when the method
        // is called later, after the signals are connected.
        const QSignalBlocker quietFamily(m_family);
        const QSignalBlocker quietSize(m_size);
        m_family->clear();
        m_family->addItems(families);
        // An empty family gets no selection; index -1 makes FontChanged keep the stored family.
        m_family->setCurrentIndex(int(families.indexOf(family, 0)));
        if (family.isEmpty())
            m_family->setCurrentIndex(-1);
        // pointSize is -1 for a pixel-sized font, and then the size box is left blank.
        const int points = font.pointSize() > 0 ? font.pointSize() : 0;
        m_size->setCurrentText(points > 0 ? QString::number(points) : QString());
        const QList<std::pair<QCheckBox *, bool>> styles
            = { { m_bold, font.bold() }, { m_italic, font.italic() }, { m_underline, font.underline() },
                  { m_strikeOut, font.strikeOut() } };
        for (const auto &[box, on] : styles) {
            // Each box is blocked separately because toggled is connected to FontChanged.
            const QSignalBlocker quiet(box);
            box->setChecked(on);
        }
    }
    // One explicit sync after the quiet fill updates m_font, the sample, the OK button and the
    // note.
    FontChanged();
}

void TFontColorDialog::SetSelectedColor(qint32 color)
{
    m_color = color;
    ShowColor();
}

bool TFontColorDialog::CanConfirm() const
{
    // A limit of 0 or less means no limit. The length counts QString UTF-16 units.
    return m_nameLimit <= 0 || SelectedFont().family().size() <= m_nameLimit;
}

void TFontColorDialog::FontChanged()
{
    // Only what the user touched changes; the family is taken as stored.
    if (m_family->currentIndex() >= 0 && m_family->currentText() != m_font.family())
        m_font.setFamilies({ m_family->currentText() });
    bool ok = false;
    // Text that is not a number, or is 0, leaves the stored size; for example, an empty box gives
    // ok false.
    const int points = m_size->currentText().toInt(&ok);
    if (ok && points > 0 && points != m_font.pointSize())
        m_font.setPointSize(points);
    m_font.setBold(m_bold->isChecked());
    m_font.setItalic(m_italic->isChecked());
    m_font.setUnderline(m_underline->isChecked());
    m_font.setStrikeOut(m_strikeOut->isChecked());
    m_sample->setFont(m_font);
    const bool fits = CanConfirm();
    // A name that is too long disables OK and shows the note.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(fits);
    m_note->setVisible(!fits);
}

void TFontColorDialog::ChooseColor()
{
    const QColor before = ElementColor::ToQColor(m_color);
    // getColor returns an invalid colour on cancel, and that case is ignored below.
    const QColor chosen = QColorDialog::getColor(before, this, QStringLiteral("Цвет шрифта"));
    // An unchanged choice keeps the value, a system colour included.
    if (chosen.isValid() && chosen != before)
        SetSelectedColor(ElementColor::FromQColor(chosen));
}

void TFontColorDialog::ShowColor()
{
    // Draws a 16×16 swatch in the stored colour as the button icon, with the colour's name as its
    // text.
    QPixmap swatch(16, 16);
    swatch.fill(ElementColor::ToQColor(m_color));
    m_colorButton->setIcon(QIcon(swatch));
    m_colorButton->setText(PropertyText::ColorName(m_color));
}
