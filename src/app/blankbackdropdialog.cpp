/*
 * Builds the placement form from a starting placement and turns its widgets back into a placement
 * through Placement. Each spin box, the opacity slider, finishing the path edit and a browsed file
 * emit PlacementChanged with the full current placement, which the caller uses to preview. The
 * dialog itself never touches a page.
 */
#include "app/blankbackdropdialog.h"

#include "app/helphook.h"
#include "designer/decimalspinbox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {
// Millimetre box from low up to 2000 in 0.5 mm steps with one decimal. When special is given, it
// is shown instead of the number at the minimum, so a width or height of 0 shows that text.
QDoubleSpinBox *MillimetreBox(
    QWidget *parent, const char *name, double low, double value, const QString &special)
{
    auto *box = new TDecimalSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, 2000.0);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" мм"));
    if (!special.isEmpty())
        box->setSpecialValueText(special);
    box->setValue(value);
    return box;
}
} // namespace

TBlankBackdropDialog::TBlankBackdropDialog(const TBackdropPlacement &placement, QWidget *parent)
    : QDialog(parent)
    , m_path(new QLineEdit(placement.ImagePath, this))
    , m_left(MillimetreBox(this, "BackdropLeft", -500.0, placement.LeftMM, QString()))
    , m_top(MillimetreBox(this, "BackdropTop", -500.0, placement.TopMM, QString()))
    , m_width(MillimetreBox(this, "BackdropWidth", 0.0, placement.WidthMM, QStringLiteral("по листу")))
    , m_height(MillimetreBox(this, "BackdropHeight", 0.0, placement.HeightMM, QStringLiteral("по листу")))
    , m_opacity(new QSlider(Qt::Horizontal, this))
    , m_opacityText(new QLabel(this))
{
    setObjectName(QStringLiteral("BlankBackdropDialog"));
    setWindowTitle(QStringLiteral("Подложка бланка"));
    InstallHelpKey(this, htBlankBackdrop);
    m_path->setObjectName(QStringLiteral("BackdropPath"));
    m_opacity->setObjectName(QStringLiteral("BackdropOpacity"));
    // Opacity is kept as whole percent from 5 to 100: a placement's 0.5 becomes 50, and 0.03 (3)
    // is raised to 5 by the range.
    m_opacity->setRange(5, 100);
    m_opacity->setValue(qRound(placement.Opacity * 100));
    m_opacityText->setMinimumWidth(40);
    m_opacityText->setText(QStringLiteral("%1 %").arg(m_opacity->value()));

    auto *browse = new QPushButton(QStringLiteral("Обзор..."), this);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    auto *opacityRow = new QHBoxLayout;
    opacityRow->addWidget(m_opacity, 1);
    opacityRow->addWidget(m_opacityText);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Изображение бланка"), pathRow);
    form->addRow(QStringLiteral("Сдвиг слева"), m_left);
    form->addRow(QStringLiteral("Сдвиг сверху"), m_top);
    form->addRow(QStringLiteral("Ширина"), m_width);
    form->addRow(QStringLiteral("Высота"), m_height);
    form->addRow(QStringLiteral("Непрозрачность"), opacityRow);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);

    connect(browse, &QPushButton::clicked, this, &TBlankBackdropDialog::Browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One lambda for all controls, so each reports the whole placement, not only its own value.
    const auto announce = [this] { Q_EMIT PlacementChanged(Placement()); };
    for (QDoubleSpinBox *box : { m_left, m_top, m_width, m_height })
        connect(box, &QDoubleSpinBox::valueChanged, this, announce);
    connect(m_opacity, &QSlider::valueChanged, this, [this, announce](int value) {
        m_opacityText->setText(QStringLiteral("%1 %").arg(value));
        announce();
    });
    // The path reports only when editing ends, not at each keystroke.
    connect(m_path, &QLineEdit::editingFinished, this, announce);
}

// Lists the formats Qt's image reader supports on this system as "*.png *.jpg ..." patterns,
// followed by an all-files entry.
QString TBlankBackdropDialog::ImageFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Изображения (%1);;Все файлы (*.*)").arg(patterns.join(QLatin1Char(' ')));
}

TBackdropPlacement TBlankBackdropDialog::Placement() const
{
    TBackdropPlacement p;
    // A blank path stays empty, which means no scan. Anything else is made absolute, so a relative
    // name typed in is taken against the current directory.
    p.ImagePath = m_path->text().trimmed().isEmpty() ? QString()
                                                     : QFileInfo(m_path->text().trimmed()).absoluteFilePath();
    p.LeftMM = m_left->value();
    p.TopMM = m_top->value();
    p.WidthMM = m_width->value();
    p.HeightMM = m_height->value();
    // Slider 50 gives 0.5.
    p.Opacity = m_opacity->value() / 100.0;
    return p;
}

void TBlankBackdropDialog::Browse()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Изображение бланка"), QFileInfo(m_path->text()).absolutePath(), ImageFilter());
    // A cancelled browse keeps the path and announces nothing.
    if (file.isEmpty())
        return;
    m_path->setText(file);
    Q_EMIT PlacementChanged(Placement());
}
