/*
 * Answers questions about the built-in table catalog. A hash built on first use maps each
 * identifier to its comma-separated entry text, and GetCatalogField cuts entries into fields. The
 * index functions use a table entry's count and first index identifier to produce parsed
 * TIndOption values. Index flags convert both ways, from letters to bits and back. Unknown
 * identifiers give empty results, not errors.
 */
#include "refdata/catalog.h"

#include <QHash>

namespace {

// One catalog row: the identifier and its entry text, read as Latin-1.
struct Entry
{
    int id;
    const char *text;
};

// Kept as the program's own string table, keyed by identifier.
constexpr Entry kCatalog[] = {
    { 10100, "\\Software\\Korvell\\Assurix,Policy,branch.dat,2,10101" },
    { 10101, ",CODE,PUF" },
    { 10102, "HEADCODE,HEAD;CODE,F" },
    { 10200, "\\Software\\Korvell\\Assurix,Policy,users.dat,3,10201" },
    { 10201, ",ID,PUF" },
    { 10202, "NICKNAME,NICKNAME,IF" },
    { 10203, "AGENTCODE,AGENTCODE,UF" },
    { 10300, "\\Software\\Korvell\\Assurix,Policy,policytype.dat,2,10301" },
    { 10301, ",GUID,PUF" },
    { 10302, "CAPTION,CAPTION,F" },
    { 10400, "\\Software\\Korvell\\Assurix,Policy,policyfld.dat,1,10401" },
    { 10401, ",DATASETID;FIELDNAME,PUF" },
    { 10500, "\\Software\\Korvell\\Assurix,Policy,policy.dat,13,10501" },
    { 10501, ",ID,PUF" },
    { 10502, "BYCODE,CODE;UID;DOC_NUMBER,F" },
    { 10503, "AGUIDATE,AGENT_CODE;UID;INSUR_DATE,F" },
    { 10504, "BYUID,UID;CODE,F" },
    { 10505, "DOC_NUMBER,DOC_NUMBER,F" },
    { 10506, "STICKER_NUMBER,STICKER_NUMBER,F" },
    { 10507, "ARCHIVE,ARCHIVE,F" },
    { 10508, "INSUR_DATE,INSUR_DATE,F" },
    { 10509, "INSUR_DATEEND,INSUR_DATEEND,F" },
    { 10510, "COMPL,COMPL,F" },
    { 10511, "_COMPL,_COMPL,F" },
    { 10512, "STATUSPRS,STATUS_PRS,F" },
    { 10513, "DISCOUNT,DISCOUNT,F" },
    { 10600, "\\Software\\Korvell\\Assurix,Policy,config.dat,0,0" },
    { 10700, "\\Software\\Korvell\\Assurix,Policy,clients.dat,2,10701" },
    { 10701, ",ID,PUF" },
    { 10702, "ALPHABET,ALPHA;LITERAL,F" },
    { 10800, "\\Software\\Korvell\\Assurix,Policy,emails.dat,2,10801" },
    { 10801, ",ID,PUF" },
    { 10802, "EMAIL,EMAIL,UF" },
    { 10900, "\\Software\\Korvell\\Assurix,Policy,clslist.dat,2,10901" },
    { 10901, ",ID,PUF" },
    { 10902, "GROUP_NAME,GROUP;NAME,F" },
    { 11000, "\\Software\\Korvell\\Assurix,Policy,clsfield.dat,1,11001" },
    { 11001, ",ID;COLINDEX,PUF" },
    { 11100, "\\Software\\Korvell\\Assurix,Policy,payment.dat,2,11101" },
    { 11101, ",ID,PUF" },
    { 11102, "POLICE,POLICEID,F" },
    { 11200, "\\Software\\Korvell\\Assurix,Policy,compensation.dat,2,11201" },
    { 11201, ",ID,PUF" },
    { 11202, "POLICE,POLICEID,F" },
    { 11300, "\\Software\\Korvell\\Assurix,Policy,autos.dat,2,11301" },
    { 11301, ",id,PUF" },
    { 11302, "manufacturer,manufacturer;name,F" },
    { 11400, "\\Software\\Korvell\\Assurix,Policy,towns.dat,0,0" },
    { 11500, "\\Software\\Korvell\\Assurix,Policy,insurkind.dat,2,11501" },
    { 11501, ",VALUE,PUF" },
    { 11502, "BYKIND,INSUR_KIND,F" },
    { 11600, "\\Software\\Korvell\\Assurix,Policy,docres.dat,1,11601" },
    { 11601, ",RESID;ITEMID,PUF" },
    { 11700, "\\Software\\Korvell\\Assurix,Policy,kanal.dat,1,11701" },
    { 11701, ",KANAL,PUF" },
    { 11800, "\\Software\\Korvell\\Assurix,Policy,reports.dat,1,11801" },
    { 11801, ",ID,PUF" },
    { 11900, "\\Software\\Korvell\\Assurix,Policy,branchdp.dat,1,11901" },
    { 11901, ",CODE;SUBCODE,PUF" },
    { 12000, "\\Software\\Korvell\\Assurix,Policy,blankincome.dat,3,12001" },
    { 12001, ",INCOMEID,PUF" },
    { 12002, "BYBLANKS,UID;SERIA;FIRSTNUM,F" },
    { 12003, "BYCODE,CODE,F" },
    { 12100, "\\Software\\Korvell\\Assurix,Policy,blankoutcome.dat,2,12101" },
    { 12101, ",OUTCOMEID,PUF" },
    { 12102, "BYAGENT,AGENTCODE;UID;FIRSTNUM,F" },
    { 12200, "\\Software\\Korvell\\Assurix,Policy,blanknotes.dat,3,12201" },
    { 12201, ",ID,PUF" },
    { 12202, "OUTCOMEID,OUTCOMEID,F" },
    { 12203, "BYFIRSTNUM,OUTCOMEID;FIRSTNUM,F" },
    { 12300, "\\Software\\Korvell\\Assurix,Policy,blankbase.dat,3,12301" },
    { 12301, ",ID,PUF" },
    { 12302, "BYINCOME,INCOMEID,F" },
    { 12303, "BYFIRSTNUM,INCOMEID;FIRSTNUM,F" },
    { 12400, "\\Software\\Korvell\\Assurix,Policy,blanks.dat,4,12401" },
    { 12401, ",ID,PUF" },
    { 12402, "OUTCOMEID,OUTCOMEID,F" },
    { 12403, "BYFIRSTNUM,OUTCOMEID;FIRSTNUM,F" },
    { 12404, "BYAGENTCODE,AGENTCODE,F" },
    { 12500, "\\Software\\Korvell\\Assurix,Policy,blankoutbase.dat,2,12501" },
    { 12501, ",ID,PUF" },
    { 12502, "BYOUTCOME,OUTCOMEID,F" },
    { 12600, "\\Software\\Korvell\\Assurix,Policy,agenttype.dat,1,12601" },
    { 12601, ",VALUE,PUF" },
};

const QHash<int, QString> &catalogTable()
{
    // Built once, on the first call, from the constant table; every later call shares it.
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        for (const Entry &e : kCatalog)
            t.insert(e.id, QString::fromLatin1(e.text));
        return t;
    }();
    return table;
}

// Any text that is not a whole number, the empty text included, counts as 0. GetCatalogIndexes
// reads 0 as "no indexes".
int toNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

QString CatalogString(int id)
{
    return catalogTable().value(id);
}

std::vector<int> CatalogTableIds()
{
    std::vector<int> ids;
    // Table entries sit at multiples of 100 from FirstTable to LastTable. Gaps are skipped, so the
    // result keeps catalog order.
    for (int id = Catalog::FirstTable; id <= Catalog::LastTable; id += 100) {
        if (catalogTable().contains(id))
            ids.push_back(id);
    }
    return ids;
}

QString GetCatalogField(const QString &text, int n)
{
    // Fields count from 1, so 0 or below gives empty.
    if (n < 1)
        return {};
    QString s = text;
    // The added final comma lets the last field end at a comma like the others. In
    // "HEADCODE,HEAD;CODE,F", field 3 is "F" and field 4 is empty.
    if (!s.endsWith(u','))
        s += u',';
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype comma = s.indexOf(u',', start);
        // An entry with fewer than n fields gives empty.
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype end = s.indexOf(u',', start);
    return end < 0 ? QString() : s.mid(start, end - start);
}

void ParseIndexFlags(const QString &flags, unsigned char *options, unsigned char *compression)
{
    *options = 0;
    *compression = icNone;
    // Letters are read without regard to case. Option bits add up, but a later compression letter
    // replaces an earlier one, so "BF" gives full compression.
    for (const QChar c : flags) {
        switch (c.toUpper().unicode()) {
        case u'P':
            *options |= ixPrimary;
            break;
        case u'U':
            *options |= ixUnique;
            break;
        case u'D':
            *options |= ixDescending;
            break;
        case u'I':
            *options |= ixCaseInsensitive;
            break;
        case u'B':
            *compression = icDuplicateByte;
            break;
        case u'T':
            *compression = icTrailingByte;
            break;
        case u'F':
            *compression = icFull;
            break;
        default:
            break; // other letters carry no meaning
        }
    }
}

QString IndexFlagsText(const TIndOption &index)
{
    QString s;
    if (index.Options & ixPrimary)
        s += u'P';
    if (index.Options & ixUnique)
        s += u'U';
    if (index.Options & ixDescending)
        s += u'D';
    if (index.Options & ixCaseInsensitive)
        s += u'I';
    // Indexed by compression value: 1 gives B, 2 gives T and 3 gives F, while none adds no letter.
    // Options always come out in the order P U D I, so the flags "fup" read and written again give
    // "PUF".
    static const char kCompression[] = { 0, 'B', 'T', 'F' };
    if (index.Compression > icNone && index.Compression <= icFull)
        s += QLatin1Char(kCompression[index.Compression]);
    return s;
}

TIndOption ParseIndexEntry(const QString &text)
{
    TIndOption index;
    // A primary entry starts with a comma, so its name is empty. ",ID,PUF" gives fields "ID", the
    // primary and unique options, and full compression.
    index.Name = GetCatalogField(text, 1);
    index.Fields = GetCatalogField(text, 2);
    ParseIndexFlags(GetCatalogField(text, 3), &index.Options, &index.Compression);
    return index;
}

std::vector<TIndOption> GetCatalogIndexes(int id)
{
    std::vector<TIndOption> result;
    const QString entry = CatalogString(id);
    // For 10400 the entry ends in "policyfld.dat,1,10401", giving one index read from entry 10401.
    // An entry ending in "0,0" gives none.
    const int count = toNumber(GetCatalogField(entry, 4));
    const int first = toNumber(GetCatalogField(entry, 5));
    if (count <= 0 || first <= 0)
        return result;
    // Index entries are taken from consecutive identifiers. An identifier the catalog lacks parses
    // to an index with empty name, fields and flags.
    for (int i = 0; i < count; ++i)
        result.push_back(ParseIndexEntry(CatalogString(first + i)));
    return result;
}

QString GetPrimaryIndexFields(int id)
{
    // The first index with the primary bit wins; if there is none, the result is empty text.
    for (const TIndOption &index : GetCatalogIndexes(id)) {
        if (index.Options & ixPrimary)
            return index.Fields;
    }
    return {};
}

QString CatalogFileName(int id)
{
    return GetCatalogField(CatalogString(id), 3);
}

QString CatalogTableName(int id)
{
    const QString file = CatalogFileName(id);
    // The name is cut at the first dot, so "a.b.dat" gives "a".
    const qsizetype dot = file.indexOf(u'.');
    return dot < 0 ? file : file.left(dot);
}
