// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The launch site's public Atom feed and the backend's launch lists.

#include "FuzzSupport.h"
#include "launches/ProductHuntFeedService.h"
#include "launches/ProductHuntLaunchService.h"

#include <exception>

using namespace tavlin;

// Sends the input to the Atom parser, the launch list decoder or three text helpers, as the first
// byte modulo 3 picks. Results are dropped, since what counts is that the call returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 3);
    switch (input.kind) {
    case 0:
        (void)FeedParser(input.bytes.toByteArray(), QStringLiteral("https://launches.example/r/p/")).parse();
        break;
    case 1:
        // Malformed lists may be reported by throwing, so a standard exception is a normal end
        // here and not a finding.
        try {
            (void)ProductHuntLaunchService::launchesFrom(input.bytes);
        } catch (const std::exception&) {
        }
        break;
    default:
        (void)FeedParser::plainText(input.text());
        (void)FeedParser::firstParagraph(input.text());
        (void)ProductHuntLaunchService::parseDate(input.text());
        break;
    }
    return 0;
}
