#pragma once

#include <QString>

// Index of the language part the shell shows of every bilingual literal
// ("Russian||Ukrainian"). Starts at 1; the main window sets it to 0 when it
// is created, so the running program shows the Russian part.
qint16 MessageLanguage();
void SetMessageLanguage(qint16 index);

// The MessageLanguage part of a bilingual literal; a text without "||" is
// returned whole.
QString LangText(const QString &text);
