// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// ChartDecode: a 200-row chart feed decoded and turned into RankingApp rows. Floor: a bare JSON parse of
// the same bytes.
#include "core/Json.h"
#include "core/JsonCodec.h"
#include "platform/Hosts.h"
#include "store/ChartService.h"
#include "store/RSSResponse.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one synthetic feed in memory and times two loops over it: one decodes the bytes into a
// typed response and maps its feed to rows, the other stops after the generic parse. Both take
// their bytes from the same builder before timing starts, so the gap between the results is the
// cost of typed decoding and mapping. A constant at namespace scope registers both during static
// initialisation.
QByteArray chartFeed() {
    QByteArrayList entries;
    for (int i = 1; i <= 200; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The number makes each entry distinct: for 7 the id is "7", the bundle id
        // "test.invented.7" and the artist link ends in "id97". The summary repeats a 53-character
        // sentence 12 times, 636 characters in all.
        entries << "{\"im:name\":{\"label\":\"Invented App " + n +
                       " - Notes & Lists\"},"
                       "\"im:image\":[{\"label\":\"https://img.test/" +
                       n +
                       "/53x53bb.png\",\"attributes\":{\"height\":\"53\"}},"
                       "{\"label\":\"https://img.test/" +
                       n +
                       "/75x75bb.png\",\"attributes\":{\"height\":\"75\"}},"
                       "{\"label\":\"https://img.test/" +
                       n +
                       "/100x100bb.png\",\"attributes\":{\"height\":\"100\"}}],"
                       "\"summary\":{\"label\":\"" +
                       QByteArray("A made-up app that keeps notes, lists and reminders. ").repeated(12) +
                       "\"},"
                       "\"im:price\":{\"label\":\"Get\",\"attributes\":{\"amount\":\"0.00000\",\"currency\":"
                       "\"USD\"}},"
                       "\"link\":{\"attributes\":{\"rel\":\"alternate\",\"type\":\"text/"
                       "html\",\"href\":\"https://apps.test/us/app/invented/id" +
                       n +
                       "?mt=8\"}},"
                       "\"id\":{\"label\":\"https://apps.test/us/app/invented/id" +
                       n + "?mt=8\",\"attributes\":{\"im:id\":\"" + n +
                       "\",\"im:bundleId\":\"test.invented." + n +
                       "\"}},"
                       "\"im:artist\":{\"label\":\"Studio " +
                       n + "\",\"attributes\":{\"href\":\"https://apps.test/us/developer/id9" + n +
                       "\"}},"
                       "\"category\":{\"attributes\":{\"im:id\":\"6007\",\"term\":\"Productivity\","
                       "\"scheme\":\"https://apps.test/genre/id6007\",\"label\":\"Productivity\"}},"
                       "\"im:releaseDate\":{\"label\":\"2024-05-03T19:43:49-07:00\",\"attributes\":{"
                       "\"label\":\"May 3, 2024\"}}}";
    }
    // Joining puts commas only between entries; one after the last would make the JSON invalid.
    return "{\"feed\":{\"author\":{\"name\":{\"label\":\"Store\"}},\"entry\":[" + entries.join(',') + "]}}";
}

void chartDecode(benchmark::State& state) {
    const QByteArray body = chartFeed();
    const tavlin::Hosts hosts;
    for (auto _ : state) {
        auto response = tavlin::json::decode<tavlin::RSSResponse>(body);
        auto rows = tavlin::ChartService::rows(response->feed, QStringLiteral("us"), hosts);
        // A mapping that dropped entries would do less work and look faster, so a wrong count
        // marks the run as failed.
        if (rows.size() != 200)
            state.SkipWithError("expected 200 rows");
        // Makes the rows count as used, so that the optimiser cannot drop the work that built
        // them.
        benchmark::DoNotOptimize(rows);
    }
}

void bareParseFloor(benchmark::State& state) {
    const QByteArray body = chartFeed();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavlin::json::parse(body));
}

// The lambda returns a value only because a constant needs an initialiser; the registrations are
// its side effect.
const bool registered = [] {
    benchmark::RegisterBenchmark("ChartDecode", chartDecode);
    benchmark::RegisterBenchmark("ChartDecode/floor", bareParseFloor);
    return true;
}();

} // namespace
