/*
 * Implements the subcommands. check, fields and books read the shared database through the catalog
 * and the reference dictionaries. build-demo, build-synthetic and import-pg check their arguments
 * and hand off to the builders and the importer. loadOrExplain is the common way into the
 * dictionaries: on failure it prints a reason worked out by booksFailureReason from the settings
 * and the file system. The build and import commands return 2 for a wrong argument count, and
 * every command returns 1 when its work fails.
 */
#include "refdatacommands.h"

#include "demodatabase.h"
#include "serverimport.h"
#include "syntheticdatabase.h"

#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dberror.h"
#include "refdata/dblocation.h"
#include "refdata/dictionarylanguage.h"
#include "refdata/referencedictionaries.h"
#include "refdata/serverlocation.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Why the reference books could not be read, in words for the support desk.
QString booksFailureReason(const QString &openFailure)
{
    // Tries the causes in order: no folder in the settings, then a server address that does not
    // parse. For a server, the open failure text comes next. For a folder, the checks are a
    // missing directory, then a missing file, and last a file that exists but could not be opened.
    const TDBResInfo info = GetDBResInfo(Catalog::Books);
    if (info.Directory.isEmpty())
        return QStringLiteral("no database folder in the settings (Korvell/Assurix, value \"Policy\", "
                              "current user then local machine)");
    if (IsServerLocation(info.Directory)) {
        const TServerLocation server = ParseServerLocation(info.Directory);
        if (!server.IsValid())
            return QStringLiteral("the server address in the settings cannot be used: ") + server.Error;
        // For a server, the open failure's own text is preferred. A generic "could not be read"
        // line from the server's display form is built only when that text is empty.
        return openFailure.isEmpty() ? server.Display() + QStringLiteral(": the table ")
                + CatalogTableName(Catalog::Books) + QStringLiteral(" could not be read")
                                     : openFailure;
    }
    if (!QFileInfo(info.Directory).isDir())
        return QStringLiteral("the database folder ") + info.Directory + QStringLiteral(" does not exist");
    const QString file = QDir(info.Directory).filePath(CatalogFileName(Catalog::Books));
    if (!QFileInfo(file).isFile())
        return file + QStringLiteral(" is missing");
    return file + QStringLiteral(" could not be opened (held by another program, or damaged beyond repair)");
}

// Loads the dictionaries or says why not.
bool loadOrExplain(QTextStream &err)
{
    // An exception thrown while loading is printed as it is and counts as failure without the
    // diagnosis. The diagnosis is kept for a plain false result.
    bool ok = false;
    try {
        ok = LoadReferenceDictionaries();
    } catch (const std::exception &e) {
        err << "formtrak-refdata: " << e.what() << Qt::endl;
        return false;
    }
    if (!ok)
        err << "formtrak-refdata: the reference books could not be read: "
            << booksFailureReason(LastOpenTableFailure()) << Qt::endl;
    return ok;
}

} // namespace

int RunCheck(QTextStream &out, QTextStream &err)
{
    // Prints the location and language, then opens the three tables in turn and counts their rows.
    // A table that fails to open or throws is reported on its own line, and the remaining tables
    // are still tried. Only the dictionary load decides the exit code.
    const TDBResInfo info = GetDBResInfo(Catalog::Books);
    out << "database\t"
        << (info.Directory.isEmpty() ? QStringLiteral("(none)") : LocationForMessages(info.Directory))
        << '\n';
    out << "language\t" << ReadDictionaryLanguage() << '\n';
    // Each entry pairs a catalog id with the ";"-separated fields to open the table by. The books
    // table is opened with an empty field list.
    const struct
    {
        int id;
        const char *fields;
    } tables[] = { { Catalog::PolicyFields, "DATASETID;FIELDNAME" }, { Catalog::Books, "" },
        { Catalog::BookFields, "ID;COLINDEX" } };
    for (const auto &t : tables) {
        out << CatalogFileName(t.id) << '\t';
        try {
            std::unique_ptr<TDBTable> table = OpenCatalogTable(t.id, QString::fromLatin1(t.fields));
            if (!table) {
                out << "not opened\n";
                const QString why = LastOpenTableFailure();
                if (!why.isEmpty())
                    err << "formtrak-refdata: " << CatalogFileName(t.id) << ": " << why << Qt::endl;
                continue;
            }
            int rows = 0;
            // Rows are counted by walking the whole table, so the time taken grows with the
            // table's size.
            for (; !table->Eof(); table->Next())
                ++rows;
            out << "ok\t" << rows << " rows";
            // A server's indexes are only reported: they are its administrator's.
            if (!CheckTableIndexes(*table, t.id))
                out << "\tindexes differ from the catalog (missing or changed)";
            out << '\n';
        } catch (const std::exception &e) {
            out << "error\t" << e.what() << '\n';
        }
    }
    out.flush();
    // Flushing stdout first puts all table lines ahead of any dictionary error written to stderr.
    if (!loadOrExplain(err))
        return 1;
    const TCertFields *fields = CertFields();
    out << "dictionaries\tok\t" << fields->CaptionsOfDataset().size() << " policy fields offered, "
        << GraphReference()->Count() << " books";
    // The load can succeed while the policy-field table is unreadable; the line then says so
    // instead of failing.
    if (!fields->IsAvailable())
        out << " (the policy-field table could not be read: stored bindings are kept)";
    out << '\n';
    return 0;
}

int RunFields(QTextStream &out, QTextStream &err)
{
    if (!loadOrExplain(err))
        return 1;
    const TCertFields *fields = CertFields();
    if (!fields->IsAvailable())
        err << "formtrak-refdata: the policy-field table could not be read" << Qt::endl;
    for (int i = 0; i < fields->Count(); ++i) {
        const TRefField *f = fields->Field(i);
        // Count covers every dataset, but only policy-dataset fields are printed; the caption is
        // looked up by the same index i.
        if (f->DatasetID == TCertFields::PolicyDatasetId)
            out << fields->Caption(i) << '\t' << f->FieldName << '\t' << f->DatasetID << '\n';
    }
    return 0;
}

int RunBooks(QTextStream &out, QTextStream &err)
{
    if (!loadOrExplain(err))
        return 1;
    const TGraphReference *books = GraphReference();
    for (int i = 0; i < books->Count(); ++i) {
        const TRefItem *book = books->Item(i);
        // Each book line is followed by its fields, each indented by one tab.
        out << book->ID() << '\t' << books->Name(i) << '\n';
        for (const TRefField &f : book->BookFields())
            out << '\t' << f.FieldName << '\t' << f.Caption << '\n';
    }
    return 0;
}

int RunBuildDemo(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << "usage: formtrak-refdata build-demo DATA_DIR OUT_DIR" << Qt::endl;
        return 2;
    }
    QString error;
    if (!BuildDemoDatabase(args[0], args[1], &error)) {
        err << "formtrak-refdata: " << error << Qt::endl;
        return 1;
    }
    out << "demo database built in " << QDir(args[1]).absolutePath() << '\n';
    return 0;
}

int RunBuildSynthetic(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "usage: formtrak-refdata build-synthetic OUT_DIR" << Qt::endl;
        return 2;
    }
    // Default sizes: 50000 policy fields, 2000 books and 30 fields per book. The success line
    // echoes these same values.
    const TSyntheticSize size;
    QString error;
    if (!BuildSyntheticDatabase(args[0], size, &error)) {
        err << "formtrak-refdata: " << error << Qt::endl;
        return 1;
    }
    out << "synthetic database built in " << QDir(args[0]).absolutePath() << ": " << size.policyFields
        << " policy fields, " << size.books << " books x " << size.fieldsPerBook << " fields\n";
    return 0;
}

int RunImportPg(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << "usage: formtrak-refdata import-pg FOLDER postgresql://[user@]host[:port]/dbname[?schema=NAME]"
            << Qt::endl;
        return 2;
    }
    QStringList report;
    QString error;
    // The report is printed even when the import fails, so tables copied before the failure are
    // still listed.
    const bool ok = ImportFolderToServer(args[0], args[1], &report, &error);
    for (const QString &line : report)
        out << line << '\n';
    if (!ok) {
        err << "formtrak-refdata: " << error << Qt::endl;
        return 1;
    }
    return 0;
}
