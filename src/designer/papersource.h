#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One paper of a printer: its name and its size in tenths of a millimetre.
struct TPaper
{
    QString Name;
    int WidthTenths = 0;
    int HeightTenths = 0;
};

// Where the page set-up finds printers and their papers. The system source
// asks the installed printers; tests may give their own papers.
class TPaperSource
{
public:
    static constexpr int MaxPapers = 100;
    static constexpr int MaxPaperName = 63;

    virtual ~TPaperSource() = default;
    // Installed printers, empty when there is none.
    virtual QStringList PrinterNames() const = 0;
    // The default printer, empty when there is none.
    virtual QString DefaultPrinter() const = 0;
    // The papers of a printer in the driver's order, at most MaxPapers.
    virtual QList<TPaper> Papers(const QString &printer) const = 0;
};

// The printers the system knows.
class TSystemPaperSource : public TPaperSource
{
public:
    QStringList PrinterNames() const override;
    QString DefaultPrinter() const override;
    QList<TPaper> Papers(const QString &printer) const override;
};

// A fixed set of printers and papers.
class TListPaperSource : public TPaperSource
{
public:
    TListPaperSource(QStringList printers, QList<TPaper> papers);
    QStringList PrinterNames() const override { return m_printers; }
    QString DefaultPrinter() const override { return m_printers.value(0); }
    QList<TPaper> Papers(const QString &printer) const override;

private:
    QStringList m_printers;
    QList<TPaper> m_papers;
};

namespace PaperChoice {

// The paper closest to a page (whole millimetres): the smallest sum of the
// differences of width and height in tenths of a millimetre, the first one on
// a tie; -1 for no papers.
int FindClosestPaper(const QList<TPaper> &papers, int widthMM, int heightMM);

} // namespace PaperChoice
