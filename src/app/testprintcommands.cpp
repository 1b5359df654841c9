// Test printing from the designer and printer calibration.
#include "app/testprintcommands.h"

#include "app/calibrationdialog.h"
#include "app/helphook.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/printeroffsets.h"
#include "designer/blankbackdrop.h"
#include "designer/calibrationsheet.h"
#include "designer/elementstream.h"
#include "designer/templeditor.h"
#include "refdata/dictionarytranslation.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

// Copies of the elements of every page: printing gives input fields their
// sample values, which the template itself must not take.
struct TTestPrintCommands::TCopies
{
    // Parent of every copied element: destroying the TCopies deletes the copies with it, while the
    // template's own elements are left alone.
    QWidget owner;
    // One list of element widgets per template page, in page order, as PaintPages takes them.
    QList<SheetPrinter::TPage> pages;
};

// The object and both actions are children of the window, so they live as long as it does.
TTestPrintCommands::TTestPrintCommands(TfrmTemplate &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("TestPrintCommands"));
    m_testPrint = new QAction(QStringLiteral("Пробная печать..."), &window);
    m_testPrint->setObjectName(QStringLiteral("acTestPrint"));
    m_testPrint->setToolTip(QStringLiteral("Пробная печать на бланк"));
    m_testPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_calibrate = new QAction(QStringLiteral("Калибровка принтера..."), &window);
    m_calibrate->setObjectName(QStringLiteral("acCalibratePrinter"));
    m_calibrate->setToolTip(QStringLiteral("Смещение печати принтера"));
    // Only the test print action is added to the window, so its Ctrl+P shortcut works even when no
    // menu shows it; calibration has no shortcut.
    window.addAction(m_testPrint);
    // The menu is found by object name; without it both actions exist but appear in no menu.
    if (QMenu *file = window.menuBar()->findChild<QMenu *>(QStringLiteral("mmFile"))) {
        // After "Сохранить как ...", as a group of its own.
        const QList<QAction *> items = file->actions();
        const qsizetype saveAs = items.indexOf(window.Actions().acSaveAs);
        // The entry after "Сохранить как" is the insertion point; if Save As is missing or last,
        // before is null and Qt appends the separator and actions at the end.
        QAction *before = saveAs >= 0 ? items.value(saveAs + 1) : nullptr;
        file->insertSeparator(before);
        file->insertActions(before, { m_testPrint, m_calibrate });
    }
    connect(m_testPrint, &QAction::triggered, this, &TTestPrintCommands::TestPrintExecute);
    connect(m_calibrate, &QAction::triggered, this, &TTestPrintCommands::CalibrateExecute);
    // The window's UpdateActions signal keeps the enabled state in step with the pages; the call
    // below sets it once at the start.
    connect(&window, &TfrmTemplate::UpdateActions, this, &TTestPrintCommands::UpdateActions);
    UpdateActions();
}

TTestPrintCommands::~TTestPrintCommands() = default;

void TTestPrintCommands::UpdateActions()
{
    // Only test print depends on the template; calibration stays enabled with no pages.
    m_testPrint->setEnabled(!m_window.Doc().PageEditors().isEmpty());
}

// Each page's elements are written to the element stream and read back, so the copies are new
// widgets; sample values painted onto them never reach the template.
std::unique_ptr<TTestPrintCommands::TCopies> TTestPrintCommands::CopyPages() const
{
    auto copies = std::make_unique<TCopies>();
    for (TfrmTemplEditor *editor : m_window.Doc().PageEditors()) {
        SheetPrinter::TPage page;
        for (const ElementStream::ReadElement &read :
            ElementStream::Read(ElementStream::Write(editor->Elements()))) {
            // Reparenting to owner ties each copy's lifetime to the TCopies object.
            read.element->setParent(&copies->owner);
            read.element->setObjectName(read.name);
            read.element->setGeometry(read.rect);
            // Values files name policy fields by their keys.
            ApplyDictionaryKeys(read.element);
            page.append(read.element);
        }
        copies->pages.append(page);
    }
    return copies;
}

// A null point, both coordinates zero, gives the no-shift note.
QString TTestPrintCommands::OffsetNote(const QString &printer, const QPointF &moveMM)
{
    if (moveMM.isNull())
        return QStringLiteral("Без смещения принтера");
    // One decimal in Russian form with a plus sign only when positive, so (1.5, -0.4) prints as X
    // +1,5 мм, Y -0,4 мм, and zero prints as 0,0.
    const auto signedMM = [](double mm) {
        return QLocale(QLocale::Russian)
            .toString(mm, 'f', 1)
            .prepend(mm > 0 ? QStringLiteral("+") : QString());
    };
    return QStringLiteral("Печать сдвинута по калибровке принтера %1: X %2 мм, Y %3 мм")
        .arg(printer, signedMM(moveMM.x()), signedMM(moveMM.y()));
}

void TTestPrintCommands::Paint(QPrinter *printer, const TCopies &copies)
{
    // The options are rebuilt on every call, so a values file loaded or an underlay toggled in the
    // preview shows on the next repaint; the offset is the saved shift negated, moving the print
    // back against the printer's measured offset.
    SheetPrinter::TOptions options;
    options.Values = &m_values;
    options.Captions = true;
    // A file has no paper to be shifted on.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        options.OffsetMM = -TPrinterOffsets::Load().Shift(printer->printerName());
    // The preview records pictures; only there the scan may show.
    const bool preview = printer->paintEngine() && printer->paintEngine()->type() == QPaintEngine::Picture;
    // Underlays and the note label are touched only in preview, so a printer or a PDF never gets
    // the scan.
    if (preview) {
        if (m_showUnderlay)
            options.Underlays = Underlays();
        // m_offsetNote is a QPointer and becomes null once the preview's label is destroyed, so a
        // later PrintOn call skips it.
        if (m_offsetNote)
            m_offsetNote->setText(OffsetNote(printer->printerName(), options.OffsetMM));
    }
    QString error;
    // The error is shown to the user here; callers get no result.
    if (!SheetPrinter::PaintPages(printer, copies.pages, options, &error))
        m_window.Screen().Ask(QStringLiteral("Ошибка"), error, mbsOk, mkError);
}

bool TTestPrintCommands::LoadValues(const QString &path)
{
    QString error;
    // Shows the reason itself, so callers only need the bool.
    if (m_values.Load(path, &error))
        return true;
    m_window.Screen().Ask(QStringLiteral("Ошибка"), error, mbsOk, mkError);
    return false;
}

void TTestPrintCommands::TestPrintExecute()
{
    // The action is disabled without pages, but the method is public and can be called directly.
    if (m_window.Doc().PageEditors().isEmpty())
        return;
    // The copies live in this frame until exec returns; the paintRequested lambda holds them by
    // reference, which stays valid only while the modal dialog runs.
    const std::unique_ptr<TCopies> copies = CopyPages();
    QPrinter printer(QPrinter::HighResolution);
    // Full page puts the origin at the paper's corner rather than inside the printable margins.
    printer.setFullPage(true);
    printer.setPageLayout(SheetPrinter::PageLayout(m_window.Doc().PageFormat()));
    printer.setDocName(m_window.Doc().TemplateName());
    QPrintPreviewDialog preview(&printer, &m_window);
    preview.setWindowTitle(QStringLiteral("Пробная печать"));
    InstallHelpKey(&preview, htTestPrint);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        [this, &copies](QPrinter *target) { Paint(target, *copies); });
    if (auto *bar = preview.findChild<QToolBar *>()) {
        QAction *values = bar->addAction(QStringLiteral("Значения..."));
        values->setToolTip(QStringLiteral("Значения полей из файла (имя=значение)"));
        // After a values file loads, updatePreview repaints, which calls Paint again with the new
        // values; a cancelled file dialog or failed load leaves the preview unchanged.
        connect(values, &QAction::triggered, &preview, [this, &preview] {
            const QString path = QFileDialog::getOpenFileName(&preview, QStringLiteral("Значения полей"),
                m_window.State().LastFolder, QStringLiteral("Значения (*.txt);;Все файлы (*.*)"));
            if (path.isEmpty() || !LoadValues(path))
                return;
            if (auto *view = preview.findChild<QPrintPreviewWidget *>())
                view->updatePreview();
        });
    }
    // The label belongs to the dialog; Paint writes the offset note into it on each preview pass.
    auto *note = new QLabel(&preview);
    note->setObjectName(QStringLiteral("OffsetNote"));
    note->setContentsMargins(8, 0, 8, 0);
    m_offsetNote = note;
    // The Бланк toggle is added only when at least one page has a scan image; its state stays in
    // m_showUnderlay for later previews.
    if (auto *bar = preview.findChild<QToolBar *>()) {
        bool anyScan = false;
        for (const SheetPrinter::TOptions::TUnderlay &underlay : Underlays())
            anyScan = anyScan || !underlay.Image.isNull();
        if (anyScan) {
            QAction *scan = bar->addAction(QStringLiteral("Бланк"));
            scan->setObjectName(QStringLiteral("acPreviewUnderlay"));
            scan->setToolTip(QStringLiteral("Показать скан бланка под печатью (на бумагу не выводится)"));
            scan->setCheckable(true);
            scan->setChecked(m_showUnderlay);
            connect(scan, &QAction::toggled, &preview, [this, &preview](bool on) {
                m_showUnderlay = on;
                if (auto *view = preview.findChild<QPrintPreviewWidget *>())
                    view->updatePreview();
            });
        }
        // Without a toolbar the label is created but never shown.
        bar->addWidget(note);
    }
    preview.exec();
}

// One entry per page in page order, kept even when the page has no backdrop (an empty image), so
// positions match the copied pages.
QList<SheetPrinter::TOptions::TUnderlay> TTestPrintCommands::Underlays() const
{
    QList<SheetPrinter::TOptions::TUnderlay> underlays;
    for (TfrmTemplEditor *editor : m_window.Doc().PageEditors()) {
        SheetPrinter::TOptions::TUnderlay underlay;
        if (const TBlankBackdrop *backdrop = TBlankBackdrop::Of(editor->Page())) {
            underlay.Image = backdrop->Image();
            underlay.Target = backdrop->Target();
        }
        underlays.append(underlay);
    }
    return underlays;
}

// Uses the given shift instead of the saved one, negated as in Paint; there is no preview and no
// underlay.
bool TTestPrintCommands::PrintToPdf(const QString &path, const QPointF &printerShift, QString *error)
{
    const std::unique_ptr<TCopies> copies = CopyPages();
    SheetPrinter::TOptions options;
    options.Values = &m_values;
    options.Captions = true;
    options.OffsetMM = -printerShift;
    return SheetPrinter::PrintToPdf(path, m_window.Doc().PageFormat(), copies->pages, options, error);
}

// Makes fresh copies on each call; Paint chooses the offset from the printer's output format.
void TTestPrintCommands::PrintOn(QPrinter &printer)
{
    const std::unique_ptr<TCopies> copies = CopyPages();
    Paint(&printer, *copies);
}

// Two steps: print the calibration sheet on the chosen printer, then ask for the measured shift
// and store it under that printer's name; cancelling either dialog stores nothing.
void TTestPrintCommands::CalibrateExecute()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Калибровка принтера"));
    QPrintDialog chooser(&printer, &m_window);
    chooser.setWindowTitle(QStringLiteral("Калибровка принтера"));
    if (chooser.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    // If begin fails the printer could not be opened, and the error box replaces the sheet.
    if (!painter.begin(&printer)) {
        m_window.Screen().Ask(QStringLiteral("Ошибка"),
            QStringLiteral("Печать не началась: принтер недоступен."), mbsOk, mkError);
        return;
    }
    // The sheet gets the full paper size in millimetres and the printer's logical resolution, so
    // it can place its marks in paper millimetres.
    CalibrationSheet::Paint(painter, printer.pageLayout().fullRect(QPageLayout::Millimeter).size(),
        printer.logicalDpiX(), printer.logicalDpiY());
    painter.end();

    const QString name = printer.printerName();
    TPrinterOffsets offsets = TPrinterOffsets::Load();
    // The dialog starts from the shift already saved for this printer.
    TCalibrationDialog measured(name, offsets.Shift(name), &m_window);
    if (measured.exec() != QDialog::Accepted)
        return;
    offsets.SetShift(name, measured.Shift());
    // If saving fails, the new shift exists only in this local object, which is discarded on
    // return.
    if (!offsets.Save())
        m_window.Screen().Ask(QStringLiteral("Ошибка"),
            QStringLiteral("Смещение принтера не сохранено в настройках."), mbsOk, mkError);
}
