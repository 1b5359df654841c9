// The open template as one owner: saving and the recovery copy read it
// without touching an element, a sheet added or deleted is one undo step,
// and undo reaches pages that are not shown and the template's description.
#include "filecommandsfixture.h"

#include "app/elementproperties.h"
#include "app/propertygrid.h"
#include "app/workkeeper.h"
#include "core/propertyaccess.h"
#include "designer/propertycommand.h"
#include "designer/templeditor.h"
#include "document/doctemplate.h"
#include "formula/formulaparser.h"
#include "refdata/referencedictionaries.h"

#include "elements/ctpage.h"

#include <QComboBox>
#include <QDataStream>
#include <QMetaProperty>
#include <QTabWidget>
#include <QUndoStack>

namespace {
// A fixture with two pages, used where a second sheet must already exist after loading.
const QString TwoPages = QStringLiteral(FORMTRAK_FIXTURES "/app/two-pages.xml");

// Every published property of every element of every page, in a form that
// compares: by value where the type compares, else by its streamed bytes.
QStringList PropertiesOf(const TTemplateDocument &doc)
{
    QStringList all;
    for (int p = 0; p < doc.PageCount(); ++p) {
        for (QWidget *element : doc.PageEditors().at(p)->Elements()) {
            const QMetaObject *meta = element->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                // Only readable, stored properties are compared.
                if (!property.isReadable() || !property.isStored())
                    continue;
                const QVariant value = property.read(element);
                QString text;
                // A QObject pointer would compare by address, so its own published properties are
                // listed instead. A null pointer gives empty text.
                if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                    // An owned part (the link list): what it publishes.
                    if (const QObject *part = value.value<QObject *>()) {
                        const QMetaObject *partMeta = part->metaObject();
                        for (int j = 0; j < partMeta->propertyCount(); ++j)
                            text += partMeta->property(j).read(part).toString() + QLatin1Char(';');
                    }
                } else if (value.canConvert<QString>() && value.typeId() < QMetaType::User) {
                    text = value.toString();
                } else {
                    // Anything else is streamed and Base64-encoded, so two values count as equal
                    // only if their streamed bytes are.
                    QByteArray bytes;
                    QDataStream out(&bytes, QIODevice::WriteOnly);
                    out << value;
                    text = QString::fromLatin1(bytes.toBase64());
                }
                // Each entry reads like "0/Edit1.Text=abc": page index, element name, property and
                // value, so a difference shows where it is.
                all << QStringLiteral("%1/%2.%3=%4").arg(p).arg(element->objectName(), property.name(), text);
            }
        }
    }
    return all;
}

// Object names in the editor's element order, used to check that a restored page has the same
// elements in the same order.
QStringList ElementNames(const TfrmTemplEditor *editor)
{
    QStringList names;
    for (QWidget *element : editor->Elements())
        names << element->objectName();
    return names;
}
} // namespace

// Each test function gets its own scripted window: init creates it, and cleanup marks the document
// saved and drops it. So no test sees another's pages or undo history.
class TestTemplateDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void saveAndRecoveryCopyChangeNoElement_data();
    void saveAndRecoveryCopyChangeNoElement();
    void addedSheetIsOneUndoStep();
    void deletedSheetComesBackWithItsElements();
    void deletingAPageKeepsOtherPagesEdits();
    void undoReachesAPageNotShown();
    void undoOfDescription_data();
    void undoOfDescription();
    void undoOfFormulaRefillsSectionLists();
    void documentAnnouncesItsChanges();

private:
    // Every edit is pushed as a property command on the window's undo stack, so undo, redo and the
    // modified flag follow it.
    void Edit(QObject *target, const QString &name, const QVariant &value)
    {
        w.window->PushEdit(new TPropertyChangeCommand({ target }, name, value));
    }
    QUndoStack *Stack() { return w.Doc().UndoStack(); }
    QTabWidget *Tabs() { return w.window->PageControl(); }

    // Holds settings, recovery copies and saved files for all test functions. It lives as long as
    // the test object.
    QTemporaryDir dir;
    // The scripted window. answers holds preset replies to questions (mrYes before a deletion),
    // and Texts() gives the prompts that were shown.
    TScriptedWindow w;
};

void TestTemplateDocument::initTestCase()
{
    QVERIFY(dir.isValid());
    KeepSettingsIn(dir);
    // Registered so values of this pointer type can be held in QVariant.
    qRegisterMetaType<TfrmTemplEditor *>();
    // No shared database here: the dictionaries are built by hand.
    LoadReferenceDictionaries();
    QVERIFY(CertFields() && GraphReference());
    // Cleared first so only the two hand-made fields exist. POLICY_NO is the key later expected in
    // the written files.
    CertFields()->Clear();
    CertFields()->Add({ 10500, QStringLiteral("POLICY_NO"), QStringLiteral("Номер полиса") });
    CertFields()->Add({ 10500, QStringLiteral("INSURER"), QStringLiteral("Страхователь") });
    CertFields()->Finish();
    GraphReference()->Clear();
    GraphReference()->AddBook(QStringLiteral("Валюты"), 12,
        { { -1, QStringLiteral("CODE"), QStringLiteral("Код") },
            { -1, QStringLiteral("NAME"), QStringLiteral("Название") } });
}

void TestTemplateDocument::init()
{
    w.Create();
}

void TestTemplateDocument::cleanup()
{
    // Marked saved before the window is destroyed, so it is torn down with no modified document.
    w.Doc().SetSaved();
    w.window.reset();
    // Cleared so leftover messages or answers never reach the next test.
    w.messages.clear();
    w.answers.clear();
}

void TestTemplateDocument::saveAndRecoveryCopyChangeNoElement_data()
{
    QTest::addColumn<QString>("file");
    // One fixture for each element kind, each loaded and written in turn.
    for (const char *name : { "kind01-richedit", "kind02-edit", "kind03-label", "kind04-line", "kind05-shape",
             "kind06-image", "kind08-dateedit", "kind09-comboedit", "kind10-checkbox" })
        QTest::newRow(name) << QStringLiteral(FORMTRAK_FIXTURES "/document/%1.xml").arg(QLatin1String(name));
    QTest::newRow("two pages") << TwoPages;
}

void TestTemplateDocument::saveAndRecoveryCopyChangeNoElement()
{
    QFETCH(QString, file);
    QVERIFY(w.commands->LoadXML(file));
    // A policy field chosen anew: the element shows its caption while its
    // stored key is the old one until the file is written.
    QWidget *bound = nullptr;
    // Looks on the first page for an element with both FieldName and DBField. Without one, the
    // template name is edited instead, so there is always a pending change.
    for (QWidget *element : w.Doc().PageEditors().constFirst()->Elements()) {
        if (PropertyAccess::HasProperty(element, QStringLiteral("FieldName"))
            && PropertyAccess::HasProperty(element, QStringLiteral("DBField"))) {
            bound = element;
            break;
        }
    }
    if (bound)
        Edit(bound, QStringLiteral("FieldName"), QStringLiteral("Номер полиса"));
    else
        Edit(&w.Doc(), QStringLiteral("TemplateName"), QStringLiteral("Изменённый"));
    // Snapshot after the edit: writing the recovery copy and saving must leave every property
    // exactly as it is here.
    const QStringList before = PropertiesOf(w.Doc());
    QVERIFY(!before.isEmpty());

    // Writes a recovery copy from the open window without saving the document. The comparison
    // after it shows that nothing was changed.
    auto *keeper = new TWorkKeeper(*w.window, dir.filePath(QStringLiteral("recovery")), 3600);
    QVERIFY(keeper->SaveRecoveryCopy());
    QCOMPARE(PropertiesOf(w.Doc()), before);
    // A save discards the recovery copy: it is kept to be read below.
    const QString copy = dir.filePath(QStringLiteral("copy-%1.xml").arg(QTest::currentDataTag()));
    QFile::remove(copy);
    QVERIFY(QFile::copy(keeper->Store().CopyPath(), copy));

    // Named by data tag so the rows do not overwrite each other's files.
    const QString path = dir.filePath(QStringLiteral("saved-%1.xml").arg(QTest::currentDataTag()));
    QVERIFY(w.commands->SaveXML(path));
    QCOMPARE(PropertiesOf(w.Doc()), before);

    // Without a bound element, only the unchanged-properties checks apply.
    if (!bound)
        return;
    // The files still name the field by its key.
    for (const QString &written : { copy, path }) {
        TDocTemplate saved;
        QVERIFY2(saved.LoadFromFile(written), qPrintable(written));
        bool found = false;
        // Saved records number pages from 1, and the bound element came from the first editor,
        // index 0.
        for (const TGraph *record : saved.Graphs().RecordsOfPage(1)) {
            if (record->ElemName() != bound->objectName())
                continue;
            found = true;
            // Both files must store the key of the chosen field, not the caption shown in the
            // element.
            QCOMPARE(record->Str(TGraphField::DBField), QStringLiteral("POLICY_NO"));
        }
        QVERIFY(found);
    }
}

void TestTemplateDocument::addedSheetIsOneUndoStep()
{
    TTemplateDocument &doc = w.Doc();
    TfrmTemplEditor *first = doc.CurrentEditor();
    w.commands->Pages()->acAddListExecute();
    QCOMPARE(doc.PageCount(), 2);
    QCOMPARE(Tabs()->count(), 2);
    QVERIFY(doc.IsModified());
    // A count of 1 shows that the sheet and its tab were pushed as a single command.
    QCOMPARE(Stack()->count(), 1);
    TfrmTemplEditor *second = doc.CurrentEditor();
    QVERIFY(second != first);
    // QPointer turns null if the element is destroyed, which is checked after the history is cut
    // below.
    QPointer<QWidget> element = second->CreateElement(2, QStringLiteral("Edit1"), 10, 10, 60, 20);
    Edit(element, QStringLiteral("Text"), QStringLiteral("на втором листе"));

    // The first undo reverts the text edit, the second the sheet, returning to the unmodified
    // state.
    Stack()->undo();
    Stack()->undo();
    QCOMPARE(doc.PageCount(), 1);
    QCOMPARE(Tabs()->count(), 1);
    QCOMPARE(doc.CurrentEditor(), first);
    QCOMPARE(Tabs()->tabText(0), QStringLiteral("Страница 1"));
    QVERIFY(!doc.IsModified());
    QVERIFY(w.window->Actions().acAddList->isEnabled());

    // Redo brings back the same sheet with what was done on it.
    Stack()->redo();
    Stack()->redo();
    QCOMPARE(doc.PageCount(), 2);
    // Redo brings back the same editor object, not a new one.
    QCOMPARE(doc.CurrentEditor(), second);
    QVERIFY(element);
    QCOMPARE(PropertyAccess::ReadString(element, QStringLiteral("Text")), QStringLiteral("на втором листе"));

    // A new step after an undone sheet frees that sheet.
    Stack()->undo();
    Stack()->undo();
    // A push after two undos drops the undone commands, and the sheet they held is destroyed with
    // them.
    Edit(&doc, QStringLiteral("BlankName"), QStringLiteral("другой бланк"));
    QVERIFY(!element);
    QCOMPARE(doc.PageCount(), 1);
}

void TestTemplateDocument::deletedSheetComesBackWithItsElements()
{
    TTemplateDocument &doc = w.Doc();
    QVERIFY(w.commands->LoadXML(TwoPages));
    // Shows the second sheet so the deletion applies to it.
    Tabs()->setCurrentIndex(1);
    TfrmTemplEditor *second = doc.CurrentEditor();
    QCOMPARE(doc.IndexOfPage(second), 1);
    const QStringList names = ElementNames(second);
    QVERIFY(!names.isEmpty());

    // One preset yes answers the deletion prompt.
    w.answers = { mrYes };
    w.commands->Pages()->acDeleteListExecute();
    QCOMPARE(
        w.Texts(), QStringList { QStringLiteral("\" Страница 2 \" будет удалена. Подтвердите удаление.") });
    QCOMPARE(doc.PageCount(), 1);
    QCOMPARE(Tabs()->count(), 1);
    // The panel's edDopList row follows the page count: it shows Нет with one page and Да again
    // after the undo.
    QCOMPARE(w.Panel()->Grid()->Value(TTemplatePanel::edDopList), QStringLiteral("Нет"));
    QVERIFY(doc.IsModified());
    QVERIFY(doc.CurrentEditor() != second);

    Stack()->undo();
    QCOMPARE(doc.PageCount(), 2);
    // Undo puts back the same editor at index 1 and shows it, with its elements in their old order
    // and the element list refilled.
    QCOMPARE(doc.PageEditors().at(1), second);
    QCOMPARE(doc.CurrentEditor(), second);
    QCOMPARE(Tabs()->currentWidget(), second);
    QCOMPARE(Tabs()->tabText(1), QStringLiteral("Страница 2"));
    QCOMPARE(ElementNames(second), names);
    QCOMPARE(w.window->ElementList()->count(), names.size());
    QCOMPARE(w.Panel()->Grid()->Value(TTemplatePanel::edDopList), QStringLiteral("Да"));
    // The deletion was the only step, so undoing it returns to the loaded, unmodified state.
    QVERIFY(!doc.IsModified());

    // The saved file holds both sheets again.
    const QString path = dir.filePath(QStringLiteral("restored.xml"));
    QVERIFY(w.commands->SaveXML(path));
    TDocTemplate saved;
    QVERIFY(saved.LoadFromFile(path));
    // The second saved page holds one record for each restored element.
    QCOMPARE(saved.Graphs().PageCount(), 2);
    QCOMPARE(saved.Graphs().RecordsOfPage(2).size(), names.size());
}

void TestTemplateDocument::deletingAPageKeepsOtherPagesEdits()
{
    TTemplateDocument &doc = w.Doc();
    QVERIFY(w.commands->LoadXML(TwoPages));
    TfrmTemplEditor *first = doc.PageEditors().at(0);
    TfrmTemplEditor *second = doc.PageEditors().at(1);
    QWidget *kept = first->Elements().constFirst();
    QPointer<QWidget> onSecond = second->Elements().constFirst();
    const int keptLeft = kept->x();
    const QString keptHint = PropertyAccess::ReadString(kept, QStringLiteral("Hint"));
    const QString secondHint = PropertyAccess::ReadString(onSecond, QStringLiteral("Hint"));
    // The stack now gets an edit on page 1, then one on page 2, then the deletion, in that order.
    Edit(kept, QStringLiteral("Hint"), QStringLiteral("правка первого листа"));
    Tabs()->setCurrentIndex(1);
    Edit(onSecond, QStringLiteral("Hint"), QStringLiteral("правка второго листа"));

    w.answers = { mrYes };
    w.commands->Pages()->acDeleteListExecute();
    QCOMPARE(doc.PageCount(), 1);
    QVERIFY(doc.IsModified());
    // Deleting page 2 leaves page 1's edit and position as they were.
    QCOMPARE(
        PropertyAccess::ReadString(kept, QStringLiteral("Hint")), QStringLiteral("правка первого листа"));
    QCOMPARE(kept->x(), keptLeft);

    // Undo goes back through the deletion before it reaches the element.
    Stack()->undo();
    // The first undo brings page 2 and its element back, so the next undo can reach that element.
    QVERIFY(onSecond);
    QCOMPARE(doc.IndexOfPage(second), 1);
    Stack()->undo();
    QCOMPARE(PropertyAccess::ReadString(onSecond, QStringLiteral("Hint")), secondHint);
    Stack()->undo();
    QCOMPARE(PropertyAccess::ReadString(kept, QStringLiteral("Hint")), keptHint);
    QVERIFY(!doc.IsModified());

    // Done again and the deleted page's history dropped: its element goes
    // with it, and nothing left on the stack refers to it.
    Stack()->redo();
    Stack()->redo();
    Stack()->redo();
    QCOMPARE(doc.PageCount(), 1);
    // A new document clears the stack. Only then is the deleted page's element destroyed.
    w.commands->NewDocumentProcedure();
    QVERIFY(!onSecond);
    QCOMPARE(Stack()->count(), 0);
}

void TestTemplateDocument::undoReachesAPageNotShown()
{
    TTemplateDocument &doc = w.Doc();
    QVERIFY(w.commands->LoadXML(TwoPages));
    TfrmTemplEditor *second = doc.PageEditors().at(1);
    // The first element of the fixture's second page; its pen width is 2 before the edit.
    QWidget *line = second->Elements().constFirst();
    Tabs()->setCurrentIndex(1);
    const QRect before = line->geometry();
    // Edited while page 2 is shown. The view then goes back to page 1 before the undo.
    Edit(line, QStringLiteral("PenWidth"), 5);
    Tabs()->setCurrentIndex(0);
    QCOMPARE(doc.CurrentEditor(), doc.PageEditors().at(0));

    Stack()->undo();
    QCOMPARE(PropertyAccess::ReadInteger(line, QStringLiteral("PenWidth")), 2);
    // The pen width change must not move or resize the element.
    QCOMPARE(line->geometry(), before);
    // The page shown and its element list stay as they were.
    QCOMPARE(doc.CurrentEditor(), doc.PageEditors().at(0));
    QCOMPARE(Tabs()->currentIndex(), 0);
    QCOMPARE(w.window->ElementList()->count(), doc.PageEditors().at(0)->Elements().size());
    QVERIFY(!doc.IsModified());
    Stack()->redo();
    QCOMPARE(PropertyAccess::ReadInteger(line, QStringLiteral("PenWidth")), 5);
}

void TestTemplateDocument::undoOfDescription_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    // Each row gives a document property, a new value, the grid row that shows it and the text
    // expected there. Language 2 is displayed by name, not by number.
    QTest::newRow("blank") << "BlankName" << QVariant(QStringLiteral("Бланк 2")) << "ErBlankName"
                           << "Бланк 2";
    QTest::newRow("language") << "Language" << QVariant(2) << "erLang"
                              << "Английский";
    QTest::newRow("name") << "TemplateName" << QVariant(QStringLiteral("Полис")) << "erTempName"
                          << "Полис";
}

void TestTemplateDocument::undoOfDescription()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    TPropertyGrid *grid = w.Panel()->Grid();
    // The grid text and the stored value are both kept, so undo can be checked on each.
    const QString before = grid->Value(row);
    const QVariant stored = PropertyAccess::ReadProperty(&w.Doc(), property);
    Edit(&w.Doc(), property, value);
    QCOMPARE(grid->Value(row), shown);
    QVERIFY(w.Doc().IsModified());
    Stack()->undo();
    QCOMPARE(PropertyAccess::ReadProperty(&w.Doc(), property), stored);
    QCOMPARE(grid->Value(row), before);
    QVERIFY(!w.Doc().IsModified());
    Stack()->redo();
    QCOMPARE(grid->Value(row), shown);
}

void TestTemplateDocument::undoOfFormulaRefillsSectionLists()
{
    TfrmTemplEditor *editor = w.Doc().CurrentEditor();
    // Kind 9 makes a combo element, whose FormuleField row lists formula sections.
    QWidget *combo = editor->CreateElement(9, QStringLiteral("ComboEdit1"), 40, 40, 120, 22);
    editor->SelectElement(combo);
    // Events are processed so the inspector picks up the new selection before its rows are read.
    QCoreApplication::processEvents();
    auto *inspector = w.window->findChild<TElementInspector *>();
    QVERIFY(inspector);
    const QString section = QStringLiteral("FormuleField");
    // Without a formula, the section row offers a single empty choice.
    QCOMPARE(inspector->Grid()->Row(section)->Items, QStringList { QString() });

    // One section follows the parameter block. SectionCount below shows the parameter block is not
    // counted.
    Edit(&w.Doc(), QStringLiteral("EvalFunc"),
        QStringLiteral("[ПАРАМЕТРЫ]\r\nСтавка=1\r\n[Итог]\r\nx:=1 КОНЕЦ.\r\n"));
    QCoreApplication::processEvents();
    QVERIFY(inspector->Grid()->Row(section)->Items.contains(QStringLiteral("Итог")));
    QCOMPARE(w.window->FormulaParser()->SectionCount(), 1);

    // Undo empties EvalFunc, and the parser and the section list are refilled from it, back to no
    // sections.
    Stack()->undo();
    QCoreApplication::processEvents();
    QVERIFY(w.Doc().EvalFunc().isEmpty());
    QCOMPARE(w.window->FormulaParser()->SectionCount(), 0);
    QCOMPARE(inspector->Grid()->Row(section)->Items, QStringList { QString() });
    // The element list and the element shown stay with the page.
    QCOMPARE(w.window->ElementList()->currentText(), QStringLiteral("ComboEdit1"));
}

void TestTemplateDocument::documentAnnouncesItsChanges()
{
    TTemplateDocument &doc = w.Doc();
    // The spies record each signal with its arguments for the checks below.
    QSignalSpy inserted(&doc, &TTemplateDocument::PageInserted);
    QSignalSpy removed(&doc, &TTemplateDocument::PageRemoved);
    QSignalSpy colour(&doc, &TTemplateDocument::PageColorChanged);
    QSignalSpy modified(&doc, &TTemplateDocument::ModifiedChanged);
    QSignalSpy description(&doc, &TTemplateDocument::DescriptionChanged);

    w.commands->Pages()->acAddListExecute();
    QCOMPARE(inserted.size(), 1);
    // PageInserted carries the new page's index, 1 for the second sheet. ModifiedChanged fires
    // once, with true.
    QCOMPARE(inserted.constFirst().constFirst().toInt(), 1);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.constFirst().constFirst().toBool(), true);

    // One colour is set for every page at once and announced by one signal.
    w.commands->Pages()->bgColorButtonColorSelected(0x00C0FFEE);
    QCOMPARE(colour.size(), 1);
    for (TfrmTemplEditor *editor : doc.PageEditors())
        QCOMPARE(editor->Page()->Color(), 0x00C0FFEE);

    Edit(&doc, QStringLiteral("TemplateName"), QStringLiteral("Объявленный"));
    QCOMPARE(description.size(), 1);

    // Three undos revert the name, the colour and the sheet in turn. Removal is announced once,
    // the colour a second time back to NewPageColor, and the last modified signal says false.
    Stack()->undo();
    Stack()->undo();
    Stack()->undo();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(colour.size(), 2);
    QCOMPARE(doc.PageColor(), TTemplateDocument::NewPageColor);
    QCOMPARE(modified.constLast().constFirst().toBool(), false);
}

QTEST_MAIN(TestTemplateDocument)
#include "tst_templatedocument.moc"
