// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/InAppPurchase.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// The page data around an information shelf, in the stated shape or as pages have been sent since late
// 2025 (the array alone).
QByteArray pageWith(const QByteArray& informationItems, bool bareArray = false) {
    // The items are pasted in as they are, so a test can also pass something that is not an array.
    const QByteArray element =
        R"({"intent":{},"data":{"shelfMapping":{"information":{"items":)" + informationItems + "}}}}";
    return bareArray ? "[" + element + "]" : R"({"data":[)" + element + "]}";
}

std::vector<InAppPurchase> purchases(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<InAppPurchase> list;
    for (const auto& [name, price] : pairs)
        list.push_back({QString::fromUtf8(name), QString::fromUtf8(price)});
    return list;
}

} // namespace

// The section is found by its title, which may hold more than the words looked for. Only the first
// match is read, so the later "内购 again" adds nothing.
TEST(InAppPurchase, ReadsThePurchasesSection) {
    const QByteArray chinese = pageWith(R"([{"title":"年龄分级"},{"title":"App 内购买项目 内购","items":[
        {"leadingText":"月度会员","trailingText":"¥18.00"},
        {"leadingText":"  ","trailingText":"¥1.00"},
        {"leadingText":"Tom &amp; Jerry&#39;s pack ","trailingText":""},
        {"leadingText":"no price"},
        {"leadingText":"年度会员","trailingText":"¥128.00"}]},
        {"title":"内购 again","items":[{"leadingText":"ignored","trailingText":"¥1"}]}])");
    // Five items give three purchases. The blank name and the item without a price member are
    // dropped, while an empty price is kept. Names are trimmed and their HTML entities decoded, so
    // "&amp;" becomes "&".
    EXPECT_EQ(parseInAppPurchases(chinese),
              purchases({{"月度会员", "¥18.00"}, {"Tom & Jerry's pack", ""}, {"年度会员", "¥128.00"}}));

    // Letter case in the title does not matter.
    const QByteArray english =
        pageWith(R"([{"title":"IN-APP PURCHASES","items":[{"leadingText":"Pro","trailingText":"$4.99"}]}])");
    EXPECT_EQ(parseInAppPurchases(english), purchases({{"Pro", "$4.99"}}));
}

// The section holds the same purchases in two forms, "items" and "items_V3", and each must come
// out once. The header, which has no name or price, gives no purchase.
TEST(InAppPurchase, AcceptsThePagesOfLate2025) {
    const QByteArray page = pageWith(R"([{"title":"In-App Purchases",
        "items":[{"textPairs":[["Pro","$4.99"],["Lifetime","$29.99"]]}],
        "items_V3":[{"$kind":"header"},{"leadingText":"Pro","trailingText":"$4.99"},
                    {"leadingText":"Lifetime","trailingText":"$29.99"}]}])",
                                     true);
    EXPECT_EQ(parseInAppPurchases(page), purchases({{"Pro", "$4.99"}, {"Lifetime", "$29.99"}}));
}

TEST(InAppPurchase, GivesNothingWithoutASection) {
    // Text that is not JSON, missing levels and members of the wrong type all give an empty list,
    // not an error, as does a section with no items.
    const QByteArray cases[] = {
        "not json",
        R"({"data":[]})",
        R"({"data":{"shelfMapping":{}}})",
        pageWith(R"([{"title":"Ratings"}])"),
        pageWith(R"([{"title":"In-App Purchases"}])"),
        pageWith(R"({"title":"In-App Purchases"})"),
        pageWith(R"(["In-App Purchases",{"title":"In-App Purchases","items":[]}])"),
    };
    for (const auto& page : cases)
        EXPECT_TRUE(parseInAppPurchases(page).empty()) << page.constData();
}
