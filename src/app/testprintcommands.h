#pragma once

#include "designer/samplevalues.h"
#include "designer/sheetprinter.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QWidget;
class TfrmTemplate;

// "Пробная печать..." and "Калибровка принтера..." of the "Файл" menu: the
// template's pages with sample values onto a printer or into a PDF, after a
// preview, moved back by the printer's measured shift; and the sheet that
// measures that shift.
class TTestPrintCommands : public QObject
{
    Q_OBJECT

public:
    explicit TTestPrintCommands(TfrmTemplate &window);
    ~TTestPrintCommands() override;

    QAction *TestPrintAction() const { return m_testPrint; }
    QAction *CalibrateAction() const { return m_calibrate; }

    void TestPrintExecute();
    void CalibrateExecute();
    void UpdateActions();

    // Values for the input fields; false with the reason shown.
    bool LoadValues(const QString &path);
    // The template's pages as printed onto a printer with this shift (none for a PDF).
    bool PrintToPdf(const QString &path, const QPointF &printerShift, QString *error);
    // The template's pages onto the printer, as the preview's print button
    // does: a real printer's saved shift taken back, a file left as it is.
    void PrintOn(QPrinter &printer);

    // What the preview says about the printer's calibration: how far the
    // print is moved (right and down positive), or that it is not.
    static QString OffsetNote(const QString &printer, const QPointF &moveMM);

private:
    struct TCopies;
    QList<SheetPrinter::TOptions::TUnderlay> Underlays() const;
    std::unique_ptr<TCopies> CopyPages() const;
    void Paint(QPrinter *printer, const TCopies &copies);

    TfrmTemplate &m_window;
    QAction *m_testPrint = nullptr;
    QAction *m_calibrate = nullptr;
    TSampleValues m_values;
    QPointer<QLabel> m_offsetNote;
    bool m_showUnderlay = true;
};
