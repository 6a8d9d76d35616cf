// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The launch radar against the stand-in launch site and news search, on the test clock.
#include "research/evidence/MissionLaunchRadarService.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/StandInRoutes.h"

using namespace tavlin;
using namespace std::chrono_literals;
using Source = MissionLaunchSignal::Source;
using standins::Script;

namespace {

const QString feedPath = QStringLiteral("/launches/feed");
const QString searchPath = QStringLiteral("/news-search/api/v1/search");

class MissionLaunchRadarReadTest : public test::StoreFixture {
protected:
    void SetUp() override {
        // The base fixture supplies the server and service used below, so its setup runs first.
        StoreFixture::SetUp();
        standins::addLaunchSiteRoute(server);
        standins::addNewsSearchRoute(server);
        useStandIn({{"launchSite", "/launches"}, {"newsSearch", "/news-search"}, {"newsSite", "/news"}});
        radar = std::make_unique<MissionLaunchRadarService>(*service, manual);
    }

    MissionLaunchDigest read() { return test::runTask(radar->raw()); }
    std::size_t asked(const QString& path) const { return server.requests(path).size(); }
    static std::size_t from(const MissionLaunchDigest& digest, Source source) {
        return std::size_t(std::ranges::count(digest.signals, source, &MissionLaunchSignal::source));
    }

    // Declared before the radar that is built on it, so it is destroyed after the radar.
    test::ManualClock manual;
    std::unique_ptr<MissionLaunchRadarService> radar;
};

} // namespace

TEST_F(MissionLaunchRadarReadTest, AnUnreadSourceIsNamedNotCachedAndAskedAgain) {
    const struct {
        const char* name;
        std::function<void()> breakIt;
    } failures[] = {
        {"status", [this] { server.script(searchPath, Script::answering(503)); }},
        {"undecodable",
         [this] {
             // Here the status is 200 and the JSON is well formed, but it holds no search results:
             // the failure lies in the body alone.
             server.addRoute(QStringLiteral("/news-search"), [](const standins::ReceivedRequest&) {
                 return standins::Reply{200, "application/json", R"({"message":"busy"})", {}};
             });
         }},
    };
    for (const auto& [name, breakIt] : failures) {
        SCOPED_TRACE(name);
        // A new radar starts without the previous case's cache, and the cleared requests let the
        // counts below start at zero.
        radar = std::make_unique<MissionLaunchRadarService>(*service, manual);
        server.clearRequests();
        breakIt();
        const MissionLaunchDigest broken = read();
        EXPECT_EQ(broken.unreadSources, std::vector{Source::hackerNews});
        EXPECT_EQ(from(broken, Source::hackerNews), 0u);
        EXPECT_GT(from(broken, Source::productHunt), 0u);

        // Within the cache's lifetime the failed source is asked again; the one that answered is not.
        manual.advance(60s);
        // Undoes both kinds of failure: the scripted 503 is cleared, and the route that the second
        // case replaced is registered again.
        server.clearScripts();
        standins::addNewsSearchRoute(server);
        const MissionLaunchDigest mended = read();
        EXPECT_TRUE(mended.unreadSources.empty());
        EXPECT_GT(from(mended, Source::hackerNews), 0u);
        EXPECT_EQ(asked(feedPath), 1u);
        EXPECT_EQ(asked(searchPath), 2u);

        // Now both are kept.
        EXPECT_EQ(read(), mended);
        EXPECT_EQ(asked(searchPath), 2u);
        // Both entries are now past their lifetime, so each count rises by one: the feed from 1 to
        // 2, the search from 2 to 3.
        manual.advance(MissionLaunchRadarService::cacheLifetime);
        read();
        EXPECT_EQ(asked(feedPath), 2u);
        EXPECT_EQ(asked(searchPath), 3u);
    }
}

TEST_F(MissionLaunchRadarReadTest, TheUnreadSourcesSurviveTheMissionsFilter) {
    server.script(feedPath, Script::answering(500));
    const MissionLaunchDigest digest = read();
    EXPECT_EQ(digest.unreadSources, std::vector{Source::productHunt});
    // A one-letter term is too short to filter by, while the words below match no signal; either
    // way the list of unread sources must stay.
    EXPECT_EQ(digest.filtered({QStringLiteral("x")}).unreadSources, digest.unreadSources);
    EXPECT_EQ(digest.filtered({QStringLiteral("no such words")}).unreadSources, digest.unreadSources);
}
