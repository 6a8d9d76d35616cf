// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The stand-in store answers in the shapes the product's decoders expect, repeatably, with charts that move.
#include "tests/support/selftest/Fetch.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QImage>
#include <QRegularExpression>
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <set>

using namespace tavlin::standins;
using tavlin::test::Answer;
using tavlin::test::fetch;
namespace json = boost::json;

namespace {

constexpr qint64 ideAppId = 1400024000; // the first app of the developer tools, "…: C++ IDE for iPad"

json::value parsed(const QByteArray& bytes) {
    // With an error code, malformed JSON does not throw: the check below fails and shows the first
    // 200 bytes, and the caller gets a null value.
    boost::system::error_code error;
    json::value value = json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), error);
    EXPECT_FALSE(error) << bytes.left(200).constData();
    return value;
}

QString text(const json::value& value) {
    // Gives an empty string for a value of another kind, so an isEmpty() check catches a wrong
    // type as well as an empty text.
    const auto* string = value.if_string();
    return string ? QString::fromUtf8(string->data(), qsizetype(string->size())) : QString();
}

QString labelOf(const json::object& entry, std::string_view key) {
    // Feed fields wrap their text, as in {"im:name": {"label": "Notes"}}. A missing field gives an
    // empty string, but a field object without a label throws.
    const auto* member = entry.if_contains(key);
    return member && member->is_object() ? text(member->as_object().at("label")) : QString();
}

// Evens out the three forms a feed takes: no "entry" member gives an empty list, a single object
// gives one entry, and an array gives one for each item. Tests that care about the form itself
// look at the document instead.
std::vector<json::object> entriesOf(const json::value& feedDocument) {
    const json::object& feed = feedDocument.at("feed").as_object();
    const json::value* entry = feed.if_contains("entry");
    if (!entry)
        return {};
    if (entry->is_object())
        return {entry->as_object()};
    std::vector<json::object> entries;
    for (const json::value& item : entry->as_array())
        entries.push_back(item.as_object());
    return entries;
}

QString appIdOf(const json::object& entry) {
    // at() throws when a member is missing, so an entry without an id fails the test at once.
    return text(entry.at("id").at("attributes").at("im:id"));
}

// The page data a store web page embeds, cut out as the product cuts it.
json::value pageDataOf(const QByteArray& html) {
    const qsizetype marker = html.indexOf(R"(id="serialized-server-data")");
    // The first ">" after the marker closes the opening tag, so the data starts one character
    // later. With open at 10 and close at 50, 39 bytes are cut out, from position 11.
    const qsizetype open = html.indexOf('>', marker);
    const qsizetype close = html.indexOf("</script>", open);
    EXPECT_TRUE(marker >= 0 && open > marker && close > open);
    return parsed(html.mid(open + 1, close - open - 1));
}

class StoreRoutesTest : public testing::Test {
protected:
    void SetUp() override {
        addServiceRoutes(server);
        ASSERT_TRUE(server.start());
    }

    // The query comes already percent-encoded from the test. Strict mode takes it as written and
    // does not repair it, so the server sees the encoding under test.
    Answer get(const QString& path, const QString& query = QString()) {
        QUrl url = server.url(path);
        if (!query.isEmpty())
            url.setQuery(query, QUrl::StrictMode);
        return fetch(url);
    }

    json::value getJson(const QString& path, const QString& query = QString()) {
        const Answer answer = get(path, query);
        // A check that does not stop, because GoogleTest's ASSERT macros cannot be used in a
        // function that returns a value. Parsing goes on even after a wrong status.
        EXPECT_EQ(answer.status, 200) << qPrintable(path);
        return parsed(answer.body);
    }

    // The ids come in chart order, so comparing two of these lists compares the ranks and not just
    // which apps are there.
    std::vector<QString> chartIds(const QString& path) {
        std::vector<QString> ids;
        for (const json::object& entry : entriesOf(getJson(path)))
            ids.push_back(appIdOf(entry));
        return ids;
    }

    StandInServer server;
};

TEST_F(StoreRoutesTest, ChartFeedHoldsTwoHundredAppsOfItsGenreWhoseRanksMoveRepeatably) {
    const QString games = QStringLiteral("/store/us/rss/topfreeapplications/limit=200/genre=6014/json");
    // This is the server's first answer for this chart, kept to be compared with a new server's
    // first answer below.
    const auto entries = entriesOf(getJson(games));
    ASSERT_EQ(entries.size(), 200u);
    // A set drops duplicates, so 200 ids at the end mean that no app holds two ranks.
    std::set<QString> ids;
    for (const json::object& entry : entries) {
        ids.insert(appIdOf(entry));
        EXPECT_FALSE(labelOf(entry, "im:name").isEmpty());
        EXPECT_FALSE(labelOf(entry, "im:artist").isEmpty());
        EXPECT_EQ(text(entry.at("category").at("attributes").at("im:id")), QStringLiteral("6014"));
        EXPECT_EQ(text(entry.at("category").at("attributes").at("term")), QStringLiteral("Games"));
        EXPECT_TRUE(labelOf(entry, "im:releaseDate").contains(QLatin1Char('T')));
        EXPECT_TRUE(
            text(entry.at("im:image").as_array().back().at("label")).contains(QLatin1String("100x100bb")));
    }
    EXPECT_EQ(ids.size(), 200u);
    // The chart is the American one, yet at least one name must be in Chinese characters or
    // Katakana, so that readers of the feed meet such names.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const json::object& entry) {
        return labelOf(entry, "im:name")
            .contains(QRegularExpression(QStringLiteral("\\p{Han}|\\p{Katakana}")));
    }));

    const auto first = chartIds(games);
    const auto second = chartIds(games);
    // These are the second and third requests for the chart, and the order must have moved between
    // them.
    EXPECT_NE(first, second);
    // A new server starts its charts from the beginning, so its first answer must equal the first
    // one above. Comparing with `first` would be wrong, as that was already the second request.
    StandInServer fresh;
    addServiceRoutes(fresh);
    ASSERT_TRUE(fresh.start());
    std::vector<QString> replayed;
    for (const json::object& entry : entriesOf(parsed(fetch(fresh.url(games)).body)))
        replayed.push_back(appIdOf(entry));
    std::vector<QString> original;
    for (const json::object& entry : entries)
        original.push_back(appIdOf(entry));
    EXPECT_EQ(replayed, original);
}

TEST_F(StoreRoutesTest, ChartFeedsHonourTheLimitAndTheStoresShapeForOneOrNoEntry) {
    struct Case {
        const char* path;
        std::size_t entries;
        bool entryIsObject;
    };
    // The third case asks for 200 but its genre holds only 60 apps, so the limit is an upper
    // bound. One entry comes as a bare object, and a genre without apps has no "entry" member at
    // all.
    for (const Case& c : {Case{"/store/jp/rss/toppaidapplications/limit=200/json", 200, false},
                          Case{"/store/de/rss/topgrossingapplications/limit=25/genre=6007/json", 25, false},
                          Case{"/store/us/rss/newfreeapplications/limit=200/genre=6026/json", 60, false},
                          Case{"/store/gb/rss/topfreeapplications/limit=1/json", 1, true},
                          Case{"/store/us/rss/topfreeapplications/limit=5/genre=7000/json", 0, false}}) {
        const json::value document = getJson(QString::fromLatin1(c.path));
        EXPECT_EQ(entriesOf(document).size(), c.entries) << c.path;
        const json::value* entry = document.at("feed").as_object().if_contains("entry");
        // entriesOf() hides the difference between a missing member and an empty array, so the raw
        // document is checked here.
        EXPECT_EQ(entry != nullptr, c.entries > 0) << c.path;
        EXPECT_EQ(entry && entry->is_object(), c.entryIsObject) << c.path;
    }
}

// The charts, search, lookup and reviews answer 400 for an unknown country, while the web page
// answers 404.
TEST_F(StoreRoutesTest, AStorefrontOutsideTheCatalogueIsABadRequest) {
    EXPECT_EQ(get(QStringLiteral("/store/zz/rss/topfreeapplications/limit=200/json")).status, 400);
    EXPECT_EQ(get(QStringLiteral("/store/search"), QStringLiteral("term=notes&country=zz")).status, 400);
    EXPECT_EQ(get(QStringLiteral("/store/lookup"), QStringLiteral("id=%1&country=qq").arg(ideAppId)).status,
              400);
    EXPECT_EQ(
        get(QStringLiteral("/store/xx/rss/customerreviews/page=1/id=%1/sortby=mostrecent/json").arg(ideAppId))
            .status,
        400);
    EXPECT_EQ(get(QStringLiteral("/web/zz/app/id%1").arg(ideAppId)).status, 404);
}

TEST_F(StoreRoutesTest, SearchReadsThePercentEncodedTermAndFindsTheApp) {
    const json::value answer =
        getJson(QStringLiteral("/store/search"),
                QStringLiteral("term=C%2B%2B%20ide&country=us&entity=software&limit=200"));
    const json::array& results = answer.at("results").as_array();
    ASSERT_FALSE(results.empty());
    // The app has to come first, not just somewhere in the list.
    EXPECT_EQ(results.front().at("trackId").as_int64(), ideAppId);
    EXPECT_TRUE(text(results.front().at("trackName")).contains(QLatin1String("C++ IDE")));
    EXPECT_EQ(answer.at("resultCount").as_int64(), std::int64_t(results.size()));
    // Ids are JSON integers but the file size is a string, and a decoder that expects one kind
    // fails on the other.
    for (const json::value& result : results)
        EXPECT_TRUE(result.at("trackId").is_int64() && result.at("fileSizeBytes").is_string());

    // A "+" left unencoded is a space, as the real service reads it.
    const json::value spaced =
        getJson(QStringLiteral("/store/search"), QStringLiteral("term=echo+code&country=us"));
    // "echo+code" has to be read as the two words "echo code" to find the same app.
    EXPECT_EQ(spaced.at("results").as_array().front().at("trackId").as_int64(), ideAppId);
    EXPECT_EQ(
        getJson(QStringLiteral("/store/search"), QStringLiteral("term=C%2B%2B%20ide&country=us&limit=3"))
            .at("results")
            .as_array()
            .size(),
        3u);
}

TEST_F(StoreRoutesTest, LookupFindsAppsAndDevelopersAndNothingForUnknownIds) {
    // An unknown id is not an error: the answer has status 200, which getJson() checks, with a
    // count of 0 and an empty list.
    const json::value none = getJson(QStringLiteral("/store/lookup"), QStringLiteral("id=12345&country=us"));
    EXPECT_EQ(none.at("resultCount").as_int64(), 0);
    EXPECT_TRUE(none.at("results").as_array().empty());

    // Three ids are asked for and the middle one is unknown; it is left out without a gap, so two
    // results come back in the order asked.
    const json::value two =
        getJson(QStringLiteral("/store/lookup"),
                QStringLiteral("id=%1,12345,%2&country=us").arg(ideAppId).arg(ideAppId + 1));
    ASSERT_EQ(two.at("results").as_array().size(), 2u);
    const json::object& app = two.at("results").as_array().front().as_object();
    EXPECT_EQ(app.at("trackId").as_int64(), ideAppId);
    EXPECT_EQ(app.at("primaryGenreId").as_int64(), 6026);
    EXPECT_FALSE(app.at("screenshotUrls").as_array().empty());

    // The developer's id is taken from the app's own record, so the second lookup has to lead back
    // to that app.
    const std::int64_t artistId = app.at("artistId").as_int64();
    const json::value developer = getJson(QStringLiteral("/store/lookup"),
                                          QStringLiteral("id=%1&entity=software&country=us").arg(artistId));
    const json::array& results = developer.at("results").as_array();
    // The first result is the developer, so more than two means at least two apps.
    ASSERT_GT(results.size(), 2u);
    EXPECT_EQ(text(results.front().at("wrapperType")), QStringLiteral("artist"));
    EXPECT_FALSE(results.front().as_object().contains("trackId"));
    bool includesTheApp = false;
    // Starts at 1 to skip the developer's own row, which has no trackId to read.
    for (std::size_t at = 1; at < results.size(); ++at) {
        EXPECT_EQ(results[at].at("artistId").as_int64(), artistId);
        includesTheApp = includesTheApp || results[at].at("trackId").as_int64() == ideAppId;
    }
    EXPECT_TRUE(includesTheApp);
}

TEST_F(StoreRoutesTest, ReviewPagesSpeakTheStorefrontsLanguageAndEndEmpty) {
    // The places are filled in order by storefront, page and app id.
    const QString path = QStringLiteral("/store/%1/rss/customerreviews/page=%2/id=%3/sortby=mostrecent/json");
    // Scripts that none of the three storefronts below uses, so a match can only come from a
    // visitor's review.
    const QRegularExpression visitorScripts(
        QStringLiteral("\\p{Thai}|\\p{Devanagari}|\\p{Arabic}|\\p{Hebrew}|\\p{Hangul}"),
        QRegularExpression::UseUnicodePropertiesOption);
    struct Case {
        const char* storefront;
        QRegularExpression script;
    };
    // Chinese and Japanese are told by their script. German shares its letters with other
    // languages, so an umlaut, an ß or one of some common short words has to give it away.
    for (const Case& c :
         {Case{"cn", QRegularExpression(QStringLiteral("\\p{Han}"))},
          Case{"jp", QRegularExpression(QStringLiteral("\\p{Hiragana}|\\p{Katakana}"))},
          Case{"de", QRegularExpression(QStringLiteral("[äöüß]|\\b(und|nicht|mit|seit|ich|die|der|das|im|ein|"
                                                       "eine|auf|kein|keine|nach|wird)\\b"))}}) {
        const auto entries = entriesOf(getJson(path.arg(QLatin1String(c.storefront)).arg(1).arg(ideAppId)));
        // The first entry is the app, so more than one entry means that there is at least one
        // review to check.
        ASSERT_GT(entries.size(), 1u) << c.storefront;
        EXPECT_FALSE(entries.front().contains("im:rating")); // the page starts with the app itself
        std::set<int> ratings;
        for (std::size_t at = 1; at < entries.size(); ++at) {
            ratings.insert(labelOf(entries[at], "im:rating").toInt());
            // Now and then a visitor writes in a script of their own.
            const QString content = labelOf(entries[at], "content");
            EXPECT_TRUE(content.contains(c.script) || content.contains(visitorScripts)) << c.storefront;
            EXPECT_FALSE(labelOf(entries[at], "im:version").isEmpty());
            EXPECT_TRUE(labelOf(entries[at], "updated").endsWith(QLatin1String("-07:00")));
        }
        // The set is sorted, so its ends are the lowest and highest rating. At least three
        // different ratings must appear, all within 1 to 5.
        EXPECT_GE(*ratings.begin(), 1);
        EXPECT_LE(*ratings.rbegin(), 5);
        EXPECT_GT(ratings.size(), 2u);
    }
    // Page 10 lies beyond this app's last review. It still answers with status 200, and the feed
    // just has no "entry" member.
    const json::value pastTheEnd = getJson(path.arg(QStringLiteral("us")).arg(10).arg(ideAppId + 300));
    EXPECT_FALSE(pastTheEnd.at("feed").as_object().contains("entry"));
    EXPECT_TRUE(entriesOf(getJson(path.arg(QStringLiteral("us")).arg(1).arg(12345))).empty());
}

// A review read twice is one review: however many pages an app has, no review comes back under a new id,
// and no visitor writes twice about the same app.
TEST_F(StoreRoutesTest, ReviewPagesNeverRepeatAReview) {
    const QString path = QStringLiteral("/store/%1/rss/customerreviews/page=%2/id=%3/sortby=mostrecent/json");
    for (const char* storefront : {"us", "cn", "de"}) {
        // Two sets catch two kinds of repeat: the same id on two pages, and the same author, title
        // and content under a new id.
        std::set<QString> ids;
        std::set<QString> reviews;
        std::size_t count = 0;
        for (int page = 1; page <= 10; ++page) {
            const auto entries =
                entriesOf(getJson(path.arg(QLatin1String(storefront)).arg(page).arg(ideAppId)));
            // Skips the app at the head of the page. A page past the end has no entries, so the
            // loop does not start and count stays as it was.
            for (std::size_t at = 1; at < entries.size(); ++at, ++count) {
                ids.insert(text(entries[at].at("id").at("label")));
                reviews.insert(text(entries[at].at("author").at("name").at("label")) + u'|' +
                               labelOf(entries[at], "title") + u'|' + labelOf(entries[at], "content"));
            }
        }
        // Makes sure that enough reviews were read over the ten pages; with none, the two
        // comparisons below would hold without proving anything.
        ASSERT_GT(count, 50u) << storefront;
        EXPECT_EQ(ids.size(), count) << storefront;
        EXPECT_EQ(reviews.size(), count) << storefront;
    }
}

TEST_F(StoreRoutesTest, PicturesArePngsOfTheAskedSizeAndDifferBetweenApps) {
    struct Case {
        QString path;
        QSize size;
    };
    // The size stands in the file name as width x height, and "-85" after it must not change it:
    // "53x53bb-85" still gives 53 by 53.
    for (const Case& c :
         {Case{QStringLiteral("/web/image/%1/icon/200x200bb.png").arg(ideAppId), {200, 200}},
          Case{QStringLiteral("/web/image/%1/icon/53x53bb-85.png").arg(ideAppId), {53, 53}},
          Case{QStringLiteral("/web/image/%1/screen1/392x696bb.png").arg(ideAppId), {392, 696}}}) {
        const Answer answer = get(c.path);
        ASSERT_EQ(answer.status, 200) << qPrintable(c.path);
        EXPECT_EQ(answer.contentType, "image/png");
        // Decodes the bytes instead of trusting the content type. Data that is not a PNG gives an
        // empty image, whose size matches no case.
        EXPECT_EQ(QImage::fromData(answer.body, "PNG").size(), c.size) << qPrintable(c.path);
    }
    // Same size and kind for two neighbouring ids, so a difference in the bytes comes from the app
    // itself.
    EXPECT_NE(get(QStringLiteral("/web/image/%1/icon/100x100bb.png").arg(ideAppId)).body,
              get(QStringLiteral("/web/image/%1/icon/100x100bb.png").arg(ideAppId + 1)).body);
    // A size far too large is refused with 404, the same answer an unknown app gets.
    EXPECT_EQ(get(QStringLiteral("/web/image/%1/icon/99999x99999bb.png").arg(ideAppId)).status, 404);
    EXPECT_EQ(get(QStringLiteral("/web/image/12345/icon/100x100bb.png")).status, 404);
}

TEST_F(StoreRoutesTest, AppPagesEmbedTheirDataInTheOlderAndTheDecember2025Shape) {
    // An odd id gets the older shape, an even one the newer; both of these apps sell purchases.
    const json::value older = pageDataOf(get(QStringLiteral("/web/cn/app/id%1").arg(ideAppId + 5)).body);
    // The older shape is an object whose "data" holds the list of pages; the newer one below is
    // that list itself.
    const json::object& olderPage = older.at("data").as_array().front().at("data").as_object();
    EXPECT_FALSE(text(olderPage.at("lockup").at("subtitle")).isEmpty());
    EXPECT_FALSE(
        text(olderPage.at("shelfMapping").at("description").at("items").at(0).at("paragraph").at("text"))
            .isEmpty());
    const json::array& olderInfo = olderPage.at("shelfMapping").at("information").at("items").as_array();
    // Purchases are the last row of the information shelf in both shapes, so both checks read the
    // back of the list.
    const json::object& olderPurchases = olderInfo.back().as_object();
    // The page is from the Chinese storefront, so the row's title must be in Chinese.
    EXPECT_TRUE(text(olderPurchases.at("title")).contains(QStringLiteral("内购")));
    EXPECT_TRUE(olderPurchases.at("items").at(0).as_object().contains("leadingText"));

    // Adding 2 keeps the id even, which gives the newer shape. The extra name before the id must
    // not keep the route from finding the app.
    const Answer newer = get(QStringLiteral("/web/us/app/some-name/id%1").arg(ideAppId + 2));
    ASSERT_EQ(newer.status, 200);
    const json::value data = pageDataOf(newer.body);
    ASSERT_TRUE(data.is_array());
    const json::object& page = data.at(0).at("data").as_object();
    const json::object& purchases =
        page.at("shelfMapping").at("information").at("items").as_array().back().as_object();
    EXPECT_TRUE(text(purchases.at("title")).contains(QLatin1String("in-app purchase"), Qt::CaseInsensitive));
    // The newer shape puts the purchases in "textPairs" where the older one has "leadingText".
    EXPECT_TRUE(purchases.at("items").at(0).as_object().contains("textPairs"));
    // The newer shape lists them a second time here, where the first row has no "leadingText" and
    // the last has "trailingText", so a reader cannot treat the rows alike.
    const json::array& listed = purchases.at("items_V3").as_array();
    EXPECT_FALSE(listed.front().as_object().contains("leadingText"));
    EXPECT_TRUE(listed.back().as_object().contains("trailingText"));

    EXPECT_EQ(get(QStringLiteral("/web/us/app/id12345")).status, 404);
}

} // namespace
