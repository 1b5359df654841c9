#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

struct TColumnDef
{
    QString name;
    QString type;
};

// The columns the designer reads from the three tables it opens (plus the
// ones the insurance application keeps beside them).
QList<TColumnDef> PolicyFieldColumns();
QList<TColumnDef> BookColumns();
QList<TColumnDef> BookFieldColumns();

// Creates "<dir>/<table>.dat" for catalog entry `id`: the table with its
// columns and rows and, unless told otherwise, the catalog's indexes. An
// existing file is replaced. False with the reason in `error`.
bool CreateCatalogTableFile(const QString &dir, int id, const QList<TColumnDef> &columns,
    const std::vector<QVariantList> &rows, QString *error, bool withIndexes = true);
