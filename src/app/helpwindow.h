#pragma once

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// The program's own help viewer: the bundled HTML pages in a text browser
// with back, forward and contents, and a list of the pages that is narrowed
// to those holding every word typed into the search box (pages whose title
// or keywords hold them first). Esc closes it. One window serves every help
// request of the program.
class THelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit THelpWindow(const QString &folder, QWidget *parent = nullptr);

    // Shows the one help window at the page (creating it on first use).
    static THelpWindow *ShowPage(const QUrl &page);
    // The window ShowPage shows; nullptr before the first request.
    static THelpWindow *Instance();

    void OpenPage(const QUrl &page);
    QUrl CurrentPage() const;
    QTextBrowser *Browser() const { return m_browser; }
    QListWidget *PageList() const { return m_pages; }
    QLineEdit *SearchEdit() const { return m_search; }

    // Narrows the page list to the pages holding every word of the text
    // (ignoring case); an empty text lists all pages.
    void Search(const QString &text);
    // File names of the pages the list shows, in order.
    QStringList ListedPages() const;

private:
    struct TPage
    {
        QString File;
        QString Title;
        QString Keywords; // lower case
        QString Text; // title, keywords and plain text, lower case, for the search
    };
    void ReadPages();
    void PageChosen();

    QString m_folder;
    QList<TPage> m_allPages;
    QTextBrowser *m_browser;
    QListWidget *m_pages;
    QLineEdit *m_search;
};
