#pragma once

#include <QString>

#include <vector>

// The table catalog of the shared database: one table entry per table at a
// multiple of 100 from 10100 to 12600, its index entries at the following
// identifiers. A table entry is "key,value name,file,index count,first index
// id"; an index entry is "name,fields separated by ;,flag letters".
namespace Catalog {
inline constexpr int Branch = 10100;
inline constexpr int PolicyFields = 10400;
inline constexpr int Policy = 10500;
inline constexpr int Books = 10900;
inline constexpr int BookFields = 11000;
inline constexpr int FirstTable = 10100;
inline constexpr int LastTable = 12600;
} // namespace Catalog

enum TIndexOption : unsigned char {
    ixPrimary = 0x01,
    ixUnique = 0x02,
    ixDescending = 0x04,
    ixCaseInsensitive = 0x08,
};

enum TIndexCompression : unsigned char { icNone = 0, icDuplicateByte = 1, icTrailingByte = 2, icFull = 3 };

// One index: Name is empty for the primary index; Fields are separated by ";";
// Options is a set of TIndexOption bits.
struct TIndOption
{
    QString Name;
    QString Fields;
    unsigned char Options = 0;
    unsigned char Compression = icNone;

    bool operator==(const TIndOption &) const = default;
};

// The built-in entry text, empty when the catalog has no such identifier.
QString CatalogString(int id);
// Identifiers of every table entry, in catalog order.
std::vector<int> CatalogTableIds();

// Field n (from 1) of a comma-separated entry; empty beyond the last.
QString GetCatalogField(const QString &text, int n);
// Options and compression from a string of flag letters (P U D I, B T F).
void ParseIndexFlags(const QString &flags, unsigned char *options, unsigned char *compression);
QString IndexFlagsText(const TIndOption &index);
TIndOption ParseIndexEntry(const QString &text);
std::vector<TIndOption> GetCatalogIndexes(int id);
QString GetPrimaryIndexFields(int id);

// Field 3 of the table entry ("policyfld.dat") and the table name cut at its
// first "." ("policyfld"); empty for an unknown identifier.
QString CatalogFileName(int id);
QString CatalogTableName(int id);
