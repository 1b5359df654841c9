#pragma once

#include <QString>

// "1.2.3.4" -> "1.2 (Сборка 3.4)": the first two parts of a file version,
// then the rest as the build. A text without dots goes whole into the brackets.
QString FormatVersion(const QString &version);

// The program's four-part file version, made from the build's version
// (missing parts are 0).
QString FileVersionText();

// Copyright line of the program, bilingual ("Russian||Ukrainian").
QString LegalCopyrightText();

// The maker's web address shown by the about box.
QString MakerWebAddress();
