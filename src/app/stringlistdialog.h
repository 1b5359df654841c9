#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

// A small dialog for a list of texts, one item a line. The stored list has a
// length limit (its items joined with their line marks); typing beyond it is
// refused in the editor, with the limit shown under it.
class TStringListDialog : public QDialog
{
    Q_OBJECT

public:
    TStringListDialog(const QStringList &items, int limit, QWidget *parent = nullptr);

    QStringList Items() const;
    QPlainTextEdit *Editor() const { return m_edit; }

    // The lines of a text, without the empty one after a final line break.
    static QStringList LinesOf(const QString &text);
    // Characters the list takes in the stored record.
    static int StoredLength(const QStringList &items);

private:
    void TextChanged();

    QPlainTextEdit *m_edit;
    QLabel *m_note;
    QString m_accepted;
    int m_limit;
};
