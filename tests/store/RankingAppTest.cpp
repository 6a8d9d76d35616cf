// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RankingApp.h"

#include "core/JsonCodec.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Checks the ordering, id parsing and JSON form of RankingApp on small rows built in place. The
// row helper gives its rows rank 99, so a rank such as 1 or 2 in an ordering test can only come
// from the sort. namesOf folds name and rank into one string, as in "Mar#1", so a single list
// comparison covers both order and renumbering.
RankingApp row(const char* name, std::optional<QDate> released = std::nullopt) {
    RankingApp app;
    app.appId = QStringLiteral("1");
    app.rank = 99;
    app.name = QString::fromUtf8(name);
    if (released)
        app.releaseDate = QDateTime(*released, QTime(12, 0), QTimeZone::utc());
    return app;
}

QStringList namesOf(const std::vector<RankingApp>& apps) {
    QStringList names;
    for (const auto& app : apps)
        names << app.name + u'#' + QString::number(app.rank);
    return names;
}

} // namespace

TEST(RankingApp, ReleaseOrderIsNewestFirstThenByNameWithUndatedLast) {
    EXPECT_EQ(namesOf(sortedByReleaseDate(
                  {row("Jan", QDate(2025, 1, 2)), row("Undated"), row("Mar", QDate(2025, 3, 1))})),
              QString::fromLatin1("Mar#1,Jan#2,Undated#3").split(u','));
    // Without dates the name decides, and its digits compare as numbers: 9 goes before 10, where a
    // plain text comparison would put "App 10" first.
    EXPECT_EQ(namesOf(sortedByReleaseDate({row("App 10"), row("App 9")})),
              QString::fromLatin1("App 9#1,App 10#2").split(u','));
    EXPECT_EQ(namesOf(sortedByReleaseDate({row("b", QDate(2025, 1, 1)), row("a", QDate(2025, 1, 1))})),
              QString::fromLatin1("a#1,b#2").split(u','));
    EXPECT_TRUE(sortedByReleaseDate({}).empty());
}

TEST(RankingApp, NumericIdIsAWholeDecimalNumber) {
    // The whole text has to parse. Leading zeros and a minus sign are accepted, while the last
    // value, twenty digits long, exceeds the 64-bit maximum of about 9.2e18 and gives no id
    // instead of a clamped one.
    const std::pair<const char*, std::optional<std::int64_t>> table[] = {
        {"", std::nullopt}, {"12a", std::nullopt},
        {"00123", 123},     {" 1", std::nullopt},
        {"-5", -5},         {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : table) {
        RankingApp app;
        app.appId = QString::fromLatin1(text);
        EXPECT_EQ(app.numericAppId(), expected) << text;
    }
}

TEST(RankingApp, JsonFormWritesOnlyPresentOptionalsAndNeedsEveryPlainField) {
    RankingApp app = row("Notes", QDate(2001, 1, 2));
    // Midnight replaces the helper's noon so that the date is written as exactly one day: dates
    // count seconds from 2001-01-01 UTC, which makes this one 86400.
    app.releaseDate = QDateTime(QDate(2001, 1, 2), QTime(0, 0), QTimeZone::utc());
    app.averageRating = 4.5;
    const QByteArray written = json::encode(app);
    EXPECT_EQ(written, R"({"appId":"1","rank":99,"name":"Notes","developer":"","category":"",)"
                       R"("artworkURLString":"","summary":"","storeURLString":"","averageRating":4.5,)"
                       R"("releaseDate":86400})");
    EXPECT_EQ(json::decode<RankingApp>(written).value(), app);

    const QByteArray plain = R"({"appId":"1","rank":1,"name":"A","developer":"","category":"",)"
                             R"("artworkURLString":"","storeURLString":"",)";
    const auto withNull =
        json::decode<RankingApp>(plain + R"("summary":"","averageRating":null,"extra":[1]})");
    ASSERT_TRUE(withNull);
    EXPECT_FALSE(withNull.value().averageRating);
    EXPECT_FALSE(json::decode<RankingApp>(plain + R"("averageRating":4})"));       // no summary
    // Here rank occurs twice, first as 1 and then as text; the text is not converted to a number,
    // so the decode fails.
    EXPECT_FALSE(json::decode<RankingApp>(plain + R"("summary":"","rank":"1"})")); // text rank
}
