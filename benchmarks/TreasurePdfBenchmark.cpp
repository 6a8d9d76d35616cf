// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// TreasurePdf: the Review Treasure PDF of 40 tags with 8 reviews each. Floor: the same text printed into a
// PDF by QTextDocument, so that the ratio shows what the designed pages cost over plain printing.
#include "export/treasure/TreasurePdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace tavlin;

// Times two ways of turning one made-up report into a PDF. Both benchmarks call report() before
// their loop, so building the data is not timed. The floor also joins its HTML beforehand, which
// leaves parsing, layout and printing in the timed pass. Tags refer to their reviews by id, and
// the floor follows those ids through reviewsFor().
TreasureReport report() {
    TreasureReport made;
    made.app.name = QStringLiteral("Notes Pro");
    made.app.developer = QStringLiteral("Acme");
    // A fixed time keeps the report the same on each run; the reviews below reuse it.
    made.generatedAt = QDateTime(QDate(2026, 1, 1), QTime(9, 0), QTimeZone::utc());
    const TreasureQuadrant quadrants[] = {TreasureQuadrant::moat, TreasureQuadrant::bleeding,
                                          TreasureQuadrant::gem, TreasureQuadrant::noise};
    for (int t = 0; t < 40; ++t) {
        TreasureTag tag;
        tag.term = tag.displayTerm = QStringLiteral("topic %1").arg(t);
        tag.reviewCount = 80 - t;
        // Falls from 0.4 for the first tag to 0.2 for the second and 0.01 for the fortieth.
        tag.mentionRate = 0.4 / (t + 1);
        tag.averageRating = 1 + t % 5;
        tag.ratingDelta = (t % 5) - 2.0;
        // The quadrant repeats every 4 tags and the rating every 5, so the 20 pairings each occur
        // twice in 40 tags. Tag 7 is noise with a rating of 3 and a delta of 0.
        tag.quadrant = quadrants[t % 4];
        for (int r = 0; r < 8; ++r) {
            made.reviews.push_back(
                {.id = QStringLiteral("%1-%2").arg(t).arg(r),
                 .regionCode = QStringLiteral("us"),
                 .rating = 1 + r % 5,
                 .title = QStringLiteral("Sync keeps failing"),
                 .content = QStringLiteral("The sync fails after the update and the export "
                                           "button does nothing on my phone, please fix it."),
                 .version = QStringLiteral("2.1"),
                 .updated = made.generatedAt});
            // Reads back the review just added, so the two ids cannot differ: tag 3, review 5 is
            // "3-5" in both places.
            tag.matchedReviewIDs.push_back(made.reviews.back().id);
        }
        made.tags.push_back(tag);
    }
    // 40 tags with 8 reviews each make 320.
    made.reviewCount = static_cast<std::int64_t>(made.reviews.size());
    return made;
}

// The function shares its name with the class. Before :: the compiler looks only for namespaces
// and types, so TreasurePdf::render still finds the class.
void TreasurePdf(benchmark::State& state) {
    const TreasureReport source = report();
    for (auto _ : state)
        benchmark::DoNotOptimize(TreasurePdf::render(source, QImage()));
}
BENCHMARK(TreasurePdf)->Unit(benchmark::kMillisecond);

void TreasurePdfFloor(benchmark::State& state) {
    const TreasureReport source = report();
    QString html;
    for (const TreasureTag& tag : source.tags) {
        html += QStringLiteral("<h2>") + tag.displayTerm.toHtmlEscaped() + QStringLiteral("</h2>");
        for (const TreasureReview& review : source.reviewsFor(tag))
            html += QStringLiteral("<p><b>") + review.title.toHtmlEscaped() + QStringLiteral("</b><br>") +
                    review.content.toHtmlEscaped() + QStringLiteral("</p>");
    }
    for (auto _ : state) {
        // A new buffer each pass keeps one PDF from being written after another. It is declared
        // before the writer, which points to it and must be destroyed first.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
// Name() supplies the slash that a C++ function name cannot hold.
BENCHMARK(TreasurePdfFloor)->Name("TreasurePdf/floor")->Unit(benchmark::kMillisecond);

} // namespace
