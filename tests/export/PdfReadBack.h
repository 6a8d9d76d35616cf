// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A written PDF read back the way a reader's tools see it: the words poppler extracts with their boxes,
// page by page, and what a QR scanner finds on the rendered pages.

#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace tavlin::test {

struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

struct PdfPageWords {
    QSizeF size;
    std::vector<PdfWord> words;
};

inline QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Writes a document into the test home and keeps its pages as pictures in build/screens/<stem>-page-N.png,
// for a look at them; TAVLIN_KEEP_PDFS=<folder> keeps the document itself too.
inline QString writeSample(const QByteArray& bytes, const QString& name) {
    const QString path = QDir(TestHome::root()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString screens = QStringLiteral(TAVLIN_SCREENS_DIR);
    QDir().mkpath(screens);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), path,
             QDir(screens).filePath(QFileInfo(name).completeBaseName() + QStringLiteral("-page"))});
    if (const QString keep = qEnvironmentVariable("TAVLIN_KEEP_PDFS"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(name));
        QFile::copy(path, QDir(keep).filePath(name));
    }
    return path;
}

inline std::vector<PdfPageWords> readWords(const QString& path) {
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<PdfPageWords> pages;
    static const QRegularExpression page(
        QString::fromLatin1(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
    static const QRegularExpression word(QString::fromLatin1(
        R"x(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">(.*)</word>)x"));
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (const auto match = page.match(line); match.hasMatch()) {
            pages.push_back({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        } else if (const auto found = word.match(line); found.hasMatch() && !pages.empty()) {
            const QRectF box(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                             QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()));
            QString text = found.captured(5);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            pages.back().words.push_back({static_cast<int>(pages.size()), box, text});
        }
    }
    return pages;
}

// Copied text without its spaces and direction marks, with Arabic's presentation forms read as its letters:
// what a search compares.
// The first word on the page that reads `text`, with its box; none when there is none.
inline const PdfWord* findWord(const PdfPageWords& page, const QString& text) {
    for (const PdfWord& word : page.words)
        if (word.text == text)
            return &word;
    return nullptr;
}

inline QString comparable(QString text) {
    static const QRegularExpression ignored(
        QStringLiteral("[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
    return text.normalized(QString::NormalizationForm_KC).remove(ignored);
}

// The words of a reader's copy, each comparable: letters set apart too unevenly copy as words of their own.
inline QStringList copiedWords(const QString& path) {
    QStringList words;
    for (const QString& word : runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words << comparable(word);
    return words;
}

// The words of a letter-spaced heading that a reader's copy does not hold whole. Arabic words are drawn
// unspaced, and copied with their marks in drawing order: they are not looked at here.
inline QStringList brokenHeadingWords(const QStringList& copied, const QStringList& headings) {
    static const QRegularExpression arabic(QStringLiteral("\\p{Arabic}"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QStringList broken;
    for (const QString& heading : headings)
        for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!word.contains(arabic) && !copied.contains(comparable(word)))
                broken << word;
    return broken;
}

// All the text in reading order, pages joined by a form feed.
inline QString readText(const QString& path) {
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
}

// Pairs of words on one page whose boxes overlap by more than a sliver, as "page: a / b".
inline QStringList overlappingWords(const std::vector<PdfPageWords>& pages) {
    QStringList found;
    for (const PdfPageWords& page : pages) {
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            const QRectF a = page.words[i].box.adjusted(0.6, 0.9, -0.6, -0.9);
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                if (a.intersects(page.words[j].box.adjusted(0.6, 0.9, -0.6, -0.9)))
                    found << QStringLiteral("%1: %2 / %3")
                                 .arg(page.words[i].page)
                                 .arg(page.words[i].text, page.words[j].text);
            }
        }
    }
    return found;
}

// Whether poppler reads a language's text as words with their boxes: Arabic comes glyph by glyph in its
// joined forms and Thai with its marks apart, their boxes crossing where letters join or stack.
inline bool readsAsWords(std::string_view language) {
    return language != "ar" && language != "th";
}

inline QStringList wordsOffPage(const std::vector<PdfPageWords>& pages) {
    QStringList found;
    for (const PdfPageWords& page : pages) {
        const QRectF sheet(QPointF(0, 0), page.size);
        for (const PdfWord& word : page.words) {
            if (!sheet.contains(word.box))
                found << QStringLiteral("%1: %2").arg(word.page).arg(word.text);
        }
    }
    return found;
}

// A filled shape on a page as poppler draws it: the bounds of its outline and its fill's opacity.
struct PdfShape {
    QRectF bounds;
    double opacity = 1;
};

// The filled shapes of page `page` (from 1), in drawing order, in points from the page's top left. A shape
// drawn under a transform is left out: the pages draw their charts without one.
inline std::vector<PdfShape> filledShapes(const QString& path, int page) {
    const QString svg = QDir(TestHome::root()).filePath(QStringLiteral("shapes.svg"));
    runTool(QStringLiteral("pdftocairo"),
            {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), path, svg});
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression element(
        QStringLiteral(R"x(<path style="[^"]*fill-opacity:([\d.]+);[^"]*" d="([^"]*)"(\s+transform)?)x"));
    static const QRegularExpression number(QStringLiteral(R"x(-?[\d.]+)x"));
    std::vector<PdfShape> shapes;
    const QString content = QString::fromUtf8(file.readAll());
    for (auto found = element.globalMatch(content); found.hasNext();) {
        const auto match = found.next();
        if (!match.captured(3).isEmpty() || match.captured(1).isEmpty())
            continue;
        std::vector<double> values;
        for (auto each = number.globalMatch(match.captured(2)); each.hasNext();)
            values.push_back(each.next().captured(0).toDouble());
        if (values.size() < 2)
            continue;
        double left = values[0], right = values[0], top = values[1], bottom = values[1];
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            left = std::min(left, values[i]);
            right = std::max(right, values[i]);
            top = std::min(top, values[i + 1]);
            bottom = std::max(bottom, values[i + 1]);
        }
        const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
        shapes.push_back({bounds, match.captured(1).toDouble()});
    }
    return shapes;
}

// The texts zbar decodes on the rendered pages.
inline QStringList scannedCodes(const QString& path, const QString& prefix) {
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"), path, prefix});
    QStringList codes;
    const QString output =
        runTool(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("zbarimg -q --raw -Sdisable -Sqrcode.enable '%1'-*.png").arg(prefix)});
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        codes << line.trimmed();
    return codes;
}

} // namespace tavlin::test
