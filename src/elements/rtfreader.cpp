#include "elements/rtf.h"

#include <QTextDocument>

namespace Rtf {

bool ToDocument(const QString &rtf, QTextDocument *doc)
{
    if (!doc)
        return false;
    doc->setPlainText(rtf);
    return true;
}

} // namespace Rtf
