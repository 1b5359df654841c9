/*
 * Builds a dialog with two radio groups, horizontal and vertical, whose button ids are the mode
 * numbers 0 to 5, and reads back the checked ids. showEvent resets both groups to 0 on each
 * showing. AskAlignment runs the dialog modally and copies the modes out only when it is accepted.
 */
#include "designer/aligndialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each radio's id in the button group is its index in items, which is what HorizontalMode and
// VerticalMode return. Object names read "<name>_<index>", for example "HRadioGroup_2" for the
// centre choice.
QGroupBox *radioGroup(
    QWidget *parent, const char *name, const QString &title, const QStringList &items, QButtonGroup *group)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items.at(i), box);
        radio->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    return box;
}
} // namespace

TfAligngDlg::TfAligngDlg(QWidget *parent)
    : QDialog(parent)
    , m_horizontal(new QButtonGroup(this))
    , m_vertical(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("fAligngDlg"));
    setWindowTitle(QStringLiteral("Выравнивание"));
    const QString keep = QStringLiteral("Не менять"), centre = QStringLiteral("по центру"),
                  spread = QStringLiteral("равномерно по блоку"),
                  page = QStringLiteral("по центру документа");
    auto *groups = new QHBoxLayout;
    groups->addWidget(radioGroup(this, "HRadioGroup", QStringLiteral("Горизонтально :"),
        { keep, QStringLiteral("по левой границе"), centre, QStringLiteral("по правой границе"), spread,
            page },
        m_horizontal));
    groups->addWidget(radioGroup(this, "VRadioGroup", QStringLiteral("Вертикально :"),
        { keep, QStringLiteral("по верхней границе"), centre, QStringLiteral("по нижней границе"), spread,
            page },
        m_vertical));
    auto *ok = new QPushButton(QStringLiteral("Выровнять"), this);
    ok->setObjectName(QStringLiteral("btnAlign"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // With a fixed size constraint, the dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetModes(0, 0);
}

int TfAligngDlg::HorizontalMode() const
{
    // checkedId is -1 when nothing is checked; qMax turns that into 0, which leaves the axis as it
    // is.
    return qMax(0, m_horizontal->checkedId());
}

int TfAligngDlg::VerticalMode() const
{
    return qMax(0, m_vertical->checkedId());
}

void TfAligngDlg::SetModes(int horizontal, int vertical)
{
    // An id outside 0 to 5 has no button, so that axis keeps its current choice.
    if (QAbstractButton *h = m_horizontal->button(horizontal))
        h->setChecked(true);
    if (QAbstractButton *v = m_vertical->button(vertical))
        v->setChecked(true);
}

void TfAligngDlg::showEvent(QShowEvent *event)
{
    // Every showing starts from "Не менять" on both axes.
    SetModes(0, 0);
    // Modes set through SetModes before the dialog is shown are overwritten by the reset above.
    QDialog::showEvent(event);
}

bool AskAlignment(QWidget *parent, int *horizontal, int *vertical)
{
    TfAligngDlg dialog(parent);
    // On cancel or close, horizontal and vertical are left untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *horizontal = dialog.HorizontalMode();
    *vertical = dialog.VerticalMode();
    return true;
}
