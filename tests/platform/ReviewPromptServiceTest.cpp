// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/ReviewPromptService.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/LinkOpener.h"
#include "platform/StorageStatus.h"
#include "platform/TavlinOnlineLinks.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Exercises the pause between rating requests through the date that the service stores under
// lastPromptKey. The tests move a manual clock, make requests and read that date back from
// Defaults, while a LinkOpener that merely collects addresses shows whether a page would have been
// opened. The members depend on those declared above them, from the folder and database down to
// the service, so their order has to stay.
struct ReviewPromptFixture : testing::Test {
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.filePath(QStringLiteral("prompt.sqlite")), storage};
    Defaults defaults{database};
    std::vector<QUrl> opened;
    LinkOpener opener{[this](const QUrl& url) {
        opened.push_back(url);
        return true;
    }};
    test::ManualClock clock;
    ReviewPromptService service{defaults, opener, clock};

    std::optional<QDateTime> lastPrompt() const {
        return defaults.date(QString::fromLatin1(ReviewPromptService::lastPromptKey));
    }
};

} // namespace

TEST_F(ReviewPromptFixture, AsksAtMostOnceEveryThirtyDays) {
    service.requestIfEligible(QStringLiteral("app_search"));
    ASSERT_EQ(lastPrompt(), clock.now());
    const QDateTime first = clock.now();

    clock.advance(24h);
    service.requestIfEligible(QStringLiteral("app_search"));
    // A refused request must leave the stored date alone: if it moved, the thirty days would start
    // again and the last check of this test would fail.
    EXPECT_EQ(lastPrompt(), first) << "a second search the next day asks nothing";

    // 1 day and 28 more make 29; the next step of a day and a second lands just past 30.
    clock.advance(24h * 28);
    service.requestIfEligible(QStringLiteral("region_change"));
    EXPECT_EQ(lastPrompt(), first) << "29 days after, still nothing";

    clock.advance(24h + 1s);
    service.requestIfEligible(QStringLiteral("region_change"));
    EXPECT_EQ(lastPrompt(), clock.now()) << "30 days and one second after, it asks again";
    EXPECT_TRUE(opened.empty()) << "automatic requests open nothing";
}

TEST_F(ReviewPromptFixture, SettingsAsksRegardlessAndOpensTheStorePage) {
    const QUrl storePage(QStringLiteral("https://store.example.org/tavlin-online"));
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{storePage, {}});
    service.requestIfEligible(QStringLiteral("app_search"));
    // One hour is well inside the thirty days, so an automatic request would be refused here, yet
    // present() still stores a new date.
    clock.advance(1h);
    service.present(QStringLiteral("settings"));
    EXPECT_EQ(lastPrompt(), clock.now());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), storePage);

    // A build without a store page opens nothing (Settings then offers no "Rate App").
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{});
    service.present(QStringLiteral("settings"));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ReviewPromptFixture, AStoredValueThatIsNotADateCountsAsNeverAsked) {
    // Text under the date's key reads as no date, so the request goes through and a proper date
    // replaces it.
    defaults.setText(QString::fromLatin1(ReviewPromptService::lastPromptKey), QStringLiteral("yesterday"));
    service.requestIfEligible(QStringLiteral("app_search"));
    EXPECT_EQ(lastPrompt(), clock.now());
}

// The program's services go after the windows: a rating request still waiting goes with them.
TEST_F(ReviewPromptFixture, ARequestStillWaitingWhenTheServiceGoesAsksNothing) {
    // This service gets a clock of its own, apart from the fixture's, so the sleepers counted
    // below can only come from the waiting request.
    test::ScopedManualClock waiting;
    auto going = std::make_unique<ReviewPromptService>(defaults, opener, waiting.clock);
    going->requestIfEligibleAfter(600ms, QStringLiteral("app_search"));
    going.reset();
    // One second is past the 600 ms wait: a request that outlived its service would run now, while
    // the events are drained, and store a date.
    waiting.clock.advance(1s);
    test::drainEvents();
    EXPECT_EQ(waiting.clock.sleepers(), 0u);
    EXPECT_FALSE(lastPrompt());
}
