#include "document/templatereader.h"

#include "document/doctemplate.h"
#include "document/readvalues.h"
#include "document/recordreader.h"
#include "document/templateerror.h"
#include "document/xmlinput.h"

#include <QHash>
#include <QXmlStreamReader>

#include <deque>

#include <vector>

namespace TemplateReader {

namespace {

    using namespace ReadValues;

    // A page element as found in the file; its values are judged only when the
    // page is read (a page the header does not count is never looked at).
    struct TPageElement
    {
        QString pageNo;
        QString colour;
        std::vector<std::unique_ptr<TGraph>> records;
        bool broken = false;
    };

    // The file streamed once: root attributes, the first header's first value of
    // each name, and the first page element of each name with its records.
    struct TFileContent
    {
        QXmlStreamAttributes root;
        bool haveHeader = false;
        QHash<QString, QString> header;
        // A file may hold tens of thousands of pages: found by number, not by
        // search. Only "page" and a number 1..65535 written plainly can be asked
        // for; other page-like names are skipped.
        std::deque<TPageElement> pages;
        QHash<int, TPageElement *> pageByNumber;

        TPageElement *Page(int number) const { return pageByNumber.value(number); }

        TPageElement *AddPage(int number)
        {
            TPageElement *page = &pages.emplace_back();
            pageByNumber.insert(number, page);
            return page;
        }
    };

    // The number of a page element's name ("page12": 12), or 0 for any other name.
    int PageNumber(QStringView name)
    {
        if (!name.startsWith(u"page"))
            return 0;
        const QStringView digits = name.mid(4);
        if (digits.isEmpty() || digits.size() > 5 || digits.front() == u'0')
            return 0;
        int number = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return 0;
            number = number * 10 + (c.unicode() - u'0');
        }
        return number <= 0xFFFF ? number : 0;
    }

    void ReadHeaderElement(QXmlStreamReader &r, TFileContent &content)
    {
        content.haveHeader = true;
        while (r.readNextStartElement()) {
            const QString name = r.name().toString();
            if (content.header.contains(name)) {
                r.skipCurrentElement();
                continue;
            }
            content.header.insert(name, r.readElementText(QXmlStreamReader::SkipChildElements));
        }
    }

    void ReadPageElement(QXmlStreamReader &r, TPageElement &page)
    {
        const QXmlStreamAttributes attributes = r.attributes();
        page.pageNo = attributes.value(QLatin1String("pageno")).toString();
        page.colour = attributes.value(QLatin1String("pcolor")).toString();
        int position = 0;
        while (r.readNextStartElement())
            page.records.push_back(RecordReader::Read(r, ++position, &page.broken));
    }

    // Parses the whole file; throws when it is not well-formed XML.
    void Stream(const QByteArray &bytes, TFileContent &content)
    {
        const std::unique_ptr<QXmlStreamReader> reader = XmlInput::Open(bytes);
        QXmlStreamReader &r = *reader;
        if (r.readNextStartElement()) {
            content.root = r.attributes();
            while (r.readNextStartElement()) {
                const QStringView name = r.name();
                const int pageNumber = PageNumber(name);
                if (name == u"header" && !content.haveHeader) {
                    ReadHeaderElement(r, content);
                } else if (pageNumber > 0 && !content.Page(pageNumber)) {
                    ReadPageElement(r, *content.AddPage(pageNumber));
                } else {
                    r.skipCurrentElement();
                }
            }
        }
        // The rest of the document must be well-formed too.
        while (!r.atEnd())
            r.readNext();
        if (r.hasError())
            throw ETemplateFileError(XmlInput::ErrorMessage(r));
    }

    QList<int> Countries(QStringView text)
    {
        QList<int> codes;
        for (const QStringView piece : text.split(u';')) {
            if (ValueForms::IsBlank(piece))
                continue;
            bool ok = false;
            const qint64 v = ValueForms::ParseInteger(piece, &ok);
            codes << (ok ? int(v) : 0);
        }
        return codes;
    }

    const char *const kParams[] = { "height", "width", "toffset", "boffset", "loffset", "roffset" };

    void ApplyHeader(const QHash<QString, QString> &header, TDocTemplate &doc)
    {
        TGraphList &graphs = doc.Graphs();
        // A count the header cannot hold is no template of ours, not a wrapped one.
        const qint64 pages = Integer(header.value(QStringLiteral("pages")), 0);
        if (pages < 0 || pages > 0xFFFF)
            throw TBroken();
        graphs.SetPageCount(int(pages));
        for (int i = 0; i < TGraphList::PageParamCount; ++i) {
            const double mm = RealChild(header.value(QString::fromLatin1(kParams[i])));
            // The header holds 0..655.35 mm; anything else is no page of ours.
            if (!graphs.SetPageParam(i, mm))
                throw TBroken();
        }
        graphs.SetLandscape(int(Integer(header.value(QStringLiteral("orient")), 0)));
        graphs.SetEvalFunc(StoredText(header.value(QStringLiteral("evalfunc"))));
        const qint64 language = Integer(header.value(QStringLiteral("language")), 0);
        graphs.SetLanguageIndex(language >= 0 && language <= 2 ? int(language) : 0);
    }

    bool Assemble(TFileContent &content, TDocTemplate &doc)
    {
        doc.SetGuid(content.root.value(QLatin1String("guid")).toString());
        doc.TemplateName = content.root.value(QLatin1String("name")).toString();
        doc.BlankName = content.root.value(QLatin1String("blank")).toString();
        doc.SetCountries(Countries(content.root.value(QLatin1String("country"))));
        if (!content.haveHeader)
            return false;
        ApplyHeader(content.header, doc);
        TGraphList &graphs = doc.Graphs();
        if (graphs.PageCount() == 0 || graphs.PageParamHundredths(0) == 0
            || graphs.PageParamHundredths(1) == 0)
            return false;

        // Only the pages counted in the header are read; a page number outside
        // them would grow the template to as many as 65535 pages from one line.
        const int pages = graphs.PageCount();
        for (int i = 1; i <= pages; ++i) {
            TPageElement *found = content.Page(i);
            if (!found)
                return false;
            TPageElement &page = *found;
            if (ValueForms::IsBlank(page.colour)) {
                doc.PageColor = TDocTemplate::DefaultPageColor;
            } else {
                bool ok = false;
                doc.PageColor = ValueForms::ParseHexColour(page.colour, &ok);
                if (!ok)
                    return false;
            }
            // A page element without pageno counts as the page it is named for.
            const qint64 pageNo = Integer(page.pageNo, i);
            if (pageNo < 1 || pageNo > pages)
                return false;
            graphs.SelectPage(int(pageNo));
            if (pageNo != i)
                continue;
            if (page.broken)
                return false;
            for (std::unique_ptr<TGraph> &record : page.records)
                graphs.Add(std::move(record));
        }
        graphs.SetIndexed(true);
        return true;
    }

} // namespace

bool Read(const QByteArray &bytes, TDocTemplate &doc)
{
    TFileContent content;
    Stream(bytes, content);
    try {
        return Assemble(content, doc);
    } catch (const TBroken &) {
        return false;
    }
}

} // namespace TemplateReader
