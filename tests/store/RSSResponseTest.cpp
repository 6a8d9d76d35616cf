// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RSSResponse.h"

#include "core/Json.h"
#include "platform/Hosts.h"
#include "store/ChartService.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Checks how a store feed is decoded and how ChartService::rows() turns its entries into chart
// rows. Decoding is lenient inside the feed, where a bad entry or member is left empty, but strict
// about the feed object itself. The helpers build small feeds as text; decoded() stops at the
// feed, while rowsOf() goes on to the rows, with "us" as the storefront and default hosts.
QByteArray feedOf(const QByteArray& entries) {
    return "{\"feed\":{\"author\":{},\"entry\":" + entries + "}}";
}

// The id appears both in the address and as an attribute. Text passed as `extra` must begin with a
// comma, since it is added straight after the id member.
QByteArray entry(const QByteArray& name, const QByteArray& id, const QByteArray& extra = {}) {
    return "{\"im:name\":{\"label\":\"" + name + "\"},\"id\":{\"label\":\"https://x/app/id" + id +
           "\",\"attributes\":{\"im:id\":\"" + id + "\"}}" + extra + "}";
}

// A failed decode is recorded as a test failure and gives an empty feed, so the caller can go on
// without reading a missing value.
RSSFeed decoded(const QByteArray& json) {
    auto response = json::decode<RSSResponse>(json);
    EXPECT_TRUE(response) << (response ? "" : response.error().description().toStdString());
    return response ? response->feed : RSSFeed{};
}

std::vector<RankingApp> rowsOf(const QByteArray& json) {
    return ChartService::rows(decoded(json), QStringLiteral("us"), Hosts());
}

} // namespace

TEST(RSSResponse, EntryListsAreReadForgivingly) {
    // A single entry may come as a bare object instead of a list and then reads as a list of one.
    EXPECT_EQ(decoded(feedOf(entry("One", "1"))).entry.size(), 1u);
    EXPECT_TRUE(decoded("{\"feed\":{}}").entry.empty());
    EXPECT_TRUE(decoded(feedOf("\"text\"")).entry.empty());
    // Without a feed object there is nothing to be lenient about, so decoding fails.
    EXPECT_FALSE(json::decode<RSSResponse>("{\"other\":{}}"));
    EXPECT_FALSE(json::decode<RSSResponse>("{\"feed\":[]}"));

    // An entry that is not an object is skipped, and the others keep their places.
    const RSSFeed feed = decoded(feedOf("[" + entry("One", "1") + ",42," + entry("Three", "3") + "]"));
    ASSERT_EQ(feed.entry.size(), 3u);
    EXPECT_TRUE(feed.entry[0] && !feed.entry[1] && feed.entry[2]);
    const auto rows = ChartService::rows(feed, QStringLiteral("us"), Hosts());
    ASSERT_EQ(rows.size(), 2u);
    // The rank is the place in the feed, so the skipped entry still uses up rank 2.
    EXPECT_EQ(rows[1].rank, 3);
}

TEST(RSSResponse, ABrokenMemberLeavesOnlyItsOwnFieldEmpty) {
    const RSSFeed feed =
        decoded(feedOf("[" +
                       entry("A", "1",
                             ",\"im:artist\":\"plain\",\"link\":{\"attributes\":{\"href\":"
                             "\"https://x/app/a\"}},\"category\":{\"label\":\"no attributes\"}") +
                       "," + entry("B", "2", ",\"link\":[{\"rel\":\"x\"}]") + "," +
                       entry("B2", "22", ",\"link\":[\"text\"]") + "," +
                       "{\"im:name\":{\"label\":\"C\"},\"id\":{\"label\":\"u\",\"attributes\":{}}}" + "]"));
    ASSERT_EQ(feed.entry.size(), 4u);
    const RSSEntry& a = *feed.entry[0];
    // A plain string where an object is expected empties the artist, and a category without
    // attributes is dropped. Name and id are untouched.
    EXPECT_FALSE(a.artist);
    EXPECT_FALSE(a.category);
    // Like entries, a single link object reads as a list of one.
    ASSERT_EQ(a.links.size(), 1u);
    EXPECT_EQ(a.links[0].attributes->href, QStringLiteral("https://x/app/a"));
    EXPECT_TRUE(a.name && a.identifier);
    // A link without attributes is still a link; a list holding a string reads as no links.
    ASSERT_EQ(feed.entry[1]->links.size(), 1u);
    EXPECT_FALSE(feed.entry[1]->links[0].attributes);
    EXPECT_TRUE(feed.entry[2]->links.empty());
    // Attributes without "im:id" make no identifier at all.
    EXPECT_FALSE(feed.entry[3]->identifier);
}

TEST(RSSResponse, RowsTakeTheirFieldsFromTheEntry) {
    const QByteArray full =
        entry("Game", "555",
              ",\"im:artist\":{\"label\":\"Dev\",\"attributes\":{\"im:id\":\"+77\"}},"
              "\"summary\":{\"label\":\"About\"},"
              "\"im:image\":[{\"label\":\"https://i/53x53bb.png\"},{\"label\":\"https://i/"
              "100x100bb.png\"}],"
              "\"category\":{\"attributes\":{\"im:id\":\"6014\",\"term\":\"Spiele\","
              "\"label\":\"Spiele\"}},"
              "\"im:releaseDate\":{\"label\":\"2009-05-03T19:43:49-07:00\"},"
              "\"link\":[{\"attributes\":{\"href\":\"https://x/video\"}},"
              "{\"attributes\":{\"href\":\"https://apps.x/us/app/game/id555\"}}]");
    // Has no id attribute and no link, and a genre id that is not known, so these fields must come
    // from elsewhere.
    const QByteArray byTerm =
        "{\"im:name\":{\"label\":\"Term\"},\"id\":{\"label\":\"https://apps.x/app/ID123?mt=8\"},"
        "\"category\":{\"attributes\":{\"im:id\":\"9999\",\"term\":\"Odd\",\"label\":\"Lbl\"}},"
        "\"im:releaseDate\":{\"label\":\"2020-01-01T00:00:00.250Z\"}}";
    // The developer's address is a trap: "android1" contains "id1", which must not be taken for
    // the id.
    const QByteArray byLabel = "{\"im:name\":{\"label\":\"Label\"},\"id\":{\"label\":\"id42\"},"
                               "\"im:artist\":{\"label\":\"Droid\",\"attributes\":{\"href\":"
                               "\"https://apps.x/hk/developer/android1-labs/id310634000?mt=8&uo=2\"}},"
                               "\"category\":{\"attributes\":{\"im:id\":\"0\",\"label\":\"Lbl\"}},"
                               "\"im:releaseDate\":{\"label\":\"yesterday\"}}";
    // An empty name and an address without an id each make an entry unusable, so five entries give
    // three rows.
    const QByteArray unusable = "{\"im:name\":{\"label\":\"\"},\"id\":{\"label\":\"id1\"}},"
                                "{\"im:name\":{\"label\":\"No id\"},\"id\":{\"label\":\"https://x/none\"}}";
    const auto rows = rowsOf(feedOf("[" + full + "," + byTerm + "," + byLabel + "," + unusable + "]"));
    ASSERT_EQ(rows.size(), 3u);

    const RankingApp& game = rows[0];
    EXPECT_EQ(game.appId, QStringLiteral("555"));
    EXPECT_EQ(game.rank, 1);
    EXPECT_EQ(game.developer, QStringLiteral("Dev"));
    // A leading plus sign is accepted in the number.
    EXPECT_EQ(game.artistId, 77);
    // For the known genre 6014 the row uses the program's own name, not the feed's "Spiele".
    EXPECT_EQ(game.category, QStringLiteral("Games"));
    EXPECT_EQ(game.genreId, 6014);
    // The size in the image's address is replaced by 200x200, which the feed does not offer
    // itself.
    EXPECT_EQ(game.artworkURLString, QStringLiteral("https://i/200x200bb.png"));
    // The video link comes first in the list but is passed over for the app's page.
    EXPECT_EQ(game.storeURLString, QStringLiteral("https://apps.x/us/app/game/id555"));
    EXPECT_EQ(game.summary, QStringLiteral("About"));
    // 19:43:49 at seven hours behind UTC is 02:43:49 on the next day.
    EXPECT_EQ(game.releaseDate, QDateTime(QDate(2009, 5, 4), QTime(2, 43, 49), QTimeZone::utc()));
    EXPECT_FALSE(game.averageRating || game.ratingCount || game.version);

    // The id is read from the address, whatever the case of "ID" and without the query after it.
    EXPECT_EQ(rows[1].appId, QStringLiteral("123"));
    // With an unknown genre the term is used before the label.
    EXPECT_EQ(rows[1].category, QStringLiteral("Odd"));
    EXPECT_EQ(rows[1].artworkURLString, QString());
    // Without a link the address is built from the web host, the storefront and the id.
    EXPECT_EQ(rows[1].storeURLString, QStringLiteral("https://apps.apple.com/us/app/id123"));
    EXPECT_EQ(rows[1].releaseDate, QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0, 250), QTimeZone::utc()));
    EXPECT_EQ(rows[1].developer, QString());
    EXPECT_FALSE(rows[1].artistId);

    EXPECT_EQ(rows[2].appId, QStringLiteral("42"));
    // This category has no term, so the label is what remains.
    EXPECT_EQ(rows[2].category, QStringLiteral("Lbl"));
    EXPECT_EQ(rows[2].genreId, 0);
    // A date that cannot be read stays empty and does not cost the row.
    EXPECT_FALSE(rows[2].releaseDate);
    // Real feeds give the developer's id only as the last segment of the developer page's address.
    EXPECT_EQ(rows[2].artistId, 310634000);
}
