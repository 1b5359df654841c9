#pragma once

#include <QString>

// A large made-up shared database for the benchmark: the policy-field table,
// the book table and the book-field table.
struct TSyntheticSize
{
    int policyFields = 50000;
    int books = 2000;
    int fieldsPerBook = 30;
};

bool BuildSyntheticDatabase(const QString &outDir, const TSyntheticSize &size, QString *error);
