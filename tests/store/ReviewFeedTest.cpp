// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ReviewFeed.h"

#include "core/Json.h"

#include <QTimeZone>
#include <QUuid>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs hand-built review JSON through json::decode and then parseReviews, and checks which reviews
// come out and with what fields. The entry helper joins its arguments into the text unescaped, so
// an id, rating or title given to it must not contain quotes or backslashes. idsOf does both steps
// and keeps only the ids, enough to show which entries survive and in what order.
QByteArray entry(const char* id, const char* rating, const char* title = "Nice") {
    return QByteArray(
               R"({"author":{"name":{"label":"Ann"},"uri":{"label":"x"}},"im:version":{"label":"2.1"},)"
               R"("im:rating":{"label":")") +
           rating + R"("},"id":{"label":")" + id + R"("},"title":{"label":")" + title +
           R"("},"content":{"label":"Body","attributes":{"type":"text"}},)"
           R"("updated":{"label":"2024-05-01T10:20:30-07:00"}})";
}

std::vector<QString> idsOf(const QByteArray& feedJson) {
    const auto decoded = json::decode<ReviewResponse>(feedJson);
    // ASSERT_TRUE needs a function returning void, so a failed decode is only recorded here, and
    // the check below keeps it from being dereferenced.
    EXPECT_TRUE(decoded.hasValue());
    std::vector<QString> ids;
    if (decoded)
        for (const auto& review : parseReviews(decoded->feed.entry))
            ids.push_back(review.id);
    return ids;
}

} // namespace

TEST(ReviewFeed, ReadsTheEntryListForgivingly) {
    // The title is a string where an object with a label is expected. That alone makes the entry
    // unreadable, although its rating is fine.
    const QByteArray broken = R"({"title":"a plain string","im:rating":{"label":"3"}})";
    const QByteArray appEntry =
        R"({"im:name":{"label":"Some App"},"id":{"label":"https://x","attributes":{}}})";
    struct Case {
        const char* name;
        QByteArray json;
        std::vector<QString> ids;
    };
    const std::vector<Case> cases = {
        {"list", R"({"feed":{"entry":[)" + entry("1", "5") + "," + entry("2", "4") + "]}}", {u"1"_s, u"2"_s}},
        {"single object", R"({"feed":{"entry":)" + entry("7", "2") + "}}", {u"7"_s}},
        {"no entry", R"({"feed":{"author":{}}})", {}},
        {"unreadable entry is skipped, the others keep their order",
         R"({"feed":{"entry":[)" + entry("1", "5") + "," + broken + "," + entry("3", "1") + "]}}",
         {u"1"_s, u"3"_s}},
        {"the app's own entry has no rating",
         R"({"feed":{"entry":[)" + appEntry + "," + entry("9", "3") + "]}}",
         {u"9"_s}},
        {"a single unreadable entry", R"({"feed":{"entry":)" + broken + "}}", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(c.json), c.ids) << c.name;

    // The feed object itself is required, whereas a feed without an entry list, as in the cases
    // above, simply gives no reviews.
    EXPECT_FALSE(json::decode<ReviewResponse>(R"({"entry":[]})").hasValue());
}

TEST(ReviewFeed, MapsEntriesToReviews) {
    // The rating must be a whole number: "+4" reads as 4, while "4.5" and the empty text drop
    // their entries. 7 is kept as it stands, with no clamping to five, so the second review is
    // entry d.
    const auto feed =
        json::decode<ReviewResponse>(R"({"feed":{"entry":[)" + entry("a", "+4") + "," + entry("b", "4.5") +
                                     "," + entry("c", "") + "," + entry("d", "7") + "]}}");
    ASSERT_TRUE(feed.hasValue());
    const auto reviews = parseReviews(feed->feed.entry);
    ASSERT_EQ(reviews.size(), 2u);
    EXPECT_EQ(reviews[0].rating, 4);
    EXPECT_EQ(reviews[1].rating, 7);
    const AppReview& first = reviews[0];
    EXPECT_EQ(first.author, u"Ann"_s);
    EXPECT_EQ(first.title, u"Nice"_s);
    EXPECT_EQ(first.content, u"Body"_s);
    EXPECT_EQ(first.version, u"2.1"_s);
    ASSERT_TRUE(first.date.has_value());
    // 10:20:30 at seven hours behind UTC is 17:20:30 UTC.
    EXPECT_EQ(*first.date, QDateTime(QDate(2024, 5, 1), QTime(17, 20, 30), QTimeZone::utc()));
}

TEST(ReviewFeed, FillsWhatAnEntryLacks) {
    const QByteArray bare = R"({"feed":{"entry":[{"im:rating":{"label":"3"},"author":{},)"
                            R"("updated":{"label":"2024-05-01"}},{"im:rating":{"label":"3"}}]}})";
    const auto feed = json::decode<ReviewResponse>(bare);
    ASSERT_TRUE(feed.hasValue());
    const auto first = parseReviews(feed->feed.entry);
    const auto second = parseReviews(feed->feed.entry);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].author, u""_s);
    EXPECT_EQ(first[0].title, u""_s);
    // A day without a time is not accepted as a date, but the review is kept.
    EXPECT_FALSE(first[0].date.has_value());
    // An entry without an id gets a random UUID in upper case, made anew on each parse. Such an id
    // tells reviews of one parse apart but cannot match the same review across two parses.
    EXPECT_FALSE(QUuid::fromString(first[0].id).isNull());
    EXPECT_EQ(first[0].id, first[0].id.toUpper());
    EXPECT_NE(first[0].id, first[1].id);
    EXPECT_NE(first[0].id, second[0].id);
}
