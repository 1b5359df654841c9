// The background scan's side file ("NAME.xml.blank.json") on any bytes: what
// it gives must be a placement the backdrop can show.
#include "app/blanksidefile.h"

#include <QByteArray>
#include <QDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const BlankSideFile::TPages pages = BlankSideFile::Parse(bytes, QStringLiteral("/templates"));
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        const TBackdropPlacement &p = it.value();
        const auto usable
            = [](double mm) { return std::isfinite(mm) && std::fabs(mm) <= BlankSideFile::LimitMM; };
        if (it.key() < 1 || !QDir::isAbsolutePath(p.ImagePath) || !usable(p.LeftMM) || !usable(p.TopMM)
            || !usable(p.WidthMM) || !usable(p.HeightMM) || p.WidthMM < 0 || p.HeightMM < 0
            || !(p.Opacity >= 0.0 && p.Opacity <= 1.0))
            std::abort();
    }
    return 0;
}
