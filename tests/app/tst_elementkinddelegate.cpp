// The element list names each element with its kind beside it.
#include "filecommandsfixture.h"

#include "app/elementkinddelegate.h"
#include "elements/elementregistry.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {
// Path of the document loaded by the only test, formed by joining the FORMTRAK_FIXTURES literal
// prefix with a relative path at compile time.
const QString TwoPages = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");
}

class TestElementKindDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the test. The temporary directory must exist before settings are pointed at
    // it, hence the check first.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        KeepSettingsIn(dir);
    }
    void listShowsKindsBesideTheNames();

private:
    QTemporaryDir dir;
};

// Loads the fixture, then checks the list's delegate type and each entry: the item text equals the
// element's objectName, and KindText equals the registry's StatusTypeName for that element.
void TestElementKindDelegate::listShowsKindsBesideTheNames()
{
    TScriptedWindow w;
    w.Create();
    QVERIFY(w.commands->LoadXML(TwoPages));
    QComboBox *list = w.window->ElementList();
    QVERIFY(qobject_cast<TElementKindDelegate *>(list->itemDelegate()));
    QVERIFY(list->count() > 0);
    QStringList kinds;
    for (int i = 0; i < list->count(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        auto *element = index.data(Qt::UserRole).value<QObject *>();
        QVERIFY(element);
        // The entry's text stays the bare name; the kind is painted beside it.
        QCOMPARE(list->itemText(i), element->objectName());
        QCOMPARE(TElementKindDelegate::KindText(index), ElementRegistry::StatusTypeName(element));
        kinds << TElementKindDelegate::KindText(index);
    }
    // No element may yield an empty kind, or nothing would be painted beside its name.
    QVERIFY(!kinds.contains(QString()));
    // The drop-down is wide enough for both.
    QStyleOptionViewItem option;
    option.font = list->font();
    const QModelIndex first = list->model()->index(0, 0);
    // The width check measures name and kind as one joined string in the list's font, so the hint
    // must be strictly wider than the two side by side with no gap.
    QVERIFY(list->itemDelegate()->sizeHint(option, first).width()
        > QFontMetrics(list->font()).horizontalAdvance(list->itemText(0) + kinds.first()));
    // Marks the document saved before the window is destroyed at the end of scope, as the other
    // test's cleanup does.
    w.Doc().SetSaved();
}

QTEST_MAIN(TestElementKindDelegate)
#include "tst_elementkinddelegate.moc"
