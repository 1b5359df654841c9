#pragma once

#include "document/templatecheck.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;

// The list of a template check, kept open beside the designer; a double
// click on a problem of an element selects the element.
class TTemplateCheckDialog : public QDialog
{
    Q_OBJECT

public:
    using Selector = std::function<void(QObject *element)>;

    TTemplateCheckDialog(Selector selector, QWidget *parent = nullptr);

    void ShowProblems(const QList<TTemplateCheck::Problem> &problems);
    QListWidget *List() const { return m_list; }

    // "Страница 1, Сумма: …", "Формула, стр. 3, кол. 5: …", "Шаблон: …".
    static QString Text(const TTemplateCheck::Problem &problem);

private:
    void ItemActivated(QListWidgetItem *item);

    Selector m_selector;
    QLabel *m_summary;
    QListWidget *m_list;
    QList<TTemplateCheck::Problem> m_problems;
};
