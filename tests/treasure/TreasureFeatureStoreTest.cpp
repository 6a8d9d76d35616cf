// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The memo reads a large review set a batch at a time, so that a stop (a scan cancelled, the program
// quitting) ends the reading within one batch instead of after the whole set.
#include "treasure/TreasureFeatureStore.h"

#include "core/Task.h"

#include <gtest/gtest.h>

using namespace tavlin;

TEST(TreasureFeatureStore, SeesAStopBetweenBatchesAndKeepsTheBatchesRead) {
    std::vector<TreasureReview> reviews;
    for (std::size_t i = 0; i < 2 * TreasureFeatureStore::batch + 10; ++i)
        reviews.push_back({QString::number(i), u"us"_qs, 5, {}, u"Sync keeps failing"_qs, u"1.0"_qs, {}});
    std::stop_source quitting;
    std::size_t requests = 0;
    TreasureTextTools tools;
    tools.topicPhrasesOfEach = [&](const std::vector<QString>& texts) {
        EXPECT_LE(texts.size(), TreasureFeatureStore::batch);
        ++requests;
        quitting.request_stop(); // while the first batch is being read
        return std::vector<TreasureTextTools::ReviewPhrases>(texts.size(), {{u"sync"_qs}, std::nullopt});
    };

    TreasureFeatureStore store;
    EXPECT_THROW(store.prepare(reviews, tools, quitting.get_token()), Cancelled);
    EXPECT_EQ(requests, 1U);
    EXPECT_EQ(store.termCount(), qsizetype(TreasureFeatureStore::batch));

    // Unstopped, the rest is read in the batches that remain.
    store.prepare(reviews, tools);
    EXPECT_EQ(requests, 3U);
    EXPECT_EQ(store.termCount(), qsizetype(reviews.size()));
}
