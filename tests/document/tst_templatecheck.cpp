/*
 * Checks the template check. MakeClean builds a one-page template on which Run finds nothing. Each
 * rules row changes one thing in a fresh copy and compares the full list of described problems, in
 * order. referenceNames shows that database names are judged only when a TReferenceLookup is
 * passed. The tool rows run the built formtrak-template binary with validate on a saved, broken or
 * absent file, and check its exit code, standard output and standard error.
 */
#include "core/elementkind.h"
#include "document/doctemplate.h"
#include "document/referencelookup.h"
#include "document/templatecheck.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using F = TGraphField;

// The template check: one small template per rule, and a clean one.
class TstTemplateCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds a change to apply to the clean template and the exact lines Describe should
    // give, in order.
    void rules_data();
    void rules();
    void cleanTemplateListsNothing();
    void referenceNames();
    void tool_data();
    void tool();
};

namespace {

using Mutator = std::function<void(TDocTemplate &)>;

// A4 with 10 mm margins; a formula with one parameter and one section; two
// printed input fields side by side, linked to each other, and a label.
void MakeClean(TDocTemplate &doc)
{
    doc.TemplateName = QStringLiteral("Полис");
    doc.BlankName = QStringLiteral("Бланк");
    TGraphList &g = doc.Graphs();
    // An A4 page with 10 mm margins leaves 10..200 mm across and 10..287 mm down for printed
    // elements.
    g.SetPageCount(1);
    g.SetPageParam(TGraphList::PageWidth, 210);
    g.SetPageParam(TGraphList::PageHeight, 297);
    for (const int margin :
        { TGraphList::TopMargin, TGraphList::LeftMargin, TGraphList::BottomMargin, TGraphList::RightMargin })
        g.SetPageParam(margin, 10);
    // The formula declares parameter Тариф and section Расчет. Сумма below names them as ТАРИФ and
    // расчет, and since the clean template lists nothing, case does not matter.
    g.SetEvalFunc(QStringLiteral("[ПАРАМЕТРЫ]\r\nТариф=1\r\n[Расчет]\r\nИтог:=Тариф * 2 КОНЕЦ.\r\n"));
    // Each element is 40 × 6 mm; Сумма spans 20..60 mm across and Дата 60..100 mm, so the two only
    // touch.
    auto add = [&g](int kind, const QString &name, double left, double top) {
        TGraph record;
        record.SetCellType(kind);
        record.SetElemName(name);
        record.SetPageNo(1);
        record.SetMM(F::Left, left);
        record.SetMM(F::Top, top);
        record.SetMM(F::Width, 40);
        record.SetMM(F::Height, 6);
        // Labels are not printed; every other kind is.
        record.SetFlag(F::Printable, kind != ElementKind::Label);
        g.Add(record);
    };
    add(ElementKind::Edit, QStringLiteral("Сумма"), 20, 20);
    add(ElementKind::DateEdit, QStringLiteral("Дата"), 60, 20);
    add(ElementKind::Label, QStringLiteral("Подпись"), 0, 0); // not printed: the margins do not matter
    // A link to Дата, which exists; the parts of a link are written with || between them.
    g.At(0)->SetStr(F::ConvertItems, QStringLiteral("Дата||1||null"));
    g.At(0)->SetStr(F::FormuleField, QStringLiteral("расчет"));
    g.At(0)->SetStr(F::ConstValue, QStringLiteral("ТАРИФ"));
    // SUMINS, book 5 and its field CODE are the names TFakeReference knows, so the clean template
    // also passes a reference check.
    g.At(0)->SetStr(F::DBField, QStringLiteral("SUMINS"));
    g.At(1)->SetNum(F::RefID, 5);
    g.At(1)->SetStr(F::RefField, QStringLiteral("CODE"));
}

// Returns the first record whose name matches exactly, or null. The rows dereference the result,
// so every name they ask for must exist.
TGraph *Named(TDocTemplate &doc, const QString &name)
{
    for (int i = 0; i < doc.Graphs().Count(); ++i) {
        if (doc.Graphs().At(i)->ElemName() == name)
            return doc.Graphs().At(i);
    }
    return nullptr;
}

// Acts as the database: one policy field, SUMINS, and one book, 5, with one field, CODE.
class TFakeReference : public TReferenceLookup
{
public:
    bool HasPolicyField(const QString &name) const override { return name == u"SUMINS"; }
    bool HasBook(int id) const override { return id == 5; }
    bool HasBookField(int id, const QString &name) const override { return id == 5 && name == u"CODE"; }
};

// Runs the check and turns each problem into its text, keeping the order Run gives. Without a
// reference, database names go unchecked.
QStringList Described(const TDocTemplate &doc, const TReferenceLookup *reference = nullptr)
{
    QStringList lines;
    for (const TTemplateCheck::Problem &problem : TTemplateCheck::Run(doc, reference))
        lines.append(TTemplateCheck::Describe(problem));
    return lines;
}

// The command-line tool, found through the build directory given as FORMTRAK_BINARY_DIR.
const QString kTool = QStringLiteral(FORMTRAK_BINARY_DIR "/formtrak-template");

} // namespace

// Registers the function type so QTest can carry it in a data column.
Q_DECLARE_METATYPE(Mutator)

void TstTemplateCheck::rules_data()
{
    QTest::addColumn<Mutator>("mutate");
    QTest::addColumn<QStringList>("expected");

    // Left 180 plus width 40 is 220 mm, past the 210 mm page edge.
    QTest::newRow("off the page") << Mutator([](TDocTemplate &d) {
        Named(d, "Дата")->SetMM(F::Left, 180);
    }) << QStringList { "page 1, Дата: Элемент выходит за край листа (210.00 × 297.00 мм)" };
    // Top 5 mm lies inside the 10 mm top margin.
    QTest::newRow("printed over a margin")
        << Mutator([](TDocTemplate &d) { Named(d, "Дата")->SetMM(F::Top, 5); })
        << QStringList { "page 1, Дата: Печатаемый элемент заходит на поля листа" };
    // At Left 59, Дата spans 59..99 mm and covers the last millimetre of Сумма; the later element
    // gets the problem, and the message names the earlier one.
    QTest::newRow("printed fields overlap")
        << Mutator([](TDocTemplate &d) { Named(d, "Дата")->SetMM(F::Left, 59); })
        << QStringList { "page 1, Дата: Печатается поверх поля Сумма" };
    // At Top 26, Дата starts where Сумма ends, both down and across, so the edges meet without
    // overlapping.
    QTest::newRow("touching fields do not overlap")
        << Mutator([](TDocTemplate &d) { Named(d, "Дата")->SetMM(F::Top, 26); }) << QStringList();
    QTest::newRow("a field not printed may overlap") << Mutator([](TDocTemplate &d) {
        Named(d, "Дата")->SetMM(F::Left, 59);
        Named(d, "Дата")->SetFlag(F::Printable, false);
    }) << QStringList();
    // An unnamed element is shown by its number on the page, #3.
    QTest::newRow("empty name") << Mutator([](TDocTemplate &d) {
        Named(d, "Подпись")->SetElemName(QString());
    }) << QStringList { "page 1, #3: Элемент без имени: при сохранении он будет потерян" };
    // сумма repeats Сумма in another case; the message gives the page of the first one.
    QTest::newRow("repeated name, any case")
        << Mutator([](TDocTemplate &d) { Named(d, "Подпись")->SetElemName(QStringLiteral("сумма")); })
        << QStringList { "page 1, сумма: Имя повторяется (первое — на странице 1)" };
    // The second link, after @@, names Нет, which no element has.
    QTest::newRow("link to a missing element") << Mutator([](TDocTemplate &d) {
        Named(d, "Сумма")->SetStr(F::ConvertItems, QStringLiteral("Дата||1||null@@Нет||2||x"));
    }) << QStringList { "page 1, Сумма: Связь с элементом Нет, которого нет в шаблоне" };
    QTest::newRow("section not declared") << Mutator([](TDocTemplate &d) {
        Named(d, "Дата")->SetStr(F::FormuleField, QStringLiteral("Итоги"));
    }) << QStringList { "page 1, Дата: Раздел формулы [Итоги] не объявлен в формуле" };
    // Расчет is a section, not a parameter, so it fails as a parameter name.
    QTest::newRow("parameter not declared")
        << Mutator([](TDocTemplate &d) { Named(d, "Дата")->SetStr(F::ConstValue, QStringLiteral("Расчет")); })
        << QStringList { "page 1, Дата: Параметр формулы Расчет не объявлен в разделе ПАРАМЕТРЫ" };
    QTest::newRow("formula fault") << Mutator([](TDocTemplate &d) {
        d.Graphs().SetEvalFunc(QStringLiteral("[ПАРАМЕТРЫ]\r\nТариф=1\r\n[Расчет]\r\nx:=y КОНЕЦ.\r\n"));
    }) << QStringList { "formula 4:4: Неизвестная переменная:y формула:y" };
    // 300 characters are more than the Hint field holds, so the cut is reported before saving.
    QTest::newRow("value cut at save")
        << Mutator([](TDocTemplate &d) { Named(d, "Сумма")->SetStr(F::Hint, QString(300, u'x')); })
        << QStringList { "page 1, Сумма: Значение Hint не помещается в файл и будет обрезано" };
    // Known fonts pass whatever their case.
    QTest::newRow("a font the printing machines know, any case") << Mutator([](TDocTemplate &d) {
        Named(d, "Сумма")->SetStr(F::FontName, QStringLiteral("Times New Roman"));
        Named(d, "Дата")->SetStr(F::FontName, QStringLiteral("arial"));
    }) << QStringList();
    QTest::newRow("a font they are unlikely to have")
        << Mutator([](TDocTemplate &d) {
               Named(d, "Сумма")->SetStr(F::FontName, QStringLiteral("Nimbus Roman"));
           })
        << QStringList { "page 1, Сумма: Шрифта «Nimbus Roman» может не быть на компьютерах, где печатают "
                         "полисы: текст напечатается другим шрифтом" };
    // Problems are ordered by page: Сумма, moved to page 2 and left unnamed, is #1 there, yet its
    // line comes after Дата's on page 1.
    QTest::newRow("problems of the second page come after the first")
        << Mutator([](TDocTemplate &d) {
               d.Graphs().SetPageCount(2);
               Named(d, "Сумма")->SetPageNo(2);
               Named(d, "Сумма")->SetElemName(QString());
               Named(d, "Дата")->SetStr(F::ConstValue, QStringLiteral("Нет"));
           })
        << QStringList { "page 1, Дата: Параметр формулы Нет не объявлен в разделе ПАРАМЕТРЫ",
               "page 2, #1: Элемент без имени: при сохранении он будет потерян" };
}

void TstTemplateCheck::rules()
{
    QFETCH(Mutator, mutate);
    QFETCH(QStringList, expected);
    // A fresh clean template per row, so only the row's change can produce problems.
    TDocTemplate doc;
    MakeClean(doc);
    mutate(doc);
    QCOMPARE(Described(doc), expected);
}

void TstTemplateCheck::cleanTemplateListsNothing()
{
    TDocTemplate doc;
    MakeClean(doc);
    // With the fake database, every name in the clean template is known.
    const TFakeReference reference;
    QCOMPARE(Described(doc, &reference), QStringList());
}

void TstTemplateCheck::referenceNames()
{
    TDocTemplate doc;
    MakeClean(doc);
    // NOFIELD is not a policy field, and NAME is not a field of book 5.
    Named(doc, "Сумма")->SetStr(F::DBField, QStringLiteral("NOFIELD"));
    Named(doc, "Дата")->SetStr(F::RefField, QStringLiteral("NAME"));
    // Without a database nothing is said about its names.
    QCOMPARE(Described(doc), QStringList());
    const TFakeReference reference;
    QCOMPARE(Described(doc, &reference),
        (QStringList { "page 1, Сумма: Поля полиса NOFIELD нет в базе данных",
            "page 1, Дата: Поля NAME нет в справочнике 5" }));
    // Book 9 is unknown, so the last line reports the book itself as missing.
    Named(doc, "Дата")->SetNum(F::RefID, 9);
    QCOMPARE(
        Described(doc, &reference).last(), QStringLiteral("page 1, Дата: Справочника 9 нет в базе данных"));
}

void TstTemplateCheck::tool_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    // Exit code 0 with nothing written for a clean file, 1 with one line per problem, and 2 when
    // the file cannot be read or is absent.
    QTest::newRow("clean") << "clean" << 0 << QString();
    QTest::newRow("problems listed") << "fault" << 1
                                     << "page 1, Дата: Раздел формулы [Итоги] не объявлен в формуле\n";
    QTest::newRow("unreadable file") << "broken" << 2 << QString();
    QTest::newRow("missing file") << "missing" << 2 << QString();
}

void TstTemplateCheck::tool()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(QString, out);
    QTemporaryDir dir;
    // For the missing row nothing is written, so the path does not exist.
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    if (kind == u"clean" || kind == u"fault") {
        TDocTemplate doc;
        MakeClean(doc);
        if (kind == u"fault")
            Named(doc, "Дата")->SetStr(F::FormuleField, QStringLiteral("Итоги"));
        QVERIFY(doc.SaveToFile(path));
    } else if (kind == u"broken") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An unfinished XML fragment the reader cannot parse.
        file.write("<documemt><header");
    }
    QProcess process;
    // No database in the settings: its names go unchecked.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both XDG configuration paths point at directories inside the temporary one that are never
    // created, so the tool reads no settings from the machine.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("config-dirs")));
    process.setProcessEnvironment(env);
    process.start(kTool, { QStringLiteral("validate"), path });
    // The tool gets up to 60 seconds to finish.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), code);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), out);
    // A failure to read is explained on standard error, with nothing on standard output.
    if (code == 2)
        QVERIFY(!process.readAllStandardError().isEmpty());
}

// No window system is needed for these tests.
QTEST_GUILESS_MAIN(TstTemplateCheck)
#include "tst_templatecheck.moc"
