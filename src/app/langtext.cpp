/*
 * Holds the process-wide index of the language part to show and picks that part out of bilingual
 * texts.
 */
#include "app/langtext.h"

#include "refdata/bilingualtext.h"

namespace {
qint16 messageLanguage = 1;
}

qint16 MessageLanguage()
{
    return messageLanguage;
}

void SetMessageLanguage(qint16 index)
{
    messageLanguage = index;
}

QString LangText(const QString &text)
{
    return GetTextPart(text, QStringLiteral("||"), messageLanguage);
}
