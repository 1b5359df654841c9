#pragma once

#include "designer/pagegeometry.h"
#include "designer/papersource.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TPrinterComboBox;

// "Параметры страницы": paper size from the papers of a printer or typed,
// orientation and margins in whole millimetres, with a scaled sample sheet.
// Enter and Esc do not close it; F1 asks for help. OK is refused while the
// margins leave no printable area.
class TPageSetup : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpTopic = 2;
    static constexpr int MaxSizeMM = 655; // what the file header can hold

    // Shows a message (caption, text); warnings refuse something.
    using Messenger = std::function<void(const QString &caption, const QString &text, bool warning)>;

    // FormCreate: the papers of the source's default printer and its printers.
    TPageSetup(const TPaperSource &source, Messenger messenger, QWidget *parent = nullptr);

    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    // Fills the fields from the page as shown, the paper turned upright, and
    // chooses the closest paper.
    void Fill(const TPageGeometry &page);
    // The page the fields describe, as it will be shown.
    TPageGeometry Result() const;

    const QList<TPaper> &PaperSizes() const { return m_papers; }

    void cbPageSizeChange();
    void cbPrintersPropertiesChange();
    void OrientClick();
    void spTopChange();
    void UpdatePreview();

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void loadPapers(const QString &printer);
    QSpinBox *spin(QWidget *parent, const char *name, int x, int y, int minimum);
    // Upright height and width, margins and orientation in whole millimetres.
    TPageFormat fields() const;
    QString marginProblem() const;

    const TPaperSource &m_source;
    Messenger m_message;
    std::function<void()> m_help;
    QList<TPaper> m_papers;
    bool m_portrait = true;
    bool m_updating = false;

    QSpinBox *spTop = nullptr;
    QSpinBox *spBottom = nullptr;
    QSpinBox *spLeft = nullptr;
    QSpinBox *spRight = nullptr;
    QSpinBox *spHeight = nullptr;
    QSpinBox *spWidth = nullptr;
    QGroupBox *Example = nullptr;
    QWidget *PageView = nullptr;
    QWidget *BorderView = nullptr;
    QLabel *PageImage = nullptr;
    QRadioButton *rbOrientP = nullptr;
    QRadioButton *rbOrientL = nullptr;
    QComboBox *cbPageSize = nullptr;
    TPrinterComboBox *cbPrinters = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

// ShowPageSetup: the dialog for the page, shown modally. After OK the page of
// the fields and true; after Cancel the page as it came and false.
struct TPageSetupOutcome
{
    TPageGeometry Page;
    bool Accepted = false;
};
TPageSetupOutcome ShowPageSetup(const TPaperSource &source, const TPageGeometry &page, QWidget *parent,
    TPageSetup::Messenger messenger, std::function<void()> help);
