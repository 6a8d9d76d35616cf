// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppStoreLinks.h"

#include "platform/LinkOpener.h"
#include "store/StoreRegion.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Checks the App Store addresses built for an app and for a storefront, and how an app id is read
// from what a user types or pastes.
TEST(AppStoreLinks, AppPageIsOnTheStoreWebHost) {
    const Hosts hosts;
    EXPECT_EQ(AppStoreLinks::app(284882215, *StoreRegion::of(QStringLiteral("gb")), hosts)->toString(),
              QStringLiteral("https://apps.apple.com/gb/app/id284882215"));
}

TEST(AppStoreLinks, StorefrontOpensAsAWebPage) {
    QList<QUrl> opened;
    // The opener is given a function that only records the address, so the test can compare it and
    // no browser starts.
    const LinkOpener opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const Hosts hosts;
    AppStoreLinks::openStorefront(*StoreRegion::of(QStringLiteral("jp")), opener, hosts);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://apps.apple.com/jp/"))}));
}

TEST(AppStoreLinks, AppIdFromTypedOrPastedText) {
    // Surrounding white space and the case of "ID" do not matter, but other words before the id
    // do. The last two numbers exceed 9223372036854775807, the largest std::int64_t, and give
    // nothing instead of wrapping round.
    const std::pair<const char*, std::optional<std::int64_t>> table[] = {
        {" 42 \n", 42},
        {"https://apps.apple.com/us/app/notes/id1234567890?mt=8&uo=4", 1234567890},
        {"ID1234567", 1234567},
        {"see id12345", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"id99999999999999999999", std::nullopt},
        {"123456789012345678901", std::nullopt},
    };
    for (const auto& [text, expected] : table)
        EXPECT_EQ(AppStoreLinks::extractAppId(QString::fromLatin1(text)), expected) << text;
}
