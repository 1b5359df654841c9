#pragma once

#include "app/elementpropertyrows.h"
#include "elements/convertitem.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>

class QUndoCommand;
class TfrmTemplate;
class TPropertyGrid;

// The "Элемент" tab of the properties panel: the shown properties of the
// selected element, or those all selected elements have, under their Russian
// captions and categories. It only says (property, value): each change
// becomes one property command on the template's history for the whole
// selection, after which the rows are refilled from the elements.
class TElementInspector : public QWidget
{
    Q_OBJECT

public:
    explicit TElementInspector(TfrmTemplate &window, QWidget *parent = nullptr);

    // Creates the inspector for the window and puts it into the "Элемент" tab.
    static TElementInspector *Install(TfrmTemplate &window);

    TPropertyGrid *Grid() const { return m_grid; }
    QList<QObject *> Inspected() const;

    // Fills the rows for these elements; with none the inspector shows
    // nothing and the "Шаблон" tab comes forward.
    void ShowElementProperties(const QList<QObject *> &elements);
    // Ends an open cell editor, keeping what was typed.
    void PostEdit();

    // The change handlers of single rows: each writes the chosen text (or
    // what it stands for) to every inspected element.
    void PropertyChangeFieldName(const QString &text);
    void PropertyChangeRefName(const QString &text);
    void PropertyChangeRefFieldName(const QString &text);
    void PropertyChangeEvalFunc(const QString &text);
    void PropertyChangeValidFunc(const QString &text);
    void PropertyChangeFormuleField(const QString &text);
    void PropertyChangeConstValue(const QString &text);

    // The dialogs behind the button rows; replaced by tests. Each edits its
    // argument in place and is false when the user cancels.
    using LinkEditor = std::function<bool(TConvertItemList &links)>;
    using FontEditor = std::function<bool(QFont &font, qint32 &color)>;
    using ColorEditor = std::function<bool(qint32 &color)>;
    using ListEditor = std::function<bool(QStringList &items)>;
    enum class PictureChoice { Cancel, Load, Clear };
    using PictureAsker = std::function<PictureChoice(QString *path)>;
    void SetLinkEditor(LinkEditor editor) { m_linkEditor = std::move(editor); }
    void SetFontEditor(FontEditor editor) { m_fontEditor = std::move(editor); }
    void SetColorEditor(ColorEditor editor) { m_colorEditor = std::move(editor); }
    void SetListEditor(ListEditor editor) { m_listEditor = std::move(editor); }
    void SetPictureAsker(PictureAsker asker) { m_pictureAsker = std::move(asker); }

    // The button of a row (as a click on it would).
    void RowButtonClicked(const QString &name);

private:
    void FillRefFieldItems(bool withEmptyEntry);

    // Changes (elementpropertychanges.cpp).
    void RowValueChanged(const QString &name, const QString &value);
    void Apply(const QList<std::pair<QString, QVariant>> &changes);
    QUndoCommand *MakeCommand(
        const QList<QObject *> &targets, const QString &property, const QVariant &value);
    void Push(const QList<QUndoCommand *> &commands);
    void EditLinks();
    void EditFont();
    void EditColor(const QString &name);
    void EditList(const QString &name);
    void EditPicture(const QString &name);
    QString CommandText(const QString &property) const;

    void InspectedElementChanged(QObject *element);
    QList<QObject *> CurrentSelection(QObject *element) const;
    void ScheduleRefresh();
    void Refresh();
    void InstallDefaultDialogs();

    TfrmTemplate &m_window;
    TPropertyGrid *m_grid;
    TInspectorRows m_rows;
    QList<QPointer<QObject>> m_elements;
    QString m_shownRefName;
    bool m_applying = false;
    bool m_refreshPending = false;
    LinkEditor m_linkEditor;
    FontEditor m_fontEditor;
    ColorEditor m_colorEditor;
    ListEditor m_listEditor;
    PictureAsker m_pictureAsker;
};
