// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Anchor apps named in a request by pattern.

#include "research/discovery/MissionAnchorExtractor.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

std::optional<MissionAnchorHint> hint(const char* name, const char* developer = nullptr) {
    return MissionAnchorHint{QString::fromUtf8(name),
                             developer ? std::optional(QString::fromUtf8(developer)) : std::nullopt};
}

std::optional<MissionAnchorHint> extract(const char* request) {
    return MissionAnchorExtractor::extract(QString::fromUtf8(request));
}

} // namespace

TEST(MissionAnchorExtractor, FindsNamedApps) {
    const std::vector<std::pair<const char*, std::optional<MissionAnchorHint>>> cases{
        {"帮我分析潮汐（字节跳动出品）的竞品", hint("潮汐", "字节跳动")},
        {"Compare Pocket Ledger (by Acme Soft) with others", hint("Pocket Ledger", "Acme Soft")},
        {"Pocket Ledger (by ) rivals", hint("Pocket Ledger")},
        {"I want to build something like \u201cFocus Flow\u201d but simpler", hint("Focus Flow")},
        {"rivals of 'Sleep Cycle' please", hint("Sleep Cycle")},
        // A narrow no-break space is used by Latin text but is no Latin letter: the quote still opens.
        {"concurrents de\u202F'Sleep Cycle'\u202F?", hint("Sleep Cycle")},
        {"「番茄钟」的竞品有哪些", hint("番茄钟")},
        {"an app like NotionCalendar for students", hint("NotionCalendar")},
        {"look at \"Please Bear Notes\"", hint("Bear Notes")},
        // Lead-ins go until none is left, whatever their order.
        {"please analyze Pixel Notes (by Acme Labs)", hint("Pixel Notes", "Acme Labs")},
        {"\"app please study Pixel Notes\"", hint("Pixel Notes")},
        {"\"请帮我分析番茄钟\"", hint("番茄钟")},
        {"\"帮我分析\"", hint("帮我分析")}, // only a lead-in: the rest would be too short
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(extract(request), expected) << request;
}

TEST(MissionAnchorExtractor, RefusesWhatIsNoAppName) {
    for (const char* request : {
             "I'd like an app that's offline",          // apostrophes inside words quote nothing
             "a tracker that's quick and 'simple",      // an opening quote without a closing one
             "a timer like \"X\" but better",           // one character between the quotes
             "something for AppStore and YouTube fans", // platform words
             "an app for iPhone users",                 // begins in lower case
             "compare (NotionCalendar) and others",     // parenthesised parts go first
             "\"!!!\" is all I have",                   // punctuation only
             "\"An extremely long product name that goes on\" yes",
         })
        EXPECT_EQ(extract(request), std::nullopt) << request;
}
