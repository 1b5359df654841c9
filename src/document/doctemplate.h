#pragma once

#include "document/graphlist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A template in memory: identity and description, the page set-up shared by
// all pages (in Graphs' header), the formula and the field records. It lives
// for one file operation: reading fills one, writing builds one.
class TDocTemplate
{
public:
    static constexpr qint32 DefaultPageColor = 16444382; // FAEBDE

    enum class TLoadStatus { Loaded, BrokenStructure, FileError };

    TDocTemplate() = default;
    TDocTemplate(const TDocTemplate &) = delete;
    TDocTemplate &operator=(const TDocTemplate &) = delete;

    // Braced upper-case registry form when made here; kept as read otherwise.
    const QString &Guid() const { return m_guid; }
    void SetGuid(const QString &guid) { m_guid = guid; }
    static QString NewGuid();

    QString TemplateName;
    QString BlankName;

    // "UA", "RU" or "EN", kept in step with Graphs().LanguageIndex().
    QString LanguageCode() const;
    // Unknown codes are refused; false then.
    bool SetLanguageCode(const QString &code);

    // Country codes, ascending, without duplicates.
    const QList<int> &Countries() const { return m_countries; }
    void SetCountries(const QList<int> &codes);
    void AddCountry(int code);

    qint32 PageColor = DefaultPageColor;

    TGraphList &Graphs() { return m_graphs; }
    const TGraphList &Graphs() const { return m_graphs; }

    // Reads the file: true when read, false when its structure is broken
    // (the template may then hold part of the file). A file that cannot be
    // opened or is not well-formed throws ETemplateFileError.
    bool LoadFromFile(const QString &path);
    // The same without exceptions; the message is set for FileError.
    TLoadStatus Load(const QString &path, QString *message);
    // Reading from the bytes of a file; throws as LoadFromFile.
    bool LoadFromBytes(const QByteArray &bytes);

    // Writes the file through a temporary file renamed into place, so a
    // failed save leaves any previous file as it was. False with LastError()
    // when the file could not be written. An empty Guid gets a new one.
    bool SaveToFile(const QString &path);
    const QString &LastError() const { return m_lastError; }
    // The file's bytes (also makes a Guid when there is none).
    QByteArray ToBytes();

    // Values that did not fit their field and were cut, as "name.Field"
    // (or "EvalFunc") — for telling the user after reading or building.
    QStringList CutReport() const;

private:
    QString m_guid;
    QList<int> m_countries;
    TGraphList m_graphs;
    QString m_lastError;
};
