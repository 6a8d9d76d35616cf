// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Search, lookup and developer apps against a stand-in store.

#include "store/AppLookup.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "tests/store/StoreFixture.h"

#include <QTimeZone>
#include <QTimer>

using namespace tavlin;
using namespace tavlin::test;
using namespace std::chrono_literals;

namespace {

// Initialised before any test runs, so the region catalogue must already be usable at that point.
const StoreRegion gb = *StoreRegion::of(QStringLiteral("gb"));

// Splits at each single space, so a double space in the list would add an empty entry.
QStringList words(const char* list) {
    return QString::fromLatin1(list).split(u' ');
}

// Keeps the keys in the order they were sent. Comparing with a list therefore checks the order of
// the parameters as well as their presence.
QStringList keysOf(const standins::ReceivedRequest& request) {
    QStringList keys;
    for (const auto& [key, value] : request.query.queryItems())
        keys << key;
    return keys;
}

// The first result has no trackId and must be passed over. The second lacks trackName,
// trackViewUrl and description, and its screenshotUrls is empty, so the tests can see what the
// service puts in place of each. The file size is a string here while the price is a number.
const QByteArray lookupAnswer = R"({"resultCount":2,"results":[
    {"artistName":"No id here"},
    {"trackId":1234567890,"artistId":77,"artistName":"Quill Labs","primaryGenreName":"Productivity",
     "primaryGenreId":6007,"artworkUrl100":"https://img.example/100x100bb.png","version":"2.1",
     "averageUserRating":4.5,"userRatingCount":12,"screenshotUrls":[],
     "ipadScreenshotUrls":["https://img.example/ipad1.png"],"fileSizeBytes":"39020465","price":0,
     "formattedPrice":"Free","currency":"GBP","releaseDate":"2020-01-01T08:00:00Z",
     "currentVersionReleaseDate":"2024-05-01T10:20:30.250Z","contentAdvisoryRating":"4+",
     "minimumOsVersion":"15.0","releaseNotes":"Faster sync."}]})";

} // namespace

class StoreSearch : public StoreFixture {};

// Three genres are tried: none, 0 and 6014. A genre of 0 counts as none, so genreId appears for
// the last one alone.
TEST_F(StoreSearch, SendsTheTermIntactWithTheGenreOnlyWhenGiven) {
    answer(QStringLiteral("/search"), R"({"results":[]})");
    for (const std::optional<std::int64_t> genre :
         {std::optional<std::int64_t>(), std::optional<std::int64_t>(0), std::optional<std::int64_t>(6014)}) {
        server.clearRequests();
        EXPECT_TRUE(runTask(service->searchApps(QStringLiteral("  C++ ide\n"), gb, genre, {})).empty());
        ASSERT_EQ(server.requests().size(), 1u);
        const auto& request = server.requests().front();
        // White space around the term is dropped and the space inside it is kept. The plus signs
        // must go out as %2B, because a server may read a bare plus in a query as a space and
        // would then search for "C ide".
        EXPECT_TRUE(
            request.query.query(QUrl::FullyEncoded).startsWith(QStringLiteral("term=C%2B%2B%20ide&")));
        QStringList expected = words("term country entity limit");
        if (genre == 6014)
            expected << QStringLiteral("genreId");
        EXPECT_EQ(keysOf(request), expected);
        EXPECT_EQ(request.query.queryItemValue(QStringLiteral("country")), QStringLiteral("gb"));
        EXPECT_EQ(request.query.queryItemValue(QStringLiteral("limit")), QStringLiteral("200"));
        if (genre == 6014)
            EXPECT_EQ(request.query.queryItemValue(QStringLiteral("genreId")), QStringLiteral("6014"));
    }

    server.clearRequests();
    // A term that is blank after trimming gives an empty list without asking the server.
    EXPECT_TRUE(runTask(service->searchApps(QStringLiteral(" \t\n"), gb, {}, {})).empty());
    EXPECT_TRUE(server.requests().empty());
}

// Of four results one survives: an id of 0, an empty name and a null name each drop their result
// without failing the search. The repeated trackName in the third is tolerated.
TEST_F(StoreSearch, TurnsQualifyingResultsIntoUnrankedRows) {
    answer(QStringLiteral("/search"), R"({"resultCount":4,"results":[
        {"trackId":0,"trackName":"Zero id"},
        {"trackId":11,"trackName":""},
        {"trackId":12,"trackName":"Notes Pro","trackName":"Notes Pro","artistName":"Quill","primaryGenreId":6007,
         "primaryGenreName":"Productivity","artworkUrl100":"https://img.example/a/100x100bb.jpg",
         "averageUserRating":0,"userRatingCount":3,"description":"Write."},
        {"trackId":13,"trackName":null}]})");
    const auto rows = runTask(service->searchApps(QStringLiteral("notes"), gb, {}, {}));
    ASSERT_EQ(rows.size(), 1u);
    // The artwork address is rewritten from 100x100bb to 200x200bb. The store address is built
    // from region and id, as the answer has none. A rating of 0 stays 0.0, while members absent
    // from the answer, such as the version, stay empty. A rank of 0 marks a row that belongs to no
    // chart.
    const RankingApp expected{.appId = QStringLiteral("12"),
                              .rank = 0,
                              .name = QStringLiteral("Notes Pro"),
                              .developer = QStringLiteral("Quill"),
                              .category = QStringLiteral("Productivity"),
                              .artworkURLString = QStringLiteral("https://img.example/a/200x200bb.jpg"),
                              .summary = QStringLiteral("Write."),
                              .storeURLString = QStringLiteral("https://apps.apple.com/gb/app/id12"),
                              .averageRating = 0.0,
                              .ratingCount = 3,
                              .version = std::nullopt,
                              .genreId = 6007,
                              .artistId = std::nullopt,
                              .releaseDate = std::nullopt};
    EXPECT_EQ(rows.front(), expected);
}

// A result without a trackId fails the whole search, even with a good result before it, whereas an
// id of 0 merely drops its row. A missing results member is an error too and does not read as an
// empty list.
TEST_F(StoreSearch, FailuresOfTheSearchReachTheCaller) {
    struct Case {
        const char* name;
        std::optional<standins::Script> script;
        QByteArray body;
        TavlinOnlineAPIError expected;
    };
    const Case cases[] = {
        {"server", standins::Script::answering(503), {}, TavlinOnlineAPIError::server},
        {"throttled", standins::Script::answering(403), {}, TavlinOnlineAPIError::rateLimited},
        {"not json",
         standins::Script::failing(standins::Fault::brokenBody),
         {},
         TavlinOnlineAPIError::decoding},
        {"result without id", std::nullopt,
         R"({"results":[{"trackId":5,"trackName":"A"},{"trackName":"B"}]})", TavlinOnlineAPIError::decoding},
        {"no results member", std::nullopt, R"({"resultCount":0})", TavlinOnlineAPIError::decoding},
    };
    QByteArray body;
    // The handler holds `body` by reference, so each case can change the answer without adding the
    // route again.
    server.addRoute(QStringLiteral("/search"), [&body](const standins::ReceivedRequest&) {
        return standins::Reply{200, "application/json", body, {}};
    });
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears what the previous case left behind. Otherwise its scripted failure could answer
        // this case's request.
        server.clearScripts();
        // Cases that rely on a script get a valid empty answer as their body, so the error they
        // see can come only from the script.
        body = testCase.body.isEmpty() ? QByteArray(R"({"results":[]})") : testCase.body;
        if (testCase.script)
            server.script(QStringLiteral("/search"), *testCase.script);
        EXPECT_EQ(storeErrorOf(service->searchApps(QStringLiteral("maps"), gb, {}, {})), testCase.expected);
    }
}

// The id is read out of the link, 1234567890 here, and the lookup's result becomes the single row.
// The search route would answer with nothing, and the test checks that it was not asked at all.
TEST_F(StoreSearch, PastedLinkIsLookedUpAndRememberedFirst) {
    answer(QStringLiteral("/lookup"), lookupAnswer);
    answer(QStringLiteral("/search"), R"({"results":[]})");
    const auto rows = runTask(service->searchApps(
        QStringLiteral("https://apps.apple.com/gb/app/quill/id1234567890?mt=8"), gb, {}, {}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].appId, QStringLiteral("1234567890"));
    EXPECT_EQ(rows[0].rank, 0);
    EXPECT_EQ(rows[0].version, QStringLiteral("2.1"));
    EXPECT_EQ(rows[0].artistId, 77);
    EXPECT_EQ(rows[0].averageRating, 4.5);
    EXPECT_EQ(rows[0].category, QStringLiteral("Productivity"));
    // The lookup answer does hold a release date, but a row made from it leaves the date empty.
    EXPECT_FALSE(rows[0].releaseDate);
    EXPECT_TRUE(server.requests(QStringLiteral("/search")).empty());
    // The lookup has also filed the app's metadata under its id and the storefront's code.
    EXPECT_EQ(runTask(metadata.metadata({1234567890}, QStringLiteral("gb"))).size(), 1u);
}

// The link is tried first, against a lookup that finds nothing. The text "123" follows with
// lookups set to fail. In both cases the search must run with the text exactly as typed, and a
// failed lookup must not reach the caller.
TEST_F(StoreSearch, AnIdThatDoesNotResolveIsSearchedAsText) {
    QByteArray lookupBody = R"({"resultCount":0,"results":[]})";
    server.addRoute(QStringLiteral("/lookup"), [&](const standins::ReceivedRequest&) {
        return standins::Reply{200, "application/json", lookupBody, {}};
    });
    answer(QStringLiteral("/search"), R"({"results":[{"trackId":9,"trackName":"Nine"}]})");
    const QString link = QStringLiteral("https://apps.apple.com/gb/app/x/id9876543210");
    for (const QString& text : {link, QStringLiteral("123")}) {
        server.clearRequests();
        const auto rows = runTask(service->searchApps(text, gb, {}, {}));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, QStringLiteral("Nine"));
        ASSERT_EQ(server.requests(QStringLiteral("/search")).size(), 1u);
        // Decoded fully, because the link's reserved characters may be escaped in the query and
        // would then differ from the typed text.
        EXPECT_EQ(server.requests(QStringLiteral("/search"))[0].query.queryItemValue(QStringLiteral("term"),
                                                                                     QUrl::FullyDecoded),
                  text);
        // Set at the end of the pass, so it applies from the second text on: a lookup would now
        // answer 500 instead of an empty list.
        server.script(QStringLiteral("/lookup"), standins::Script::answering(500));
    }
}

class StoreLookup : public StoreFixture {};

// The result without an id is skipped and the second one is read.
TEST_F(StoreLookup, ReadsTheFirstResultWithAnIdAndRemembersIt) {
    answer(QStringLiteral("/lookup"), lookupAnswer);
    const AppLookup found = runTask(service->lookup(1234567890, gb, 10s, {}));
    const auto& request = server.requests().front();
    EXPECT_EQ(keysOf(request), words("id country"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("id")), QStringLiteral("1234567890"));

    EXPECT_EQ(found.appId, 1234567890);
    // The answer has no trackName, so the name is made from "App" and the id.
    EXPECT_EQ(found.name, QStringLiteral("App 1234567890"));
    EXPECT_EQ(found.artworkURLString, QStringLiteral("https://img.example/100x100bb.png"));
    EXPECT_EQ(found.storeURLString, QStringLiteral("https://apps.apple.com/gb/app/id1234567890"));
    // The iPad screenshots step in because the list of the others is empty.
    EXPECT_EQ(found.screenshotURLStrings, QStringList{QStringLiteral("https://img.example/ipad1.png")});
    // Sent as the string "39020465" and read as a number.
    EXPECT_EQ(found.fileSizeBytes, 39020465);
    EXPECT_EQ(found.priceValue, 0.0);
    EXPECT_EQ(found.releaseDate, QDateTime(QDate(2020, 1, 1), QTime(8, 0), QTimeZone::utc()));
    // The fraction .250 must survive as 250 ms, although the other date in the same answer has no
    // fraction.
    EXPECT_EQ(found.currentVersionReleaseDate,
              QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 250), QTimeZone::utc()));
    EXPECT_EQ(found.ageRating, QStringLiteral("4+"));
    EXPECT_EQ(found.summary, QString());

    // The metadata store keeps details of its own, such as the release notes and the developer's
    // id, under app and storefront.
    const auto remembered = runTask(metadata.metadata({1234567890}, QStringLiteral("gb")));
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0].releaseNotes, QStringLiteral("Faster sync."));
    EXPECT_EQ(remembered[0].developerId, 77);
}

// A size such as "12 MB", a date without a time and an empty date read as absent, and the lookup
// still succeeds. An empty name that is present stays empty and is not replaced by "App 5". The
// iPad screenshots are ignored here since the other list has an entry, and missing ratings read as
// 0.
TEST_F(StoreLookup, OddValuesReadLeniently) {
    answer(QStringLiteral("/lookup"), R"({"results":[{"trackId":5,"trackName":"","fileSizeBytes":"12 MB",
        "releaseDate":"2020-01-01","currentVersionReleaseDate":"","screenshotUrls":["s1"],
        "ipadScreenshotUrls":["i1"],"trackViewUrl":"https://store.example/five"}]})");
    const AppLookup found = runTask(service->lookup(5, gb, 10s, {}));
    EXPECT_EQ(found.name, QString());
    EXPECT_FALSE(found.fileSizeBytes);
    EXPECT_FALSE(found.releaseDate);
    EXPECT_FALSE(found.currentVersionReleaseDate);
    EXPECT_EQ(found.screenshotURLStrings, QStringList{QStringLiteral("s1")});
    EXPECT_EQ(found.storeURLString, QStringLiteral("https://store.example/five"));
    EXPECT_EQ(found.averageRating, 0.0);
    EXPECT_EQ(found.ratingCount, 0);
}

// No result, or none with an id, means notFound. A member of the wrong JSON type means decoding:
// the size must be a string and the price a number, the reverse of what these two cases send. The
// last id has 20 digits and exceeds the 64-bit maximum of 9223372036854775807, so it fails instead
// of wrapping round.
TEST_F(StoreLookup, NothingUsableIsNotFoundAndNothingIsRemembered) {
    QByteArray body;
    server.addRoute(QStringLiteral("/lookup"), [&body](const standins::ReceivedRequest&) {
        return standins::Reply{200, "application/json", body, {}};
    });
    const std::pair<const char*, TavlinOnlineAPIError> table[] = {
        {R"({"resultCount":0,"results":[]})", TavlinOnlineAPIError::notFound},
        {R"({"results":[{"trackName":"no id"}]})", TavlinOnlineAPIError::notFound},
        {R"({"results":[{"trackId":5,"fileSizeBytes":39020465}]})", TavlinOnlineAPIError::decoding},
        {R"({"results":[{"trackId":5,"price":"0.99"}]})", TavlinOnlineAPIError::decoding},
        {R"({"results":[{"trackId":99999999999999999999}]})", TavlinOnlineAPIError::decoding},
    };
    for (const auto& [answerBody, expected] : table) {
        body = answerBody;
        EXPECT_EQ(storeErrorOf(service->lookup(5, gb, 10s, {})), expected) << answerBody;
    }
    // None of the five answers may leave an entry behind, not even those that carried a valid id.
    EXPECT_EQ(runTask(metadata.entryCount()), 0u);
}

TEST_F(StoreLookup, CancelledCallerGetsCancellation) {
    answer(QStringLiteral("/lookup"), lookupAnswer);
    // Holds the answer back for 2 s, well past the stop at 50 ms, so the call is still pending
    // when it is cancelled.
    server.script(QStringLiteral("/lookup"), standins::Script::delayed(2s));
    std::stop_source stop;
    auto pending = service->lookup(1234567890, gb, 10s, stop.get_token());
    // The timer fires from the event loop that runs while the task is awaited below. `stop` is
    // captured by reference and lives until the end of the test.
    QTimer::singleShot(50, [&] { stop.request_stop(); });
    EXPECT_THROW(runTask(std::move(pending)), Cancelled);
}

class StoreDeveloperApps : public StoreFixture {};

// One of four results is left. The artist entry has no trackId, app 10 is the one the caller asked
// to leave out, and app 12 has an empty name. Here an entry without an id is skipped, while in a
// search it is an error.
TEST_F(StoreDeveloperApps, ListsTheOtherAppsOfTheDeveloper) {
    answer(QStringLiteral("/lookup"), R"({"results":[
        {"wrapperType":"artist","artistId":77,"artistName":"Quill Labs"},
        {"trackId":10,"trackName":"Quill Notes","artistId":77,"trackViewUrl":"https://store.example/10"},
        {"trackId":11,"trackName":"Quill Tasks","artistId":77,"artworkUrl100":"https://img.example/100x100bb.png",
         "primaryGenreId":6007,"averageUserRating":4.0,"version":"3"},
        {"trackId":12,"trackName":""}]})");
    const auto rows = runTask(service->developerApps(77, gb, QStringLiteral("10"), {}));
    EXPECT_EQ(keysOf(server.requests().front()), words("id entity country limit"));
    EXPECT_EQ(server.requests().front().query.queryItemValue(QStringLiteral("limit")), QStringLiteral("50"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].appId, QStringLiteral("11"));
    // Unlike in a search, the artwork keeps its 100x100bb size.
    EXPECT_EQ(rows[0].artworkURLString, QStringLiteral("https://img.example/100x100bb.png"));
    EXPECT_EQ(rows[0].storeURLString, QStringLiteral("https://apps.apple.com/gb/app/id11"));
    EXPECT_EQ(rows[0].artistId, 77);
    EXPECT_EQ(rows[0].genreId, 6007);
    // The answer has a rating of 4.0 and a version of "3" for this app, but these rows do not
    // carry them.
    EXPECT_FALSE(rows[0].averageRating);
    EXPECT_FALSE(rows[0].version);

    // A 429 is reported as rateLimited, the same kind a 403 gives in a search, and it reaches the
    // caller instead of becoming an empty list.
    server.script(QStringLiteral("/lookup"), standins::Script::answering(429));
    EXPECT_EQ(storeErrorOf(service->developerApps(77, gb, QString(), {})), TavlinOnlineAPIError::rateLimited);
}
