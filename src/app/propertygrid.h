#pragma once

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QTreeView>

#include <functional>

class QStandardItem;
class QStandardItemModel;

// How a row's value is edited.
enum class TPropertyEditor {
    Text, // a line of text
    DropDown, // a fixed list of items; a choice is posted at once
    Button, // read-only text with an ellipsis button (ButtonClicked)
    Label, // shown only
    Bool, // a check box; a click or Space toggles it at once ("True"/"False")
    Integer, // a spin box within Minimum..Maximum
    Decimal, // a number within Minimum..Maximum; "," and "." both mark the fraction
};

// One row of the grid. Every value is held as text.
struct TPropertyRow
{
    using Display = std::function<QString(const QString &value)>;
    TPropertyRow(QString name = {}, QString caption = {}, QString hint = {}, QString category = {},
        TPropertyEditor editor = TPropertyEditor::Text, QStringList items = {}, Display displayText = {})
        : Name(std::move(name))
        , Caption(std::move(caption))
        , Hint(std::move(hint))
        , Category(std::move(category))
        , Editor(editor)
        , Items(std::move(items))
        , DisplayText(std::move(displayText))
    {
    }

    QString Name; // key the owner addresses the row by
    QString Caption;
    QString Hint;
    QString Category; // name of the category row it sits in; empty: top level
    TPropertyEditor Editor = TPropertyEditor::Text;
    QStringList Items; // DropDown
    // Text shown instead of the value (the value itself stays as set).
    Display DisplayText;
    int MaxLength = 0; // Text: most characters the editor takes; 0 no limit
    // Integer, Decimal: the range the editor takes (used when Minimum < Maximum).
    double Minimum = 0;
    double Maximum = 0;
    int Decimals = 2; // Decimal: digits after the point
    // A colour square shown before the value (colour rows).
    std::function<QColor(const QString &value)> Swatch;
};

// A vertical grid of named rows under collapsible categories: captions in
// the first column, values in the second, hints as tool tips. Rows that the
// user cannot type into (labels and button rows) are drawn bold navy on the
// button face. The template panel uses it, and any inspector may: it knows
// nothing of what the rows mean. The line between the columns can be dragged
// to widen the captions; long captions and values wrap and their rows grow
// up to MaxShownLines lines. A caption or value that is still cut shows
// whole in the row's tool tip, with the hint.
class TPropertyGrid : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int CaptionColumnWidth = 99;
    // Neither column is dragged narrower than this.
    static constexpr int MinColumnWidth = 24;
    // Item data of the value column: the row's name, its value as set and
    // its editor (an int of TPropertyEditor; -1 on category rows).
    static constexpr int NameRole = Qt::UserRole + 1;
    static constexpr int ValueRole = Qt::UserRole + 2;
    static constexpr int EditorRole = Qt::UserRole + 3;
    // True on a row that shows several objects whose values differ.
    static constexpr int MixedRole = Qt::UserRole + 4;
    // A row grows to show at most this many lines of its text; the rest is
    // in the editor and the tool tip.
    static constexpr int MaxShownLines = 3;

    explicit TPropertyGrid(QWidget *parent = nullptr);
    ~TPropertyGrid() override;

    // Categories are headers that cannot take the focus; a category may sit
    // inside another one.
    void AddCategory(const QString &name, const QString &caption, const QString &parentCategory = QString());
    void AddRow(const TPropertyRow &row);
    void Clear();
    // Many rows at once: the tree is expanded and drawn once, at the end.
    void BeginUpdate();
    void EndUpdate();

    bool HasRow(const QString &name) const;
    const TPropertyRow *Row(const QString &name) const;
    QString Value(const QString &name) const;
    // Sets the value without reporting ValueChanged (the owner's own act).
    void SetValue(const QString &name, const QString &value);
    // Several objects whose values differ: the row shows nothing (a check box
    // half checked) until the user chooses or types a value.
    void SetMixed(const QString &name);
    bool IsMixed(const QString &name) const;
    // The items of a drop-down row may change after it is added.
    void SetRowItems(const QString &name, const QStringList &items);
    QString DisplayedText(const QString &name) const;
    void SetRowHidden(const QString &name, bool hidden);
    bool IsRowHidden(const QString &name) const;
    bool IsReadOnlyRow(const QString &name) const;
    QString Caption(const QString &name) const;
    QString Hint(const QString &name) const;
    // Names of the visible value rows, in display order (categories left out).
    QStringList VisibleRowNames() const;

    // Ends an open cell editor keeping (Post) or dropping (Cancel) its text.
    void PostEdit();
    void CancelEdit();
    bool IsEditing() const;

    // Opens the cell editor of a row (as a click on its value would).
    void EditRow(const QString &name);

    QStandardItemModel *Model() const { return m_model; }

    // Where the line between captions and values runs in the viewport.
    int ColumnDividerX() const;

    // The caption column's width is kept in the designer's settings under
    // this value name once the user has dragged it. Until then it fits the
    // longest caption (of the rows and of `alsoFit`, captions the grid may
    // come to show), up to half the grid, and the grid asks to be twice that
    // wide.
    void RememberCaptionWidth(const QString &valueName, const QStringList &alsoFit = {});
    // The caption column's width that shows every caption whole.
    int FittingCaptionWidth() const;
    QSize sizeHint() const override;

    // What the row's tool tip says: the caption when it is cut, the value
    // when it is cut or chosen from a list (a binding names its field), and
    // the hint. Empty when there is nothing to add.
    QString RowToolTip(const QModelIndex &index) const;

Q_SIGNALS:
    // The user changed a value (typed and posted, or chose an item).
    void ValueChanged(const QString &name, const QString &value);
    // The ellipsis button of a Button row was pressed.
    void ButtonClicked(const QString &name);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The keyboard and clicks on a caption land on the row's value, which is
    // what can be edited.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class TPropertyGridDelegate;

    bool OnColumnDivider(int x) const;
    void FitCaptions();
    int Depth(const QModelIndex &index) const;
    // Whether a text needs more room than a cell of this width gives it.
    bool IsCut(const QString &text, const QFont &font, int cellWidth) const;

    QStandardItem *CategoryItem(const QString &name) const;
    QStandardItem *ValueItem(const QString &name) const;
    QModelIndex ValueIndex(const QString &name) const;
    void RefreshDisplay(QStandardItem *valueItem);
    void CommitFromEditor(const QString &name, const QString &value);

    QStandardItemModel *m_model;
    QList<TPropertyRow> m_rows;
    bool m_quiet = false;
    bool m_draggingDivider = false;
    int m_dividerGrip = 0; // where on the divider it was taken
    QHash<QString, QStandardItem *> m_valueItems;
    QHash<QString, QStandardItem *> m_categoryItems;
    int m_updateDepth = 0;
    QString m_widthValue; // settings value of the caption width; empty: not kept
    QStringList m_alsoFit;
    bool m_widthChosen = false; // the user has set the caption width
};
