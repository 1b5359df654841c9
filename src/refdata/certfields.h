#pragma once

#include "refdata/reffield.h"

#include <QStringList>

#include <memory>
#include <vector>

class TDBTable;

// The policy fields of the shared database, looked up by caption (first field
// of a caption wins) and by field name, both by binary search ignoring case
// (see CaselessKey for the order).
class TCertFields
{
public:
    // The dataset the designer offers: the catalog id of the policy table.
    static constexpr int PolicyDatasetId = 10500;

    TCertFields();
    ~TCertFields();
    TCertFields(const TCertFields &) = delete;
    TCertFields &operator=(const TCertFields &) = delete;

    // Clears and reads the policy-field table of the shared database.
    void Load();
    // Clears and reads an already opened table (ordered by dataset, field name),
    // taking the captions of dictionary language `language` (0 Russian, else
    // Ukrainian).
    void LoadFrom(TDBTable &table, int language);

    // False when the policy-field table could not be read at all (missing,
    // unreadable, lacking a required column). The translations then keep the
    // stored keys instead of clearing them.
    bool IsAvailable() const { return m_available; }

    // Caption order.
    int Count() const { return int(m_byCaption.size()); }
    QString Caption(int index) const;
    const TRefField *Field(int index) const;
    // Captions of the fields of one dataset, in caption order (the pick list).
    QStringList CaptionsOfDataset(int datasetId = PolicyDatasetId) const;

    const TRefField *FindByCaption(const QString &caption) const;
    QString FieldNameByCaption(const QString &caption) const;
    // 0 when the caption is not in the dictionary.
    int DatasetIdByCaption(const QString &caption) const;
    const TRefField *FindByFieldName(const QString &fieldName) const;
    QString CaptionByFieldName(const QString &fieldName) const;

    // Building by hand (tests, tools): Clear, Add in table order, Finish.
    void Clear();
    void Add(const TRefField &field);
    void Finish(bool available = true);

private:
    struct Entry
    {
        QString key; // CaselessKey of the caption or field name
        const TRefField *field;
    };
    std::vector<std::unique_ptr<TRefField>> m_records;
    std::vector<Entry> m_byCaption;
    std::vector<Entry> m_byFieldName;
    bool m_available = false;
};
