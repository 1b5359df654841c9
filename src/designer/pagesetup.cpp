/*
 * Builds the page set-up dialog at fixed places, fills it from a page and hands back the page its
 * fields describe. Fill turns the shown page upright, picks the closest paper, then writes the
 * page's own whole-millimetre values over that paper's size. Result turns the fields back into the
 * page as shown. The m_updating flag keeps redraws and orientation handling from running while
 * fields are set in a batch, and signal blockers keep combo box changes made in code from reaching
 * their handlers. Each spin box change, paper choice or orientation click redraws the sample
 * through UpdatePreview.
 */
#include "designer/pagesetup.h"

#include "core/roundhalfeven.h"
#include "designer/formfit.h"
#include "designer/pagepreview.h"
#include "designer/printercombobox.h"
#include "designer/printerpictures.h"
#include "designer/wholespinbox.h"
#include "elements/units.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace {

// A rectangle of the sample: the sheet (solid) or its printable area (dotted grey).
class TPreviewShape : public QWidget
{
public:
    TPreviewShape(QWidget *parent, bool border)
        : QWidget(parent)
        , m_border(border)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (m_border) {
            // The printable area is only outlined, with no brush, so the white sheet beneath it
            // shows through.
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        } else {
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
        }
        // The rectangle is shrunk by one pixel at the right and bottom so that the right and
        // bottom edges of the one-pixel outline stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool m_border;
};

QGroupBox *group(QWidget *parent, const char *name, const QString &title, const QRect &rect)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    return box;
}

QLabel *label(QWidget *parent, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    // Every caption is 50 by 21 pixels at the given place.
    l->setGeometry(x, y, 50, 21);
    return l;
}

} // namespace

TPageSetup::TPageSetup(const TPaperSource &source, Messenger messenger, QWidget *parent)
    : QDialog(parent)
    , m_source(source)
    , m_message(std::move(messenger))
{
    // The controls must exist before the printer and paper loading below fills them.
    build();
    // FormCreate: the default printer's papers and every installed printer.
    const QStringList printers = m_source.PrinterNames();
    const QString current = m_source.DefaultPrinter();
    if (!printers.isEmpty() && !current.isEmpty()) {
        // Blocked so that adding and selecting printers does not run cbPrintersPropertiesChange;
        // the papers are loaded once, directly, below.
        const QSignalBlocker quiet(cbPrinters);
        cbPrinters->addItems(printers);
        // A default printer missing from the list gives indexOf -1, which falls back to the first
        // printer.
        cbPrinters->setCurrentIndex(std::max(0, int(printers.indexOf(current))));
        loadPapers(cbPrinters->currentText());
    }
    // The last argument false marks this as a notice rather than a warning; construction still
    // completes.
    if (cbPrinters->count() == 0 && m_message)
        m_message(QStringLiteral("Внимание"),
            QStringLiteral("Отсутствует или неустановлен системный принтер."), false);
    // Without any printer, OK and both combo boxes are disabled, while the size and margin fields
    // stay editable.
    const bool printer = cbPrinters->count() > 0;
    btnOK->setEnabled(printer);
    cbPrinters->setEnabled(printer);
    cbPageSize->setEnabled(printer);
}

void TPageSetup::build()
{
    setObjectName(QStringLiteral("PageSetup"));
    setWindowTitle(QStringLiteral("Параметры страницы"));
    setFixedSize(418, 280);

    QGroupBox *margins = group(this, "GroupBox1", QStringLiteral("Поля, мм"), { 11, 5, 152, 115 });
    label(margins, QStringLiteral("Верхнее"), 8, 16);
    label(margins, QStringLiteral("Нижнее"), 8, 40);
    label(margins, QStringLiteral("Левое"), 8, 64);
    label(margins, QStringLiteral("Правое"), 8, 88);
    // Margins may go down to 0, height and width only to 1; all of them stop at MaxSizeMM.
    spTop = spin(margins, "spTop", 61, 16, 0);
    spBottom = spin(margins, "spBottom", 61, 40, 0);
    spLeft = spin(margins, "spLeft", 61, 64, 0);
    spRight = spin(margins, "spRight", 61, 88, 0);

    Example = group(this, "Example", QStringLiteral("Образец"), { 176, 5, 145, 145 });
    PageView = new TPreviewShape(Example, false);
    PageView->setObjectName(QStringLiteral("PageView"));
    PageView->setGeometry(32, 26, 77, 100);
    BorderView = new TPreviewShape(Example, true);
    BorderView->setObjectName(QStringLiteral("BorderView"));
    // The border starts one pixel inside the sheet; UpdatePreview replaces both placements.
    BorderView->setGeometry(33, 27, 75, 98);

    QGroupBox *orientation = group(this, "GroupBox3", QStringLiteral("Ориентация"), { 176, 156, 145, 63 });
    PageImage = new QLabel(orientation);
    PageImage->setObjectName(QStringLiteral("PageImage"));
    PageImage->setGeometry(11, 20, 32, 32);
    PageImage->setPixmap(PrinterPictures::Sheet(true));
    rbOrientP = new QRadioButton(QStringLiteral("книжная"), orientation);
    rbOrientP->setObjectName(QStringLiteral("rbOrientP"));
    rbOrientP->move(55, 19);
    // Checked at start to match the initial true of m_portrait.
    rbOrientP->setChecked(true);
    rbOrientL = new QRadioButton(QStringLiteral("альбомная"), orientation);
    rbOrientL->setObjectName(QStringLiteral("rbOrientL"));
    rbOrientL->move(55, 37);
    // Connected to clicked, which setChecked does not emit, so code that sets the buttons has to
    // call OrientClick itself, as Fill does.
    connect(rbOrientP, &QRadioButton::clicked, this, &TPageSetup::OrientClick);
    connect(rbOrientL, &QRadioButton::clicked, this, &TPageSetup::OrientClick);

    QGroupBox *paper = group(this, "GroupBox4", QStringLiteral("Размер бумаги"), { 11, 124, 152, 95 });
    cbPageSize = new QComboBox(paper);
    cbPageSize->setObjectName(QStringLiteral("cbPageSize"));
    cbPageSize->setGeometry(15, 16, 121, 21);
    connect(cbPageSize, &QComboBox::currentIndexChanged, this, &TPageSetup::cbPageSizeChange);
    label(paper, QStringLiteral("Высота"), 8, 42);
    label(paper, QStringLiteral("Ширина"), 8, 69);
    spHeight = spin(paper, "spHeight", 58, 42, 1);
    spWidth = spin(paper, "spWidth", 58, 69, 1);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(336, 9, 75, 23);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(336, 39, 75, 23);
    // No default and no cancel button: Enter and Esc close nothing.
    for (QPushButton *button : { btnOK, btnCancel }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // This is the override below, which checks the margins before it closes the dialog.
    connect(btnOK, &QPushButton::clicked, this, &TPageSetup::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TPageSetup::reject);

    QGroupBox *printer = group(this, "GroupBox5", QStringLiteral("Принтер"), { 11, 224, 310, 46 });
    cbPrinters = new TPrinterComboBox(printer);
    cbPrinters->setObjectName(QStringLiteral("cbPrinters"));
    cbPrinters->setGeometry(15, 15, 281, 21);
    connect(cbPrinters, &QComboBox::currentIndexChanged, this, &TPageSetup::cbPrintersPropertiesChange);
    // The places above suit a small font; a larger one grows the form.
    FormFit::Fit(this);

    // Keyboard preview: F1 reaches the dialog before the focused control.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// Every spin box, whether margin or size, reports to spTopChange, which redraws the sample unless
// a batch update is running.
QSpinBox *TPageSetup::spin(QWidget *parent, const char *name, int x, int y, int minimum)
{
    auto *box = new TWholeSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, 78, 21);
    box->setRange(minimum, MaxSizeMM);
    connect(box, &QSpinBox::valueChanged, this, &TPageSetup::spTopChange);
    return box;
}

void TPageSetup::loadPapers(const QString &printer)
{
    m_papers = m_source.Papers(printer);
    // Blocked because clearing and refilling would otherwise run cbPageSizeChange and overwrite
    // the size fields.
    const QSignalBlocker quiet(cbPageSize);
    cbPageSize->clear();
    for (const TPaper &paper : std::as_const(m_papers))
        cbPageSize->addItem(paper.Name);
    // Index -1 leaves no paper chosen; each caller picks one afterwards.
    cbPageSize->setCurrentIndex(-1);
}

void TPageSetup::Fill(const TPageGeometry &shown)
{
    // From here on the page is upright: a landscape page shown wider than high gets its height and
    // width exchanged, so its height is the longer side.
    const TPageGeometry page = shown.Upright();
    // Cleared so that the OrientClick call below takes effect.
    m_updating = false;
    // The closest paper to the page cut to whole millimetres.
    const int closest = PaperChoice::FindClosestPaper(
        m_papers, int(Units::PixelsToMM(page.PaperWidth)), int(Units::PixelsToMM(page.PaperHeight)));
    {
        // Blocked so that choosing the paper does not run cbPageSizeChange yet; it is called once,
        // explicitly, below.
        const QSignalBlocker quiet(cbPageSize);
        cbPageSize->setCurrentIndex(closest);
    }
    // setChecked emits no clicked signal, so the orientation is applied only by the OrientClick
    // call below.
    rbOrientP->setChecked(page.Portrait);
    rbOrientL->setChecked(!page.Portrait);
    // Sets height and width from the chosen paper, or leaves them when closest is -1; OrientClick
    // then sets m_portrait and the picture.
    cbPageSizeChange();
    OrientClick();
    // The page itself overrides the paper's size, so the fields show it exactly.
    m_updating = true;
    // ToWholeMM rounds half to even, and the spin boxes clamp each value to their ranges.
    const TPageFormat mm = page.ToWholeMM();
    spLeft->setValue(int(mm.LeftMM));
    spTop->setValue(int(mm.TopMM));
    spRight->setValue(int(mm.RightMM));
    spBottom->setValue(int(mm.BottomMM));
    spWidth->setValue(int(mm.WidthMM));
    spHeight->setValue(int(mm.HeightMM));
    m_updating = false;
    // m_updating held back six separate redraws; this one redraw shows all the filled fields.
    UpdatePreview();
}

TPageGeometry TPageSetup::Result() const
{
    // The fields hold the paper upright; turned back it is the page as shown.
    return TPageGeometry::FromMM(fields()).Upright();
}

TPageFormat TPageSetup::fields() const
{
    // The values come from spin boxes and are whole millimetres; Portrait is read from the radio
    // button, not from m_portrait.
    TPageFormat f;
    f.HeightMM = spHeight->value();
    f.WidthMM = spWidth->value();
    f.LeftMM = spLeft->value();
    f.TopMM = spTop->value();
    f.RightMM = spRight->value();
    f.BottomMM = spBottom->value();
    f.Portrait = rbOrientP->isChecked();
    return f;
}

void TPageSetup::cbPageSizeChange()
{
    const int index = cbPageSize->currentIndex();
    // Nothing chosen (no printer, or no papers): the fields stay as they are.
    if (index < 0 || index >= m_papers.size())
        return;
    const TPaper &paper = m_papers.at(index);
    // Set so that the two setValue calls do not each redraw; it is cleared only after the explicit
    // redraw.
    m_updating = true;
    // Tenths are rounded half to even: 2100 gives 210, 2095 gives 210 (209.5 to the even
    // neighbour), 2085 gives 208.
    spWidth->setValue(RoundHalfEvenToInt(paper.WidthTenths / 10.0L));
    spHeight->setValue(RoundHalfEvenToInt(paper.HeightTenths / 10.0L));
    UpdatePreview();
    m_updating = false;
}

void TPageSetup::cbPrintersPropertiesChange()
{
    // Another printer offers its own papers; the page typed stays.
    loadPapers(cbPrinters->currentText());
    // Blocked so that the new paper choice does not overwrite the typed height and width; the
    // combo box only shows the nearest paper, or none when the printer has no papers.
    const QSignalBlocker quiet(cbPageSize);
    cbPageSize->setCurrentIndex(PaperChoice::FindClosestPaper(m_papers, spWidth->value(), spHeight->value()));
}

void TPageSetup::OrientClick()
{
    // Skipped while fields are being set in a batch.
    if (m_updating)
        return;
    // m_portrait is the orientation that UpdatePreview draws with.
    m_portrait = rbOrientP->isChecked();
    PageImage->setPixmap(PrinterPictures::Sheet(m_portrait));
    UpdatePreview();
}

void TPageSetup::spTopChange()
{
    if (!m_updating)
        UpdatePreview();
}

void TPageSetup::UpdatePreview()
{
    // The spin boxes hold the upright paper; Compute turns it according to m_portrait.
    const PagePreview::TGeometry g = PagePreview::Compute(spHeight->value(), spWidth->value(),
        spLeft->value(), spTop->value(), spRight->value(), spBottom->value(), m_portrait);
    // Centred in the sample box, also when the form has grown.
    const QPoint centre(
        (Example->width() - PagePreview::BoxSize) / 2, (Example->height() - PagePreview::BoxSize) / 2);
    // For a group box grown to 165 by 160, the offset is (10, 7).
    PageView->setGeometry(g.Page.translated(centre));
    BorderView->setGeometry(g.Border.translated(centre));
}

QString TPageSetup::marginProblem() const
{
    const TPageFormat f = fields();
    // fields() is upright, so in landscape the shown width is the upright height.
    const double shownWidth = f.Portrait ? f.WidthMM : f.HeightMM;
    const double shownHeight = f.Portrait ? f.HeightMM : f.WidthMM;
    // For portrait 210 by 297, left 100 and right 110 add up to 210, which is not below 210, so
    // the page is refused; left 100 and right 109 pass.
    if (f.LeftMM + f.RightMM >= shownWidth)
        return QStringLiteral("Левое и правое поля вместе должны быть меньше ширины страницы (%1 мм).")
            .arg(shownWidth);
    if (f.TopMM + f.BottomMM >= shownHeight)
        return QStringLiteral("Верхнее и нижнее поля вместе должны быть меньше высоты страницы (%1 мм).")
            .arg(shownHeight);
    // An empty string means the margins leave a printable area.
    return {};
}

void TPageSetup::accept()
{
    // Without a printer OK is disabled, and this check also refuses any other call of accept.
    if (!btnOK->isEnabled())
        return;
    const QString problem = marginProblem();
    if (!problem.isEmpty()) {
        // The message is flagged as a warning; the dialog stays open with its fields unchanged.
        if (m_message)
            m_message(QStringLiteral("Внимание"), problem, true);
        return;
    }
    QDialog::accept();
}

void TPageSetup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        // F1 is handled here when the dialog itself has the focus; on its children the event
        // filter takes it first.
        if (m_help)
            m_help();
        event->accept();
        return;
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Ignoring Escape keeps QDialog's own handling from rejecting the dialog, and ignoring
        // Enter and Return keeps any button from being pressed.
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TPageSetup::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on every child in build, so F1 is consumed before the focused control sees it; all
    // other events pass on unchanged.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (m_help)
            m_help();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TPageSetupOutcome ShowPageSetup(const TPaperSource &source, const TPageGeometry &page, QWidget *parent,
    TPageSetup::Messenger messenger, std::function<void()> help)
{
    TPageSetup dialog(source, std::move(messenger), parent);
    dialog.SetHelp(std::move(help));
    // Filled before exec, so the dialog opens showing the page's values.
    dialog.Fill(page);
    TPageSetupOutcome outcome;
    outcome.Accepted = dialog.exec() == QDialog::Accepted;
    // On cancel the page comes back exactly as it was given, without going through the fields'
    // rounding.
    outcome.Page = outcome.Accepted ? dialog.Result() : page;
    return outcome;
}
