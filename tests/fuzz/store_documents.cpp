// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The store's JSON documents: search and lookup answers, review pages and chart feeds, decoded and turned
// into rows as the program does.

#include "FuzzSupport.h"
#include "core/Json.h"
#include "platform/Hosts.h"
#include "store/AppLookup.h"
#include "store/ChartService.h"
#include "store/LookupResponse.h"
#include "store/RSSResponse.h"
#include "store/ReviewFeed.h"
#include "store/SearchResponse.h"
#include "store/StoreRegion.h"

using namespace tavlin;

// Decodes one input as a search answer, a lookup answer, a review page or a chart feed, as the
// first byte modulo 4 picks. What decodes goes on through the row builders, so values that are
// valid JSON but odd reach that code too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    // Built once and kept, since the fuzzer calls this function over and over in one process.
    static const Hosts hosts;
    const StoreRegion region = *StoreRegion::of(QStringLiteral("us"));
    const auto input = fuzz::split(data, size, 4);
    switch (input.kind) {
    case 0:
        if (const auto answer = json::decode<SearchResponse>(input.bytes))
            for (const auto& result : answer->results)
                (void)searchRow(result, region, hosts);
        break;
    case 1:
        if (const auto answer = json::decode<LookupResponse>(input.bytes))
            for (const auto& result : answer->results) {
                // The track id is optional, and the lookup row needs one. The developer row is
                // built either way, so results without an id are covered too.
                if (result.trackId)
                    (void)searchRow(appLookup(result, *result.trackId, region, hosts));
                (void)developerApp(result, QStringLiteral("1"), region, hosts);
            }
        break;
    case 2:
        if (const auto answer = json::decode<ReviewResponse>(input.bytes))
            (void)parseReviews(answer->feed.entry);
        break;
    default:
        if (const auto answer = json::decode<RSSResponse>(input.bytes))
            (void)ChartService::rows(answer->feed, region.code(), hosts);
        break;
    }
    return 0;
}
