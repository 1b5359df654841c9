#include "templatecommands.h"

#include "elementroundtrip.h"
#include "templatedump.h"

#include "document/doctemplate.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// Reads the template, reporting failures the way the designer words them.
bool Load(const QString &path, TDocTemplate &doc, QTextStream &err)
{
    QString message;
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
    return false;
}

} // namespace

int RunCheck(const QString &path, QTextStream &out, QTextStream &err)
{
    TDocTemplate doc;
    if (!Load(path, doc, err))
        return 1;
    TGraphList &graphs = doc.Graphs();
    QStringList perPage;
    for (int p = 1; p <= graphs.PageCount(); ++p)
        perPage << QString::number(graphs.RecordsOfPage(p).size());
    QString line = QStringLiteral("%1: pages %2; elements per page %3; formula %4")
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
    if (!Load(path, doc, err))
        return 1;
    for (const QString &line : TemplateDump::Lines(doc))
        out << line << '\n';
    return 0;
}

int RunRoundTrip(const QString &in, const QString &outPath, QTextStream &out, QTextStream &err)
{
    TDocTemplate source;
    if (!Load(in, source, err))
        return 1;
    TDocTemplate target;
    ElementRoundTrip::Rebuild(source, target);
    if (!target.SaveToFile(outPath)) {
        err << target.LastError() << Qt::endl;
        return 1;
    }
    const QStringList cut = target.CutReport();
    if (!cut.isEmpty())
        out << QStringLiteral("values cut to fit: ") << cut.join(QLatin1String(", ")) << Qt::endl;
    return 0;
}
