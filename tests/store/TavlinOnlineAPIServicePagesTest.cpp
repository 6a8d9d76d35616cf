// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/InAppPurchase.h"
#include "store/StoreRegion.h"
#include "store/StoreSemantics.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace tavlin::standins;
using namespace std::chrono_literals;
using tavlin::test::runTask;

namespace {

// Puts the JSON into the one script element that the service cuts out of a store page. The data
// must not contain a closing script tag, which would end it early.
QByteArray storePage(const QByteArray& data) {
    return R"(<!DOCTYPE html><html><head><script type="application/json" id="serialized-server-data">)" +
           data + "</script></head><body></body></html>";
}

const QByteArray purchasesData =
    R"({"data":[{"data":{"shelfMapping":{"information":{"items":[{"title":"App 内购买项目","items":[)"
    R"({"leadingText":"高级版","trailingText":"¥30.00"}]}]}}}}]})";
// This is the bare array form of the page data, while `purchasesData` has the outer object, so the
// tests run the service over both forms.
const QByteArray semanticsData =
    R"([{"data":{"lockup":{"subtitle":"Write &amp; share"},)"
    R"("shelfMapping":{"description":{"items":[{"paragraph":{"text":"A notebook."}}]}}}}])";

class StorePagesTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        useStandIn({{"storeAPI", ""}, {"storeWeb", ""}});
    }
    // The handler keeps copies of the body and status because it runs long after this call has
    // returned.
    void serve(const QString& path, QByteArray body, int status = 200) {
        server.addRoute(path, [body, status](const ReceivedRequest&) {
            return Reply{status, "text/html; charset=utf-8", body, {}};
        });
    }
    // Past the pacer's spacing, so the next call is given its slot at once.
    void later(std::chrono::milliseconds by = 5s) { clock.clock.advance(by); }

    // Runs the call to its end, so an error from the service is thrown out of here. The region
    // must be a known code, as the result of `of` is dereferenced unchecked.
    std::vector<InAppPurchase> purchases(const char* region = "cn", qint64 appId = 42) {
        return runTask(service->inAppPurchases(appId, *StoreRegion::of(QString::fromUtf8(region)), {}));
    }
    // Built with the fixture, so time already stands still when SetUp runs and moves only when a
    // test advances it.
    test::ScopedManualClock clock;
};

} // namespace

// The first call loads the page at time 0. At 29 minutes the answer still comes from memory and
// the count stays at 1. At 29 + 1 = 30 minutes the entry has expired, so the limit itself no
// longer counts as fresh, and a second request goes out.
TEST_F(StorePagesTest, ReadsPurchasesFromTheChinaPageAndKeepsThemHalfAnHour) {
    serve(u"/cn/app/id42"_s, storePage(purchasesData));
    const std::vector<InAppPurchase> expected{{u"高级版"_s, u"¥30.00"_s}};
    EXPECT_EQ(purchases(), expected);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests()[0].header("User-Agent").contains("Macintosh"));
    EXPECT_EQ(server.requests()[0].header("Accept-Language"), "en-US,en;q=0.9");

    later(29min);
    EXPECT_EQ(purchases(), expected);
    // Outside China the list is empty without any page being asked for, which the unchanged
    // request count below proves.
    EXPECT_TRUE(purchases("us").empty());
    EXPECT_EQ(server.requests().size(), 1u);
    later(1min);
    EXPECT_EQ(purchases(), expected);
    EXPECT_EQ(server.requests().size(), 2u);
}

// An empty list is a valid answer and is kept like a full one. Without that, an app with no
// purchases would cost a page load at each call.
TEST_F(StorePagesTest, APageWithoutPurchasesIsRememberedToo) {
    serve(u"/cn/app/id7"_s, storePage(R"({"data":[{"data":{}}]})"));
    EXPECT_TRUE(purchases("cn", 7).empty());
    later();
    EXPECT_TRUE(purchases("cn", 7).empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

// The 403 for a purchases page in one storefront also stops a semantics call for another, so the
// two share one block. At 89 s the call is refused before anything is sent, and the count stays at
// 1. At 89 + 1 = 90 s the page is loaded again.
TEST_F(StorePagesTest, ARateLimitBlocksEveryStorePageForNinetySeconds) {
    serve(u"/cn/app/id42"_s, {}, 403);
    serve(u"/jp/app/id42"_s, storePage(semanticsData));
    EXPECT_EQ(test::storeErrorOf(service->inAppPurchases(42, *StoreRegion::of(u"cn"_s), {})),
              TavlinOnlineAPIError::rateLimited);
    later(89s);
    EXPECT_EQ(test::storeErrorOf(service->storeSemantics(42, *StoreRegion::of(u"jp"_s), {})),
              TavlinOnlineAPIError::rateLimited);
    EXPECT_EQ(server.requests().size(), 1u);
    later(1s);
    EXPECT_EQ(runTask(service->storeSemantics(42, *StoreRegion::of(u"jp"_s), {})).subtitle,
              u"Write & share"_s);
}

TEST_F(StorePagesTest, PagesWithoutDataAndFailedPagesAreErrorsNotCached) {
    serve(u"/cn/app/id1"_s, "<html>no data here</html>");
    // The body holds good data, so the error can come only from the status: a failed page is not
    // parsed.
    serve(u"/cn/app/id2"_s, storePage(purchasesData), 500);
    // The bytes FF and FE cannot occur in UTF-8. The page is refused although its script element
    // is intact.
    serve(u"/cn/app/id3"_s, "\xff\xfe<script id=\"serialized-server-data\">{}</script>");
    EXPECT_EQ(test::storeErrorOf(service->inAppPurchases(1, *StoreRegion::of(u"cn"_s), {})),
              TavlinOnlineAPIError::decoding);
    later();
    EXPECT_EQ(test::storeErrorOf(service->inAppPurchases(2, *StoreRegion::of(u"cn"_s), {})),
              TavlinOnlineAPIError::server);
    later();
    EXPECT_EQ(test::storeErrorOf(service->inAppPurchases(3, *StoreRegion::of(u"cn"_s), {})),
              TavlinOnlineAPIError::decoding);
    later();
    // App 1 is asked for again after its failure. Three apps and this repeat make four requests,
    // which shows that the failure was not remembered.
    EXPECT_EQ(test::storeErrorOf(service->inAppPurchases(1, *StoreRegion::of(u"cn"_s), {})),
              TavlinOnlineAPIError::decoding);
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(StorePagesTest, SemanticsAreKeptPerStorefront) {
    serve(u"/jp/app/id42"_s, storePage(semanticsData));
    serve(u"/de/app/id42"_s, storePage(R"({"data":[{"data":{"lockup":{"subtitle":"Notizen"}}}]})"));
    const StoreSemantics japan{u"Write & share"_s, u""_s, u"A notebook."_s};
    EXPECT_EQ(runTask(service->storeSemantics(42, *StoreRegion::of(u"jp"_s), {})), japan);
    later();
    EXPECT_EQ(runTask(service->storeSemantics(42, *StoreRegion::of(u"de"_s), {})).subtitle, u"Notizen"_s);
    later();
    // The German page loaded in between must not replace the Japanese one. This third call is
    // answered from memory, so the count stays at 2.
    EXPECT_EQ(runTask(service->storeSemantics(42, *StoreRegion::of(u"jp"_s), {})), japan);
    EXPECT_EQ(server.requests().size(), 2u);
}
