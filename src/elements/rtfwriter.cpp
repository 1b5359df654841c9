#include "elements/rtf.h"

#include <QTextDocument>

namespace Rtf {

QString FromDocument(const QTextDocument &)
{
    return {};
}

} // namespace Rtf
