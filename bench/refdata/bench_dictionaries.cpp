// Loads the dictionaries from a large synthetic shared database, beside a
// bare QSqlQuery read of the same rows taking turns with it, and times the
// look-ups the inspector and the translations make. Prints its figures.
#include "peertiming.h"
#include "privatesettings.h"
#include "syntheticdatabase.h"

#include "refdata/catalog.h"
#include "refdata/dbsession.h"
#include "refdata/referencedictionaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <random>

namespace {

// Zero calls gives 0 instead of a division by zero.
double perCallNs(qint64 elapsedNs, int calls)
{
    return calls ? double(elapsedNs) / calls : 0.0;
}

// Processor time of this process: what the work costs on a machine that
// other jobs share.
double cpuMs()
{
    // Total processor time since the process began; callers take the difference of two readings.
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

// The peer: every row of the three tables read straight through, selecting
// only the columns the dictionaries use. Returns the rows read.
int BareRead(const QString &folder)
{
    // One catalog table, its text columns read as strings and its integer columns read as ints.
    struct TTable
    {
        int id;
        QStringList texts, numbers;
    };
    const TTable tables[] = {
        { Catalog::PolicyFields, { QStringLiteral("FIELDNAME"), QStringLiteral("CAPTION_RU") },
            { QStringLiteral("DATASETID"), QStringLiteral("HIDECONSTR") } },
        { Catalog::Books, { QStringLiteral("NAME") }, { QStringLiteral("ID") } },
        { Catalog::BookFields, { QStringLiteral("FIELDNAME"), QStringLiteral("DESCRIPTION") },
            { QStringLiteral("ID") } },
    };
    int rows = 0;
    qsizetype sink = 0;
    const QString connection = QStringLiteral("bare");
    // Each table lives in its own database file, opened read-only under the one connection name.
    // The inner block destroys db and q before removeDatabase, since Qt warns about removing a
    // connection that is still in use.
    for (const TTable &table : tables) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QDir(folder).filePath(CatalogFileName(table.id)));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (!db.open())
                return -1;
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // The columns the dictionaries read, and no others: texts first.
            QStringList columns;
            // Texts come first, so column indexes below textCount are strings. For the policy
            // fields the query reads "FIELDNAME","CAPTION_RU","DATASETID","HIDECONSTR".
            for (const QString &name : table.texts + table.numbers)
                columns << QLatin1Char('"') + name + QLatin1Char('"');
            if (!q.exec(QStringLiteral("SELECT %1 FROM \"%2\"")
                            .arg(columns.join(QLatin1Char(',')), CatalogTableName(table.id))))
                return -1;
            const int textCount = int(table.texts.size());
            const int columnCount = int(columns.size());
            // Every value is converted and added into sink, and the return value depends on sink,
            // so the conversions belong to the measured work.
            while (q.next()) {
                ++rows;
                for (int column = 0; column < textCount; ++column)
                    sink += q.value(column).toString().size();
                for (int column = textCount; column < columnCount; ++column)
                    sink += q.value(column).toInt();
            }
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return sink >= 0 ? rows : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    UsePrivateSettings(dir.path());
    const QString db = dir.path() + QStringLiteral("/policy");
    const TSyntheticSize size;
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!BuildSyntheticDatabase(db, size, &error)) {
        std::fprintf(stderr, "cannot build the synthetic database: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("synthetic database: %d policy fields, %d books x %d fields, built in %.0f ms\n",
        size.policyFields, size.books, size.fieldsPerBook, timer.nsecsElapsed() / 1e6);
    {
        // Stores the synthetic folder under the Policy key. The scope ends the QSettings object,
        // which writes the value before the first load.
        QSettings s(QSettings::UserScope, QStringLiteral("Korvell"), QStringLiteral("Assurix"));
        s.setValue(QStringLiteral("Policy"), db);
    }

    // The rows of all three tables. For example, 1000 policy fields with 100 books of 10 fields
    // give 1000 + 100 + 1000 = 2100.
    const int rows = size.policyFields + size.books + size.books * size.fieldsPerBook;
    timer.restart();
    // The first load is timed on its own because it includes the first open of the tables.
    double cpu = cpuMs();
    if (!LoadReferenceDictionaries()) {
        std::fprintf(stderr, "the dictionaries did not load\n");
        return 1;
    }
    double wallMs = timer.nsecsElapsed() / 1e6;
    cpu = cpuMs() - cpu;
    std::printf("load, first open (lock, integrity check): %.1f ms wall, %.1f ms cpu, %.0f rows/s "
                "(target: under 500 ms)\n",
        wallMs, cpu, rows / (wallMs / 1000.0));

    // Later loads in the same process (tables already checked) beside the
    // bare read of the same rows.
    int bareRows = 0;
    // Nine rounds are requested. The dictionary side frees first, so each turn is a full reload.
    // The bare side keeps the row count of its last run in bareRows, which is then checked against
    // rows.
    const PeerTiming::TResult result = PeerTiming::Alternate(
        9,
        [] {
            FreeReferenceDictionaries();
            const PeerTiming::TStopwatch watch;
            LoadReferenceDictionaries();
            return watch.Elapsed();
        },
        [&] {
            const PeerTiming::TStopwatch watch;
            bareRows = BareRead(db);
            return watch.Elapsed();
        });
    if (bareRows != rows) {
        std::fprintf(stderr, "the bare read found %d rows of %d\n", bareRows, rows);
        return 1;
    }
    PeerTiming::Print("load, tables already checked", "bare QSqlQuery read:", result, 1.5);

    // The two table-backed dictionaries on their own.
    TCertFields certFields;
    timer.restart();
    cpu = cpuMs();
    certFields.Load();
    std::printf(
        "  policy fields alone:     %.1f ms wall, %.1f ms cpu\n", timer.nsecsElapsed() / 1e6, cpuMs() - cpu);
    TGraphReference graph;
    timer.restart();
    cpu = cpuMs();
    graph.Load();
    std::printf(
        "  books with fields alone: %.1f ms wall, %.1f ms cpu\n", timer.nsecsElapsed() / 1e6, cpuMs() - cpu);

    const TCertFields *fields = CertFields();
    const TGraphReference *books = GraphReference();
    std::printf("dictionaries: %d captions, %lld offered, %d books\n", fields->Count(),
        qlonglong(fields->CaptionsOfDataset().size()), books->Count());

    std::vector<QString> captions;
    std::vector<QString> names;
    // A fixed seed gives the same 4096 keys on every run. Count must be at least 1, or the range
    // 0..Count-1 is empty.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pick(0, fields->Count() - 1);
    for (int i = 0; i < 4096; ++i) {
        const TRefField *f = fields->Field(pick(random));
        // Keys are lower-cased copies, and the check below expects every one of them to be found.
        captions.push_back(f->Caption.toLower());
        names.push_back(f->FieldName.toLower());
    }
    const int calls = 1000000;
    int found = 0;
    // Counts non-null results into found, and prints wall and processor nanoseconds per call.
    auto measure = [&](const char *what, const char *target, auto &&lookup) {
        timer.restart();
        const double start = cpuMs();
        for (int i = 0; i < calls; ++i)
            found += lookup(i) != nullptr;
        const double cpuNs = (cpuMs() - start) * 1e6 / calls;
        std::printf("%-20s %5.0f ns wall, %5.0f ns cpu%s\n", what, perCallNs(timer.nsecsElapsed(), calls),
            cpuNs, target);
    };
    measure("caption look-up:", " (target: under 1000 ns)",
        [&](int i) { return fields->FindByCaption(captions[size_t(i) & 4095]); });
    measure("field-name look-up:", " (target: under 1000 ns)",
        [&](int i) { return fields->FindByFieldName(names[size_t(i) & 4095]); });
    // Book names are taken from the dictionary itself and cycled with %, so every one should be
    // found.
    const QStringList bookNames = books->Names();
    measure(
        "book-name look-up:", "", [&](int i) { return books->FindByName(bookNames[i % bookNames.size()]); });
    // Three passes of calls look-ups each, so all found gives 3,000,000.
    if (found != 3 * calls)
        std::printf("warning: %d of %d look-ups missed\n", 3 * calls - found, 3 * calls);

    FreeReferenceDictionaries();
    FreeAppSessions();
    return 0;
}
