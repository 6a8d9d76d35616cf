// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/treasure/TreasurePdf.h"

#include "PdfReadBack.h"
#include "core/Task.h"
#include "language/Localized.h"
#include "platform/TavlinOnlineLinks.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace tavlin {
namespace {

using test::comparable;
using test::readText;
using test::readWords;

// Reviews as customers write them: some in Chinese, some long, some in paragraphs with a blank line, an
// emoji and a logo no font has.
TreasureReview review(int tag, int index) {
    const bool chinese = index % 4 == 1;
    const bool paragraphs = index % 4 == 2;
    const char* regions[] = {"us", "cn", "jp", "de", "zz"};
    return {.id = QStringLiteral("r%1-%2").arg(tag).arg(index),
            .regionCode = QString::fromLatin1(regions[index % 5]),
            .rating = index % 6,
            .title = chinese ? QStringLiteral("同步经常失败")
                             : QStringLiteral("Review %1 of tag %2").arg(index).arg(tag),
            .content =
                chinese ? QStringLiteral("每次打开应用都要重新登录，同步功能经常失败，希望尽快修复这个问题。")
                : paragraphs
                    ? QStringLiteral("Sync keeps failing after the last update.\nThe export button does "
                                     "nothing 👍🏽\uF8FF\n\nMarkerT%1R%2 ends here.")
                          .arg(tag)
                          .arg(index)
                    : QStringLiteral("Sync keeps failing after the last update and the export button "
                                     "does nothing on my phone. MarkerT%1R%2 ends here.")
                          .arg(tag)
                          .arg(index)
                          .repeated(index == 3 || index == 7 ? 8 : 1),
            .version = QStringLiteral("2.%1").arg(index),
            .updated = QDateTime(QDate(2025, 3, 1 + index), QTime(9, 0), Qt::UTC)};
}

TreasureReport report(int tagCount, int reviewsPerTag) {
    TreasureReport report;
    report.app.name = QStringLiteral("Notes Pro: Sync & Share");
    report.app.developer = QStringLiteral("Acme");
    report.app.genreName = QStringLiteral("Productivity");
    report.generatedAt = QDateTime(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC);
    report.regionCount = 5;
    report.averageRating = 3.46;
    report.medianMentionRate = 0.05;
    const TreasureQuadrant quadrants[] = {TreasureQuadrant::moat, TreasureQuadrant::bleeding,
                                          TreasureQuadrant::gem, TreasureQuadrant::noise};
    for (int t = 0; t < tagCount; ++t) {
        TreasureTag tag;
        tag.term = QStringLiteral("term%1").arg(t);
        tag.displayTerm = t == 1 ? QStringLiteral("同步失败") : QStringLiteral("Topic%1").arg(t);
        tag.reviewCount = 40 - t;
        tag.mentionRate = 0.3 / (t + 1);
        tag.averageRating = 1 + (t % 4);
        tag.ratingDelta = t == 2 ? 1e9 : (t % 3) - 1.0; // one absurd delta from outside
        tag.quadrant = quadrants[t % 4];
        for (int r = 0; r < reviewsPerTag + (t == 0 ? 3 : 0); ++r) {
            report.reviews.push_back(review(t, r));
            tag.matchedReviewIDs.push_back(report.reviews.back().id);
        }
        tag.regionBreakdown = {
            {QStringLiteral("us"), 1}, {QStringLiteral("cn"), 1}, {QStringLiteral("jp"), 1}};
        report.tags.push_back(tag);
    }
    report.reviewCount = static_cast<std::int64_t>(report.reviews.size());
    return report;
}

// The cover's genre and each topic's count of storefronts read in the report's language, the count in the
// form the language gives it.
TEST(TreasurePdf, theGenreAndTheRegionCountsAreTheLanguagesOwn) {
    TreasureReport travel =
        report(2, 1); // the first topic's reviews come from four storefronts, the next's from one
    travel.app.genreName = QStringLiteral("Travel");
    const struct {
        const char* language;
        QString genre;
    } cases[] = {{"en", QStringLiteral("TRAVEL")},
                 {"de", QStringLiteral("REISEN")},
                 {"ru", QStringLiteral("ПУТЕШЕСТВИЯ")},
                 {"ar", QStringLiteral("السفر")},
                 {"ja", QStringLiteral("旅行")}};
    for (const auto& [language, genre] : cases) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(language));
        const QString path =
            test::writeSample(TreasurePdf::render(travel, QImage()),
                              QStringLiteral("treasure-%1.pdf").arg(QString::fromLatin1(language)));
        const QString text = readText(path);
        const QString copied = comparable(text);
        EXPECT_TRUE(copied.contains(comparable(genre))) << language;
        // Every letter-spaced heading copies as its words.
        QStringList headings{QStringLiteral("TAVLIN ONLINE"), genre};
        for (const char* key : {"Review Treasure Report", "Top Signals", "Quadrants", "Average Rating"})
            headings << localized(key).toUpper();
        // The figures' nouns agree with their counts.
        headings << localizedPlural("Region", "Regions", travel.regionCount).toUpper()
                 << localizedPlural("Review", "Reviews", travel.reviewCount).toUpper();
        EXPECT_EQ(test::brokenHeadingWords(test::copiedWords(path), headings), QStringList()) << language;
        // Arabic copies a figure apart from its words, so there the words and the figure are looked for.
        for (const qint64 count : {4, 1}) {
            const QString regions = localizedCount("%lld Region", "%lld Regions", count);
            if (language == std::string_view("ar")) {
                for (const QString& part : regions.split(u' '))
                    EXPECT_TRUE(copied.contains(comparable(part))) << language << " " << count;
                continue;
            }
            const QRegularExpression whole(QRegularExpression::escape(regions) + QStringLiteral("(?!\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
            EXPECT_TRUE(text.contains(whole)) << language << " " << regions.toStdString();
        }
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

// In a right-to-left language the pages are the mirror image of the left-to-right ones: the page number
// at the left and the running title at the right, the overview's figures from the right (regions first).
TEST(TreasurePdf, aRightToLeftReportIsTheMirrorImage) {
    const TreasureReport sample = report(3, 2);
    for (const char* language : {"en", "ar"}) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(language));
        const bool mirrored = language == std::string_view("ar");
        const QString path =
            test::writeSample(TreasurePdf::render(sample, QImage()),
                              QStringLiteral("treasure-direction-%1.pdf").arg(QString::fromLatin1(language)));
        const std::vector<test::PdfPageWords> pages = readWords(path);
        ASSERT_GT(pages.size(), 1u) << language;
        const test::PdfPageWords& overview = pages[1];
        const qreal middle = overview.size.width() / 2;
        const test::PdfWord* number = test::findWord(overview, QStringLiteral("2"));
        ASSERT_TRUE(number) << language;
        EXPECT_EQ(number->box.center().x() < middle, mirrored) << language << ": the page number";
        // The running title is every other word of the header's line.
        int titleWords = 0;
        for (const test::PdfWord& word : overview.words)
            if (word.box.top() < number->box.bottom() && &word != number) {
                ++titleWords;
                EXPECT_EQ(word.box.center().x() > middle, mirrored) << language << ": the running title";
            }
        EXPECT_GT(titleWords, 0) << language;
        // The figures' row under the title: the regions' count, then the reviews'.
        const auto figure = [&](qint64 value) -> const test::PdfWord* {
            for (const test::PdfWord& word : overview.words)
                if (word.text == QString::number(value) && word.box.top() < number->box.bottom() + 120)
                    return &word;
            return nullptr;
        };
        const test::PdfWord* regions = figure(sample.regionCount);
        const test::PdfWord* reviews = figure(sample.reviewCount);
        ASSERT_TRUE(regions && reviews) << language;
        EXPECT_EQ(regions->box.center().x() > reviews->box.center().x(), mirrored) << language;
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

// Every section of a long report, with its continued topics and download card, in the scripts that stretch
// a page most: no word over another or off its page where poppler reads words.
TEST(TreasurePdf, aLongReportIsWholeInEveryScript) {
    TavlinOnlineLinks::replace(
        TavlinOnlineLinks::Addresses{QUrl(QStringLiteral("https://store.example.org/tavlin-online")), {}});
    const TreasureReport source = report(4, 8);
    for (const char* language : {"ar", "de", "ja", "ru", "th"}) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(language));
        const auto pages = readWords(
            test::writeSample(TreasurePdf::render(source, QImage()),
                              QStringLiteral("treasure-long-%1.pdf").arg(QString::fromLatin1(language))));
        ASSERT_GT(pages.size(), 3u) << language;
        if (!test::readsAsWords(language))
            continue; // its pages are kept for a look
        EXPECT_EQ(test::overlappingWords(pages), QStringList()) << language;
        EXPECT_EQ(test::wordsOffPage(pages), QStringList()) << language;
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
    TavlinOnlineLinks::replace(std::nullopt);
}

// A document abandoned (an export stopped, the program quitting) is not drawn to its end.
TEST(TreasurePdf, aStoppedDocumentIsNotDrawn) {
    std::stop_source quitting;
    quitting.request_stop();
    EXPECT_THROW(TreasurePdf::render(report(12, 8), QImage(), quitting.get_token()), Cancelled);
}

TEST(TreasurePdf, everySectionIsReadableInOrderWithoutOverlapsAndTheCodeScans) {
    const QUrl storePage(QStringLiteral("https://store.example.org/tavlin-online"));
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{storePage, {}});
    const TreasureReport source = report(12, 8);
    const QString path =
        test::writeSample(TreasurePdf::render(source, QImage()), QStringLiteral("treasure.pdf"));
    const auto pages = readWords(path);
    ASSERT_GT(pages.size(), 3u);
    for (const auto& page : pages) {
        EXPECT_NEAR(page.size.width(), 595.28, 0.5);
        EXPECT_NEAR(page.size.height(), 841.89, 0.5);
    }
    EXPECT_EQ(test::overlappingWords(pages), QStringList());
    EXPECT_EQ(test::wordsOffPage(pages), QStringList());

    const QString text = readText(path);
    qsizetype at = text.indexOf(QStringLiteral("OVERVIEW"), 0, Qt::CaseInsensitive);
    EXPECT_GE(at, 0);
    for (int t = 0; t < 12; ++t) {
        const QString heading = t == 1 ? QStringLiteral("同步失败") : QStringLiteral("Topic%1").arg(t);
        at = text.indexOf(heading, at + 1);
        EXPECT_GE(at, 0) << heading.toStdString();
        for (int r = 0; r < 8; ++r) {
            if (r % 4 == 1)
                continue;
            EXPECT_TRUE(text.contains(QStringLiteral("MarkerT%1R%2").arg(t).arg(r))) << t << " " << r;
        }
    }
    EXPECT_TRUE(text.contains(QStringLiteral("3 more reviews in app")));
    EXPECT_TRUE(text.contains(QStringLiteral("希望尽快修复这个问题")));
    // Regions are those of the matched reviews, not the three-entry breakdown.
    EXPECT_TRUE(text.contains(QStringLiteral("5 Regions")));
    EXPECT_TRUE(text.contains(QStringLiteral("continued")));

    const QStringList codes =
        test::scannedCodes(path, QDir(test::TestHome::root()).filePath(QStringLiteral("tq")));
    ASSERT_FALSE(codes.isEmpty());
    for (const QString& code : codes)
        EXPECT_EQ(code, storePage.toString());
}

namespace {

// The quadrant chart of the overview page as read back: its axis marks left to right and top to bottom,
// and the name of the most mentioned topic, with their boxes.
struct ReadQuadrant {
    std::vector<test::PdfWord> shares;
    std::vector<test::PdfWord> deltas;
    std::optional<test::PdfWord> topName;
    std::vector<QRectF> bubbles; // in drawing order
};

ReadQuadrant readQuadrant(const TreasureReport& source, const QString& name) {
    const QString path = test::writeSample(TreasurePdf::render(source, QImage()), name);
    const auto pages = readWords(path);
    ReadQuadrant chart;
    if (pages.size() < 2)
        return chart;
    for (const test::PdfShape& shape : test::filledShapes(path, 2))
        if (std::abs(shape.opacity - 0.82) < 0.01)
            chart.bubbles.push_back(shape.bounds);
    const auto& words = pages[1].words;
    const test::PdfWord* heading = test::findWord(pages[1], QStringLiteral("QUADRANTS"));
    if (!heading)
        return chart;
    static const QRegularExpression mark(QStringLiteral("^[+-]?\\d+(\\.\\d)?%?$"));
    for (const test::PdfWord& word : words) {
        const bool inChart =
            word.box.top() > heading->box.bottom() && word.box.top() < heading->box.bottom() + 232;
        if (inChart && mark.match(word.text).hasMatch())
            (word.text.endsWith(u'%') ? chart.shares : chart.deltas).push_back(word);
        if (inChart && word.text == source.tags.front().displayTerm)
            chart.topName = word;
    }
    std::sort(chart.shares.begin(), chart.shares.end(),
              [](const auto& a, const auto& b) { return a.box.center().x() < b.box.center().x(); });
    std::sort(chart.deltas.begin(), chart.deltas.end(),
              [](const auto& a, const auto& b) { return a.box.center().y() < b.box.center().y(); });
    return chart;
}

QString texts(const std::vector<test::PdfWord>& words) {
    QStringList list;
    for (const test::PdfWord& word : words)
        list << word.text;
    return list.join(u' ');
}

} // namespace

// The page's chart has axes of its own, rounder than the screen's: shares in steps of 2, 5, 10 or 20 % up to
// the step above the largest share × 1.15, deltas in halves beyond the deltas × 1.1, every step marked and
// labelled with the value its line is at. Bubbles and marks share the mapping.
TEST(TreasurePdf, theQuadrantChartMarksEveryStepOfItsOwnAxes) {
    struct Case {
        double largestRate;
        double lowest;
        double highest;
        const char* shares;
        const char* deltas;
    };
    const Case cases[] = {
        {0.08, -0.3, 0.2, "0% 2% 4% 6% 8% 10%", "+0.5 0.0 -0.5"},
        {0.2, -1.7, 0.9, "0% 5% 10% 15% 20% 25%", "+1.0 +0.5 0.0 -0.5 -1.0 -1.5 -2.0"},
        {0.5, -0.1, 0.1, "0% 10% 20% 30% 40% 50% 60%", "+0.5 0.0 -0.5"},
        {0.6, -0.1, 0.1, "0% 20% 40% 60% 80%", "+0.5 0.0 -0.5"},
        {0.005, 0.6, 1e9, "0% 2%",
         "+4.5 +4.0 +3.5 +3.0 +2.5 +2.0 +1.5 +1.0 +0.5 0.0 -0.5"}, // an absurd delta
    };
    constexpr qreal plotLeft = 44 + 26;
    constexpr qreal plotWidth = 507.28 - 30;
    constexpr qreal plotHeight = 226 - 19;
    for (const Case& c : cases) {
        TreasureReport source = report(3, 1);
        source.tags[0].mentionRate = c.largestRate;
        source.tags[1].mentionRate = c.largestRate / 2;
        source.tags[2].mentionRate = c.largestRate / 4;
        source.tags[0].ratingDelta = c.lowest;
        source.tags[1].ratingDelta = c.highest;
        source.tags[2].ratingDelta = (c.lowest + std::min(c.highest, 4.0)) / 2;
        const ReadQuadrant chart = readQuadrant(source, QStringLiteral("quadrant-%1.pdf").arg(c.largestRate));
        EXPECT_EQ(texts(chart.shares), QString::fromLatin1(c.shares)) << c.largestRate;
        EXPECT_EQ(texts(chart.deltas), QString::fromLatin1(c.deltas)) << c.largestRate;
        if (chart.shares.size() < 2 || chart.deltas.size() < 2 || !chart.topName)
            continue;
        const double xMax = QString(chart.shares.back().text).remove(u'%').toDouble();
        for (const test::PdfWord& share : chart.shares)
            EXPECT_NEAR(share.box.center().x(),
                        plotLeft + plotWidth * QString(share.text).remove(u'%').toDouble() / xMax, 0.5)
                << share.text.toStdString();
        const double yMax = chart.deltas.front().text.toDouble();
        const double yMin = chart.deltas.back().text.toDouble();
        const qreal top = chart.deltas.front().box.center().y();
        const auto yOf = [&](double delta) { return top + plotHeight * (yMax - delta) / (yMax - yMin); };
        for (const test::PdfWord& delta : chart.deltas)
            EXPECT_NEAR(delta.box.center().y(), yOf(delta.text.toDouble()), 0.5) << delta.text.toStdString();
        // The most mentioned topic's name is set from the left of a box two points wider than it, centred
        // over its bubble (kept a point inside the plot at the edges), and ends a point above a radius of
        // 16 × √share + 2.6.
        const qreal x = plotLeft + plotWidth * c.largestRate * 100 / xMax;
        const qreal nameBox = std::ceil(chart.topName->box.width()) + 2;
        EXPECT_NEAR(chart.topName->box.left(),
                    std::clamp(x - nameBox / 2, plotLeft + 1, plotLeft + plotWidth - nameBox - 1), 1)
            << c.largestRate;
        const qreal radius = 16 * std::sqrt(c.largestRate) + 2.6;
        const qreal centreY = yOf(c.lowest);
        // The name's box is the line's: its foot lies about a point under the glyphs' descent.
        EXPECT_NEAR(chart.topName->box.bottom(), centreY - radius - 1, 1.5) << c.largestRate;
        // Every bubble where the mapping puts it, its radius 16 × √share + 2.6; the drawing order is
        // noise, gem, bleeding, moat, the quadrants of the third, second and first topics.
        ASSERT_EQ(chart.bubbles.size(), 3u) << c.largestRate;
        for (std::size_t i = 0; i < 3; ++i) {
            const TreasureTag& tag = source.tags[2 - i];
            const QRectF& bubble = chart.bubbles[i];
            EXPECT_NEAR(bubble.width() / 2, 16 * std::sqrt(tag.mentionRate) + 2.6, 0.05)
                << tag.term.toStdString();
            EXPECT_NEAR(bubble.center().x(), plotLeft + plotWidth * tag.mentionRate * 100 / xMax, 0.05)
                << tag.term.toStdString();
            EXPECT_NEAR(bubble.center().y(), yOf(std::clamp(tag.ratingDelta, -4.0, 4.0)), 1)
                << tag.term.toStdString();
        }
    }
}

TEST(TreasurePdf, aBuildWithoutAStorePagePrintsNoCodeAndNoDownloadCard) {
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{});
    const QString path =
        test::writeSample(TreasurePdf::render(report(2, 2), QImage()), QStringLiteral("no-store.pdf"));
    const QString text = readText(path);
    EXPECT_FALSE(text.contains(QStringLiteral("SCAN TO DOWNLOAD"))) << text.toStdString();
    EXPECT_EQ(test::scannedCodes(path, QDir(test::TestHome::root()).filePath(QStringLiteral("ns"))),
              QStringList());
}

TEST(TreasurePdf, aReportWithoutTagsIsTheCoverAndTheOverview) {
    const QString path =
        test::writeSample(TreasurePdf::render(report(0, 0), QImage()), QStringLiteral("empty.pdf"));
    const auto pages = readWords(path);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_TRUE(readText(path).contains(QStringLiteral("Not Enough Reviews")));

    TreasureReport read = report(0, 0);
    read.reviewCount = 50;
    read.enoughReviews = true;
    const QString honest = readText(
        test::writeSample(TreasurePdf::render(read, QImage()), QStringLiteral("no-shared-topic.pdf")));
    EXPECT_TRUE(honest.simplified().contains(u"No topic was shared by enough of the 50 reviews read."_qs))
        << honest.toStdString();
    EXPECT_FALSE(honest.contains(QStringLiteral("Not Enough Reviews")));

    TreasureReport unread = report(0, 0);
    unread.unreadLanguages = std::vector<QString>{u"es"_qs};
    const QString said = readText(
        test::writeSample(TreasurePdf::render(unread, QImage()), QStringLiteral("unread-reviews.pdf")));
    EXPECT_TRUE(said.simplified().contains(u"Reviews in Spanish could not be read on this computer"_qs))
        << said.toStdString();
}

TEST(TreasurePdf, writesIntoTheTreasureFolderOfTheTemporaryDirectory) {
    TreasureReport source = report(2, 2);
    source.app.name = QStringLiteral("a/b: c");
    const auto written = test::runTask(TreasurePdf::write({}, source, QImage()));
    ASSERT_TRUE(written.hasValue()) << written.error().toStdString();
    const QFileInfo file(written.value());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("TreasureReports"));
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Tavlin Online-a b  c-")))
        << file.fileName().toStdString();
    EXPECT_TRUE(file.fileName().endsWith(QStringLiteral(".pdf")));
}

} // namespace
} // namespace tavlin
