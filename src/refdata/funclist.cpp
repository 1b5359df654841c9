/*
 * Builds the list of built-in validation or conversion function names from two constant tables, in
 * the requested language. Entries are kept in a vector sorted by CaselessKey, so name lookups are
 * binary searches while code lookups scan the list. Fill clears the list and adds the empty name
 * with code 0 before the table rows.
 */
#include "refdata/funclist.h"

#include "refdata/dictionarylanguage.h"
#include "refdata/textkey.h"

#include <algorithm>

namespace {

struct FuncName
{
    int code;
    const char16_t *russian;
    const char16_t *ukrainian;
};

constexpr FuncName kValidate[] = {
    { 1000, u"только кириллица", u"тільки кирилиця" },
    { 1001, u"0..9 и кириллица", u"0..9 та кирилиця" },
    { 1002, u"только латиница", u"тільки латиниця" },
    { 1003, u"0..9 и латиница", u"0..9 та латиниця" },
    { 1004, u"латиница или кириллица", u"латиниця або кирилиця" },
    { 1005, u"0..9, латиница или кириллица", u"0..9, латиниця або кирилиця" },
    { 1006, u"0..9 и буквы", u"0..9 та літери" },
    { 1007, u"0..9 и буквы латиницы", u"0..9 та літери латиниці" },
    { 1008, u"0..9 и буквы кириллицы", u"0..9 та літери кирилиці" },
};

// There is no code 2002.
constexpr FuncName kEvaluate[] = {
    { 2000, u"в нижний регистр", u"у нижній регістр" },
    { 2001, u"в верхний регистр", u"у верхній регістр" },
    { 2003, u"Первый в верхний регистр", u"Перший у верхній регістр" },
    { 2004, u"удалить лишние пробелы", u"знищити зайві пропуски" },
};

} // namespace

TFuncList::TFuncList(Kind kind)
    : m_kind(kind)
{
    Fill(ReadDictionaryLanguage());
}

void TFuncList::Fill(int language)
{
    m_entries.clear();
    // The empty name stands for no function. CodeOf also returns 0 for an unknown name, so the two
    // cannot be told apart by code.
    add(QString(), 0);
    auto fill = [&](const auto &table) {
        for (const FuncName &f : table)
            add(QString::fromUtf16(language == 0 ? f.russian : f.ukrainian), f.code);
    };
    if (m_kind == Kind::Validate)
        fill(kValidate);
    else
        fill(kEvaluate);
}

int TFuncList::find(const QString &name) const
{
    const QString key = CaselessKey(name);
    // The binary search is valid only because add keeps m_entries sorted by key. Returns the
    // matching index, or -1.
    const auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), key, [](const Entry &e, const QString &k) { return e.key < k; });
    return it != m_entries.end() && it->key == key ? int(it - m_entries.begin()) : -1;
}

void TFuncList::add(const QString &name, int code)
{
    QString key = CaselessKey(name);
    const auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), key, [](const Entry &e, const QString &k) { return e.key < k; });
    // The first name of a caseless key wins; a later name differing only in case is dropped.
    if (it != m_entries.end() && it->key == key)
        return;
    m_entries.insert(it, Entry { std::move(key), name, code });
}

QString TFuncList::Name(int index) const
{
    // An index out of range gives an empty name, and Code gives 0 in the same case.
    return index >= 0 && index < Count() ? m_entries[size_t(index)].name : QString();
}

int TFuncList::Code(int index) const
{
    return index >= 0 && index < Count() ? m_entries[size_t(index)].code : 0;
}

QStringList TFuncList::Names() const
{
    QStringList names;
    for (const Entry &e : m_entries)
        names << e.name;
    return names;
}

int TFuncList::CodeOf(const QString &name) const
{
    const int i = find(name);
    return i >= 0 ? m_entries[size_t(i)].code : 0;
}

QString TFuncList::NameOf(int code) const
{
    // Returns the first entry with that code in name order. NameOf(0) finds the empty entry and
    // returns an empty string.
    for (const Entry &e : m_entries) {
        if (e.code == code)
            return e.name;
    }
    return {};
}
