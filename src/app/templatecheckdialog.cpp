/*
 * Shows a template check as a non-modal list: a summary line, one row per problem and a close
 * button. ShowProblems keeps a copy of the problems in the same order as the rows, so a row number
 * leads straight back to its problem. ItemActivated uses that row to pass the problem's element to
 * the selector given at construction.
 */
#include "app/templatecheckdialog.h"

#include "app/helphook.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TTemplateCheckDialog::TTemplateCheckDialog(Selector selector, QWidget *parent)
    : QDialog(parent)
    , m_selector(std::move(selector))
    , m_summary(new QLabel(this))
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("TemplateCheckDialog"));
    setWindowTitle(QStringLiteral("Проверка шаблона"));
    InstallHelpKey(this, htTemplateCheck);
    m_list->setObjectName(QStringLiteral("lbTemplateProblems"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // Close only hides the dialog, so the same window can be shown again by the next check.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Enter and double click both reach ItemActivated.
    connect(m_list, &QListWidget::itemActivated, this, &TTemplateCheckDialog::ItemActivated);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TTemplateCheckDialog::ItemActivated);
    resize(640, 360);
}

QString TTemplateCheckDialog::Text(const TTemplateCheck::Problem &problem)
{
    if (problem.formulaLine > 0)
        return QStringLiteral("Формула, стр. %1, кол. %2: %3")
            .arg(problem.formulaLine)
            .arg(problem.formulaColumn)
            .arg(problem.message);
    // Page 0 with no element name marks a problem of the whole template.
    if (problem.page == 0 && problem.element.isEmpty())
        return QStringLiteral("Шаблон: ") + problem.message;
    // The two-argument arg() fills %2 and %3 in one pass, so a % in an element name is not
    // substituted again.
    return QStringLiteral("Страница %1, %2: %3").arg(problem.page).arg(problem.element, problem.message);
}

void TTemplateCheckDialog::ShowProblems(const QList<TTemplateCheck::Problem> &problems)
{
    // Stored so that list row i and m_problems[i] are the same problem.
    m_problems = problems;
    m_list->clear();
    for (const TTemplateCheck::Problem &problem : problems)
        m_list->addItem(Text(problem));
    m_summary->setText(problems.isEmpty() ? QStringLiteral("Ошибок не найдено")
                                          : QStringLiteral("Найдено ошибок: %1").arg(problems.size()));
}

void TTemplateCheckDialog::ItemActivated(QListWidgetItem *item)
{
    const int row = m_list->row(item);
    // row() gives -1 for an item not in the list; there is also nothing to do without a selector.
    if (row < 0 || row >= m_problems.size() || !m_selector)
        return;
    // Formula and template-wide problems carry no component and select nothing.
    if (QObject *element = m_problems.at(row).component)
        m_selector(element);
}
