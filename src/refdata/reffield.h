#pragma once

#include <QString>

#include <vector>

// One named field: a policy field (with its dataset) or a reference book's
// field. Caption is the display text in the dictionary language.
struct TRefField
{
    int DatasetID = -1;
    QString FieldName;
    QString Caption;
};

using TRefFields = std::vector<TRefField>;
