/*
 * Generates the benchmark rows in memory and writes each table through CreateCatalogTableFile:
 * first the policy fields, then the books, then the book fields.
 */
#include "syntheticdatabase.h"

#include "tablefilebuilder.h"

#include "refdata/catalog.h"

namespace {

// Zero-pads n to width digits: number(7, 5) is "00007".
QString number(int n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

} // namespace

bool BuildSyntheticDatabase(const QString &outDir, const TSyntheticSize &size, QString *error)
{
    // Most fields belong to the policy dataset; a few to others, a few hidden.
    static const int kDatasets[]
        = { Catalog::Policy, Catalog::Policy, Catalog::Policy, Catalog::Policy, 10700, 11100 };
    std::vector<QVariantList> fields;
    fields.reserve(size_t(size.policyFields));
    for (int i = 1; i <= size.policyFields; ++i) {
        // i % 6 picks the dataset, so four of every six fields fall in the policy dataset and the
        // other two in datasets 10700 and 11100.
        const int dataset = kDatasets[i % 6];
        const QString n = number(i, 5);
        // Values follow PolicyFieldColumns' order. Every 50th field gets 1 in the fifth column.
        fields.push_back(QVariantList { dataset, QString(QStringLiteral("FLD_") + n),
            QString(QStringLiteral("Поле полиса № ") + n), QString(QStringLiteral("Поле поліса № ") + n),
            i % 50 == 0 ? 1 : 0, QStringLiteral("C") });
    }
    if (!CreateCatalogTableFile(outDir, Catalog::PolicyFields, PolicyFieldColumns(), fields, error))
        return false;
    // The policy rows are released before the book rows are built, so the two sets are never held
    // at the same time.
    fields.clear();

    std::vector<QVariantList> books;
    std::vector<QVariantList> bookFields;
    books.reserve(size_t(size.books));
    bookFields.reserve(size_t(size.books) * size_t(size.fieldsPerBook));
    for (int b = 1; b <= size.books; ++b) {
        const QString n = number(b, 4);
        // Books get ids 1 to size.books and one of 20 groups by b % 20. Each book gets
        // fieldsPerBook rows numbered from 1, which is 60000 book-field rows at the default sizes.
        books.push_back(QVariantList { b, QString(QStringLiteral("Группа ") + QString::number(b % 20)),
            QString(QStringLiteral("Справочник ") + n + QStringLiteral("||Довідник ") + n) });
        for (int c = 1; c <= size.fieldsPerBook; ++c) {
            const QString f = number(c, 2);
            bookFields.push_back(QVariantList { b, c, QString(QStringLiteral("COL_") + f),
                QString(QStringLiteral("Колонка ") + f + QStringLiteral("||Стовпець ") + f),
                QStringLiteral("C") });
        }
    }
    // && stops at the first failure, leaving its message in error.
    return CreateCatalogTableFile(outDir, Catalog::Books, BookColumns(), books, error)
        && CreateCatalogTableFile(outDir, Catalog::BookFields, BookFieldColumns(), bookFields, error);
}
