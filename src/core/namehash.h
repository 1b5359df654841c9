#pragma once

#include <QStringView>

#include <cstddef>

// A plain FNV-1a hash of the UTF-16 units, for tables of short names looked
// up very often: it costs far less than QHash's seeded string hash.
struct TNameHash
{
    size_t operator()(QStringView name) const noexcept
    {
        quint64 h = 14695981039346656037ULL;
        for (const QChar c : name) {
            h ^= c.unicode();
            h *= 1099511628211ULL;
        }
        return size_t(h);
    }
};
