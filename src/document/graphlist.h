#pragma once

#include "document/graph.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QObject;

// The field records of a template and the header that belongs to the
// template as a whole: page count, the six page parameters, orientation,
// formula, the page the record operations work on and the language index.
class TGraphList
{
public:
    static constexpr int PageParamCount = 6;
    static constexpr int EvalFuncLimit = 16323;
    enum PageParamIndex { PageHeight, PageWidth, TopMargin, BottomMargin, LeftMargin, RightMargin };

    TGraphList();
    ~TGraphList();
    TGraphList(const TGraphList &) = delete;
    TGraphList &operator=(const TGraphList &) = delete;

    // Header.
    int PageCount() const { return m_pageCount; }
    // Shrinking frees every record of the dropped pages and switches the
    // indexes on; growing only changes the count. Values outside 0..65535
    // are refused.
    void SetPageCount(int count);
    // Millimetres (stored as hundredths); 0 for an index outside 0..5.
    double PageParam(int index) const;
    quint16 PageParamHundredths(int index) const;
    // Millimetres × 100 rounded half to even. An index outside 0..5, or a
    // value outside 0..655.35 mm that the header cannot hold, is refused;
    // false then.
    bool SetPageParam(int index, double mm);
    int Landscape() const { return m_landscape; }
    void SetLandscape(int landscape) { m_landscape = quint8(landscape); }
    const QString &EvalFunc() const { return m_evalFunc; }
    // A longer formula is cut to its first 16323 characters; false then.
    bool SetEvalFunc(const QString &formula);
    bool EvalFuncCut() const { return m_evalFuncCut; }
    int CurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page) { m_currentPage = page; }
    // 0 Ukrainian, 1 Russian, 2 English; other values are refused.
    int LanguageIndex() const { return m_languageIndex; }
    void SetLanguageIndex(int index);
    // Grows the page count when needed, then makes the page current.
    void SelectPage(int page);

    // Records.
    int Count() const { return int(m_records.size()); }
    TGraph *At(int index) const { return m_records.at(size_t(index)).get(); }
    // Takes the record; ID 0 becomes its position plus one, PageNo 0 the
    // current page. Returns its position (after sorting when indexed).
    int Add(std::unique_ptr<TGraph> record);
    int Add(const TGraph &record);
    // Add of a record built from the element.
    int AddElement(QObject *element);
    // The record with that ID on the current page (binary search; the list
    // must be indexed), or nullptr.
    TGraph *FindByID(int id) const;
    int CountOnPage() const;
    // The records of a page in ascending ID, whatever the indexed flag.
    QList<TGraph *> RecordsOfPage(int page) const;
    void Delete(int index);
    // Frees all records and switches the indexes off; the header stays.
    void Clear();
    // Frees records with ID 0 or no name, then switches the indexes on.
    void DropUnnamed();
    bool Indexed() const { return m_indexed; }
    // On: the records are kept sorted by page, then ID.
    void SetIndexed(bool on);

private:
    void Sort();

    std::vector<std::unique_ptr<TGraph>> m_records;
    bool m_indexed = false;
    quint16 m_pageCount = 1;
    std::array<quint16, PageParamCount> m_pageParams { 0, 0, 1000, 1000, 1000, 1000 };
    quint8 m_landscape = 0;
    QString m_evalFunc;
    bool m_evalFuncCut = false;
    int m_currentPage = 1;
    int m_languageIndex = 0;
};
