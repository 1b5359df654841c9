/*
 * Runs every dictionary test twice, once against table files in a folder and once against the same
 * tables on a database server, as chosen by the global "server" column. init builds a fresh
 * TRefDataTestEnv for each test function and writes the standard tables; cleanup drops it, so no
 * case sees another's settings or files. The tests load through LoadReferenceDictionaries and then
 * query the four accessors CertFields, GraphReference, EvaluateFuncList and ValidateFuncList.
 * Captions and names follow the language set in the environment. loadResult damages one table or
 * setting before publishing, to pin down what each failure still leaves loaded.
 */
#include "refdatatestenv.h"

#include "refdata/catalog.h"
#include "refdata/dictionarylanguage.h"
#include "refdata/referencedictionaries.h"
#include "refdata/textkey.h"

#include <QFile>
#include <QTest>

// The four dictionaries loaded from small tables, in each language, from a
// shared folder and from the same tables on a database server.
class TestDictionaries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();
    void languages_data();
    void languages();
    void policyFieldLookups();
    void bookLookups();
    void caselessOrder_data();
    void caselessOrder();
    void functionLists_data();
    void functionLists();
    void loadResult_data();
    void loadResult();
    void loadCreatesOnlyMissing();

private:
    // Owned per test function: created in init and destroyed in cleanup.
    std::unique_ptr<TRefDataTestEnv> m_env;
};

void TestDictionaries::initTestCase_data()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("folder") << false;
    QTest::newRow("server") << true;
}

void TestDictionaries::init()
{
    QFETCH_GLOBAL(bool, server);
    m_env = std::make_unique<TRefDataTestEnv>();
    // Switching to the server before the tables are written makes them land there; an unavailable
    // server fails the row with the environment's error rather than skipping it.
    if (server && !m_env->UseServer())
        QFAIL(qPrintable(m_env->LastError()));
    QVERIFY2(m_env->WriteStandardTables(), qPrintable(m_env->LastError()));
}

void TestDictionaries::cleanup()
{
    m_env.reset();
}

void TestDictionaries::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption"); // of INSURER_NAME
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<QString>("makerField"); // description of MAKER
    QTest::addColumn<QString>("lowerCase"); // code 2000

    // Language 0 gives the Russian texts; book names come back in caseless order.
    QTest::newRow("russian") << 0 << "Страхователь"
                             << QStringList { "Валюты", "Марки автомобилей", "Типы кузова" }
                             << "Производитель"
                             << "в нижний регистр";
    // The Ukrainian rows list a fourth book that the Russian rows do not.
    QTest::newRow("ukrainian") << 1 << "Страхувальник"
                               << QStringList { "Валюты", "Марки авто (архів)", "Марки автомобілів",
                                      "Типи кузова" }
                               << "Виробник"
                               << "у нижній регістр";
    // Beyond the last part: the last part; captions and names as for 1.
    QTest::newRow("language 2") << 2 << "Страхувальник"
                                << QStringList { "Валюты", "Марки авто (архів)", "Марки автомобілів",
                                       "Типи кузова" }
                                << "Виробник"
                                << "у нижній регістр";
}

void TestDictionaries::languages()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QStringList, books);
    QFETCH(QString, makerField);
    QFETCH(QString, lowerCase);
    // The language must be set before loading, since the loaded texts depend on it.
    m_env->SetLanguage(language);
    QVERIFY(LoadReferenceDictionaries());
    // The number is reported back as set, even for 2, which has no texts of its own.
    QCOMPARE(DictionaryLanguage(), language);
    QCOMPARE(CertFields()->CaptionByFieldName(QStringLiteral("INSURER_NAME")), caption);
    QCOMPARE(GraphReference()->Names(), books);
    const TRefItem *makes = GraphReference()->FindById(1);
    QVERIFY(makes);
    // With true, FieldTextOf maps a field name to its description.
    QCOMPARE(makes->FieldTextOf(QStringLiteral("MAKER"), true), makerField);
    // Code 2000 belongs to the evaluate list; its name follows the language too.
    QCOMPARE(EvaluateFuncList()->NameOf(2000), lowerCase);
}

void TestDictionaries::policyFieldLookups()
{
    QVERIFY(LoadReferenceDictionaries());
    const TCertFields *f = CertFields();
    QVERIFY(f->IsAvailable());
    // Hidden OLD_TARIFF is absent; the second "Страхователь" is reachable by name only.
    QCOMPARE(f->Count(), 5);
    // Without an argument only dataset 10500's four visible captions are listed, in caseless
    // order; the second "Страхователь" of dataset 10700 and the phone caption are not included.
    QCOMPARE(
        f->CaptionsOfDataset(), (QStringList { "Госномер", "Дата начала", "Номер полиса", "Страхователь" }));
    QCOMPARE(f->CaptionsOfDataset(10700), QStringList { "Телефон клиента" });
    // Caption lookup ignores case.
    QCOMPARE(f->FieldNameByCaption(QStringLiteral("страхователь")), QStringLiteral("INSURER_NAME"));
    // The caption shared by INSURER_NAME and CLIENT_NAME resolves to dataset 10500, not to
    // CLIENT_NAME's 10700.
    QCOMPARE(f->DatasetIdByCaption(QStringLiteral("Страхователь")), 10500);
    // Field-name lookup ignores case; CLIENT_NAME carries the same caption as INSURER_NAME.
    QCOMPARE(f->CaptionByFieldName(QStringLiteral("client_name")), QStringLiteral("Страхователь"));
    QCOMPARE(f->FindByFieldName(QStringLiteral("CLIENT_NAME"))->DatasetID, 10700);
    QCOMPARE(f->DatasetIdByCaption(QStringLiteral("Телефон клиента")), 10700);
    // A hidden field is not found by name or by caption.
    QCOMPARE(f->CaptionByFieldName(QStringLiteral("OLD_TARIFF")), QString());
    QCOMPARE(f->FieldNameByCaption(QStringLiteral("Старый тариф")), QString());
    // An unknown caption gives dataset 0, and an empty caption finds nothing.
    QCOMPARE(f->DatasetIdByCaption(QStringLiteral("Нет такого")), 0);
    QVERIFY(!f->FindByCaption(QString()));
}

void TestDictionaries::bookLookups()
{
    QVERIFY(LoadReferenceDictionaries());
    const TGraphReference *g = GraphReference();
    // Book names are matched ignoring case.
    const TRefItem *makes = g->FindByName(QStringLiteral("марки АВТОМОБИЛЕЙ"));
    QVERIFY(makes);
    QCOMPARE(makes->ID(), 1);
    // Fields in the field table's order (ID, then COLINDEX), not insertion order.
    QCOMPARE(makes->Descriptions(), (QStringList { "Производитель", "Модель" }));
    // Descriptions returns the same stored list on every call, not a fresh copy.
    QCOMPARE(&makes->Descriptions(), &makes->Descriptions());
    // With false, FieldTextOf maps a description back to its field name, also ignoring case.
    QCOMPARE(makes->FieldTextOf(QStringLiteral("модель"), false), QStringLiteral("MODEL"));
    QCOMPARE(makes->FieldTextOf(QStringLiteral("NOPE"), true), QString());
    // The second book of a name does not exist.
    QString name = QStringLiteral("stale");
    // A miss clears the out-parameter instead of leaving the caller's old text.
    QVERIFY(!g->FindById(4, &name));
    QVERIFY(name.isEmpty());
    QVERIFY(g->FindById(3, &name));
    QCOMPARE(name, QStringLiteral("Валюты"));
    QCOMPARE(g->FindByName(QStringLiteral("Валюты"))->FieldTextOf(QStringLiteral("RATE"), true),
        QStringLiteral("Курс"));
}

// Each row names two strings that must sort in this order. Together the rows fix one alphabet
// merging Russian and Ukrainian letters (ґ between г and д, є after ё, і and ї between и and й),
// with digits, then Latin, before Cyrillic.
void TestDictionaries::caselessOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("case ignored") << "автомобиль"
                                  << "Бензин";
    QTest::newRow("ґ after г") << "Гора"
                               << "ґанок";
    QTest::newRow("ґ before д") << "Ґанок"
                                << "Дата";
    QTest::newRow("ё after е") << "Ель"
                               << "Ёлка";
    QTest::newRow("є after ё") << "ёж"
                               << "Єнот";
    QTest::newRow("є before ж") << "Єнот"
                                << "Жук";
    QTest::newRow("і after и") << "Ива"
                               << "Індекс";
    QTest::newRow("ї after і") << "інший"
                               << "Їжак";
    QTest::newRow("ї before й") << "Їжак"
                                << "Йод";
    QTest::newRow("я last") << "Юрта"
                            << "Ящик";
    QTest::newRow("latin before cyrillic") << "VIN"
                                           << "Адрес";
    QTest::newRow("digits first") << "0..9 и буквы"
                                  << "в нижний регистр";
}

void TestDictionaries::caselessOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The order must be strict, independent of letter case, and must not equate different words.
    QVERIFY(CaselessKey(first) < CaselessKey(second));
    QCOMPARE(CaselessKey(first.toUpper()), CaselessKey(first.toLower()));
    QVERIFY(CaselessKey(first) != CaselessKey(second));
}

void TestDictionaries::functionLists_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("validate");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    // Validate lists hold 10 entries with codes in the 1000s; evaluate lists hold 5 with codes in
    // the 2000s.
    QTest::newRow("validate ru") << 0 << true << 10 << "0..9 и латиница" << 1003;
    QTest::newRow("validate ua") << 1 << true << 10 << "латиниця або кирилиця" << 1004;
    QTest::newRow("evaluate ru") << 0 << false << 5 << "Первый в верхний регистр" << 2003;
    QTest::newRow("evaluate ua") << 1 << false << 5 << "знищити зайві пропуски" << 2004;
    // Lists are built per language, so a Russian name is unknown in the Ukrainian list and gives
    // code 0.
    QTest::newRow("other language's name is unknown") << 1 << false << 5 << "в нижний регистр" << 0;
}

void TestDictionaries::functionLists()
{
    QFETCH(int, language);
    QFETCH(bool, validate);
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(int, code);
    TFuncList list(validate ? TFuncList::Kind::Validate : TFuncList::Kind::Evaluate);
    list.Fill(language);
    QCOMPARE(list.Count(), count);
    // Index 0 reads as an empty name with code 0.
    QCOMPARE(list.Name(0), QString());
    QCOMPARE(list.Code(0), 0);
    QCOMPARE(list.CodeOf(name), code);
    // Names are matched ignoring case.
    QCOMPARE(list.CodeOf(name.toUpper()), code);
    // NameOf is checked only for codes that exist; code 0 has no name to compare.
    if (code)
        QCOMPARE(list.NameOf(code), name);
    QCOMPARE(list.CodeOf(QString()), 0);
    // Code 2002 has no name in any of these lists, so an unmatched code gives an empty string.
    QCOMPARE(list.NameOf(2002), QString());
    // Names() must already be in CaselessKey order, so sorting a copy leaves it unchanged.
    QStringList sorted = list.Names();
    std::sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return CaselessKey(a) < CaselessKey(b); });
    QCOMPARE(list.Names(), sorted);
}

void TestDictionaries::loadResult_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("policyFieldsAvailable");
    QTest::addColumn<int>("books");
    QTest::addColumn<int>("makerFields");

    // Columns: the load result, whether policy fields are available, the book count and the number
    // of fields of "Марки автомобилей".
    QTest::newRow("all tables") << "" << true << true << 3 << 2;
    QTest::newRow("no database folder") << "no folder" << false << false << 0 << 0;
    // Without the book table loading reports failure, yet the policy fields are still read.
    QTest::newRow("book table missing") << "clslist" << false << true << 0 << 0;
    // Without the field table loading still succeeds; the books keep no fields.
    QTest::newRow("book field table missing") << "clsfield" << true << true << 3 << 0;
    // Without the policy field table loading still succeeds, but policy fields are marked
    // unavailable.
    QTest::newRow("policy field table missing") << "policyfld" << true << false << 3 << 2;
    // A policy table without HIDECONSTR counts as unreadable for policy fields.
    QTest::newRow("policy table lacks HIDECONSTR") << "no hideconstr" << true << false << 3 << 2;
    QTest::newRow("book table lacks NAME") << "no name" << true << true << 0 << 0;
    QTest::newRow("field table lacks DESCRIPTION") << "no description" << true << true << 3 << 0;
    // Fields that are all hidden still leave the dictionary available.
    QTest::newRow("policy fields all hidden") << "all hidden" << true << true << 3 << 2;
    // Text keys order as text: "01" comes before "1" and is not book 1's.
    QTest::newRow("field keys held as text") << "text keys" << true << true << 3 << 2;
}

void TestDictionaries::loadResult()
{
    QFETCH(QString, damage);
    QFETCH(bool, loaded);
    QFETCH(bool, policyFieldsAvailable);
    QFETCH(int, books);
    QFETCH(int, makerFields);
    QString error;
    // On the server the missing folder is a URI to a database named "nowhere" under the reader
    // role; otherwise it is a path under the root that does not exist.
    if (damage == QLatin1String("no folder"))
        m_env->SetPolicyFolder(m_env->OnServer() ? m_env->Server().Uri(TPgTestServer::Reader(), "nowhere")
                                                 : m_env->Root() + QStringLiteral("/nowhere"));
    else if (damage == QLatin1String("clslist"))
        QVERIFY(QFile::remove(m_env->TablePath(Catalog::Books)));
    else if (damage == QLatin1String("clsfield"))
        QVERIFY(QFile::remove(m_env->TablePath(Catalog::BookFields)));
    else if (damage == QLatin1String("policyfld"))
        QVERIFY(QFile::remove(m_env->TablePath(Catalog::PolicyFields)));
    else if (damage == QLatin1String("no hideconstr"))
        QVERIFY(CreateCatalogTableFile(m_env->DatabaseDir(), Catalog::PolicyFields,
            { { "DATASETID", "INTEGER" }, { "FIELDNAME", "TEXT" }, { "CAPTION_RU", "TEXT" },
                { "CAPTION_UA", "TEXT" } },
            { { 10500, "A", "А", "А" } }, &error));
    else if (damage == QLatin1String("no name")) {
        // Only the primary index can exist without NAME.
        QVERIFY(CreateCatalogTableFile(m_env->DatabaseDir(), Catalog::Books,
            { { "ID", "INTEGER" }, { "GROUP", "TEXT" }, { "TITLE", "TEXT" } }, { { 1, "Авто", "Марки" } },
            &error, false));
        TRefDataTestEnv::ExecOn(m_env->TablePath(Catalog::Books),
            { QStringLiteral("CREATE UNIQUE INDEX \"clslist$\" ON clslist (ID)") });
    } else if (damage == QLatin1String("no description"))
        QVERIFY(CreateCatalogTableFile(m_env->DatabaseDir(), Catalog::BookFields,
            { { "ID", "INTEGER" }, { "COLINDEX", "INTEGER" }, { "FIELDNAME", "TEXT" } },
            { { 1, 1, "MAKER" } }, &error));
    else if (damage == QLatin1String("text keys"))
        QVERIFY(CreateCatalogTableFile(m_env->DatabaseDir(), Catalog::BookFields,
            { { "ID", "TEXT" }, { "COLINDEX", "INTEGER" }, { "FIELDNAME", "TEXT" },
                { "DESCRIPTION", "TEXT" } },
            { { "1", 2, "MODEL", "Модель" }, { "01", 3, "EXTRA", "Лишнее" },
                { "1", 1, "MAKER", "Производитель" }, { "3", 1, "CODE", "Код валюты" } },
            &error));
    else if (damage == QLatin1String("all hidden")) {
        // Column 4 is the hidden flag; writing the text "True" must count as hidden just as 1
        // does.
        std::vector<QVariantList> rows = StandardPolicyFields();
        for (QVariantList &row : rows)
            row[4] = QStringLiteral("True");
        QVERIFY(m_env->WritePolicyFields(rows));
    }
    // Publishing after the damage makes the damaged state what the loader sees, in either the
    // folder or the server mode.
    QVERIFY2(m_env->Publish(), qPrintable(m_env->LastError()));

    QCOMPARE(LoadReferenceDictionaries(), loaded);
    // All four accessors return objects even when loading fails.
    QVERIFY(CertFields() && GraphReference() && EvaluateFuncList() && ValidateFuncList());
    QCOMPARE(CertFields()->IsAvailable(), policyFieldsAvailable);
    QCOMPARE(GraphReference()->Count(), books);
    if (books) {
        const TRefItem *makes = GraphReference()->FindByName(QStringLiteral("Марки автомобилей"));
        QVERIFY(makes);
        QCOMPARE(int(makes->BookFields().size()), makerFields);
        // Without a field table a book keeps ID -1.
        QCOMPARE(makes->ID(), damage == QLatin1String("clsfield") ? -1 : 1);
    }
    // The evaluate list does not depend on any table, so it always holds 5 entries.
    QCOMPARE(EvaluateFuncList()->Count(), 5);
    FreeReferenceDictionaries();
    // Freeing resets all four accessors to null.
    QVERIFY(!CertFields() && !GraphReference() && !EvaluateFuncList() && !ValidateFuncList());
}

void TestDictionaries::loadCreatesOnlyMissing()
{
    QVERIFY(QFile::remove(m_env->TablePath(Catalog::Books)));
    QVERIFY(m_env->Publish());
    // The first load fails for lack of books, after the policy fields have been created.
    QVERIFY(!LoadReferenceDictionaries());
    TCertFields *fields = CertFields();
    // Once the books are readable the same call succeeds, keeping what exists.
    FreeReferenceDictionaries();
    QVERIFY(m_env->WriteBooks(StandardBooks()));
    QVERIFY(LoadReferenceDictionaries());
    fields = CertFields();
    // A second successful load keeps the existing CertFields object instead of building a new one.
    QVERIFY(LoadReferenceDictionaries());
    QCOMPARE(CertFields(), fields);
}

QTEST_GUILESS_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
