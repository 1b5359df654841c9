/*
 * Reads and writes a template's scans as JSON beside it. The file is an object with a pages array,
 * each entry holding the page number, the image path relative to the side file's folder, and
 * shift, size and opacity. Write goes through QSaveFile, so a failed write leaves the previous
 * file in place. Read feeds Parse, which checks each entry on its own.
 */
#include "app/blanksidefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace BlankSideFile {

QString PathFor(const QString &templateFile)
{
    // "a.xml" gives "a.xml.blank.json".
    return templateFile + QStringLiteral(".blank.json");
}

bool Write(const QString &templateFile, const TPages &pages, QString *error)
{
    const QString path = PathFor(templateFile);
    if (pages.isEmpty()) {
        // No scans: success when the side file is already absent or has been removed.
        if (!QFileInfo::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error = QStringLiteral("не удалось удалить %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    QJsonArray list;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        const TBackdropPlacement &p = it.value();
        QJsonObject page;
        page.insert(QStringLiteral("page"), it.key());
        // Relative, so that the template and its scans can move together.
        page.insert(
            QStringLiteral("image"), QDir::fromNativeSeparators(folder.relativeFilePath(p.ImagePath)));
        page.insert(QStringLiteral("left"), p.LeftMM);
        page.insert(QStringLiteral("top"), p.TopMM);
        page.insert(QStringLiteral("width"), p.WidthMM);
        page.insert(QStringLiteral("height"), p.HeightMM);
        page.insert(QStringLiteral("opacity"), p.Opacity);
        list.append(page);
    }
    QJsonObject root;
    root.insert(QStringLiteral("pages"), list);
    const QByteArray bytes = QJsonDocument(root).toJson();
    QSaveFile file(path);
    // Each step must succeed. A short write or failed commit keeps the old side file, because
    // QSaveFile replaces it only on commit.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

TPages Read(const QString &templateFile)
{
    QFile file(PathFor(templateFile));
    // An empty template name reads nothing, rather than a bare ".blank.json" in the current
    // folder.
    if (templateFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll(), QFileInfo(file.fileName()).absolutePath());
}

TPages Parse(const QByteArray &json, const QString &folder)
{
    TPages pages;
    const QDir dir(folder);
    // Bad JSON or a missing pages array gives an empty list, not an error.
    const QJsonArray list = QJsonDocument::fromJson(json).object().value(QStringLiteral("pages")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject page = value.toObject();
        const int number = page.value(QStringLiteral("page")).toInt();
        const QString image = page.value(QStringLiteral("image")).toString();
        // A missing or non-numeric page reads as 0 and is skipped, as is an entry without an
        // image.
        if (number < 1 || image.isEmpty())
            continue;
        TBackdropPlacement p;
        p.ImagePath = QDir::cleanPath(dir.absoluteFilePath(image));
        p.LeftMM = page.value(QStringLiteral("left")).toDouble();
        p.TopMM = page.value(QStringLiteral("top")).toDouble();
        // A negative size becomes 0.
        p.WidthMM = qMax(0.0, page.value(QStringLiteral("width")).toDouble());
        p.HeightMM = qMax(0.0, page.value(QStringLiteral("height")).toDouble());
        // A scan metres wide would be scaled to a picture of gigabytes.
        const auto usable = [](double mm) { return std::isfinite(mm) && qAbs(mm) <= LimitMM; };
        if (!usable(p.LeftMM) || !usable(p.TopMM) || !usable(p.WidthMM) || !usable(p.HeightMM))
            continue;
        // A missing opacity means 0.5. Any other value is clamped, so 1.7 becomes 1.
        const double opacity = page.value(QStringLiteral("opacity")).toDouble(0.5);
        p.Opacity = std::isfinite(opacity) ? qBound(0.0, opacity, 1.0) : 0.5;
        // A later entry for the same page number replaces an earlier one.
        pages.insert(number, p);
    }
    return pages;
}

} // namespace BlankSideFile
