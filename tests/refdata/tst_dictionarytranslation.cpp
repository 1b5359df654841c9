/*
 * Checks the two directions of translating an element's dictionary bindings.
 * ApplyDictionaryCaptions fills captions and book names from stored keys, and ApplyDictionaryKeys
 * fills keys back from captions and descriptions. The functions read and write the bindings as Qt
 * properties of a QObject, so the test elements declare them with Q_PROPERTY. TBoundElement packs
 * all eight into one '|'-separated string, so each data row states a whole element before and
 * after. Each test first loads dictionaries from freshly written standard tables; the last two
 * cases cover an unreadable policy table and elements with fewer or no binding properties.
 */
#include "refdatatestenv.h"

#include "refdata/catalog.h"
#include "refdata/dictionarytranslation.h"
#include "refdata/referencedictionaries.h"

#include <QFile>
#include <QTest>

// An input element with every binding property, published as the element
// kinds publish them.
class TBoundElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DBField MEMBER m_dbField)
    Q_PROPERTY(int DatasetID MEMBER m_datasetId)
    Q_PROPERTY(QString FieldName MEMBER m_fieldName)
    Q_PROPERTY(QString Hint MEMBER m_hint)
    Q_PROPERTY(int RefID MEMBER m_refId)
    Q_PROPERTY(QString RefName MEMBER m_refName)
    Q_PROPERTY(QString RefField MEMBER m_refField)
    Q_PROPERTY(QString RefFieldName MEMBER m_refFieldName)
public:
    // "DBField|DatasetID|FieldName|Hint|RefID|RefName|RefField|RefFieldName"
    void set(const QString &state)
    {
        // value() gives an empty string past the end, so shorter strings are accepted; missing
        // numbers become 0 through toInt.
        const QStringList p = state.split(u'|');
        m_dbField = p.value(0);
        m_datasetId = p.value(1).toInt();
        m_fieldName = p.value(2);
        m_hint = p.value(3);
        m_refId = p.value(4).toInt();
        m_refName = p.value(5);
        m_refField = p.value(6);
        m_refFieldName = p.value(7);
    }
    QString state() const
    {
        // Numbers are written with QString::number, so 0 round-trips as "0" and a row's "before"
        // string reads back unchanged when nothing applies.
        return QStringList { m_dbField, QString::number(m_datasetId), m_fieldName, m_hint,
            QString::number(m_refId), m_refName, m_refField, m_refFieldName }
            .join(u'|');
    }

private:
    QString m_dbField;
    int m_datasetId = 0;
    QString m_fieldName;
    QString m_hint;
    int m_refId = 0;
    QString m_refName;
    QString m_refField;
    QString m_refFieldName;
};

// A date or check-box element: a policy binding only.
class TPolicyOnlyElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dbfield MEMBER m_dbField)
    Q_PROPERTY(int DatasetID MEMBER m_datasetId)
    Q_PROPERTY(QString FieldName MEMBER m_fieldName)
    Q_PROPERTY(QString Hint MEMBER m_hint)
public:
    // The fields are public so the test can set and read them directly. The property is spelled
    // dbfield in lower case, yet elementWithFewerProperties expects the binding to work through
    // it.
    QString m_dbField;
    int m_datasetId = 0;
    QString m_fieldName;
    QString m_hint;
};

class TestDictionaryTranslation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void captions_data();
    void captions();
    void keys_data();
    void keys();
    void unreadablePolicyTableKeepsBindings_data();
    void unreadablePolicyTableKeepsBindings();
    void elementWithFewerProperties();

private:
    std::unique_ptr<TRefDataTestEnv> m_env;
};

void TestDictionaryTranslation::init()
{
    m_env = std::make_unique<TRefDataTestEnv>();
    // Every case starts from the standard tables in a fresh environment.
    QVERIFY(m_env->WriteStandardTables());
}

void TestDictionaryTranslation::cleanup()
{
    m_env.reset();
}

void TestDictionaryTranslation::captions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // A known field fills DatasetID and FieldName, and also copies the caption into an empty Hint.
    QTest::newRow("known field fills name and empty hint")
        << "INSURER_NAME|0|||0|||"
        << "INSURER_NAME|10500|Страхователь|Страхователь|0|||";
    QTest::newRow("hint kept when set") << "DOC_NUMBER|0||Введите номер|0|||"
                                        << "DOC_NUMBER|10500|Номер полиса|Введите номер|0|||";
    QTest::newRow("field name ignores case") << "doc_number|0|||0|||"
                                             << "doc_number|10500|Номер полиса|Номер полиса|0|||";
    QTest::newRow("other dataset still translates") << "PHONE|0|||0|||"
                                                    << "PHONE|10700|Телефон клиента|Телефон клиента|0|||";
    // A hidden field is treated as unknown: name and dataset are cleared, but the hint stays.
    QTest::newRow("hidden field loses its name") << "OLD_TARIFF|10500|Старый тариф|Тариф|0|||"
                                                 << "OLD_TARIFF|0||Тариф|0|||";
    QTest::newRow("unknown field loses its name") << "NO_SUCH|10500|Что-то||0|||"
                                                  << "NO_SUCH|0|||0|||";
    // Without a DBField the policy part is left exactly as it was.
    QTest::newRow("no DBField leaves the rest") << "|5|Своё имя||0|||"
                                                << "|5|Своё имя||0|||";
    // RefID picks the book whose name fills RefName; RefField is then looked up in that book to
    // fill RefFieldName.
    QTest::newRow("book and field") << "|0|||1||MODEL|"
                                    << "|0|||1|Марки автомобилей|MODEL|Модель";
    // A book that exists but lacks the field still gets its name; only RefFieldName is cleared.
    QTest::newRow("unknown book field") << "|0|||3||NOPE|old"
                                        << "|0|||3|Валюты|NOPE|";
    // Book 4 is unknown, so RefName is cleared while the field part is left as it was.
    QTest::newRow("second book of a name is unknown") << "|0|||4|old|MAKER|Производитель"
                                                      << "|0|||4||MAKER|Производитель";
    QTest::newRow("no RefID leaves names") << "|0|||0|Старое|MAKER|Старое поле"
                                           << "|0|||0|Старое|MAKER|Старое поле";
}

void TestDictionaryTranslation::captions()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(LoadReferenceDictionaries());
    TBoundElement element;
    element.set(before);
    ApplyDictionaryCaptions(&element);
    QCOMPARE(element.state(), after);
}

void TestDictionaryTranslation::keys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // A known caption fills DBField and DatasetID, including captions of dataset 10700.
    QTest::newRow("known caption") << "|0|Номер полиса||0|||"
                                   << "DOC_NUMBER|10500|Номер полиса||0|||";
    QTest::newRow("caption of another dataset") << "|0|Телефон клиента||0|||"
                                                << "PHONE|10700|Телефон клиента||0|||";
    // An unknown or empty caption unbinds the element: DBField empty, DatasetID 0, FieldName kept.
    QTest::newRow("unknown caption clears the binding") << "OLD|10500|Непонятно||0|||"
                                                        << "|0|Непонятно||0|||";
    QTest::newRow("empty caption clears the binding") << "OLD|10500|||0|||"
                                                      << "|0|||0|||";
    // The book name and field description fill RefID and RefField.
    QTest::newRow("book and field description") << "|0|||0|Типы кузова||Число дверей"
                                                << "|0|||2|Типы кузова|DOORS|Число дверей";
    // An unknown book keeps the stored RefID but clears RefField.
    QTest::newRow("unknown book keeps RefID, loses RefField") << "|0|||7|Нет такой книги|X|Модель"
                                                              << "|0|||7|Нет такой книги||Модель";
    // An empty book name clears RefID to 0 and RefField, but RefFieldName stays.
    QTest::newRow("empty book name clears both") << "|0|||7||X|Модель"
                                                 << "|0|||0|||Модель";
    QTest::newRow("unknown description clears RefField") << "|0|||1|Марки автомобилей|MODEL|Цвет"
                                                         << "|0|||1|Марки автомобилей||Цвет";
}

void TestDictionaryTranslation::keys()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(LoadReferenceDictionaries());
    TBoundElement element;
    element.set(before);
    ApplyDictionaryKeys(&element);
    QCOMPARE(element.state(), after);
}

void TestDictionaryTranslation::unreadablePolicyTableKeepsBindings_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("kept");

    // The loader cannot read the policy table, so bindings must survive a round trip unchanged
    // rather than be cleared as unknown.
    QTest::newRow("table missing") << "missing" << true;
    QTest::newRow("table is not a database") << "garbage" << true;
    // A readable table without the field is the ordinary case: it is unbound.
    QTest::newRow("table readable, field hidden") << "hidden" << false;
}

void TestDictionaryTranslation::unreadablePolicyTableKeepsBindings()
{
    QFETCH(QString, damage);
    QFETCH(bool, kept);
    const QString path = m_env->TablePath(Catalog::PolicyFields);
    if (damage == QLatin1String("missing")) {
        QVERIFY(QFile::remove(path));
    } else if (damage == QLatin1String("garbage")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Any content that is not a database will do; the repeated byte only fills the file.
        file.write(QByteArray(3000, '\x17'));
    } else {
        std::vector<QVariantList> rows = StandardPolicyFields();
        // Row 0 is INSURER_NAME and column 4 its hidden flag.
        rows[0][4] = 1; // INSURER_NAME hidden
        QVERIFY(m_env->WritePolicyFields(rows));
    }
    // Loading still succeeds because only the policy table is affected.
    QVERIFY(LoadReferenceDictionaries());

    // Loading a template and saving it again.
    TBoundElement element;
    element.set(QStringLiteral("INSURER_NAME|10500|||1||MODEL|"));
    // Captions and then keys, in the order a template is opened and saved.
    ApplyDictionaryCaptions(&element);
    ApplyDictionaryKeys(&element);
    if (kept)
        QCOMPARE(element.state(), QStringLiteral("INSURER_NAME|10500|||1|Марки автомобилей|MODEL|Модель"));
    else
        QCOMPARE(element.state(), QStringLiteral("|0|||1|Марки автомобилей|MODEL|Модель"));
}

void TestDictionaryTranslation::elementWithFewerProperties()
{
    QVERIFY(LoadReferenceDictionaries());
    TPolicyOnlyElement element;
    // Only the field name is set; the caption pass must fill the rest through this element's
    // smaller property set.
    element.m_dbField = QStringLiteral("INSUR_DATE");
    ApplyDictionaryCaptions(&element);
    QCOMPARE(element.m_fieldName, QStringLiteral("Дата начала"));
    QCOMPARE(element.m_hint, QStringLiteral("Дата начала"));
    QCOMPARE(element.m_datasetId, 10500);
    element.m_fieldName = QStringLiteral("Госномер");
    ApplyDictionaryKeys(&element);
    QCOMPARE(element.m_dbField, QStringLiteral("AUTO_NUMBER"));

    QObject plain;
    ApplyDictionaryCaptions(&plain);
    ApplyDictionaryKeys(&plain);
    // Null is accepted and does nothing.
    ApplyDictionaryCaptions(nullptr);
    ApplyDictionaryKeys(nullptr);
    // The functions must not set properties an object lacks, since QObject::setProperty on an
    // undeclared name would create a dynamic one.
    QVERIFY(plain.dynamicPropertyNames().isEmpty());
}

QTEST_GUILESS_MAIN(TestDictionaryTranslation)
#include "tst_dictionarytranslation.moc"
