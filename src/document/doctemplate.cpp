/*
 * Holds a template's identity, language, countries and graph list, and moves it to and from files.
 * Reading goes file, then bytes, then TemplateReader; file errors are thrown as ETemplateFileError
 * with the native path in front, and Load turns them into a status. Writing gives the template a
 * Guid when it has none, builds the bytes with TemplateWriter and writes them through QSaveFile.
 */
#include "document/doctemplate.h"

#include "document/templateerror.h"
#include "document/templatereader.h"
#include "document/templatewriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace {

// Indexed by the graph list's language index; SetLanguageCode searches these three in this order.
const char *const kLanguageCodes[] = { "UA", "RU", "EN" };

// A write that stops part-way (disk full, file size limit) returns the bytes
// it got out and leaves no error; writing the rest makes the system say why.
bool WriteAll(QSaveFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // A zero or negative count is taken as failure; looping on zero would never end.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

QString TDocTemplate::NewGuid()
{
    // WithBraces gives the braced 8-4-4-4-12 form, and toUpper turns its hex digits into capitals.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString TDocTemplate::LanguageCode() const
{
    return QString::fromLatin1(kLanguageCodes[m_graphs.LanguageIndex()]);
}

bool TDocTemplate::SetLanguageCode(const QString &code)
{
    for (int i = 0; i < 3; ++i) {
        // Case is ignored, so "ru" sets index 1.
        if (code.compare(QLatin1String(kLanguageCodes[i]), Qt::CaseInsensitive) == 0) {
            m_graphs.SetLanguageIndex(i);
            return true;
        }
    }
    return false;
}

void TDocTemplate::SetCountries(const QList<int> &codes)
{
    m_countries = codes;
    // Sorting and then unique keeps the list ascending and free of duplicates, which AddCountry's
    // binary search relies on; {380, 7, 380} becomes {7, 380}.
    std::sort(m_countries.begin(), m_countries.end());
    m_countries.erase(std::unique(m_countries.begin(), m_countries.end()), m_countries.end());
}

void TDocTemplate::AddCountry(int code)
{
    // lower_bound finds the first code not less than the new one; inserting there only when it
    // differs keeps the order and the uniqueness without sorting again.
    const auto at = std::lower_bound(m_countries.begin(), m_countries.end(), code);
    if (at == m_countries.end() || *at != code)
        m_countries.insert(at, code);
}

bool TDocTemplate::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ETemplateFileError(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll can stop on a read error, so error() is checked afterwards to treat a partial read
    // like a failed open.
    if (file.error() != QFileDevice::NoError)
        throw ETemplateFileError(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    try {
        return LoadFromBytes(bytes);
    } catch (const ETemplateFileError &e) {
        throw ETemplateFileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), e.Message()));
    }
}

TDocTemplate::TLoadStatus TDocTemplate::Load(const QString &path, QString *message)
{
    try {
        // A false return means broken structure; only thrown errors count as file errors.
        return LoadFromFile(path) ? TLoadStatus::Loaded : TLoadStatus::BrokenStructure;
    } catch (const ETemplateFileError &e) {
        if (message)
            *message = e.Message();
        return TLoadStatus::FileError;
    }
}

bool TDocTemplate::LoadFromBytes(const QByteArray &bytes)
{
    return TemplateReader::Read(bytes, *this);
}

QByteArray TDocTemplate::ToBytes()
{
    // The Guid is set before writing, so the bytes and the object afterwards carry the same one.
    if (m_guid.isEmpty())
        m_guid = NewGuid();
    return TemplateWriter::Write(*this);
}

bool TDocTemplate::SaveToFile(const QString &path)
{
    // Cleared first, so LastError describes only this save.
    m_lastError.clear();
    const QByteArray bytes = ToBytes();
    QSaveFile file(path);
    // Unbuffered: a buffered flush inside commit() can end in a short write
    // that is not reported, which would put a cut file in place.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) && file.commit())
        return true;
    // Failure to open, to write or to commit all end here; errorString gives the reason from that
    // step.
    m_lastError = QStringLiteral("Не удалось записать файл шаблона %1: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
    // Drops the temporary file, so nothing is renamed over the path.
    file.cancelWriting();
    return false;
}

QStringList TDocTemplate::CutReport() const
{
    QStringList report;
    // A cut formula comes first in the report, as "EvalFunc".
    if (m_graphs.EvalFuncCut())
        report << QStringLiteral("EvalFunc");
    for (int i = 0; i < m_graphs.Count(); ++i) {
        const TGraph *g = m_graphs.At(i);
        // An unnamed graph is named by its ID, giving entries such as "#12.Hint".
        const QString owner = g->ElemName().isEmpty() ? QStringLiteral("#%1").arg(g->ID()) : g->ElemName();
        for (const QString &field : g->CutFields())
            report << owner + QLatin1Char('.') + field;
    }
    return report;
}
