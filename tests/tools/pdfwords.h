/*
 * Runs pdftotext with -bbox on a PDF and writes its HTML beside the PDF as NAME.bbox.html. It then
 * scans that file with one regular expression: each page tag appends a page size, and each
 * following word tag adds a TPdfWord tied to that page. All coordinates are converted from points
 * to millimetres. On any failure only error is set, and both lists stay empty.
 */
#pragma once

// The words of a PDF with their boxes in millimetres from the page's
// top-left corner, read with pdftotext -bbox (poppler-utils).

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

struct TPdfWord
{
    int page = 0; // 1-based
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct TPdfText
{
    QList<TPdfWord> words;
    QList<QSizeF> pages; // millimetres
    QString error;

    // Linear search for the first word whose text matches exactly. The pointer points into words
    // and is valid only while this TPdfText is unchanged.
    const TPdfWord *Find(const QString &text) const
    {
        for (const TPdfWord &w : words) {
            if (w.text == text)
                return &w;
        }
        return nullptr;
    }
};

inline TPdfText ReadPdfWords(const QString &pdf)
{
    // 72 points per inch and 25.4 mm per inch: an A4 width of 595.28 pt becomes 210.0 mm.
    constexpr double mmPerPoint = 25.4 / 72.0;
    TPdfText result;
    const QString html = pdf + QStringLiteral(".bbox.html");
    QProcess run;
    run.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, html });
    // A failed start, a 60 s timeout, a crash or a non-zero exit all land here; the tool's stderr
    // is appended to the message.
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        result.error = QStringLiteral("pdftotext failed (poppler-utils installed?): ") + run.errorString()
            + QString::fromLocal8Bit(run.readAllStandardError());
        return result;
    }
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("no pdftotext output");
        return result;
    }
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 1 exists only on the page alternative, so an empty group 1 means a word match.
        if (!m.captured(1).isEmpty()) {
            result.pages.append(
                QSizeF(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint));
            continue;
        }
        TPdfWord w;
        // The count of pages seen so far is the 1-based number of the page this word belongs to,
        // because pdftotext writes each word after its page tag.
        w.page = int(result.pages.size());
        w.left = m.captured(3).toDouble() * mmPerPoint;
        w.top = m.captured(4).toDouble() * mmPerPoint;
        w.right = m.captured(5).toDouble() * mmPerPoint;
        w.bottom = m.captured(6).toDouble() * mmPerPoint;
        // The text is taken as it stands in the HTML, without decoding entities.
        w.text = m.captured(7);
        result.words.append(w);
    }
    return result;
}
