#pragma once

#include <QStringList>

#include <vector>

// The built-in conversion or validation functions: names in the dictionary
// language, sorted ignoring case, each with its code. The empty name with
// code 0 ("no function") is always first.
class TFuncList
{
public:
    enum class Kind { Evaluate, Validate };

    // Filled in the dictionary language.
    explicit TFuncList(Kind kind);

    // Refills the list in the given language (0 Russian, otherwise Ukrainian).
    void Fill(int language);

    Kind ListKind() const { return m_kind; }
    int Count() const { return int(m_entries.size()); }
    QString Name(int index) const;
    int Code(int index) const;
    QStringList Names() const;

    // 0 when the name is not in the list.
    int CodeOf(const QString &name) const;
    // Empty when no entry has that code.
    QString NameOf(int code) const;

private:
    struct Entry
    {
        QString key; // CaselessKey of the name
        QString name;
        int code;
    };
    void add(const QString &name, int code);
    int find(const QString &name) const;

    Kind m_kind;
    std::vector<Entry> m_entries;
};
