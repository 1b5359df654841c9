/*
 * Runs the check, validate, dump and roundtrip commands of formtrak-template. Each command loads
 * the template through LoadTemplate, which turns a failed load into the designer's message on err.
 * Validate also opens the shared reference dictionaries through OpenReference. When they are
 * missing or unreadable it still runs, with a null lookup and a note on err. Validate exits 2 on
 * an unreadable file, while the other commands exit 1.
 */
#include "templatecommands.h"

#include "elementroundtrip.h"
#include "templatedump.h"

#include "document/doctemplate.h"
#include "document/referencelookup.h"
#include "document/templatecheck.h"
#include "refdata/catalog.h"
#include "refdata/catalogtable.h"
#include "refdata/dblocation.h"
#include "refdata/referencedictionaries.h"
#include "refdata/serverlocation.h"

#include <QFileInfo>

#include <QTextStream>
#include <exception>

namespace {

// The dictionaries of the shared database when its settings name one that
// can be read; otherwise its names are left unchecked, with a note.
const TReferenceLookup *OpenReference(QTextStream &err)
{
    // The location of the Books catalog stands for the shared database, and an empty directory
    // means the settings name none.
    const TDBResInfo info = GetDBResInfo(Catalog::Books);
    if (info.Directory.isEmpty()) {
        err << QStringLiteral("formtrak-template: no shared database in the settings (Korvell/Assurix, value "
                              "\"Policy\"); policy fields and reference books are not checked")
            << Qt::endl;
        return nullptr;
    }
    bool loaded = false;
    QString reason;
    // A throw while loading becomes the reason text, so validate goes on without dictionaries
    // instead of ending.
    try {
        loaded = LoadReferenceDictionaries();
        // The failure reason is read even on success, but it is shown only when no lookup results.
        reason = LastOpenTableFailure();
    } catch (const std::exception &e) {
        loaded = false;
        reason = QString::fromUtf8(e.what());
    }
    const TReferenceLookup *lookup = loaded ? DictionaryLookup() : nullptr;
    // Even after a successful load DictionaryLookup may give null. The reason is then appended in
    // parentheses only if non-empty, for example " (table missing)".
    if (!lookup)
        err << QStringLiteral("formtrak-template: the database in %1 could not be read%2; policy fields and "
                              "reference books are not checked")
                   .arg(LocationForMessages(info.Directory),
                       reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')')
            << Qt::endl;
    return lookup;
}

} // namespace

bool LoadTemplate(const QString &path, TDocTemplate &doc, QTextStream &err)
{
    QString message;
    // Only FileError uses the message from Load. A broken structure is reported with the
    // designer's wording and the file name alone.
    switch (doc.Load(path, &message)) {
    case TDocTemplate::TLoadStatus::Loaded:
        return true;
    case TDocTemplate::TLoadStatus::BrokenStructure:
        err << QStringLiteral("Нарушена структура шаблона: %1").arg(QFileInfo(path).fileName()) << Qt::endl;
        return false;
    case TDocTemplate::TLoadStatus::FileError:
        err << message << Qt::endl;
        return false;
    }
    // Reached only for a status outside the listed cases.
    return false;
}

int RunValidate(const QString &path, QTextStream &out, QTextStream &err)
{
    TDocTemplate doc;
    if (!LoadTemplate(path, doc, err))
        return 2;
    const QList<TTemplateCheck::Problem> problems = TTemplateCheck::Run(doc, OpenReference(err));
    for (const TTemplateCheck::Problem &problem : problems)
        out << TTemplateCheck::Describe(problem) << '\n';
    return problems.isEmpty() ? 0 : 1;
}

int RunCheck(const QString &path, QTextStream &out, QTextStream &err)
{
    TDocTemplate doc;
    if (!LoadTemplate(path, doc, err))
        return 1;
    TGraphList &graphs = doc.Graphs();
    QStringList perPage;
    // Counts every record of the page, including tables that get no element.
    for (int p = 1; p <= graphs.PageCount(); ++p)
        perPage << QString::number(graphs.RecordsOfPage(p).size());
    // For example "a.tpl: pages 2; elements per page 5,3; formula present".
    QString line
        = QStringLiteral("%1: pages %2; elements per page %3; formula %4")
              .arg(QFileInfo(path).fileName())
              .arg(graphs.PageCount())
              .arg(perPage.join(QLatin1Char(',')),
                  graphs.EvalFunc().isEmpty() ? QStringLiteral("absent") : QStringLiteral("present"));
    const QStringList cut = doc.CutReport();
    if (!cut.isEmpty())
        line += QStringLiteral("; values cut to fit: ") + cut.join(QLatin1String(", "));
    out << line << Qt::endl;
    return 0;
}

int RunDump(const QString &path, QTextStream &out, QTextStream &err)
{
    TDocTemplate doc;
    if (!LoadTemplate(path, doc, err))
        return 1;
    for (const QString &line : TemplateDump::Lines(doc))
        out << line << '\n';
    return 0;
}

int RunRoundTrip(const QString &in, const QString &outPath, QTextStream &out, QTextStream &err)
{
    TDocTemplate source;
    if (!LoadTemplate(in, source, err))
        return 1;
    TDocTemplate target;
    // The target is a freshly constructed template, as BuildFromElements requires an empty one.
    ElementRoundTrip::Rebuild(source, target);
    if (!target.SaveToFile(outPath)) {
        err << target.LastError() << Qt::endl;
        return 1;
    }
    // The cut report is taken from the written target, naming values shortened to fit when saving.
    const QStringList cut = target.CutReport();
    if (!cut.isEmpty())
        out << QStringLiteral("values cut to fit: ") << cut.join(QLatin1String(", ")) << Qt::endl;
    return 0;
}
