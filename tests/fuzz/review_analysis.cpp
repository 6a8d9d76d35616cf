// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The review analysis on reviews made of the input: one line a review, with ratings, versions and dates
// taken from the bytes, so out-of-range ratings and repeated ids come along.

#include "FuzzSupport.h"
#include "core/Clock.h"
#include "nlp/LocalNLPEngine.h"
#include "store/StoreSemantics.h"
#include "tests/support/TextEngine.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"

#include <QDateTime>

using namespace tavlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 4);
    std::vector<TreasureReview> reviews;
    const QStringList lines = input.text().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size() && i < 400; ++i) {
        const QString& line = lines[i];
        const int seed = line.isEmpty() ? 0 : line.front().unicode();
        reviews.push_back({QString::number(seed % 50), QStringLiteral("us"), seed % 9 - 2,
                           line.left(seed % 7), line, QString::number(seed % 3),
                           QDateTime::fromSecsSinceEpoch(1'700'000'000LL + seed * 86'400LL)});
    }
    const TreasureVersionMode versions =
        input.kind % 2 ? TreasureVersionMode::compare : TreasureVersionMode::all;
    const TreasureScanMode mode = input.kind / 2 ? TreasureScanMode::deep : TreasureScanMode::standard;
    TreasureFeatureStore features;
    const TreasureAnalyzer analyzer(test::textEngine(), features, Clock::shared());
    (void)analyzer.analyze({1, QStringLiteral("App"), {}, {}, {}, {}}, reviews, versions, mode,
                           StoreSemantics{});
    return 0;
}
