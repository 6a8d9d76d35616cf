// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppNameFormatter.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Splits store names into the part shown and the tagline after it, and pins down which marks count
// as a separator. Each row is run through both displayName and suffix, which must agree on the
// place of the cut.
TEST(AppNameFormatter, SplitsNameAndTaglineAtTheFirstSeparator) {
    struct Case {
        const char* name;
        const char* display;
        std::optional<const char*> tagline;
    };
    // A plain hyphen between Latin letters needs spaces around it. A separator at the start leaves
    // the shown name whole yet still gives a tagline, and one at the end gives an empty tagline,
    // which differs from none.
    const Case cases[] = {
        {"Daily Planner: Notes, Docs", "Daily Planner", "Notes, Docs"},
        {"Foo-Bar", "Foo-Bar", std::nullopt},
        {"Foo - Bar", "Foo", "Bar"},
        {"天气—预报", "天气", "预报"},
        // Chinese punctuation is used by Han text but is not itself Han: no dash between Han there.
        {"微信。-聊天", "微信。-聊天", std::nullopt},
        {"笔记、-日程", "笔记、-日程", std::nullopt},
        {"「天气」-预报", "「天气」", "预报"},
        {"｜Tools", "｜Tools", "Tools"},
        {"Pro App |", "Pro App", ""},
        {"Notes｜笔记：日程", "Notes", "笔记：日程"},
        {"  Calm  ", "Calm", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(AppNameFormatter::displayName(name), QString::fromUtf8(c.display)) << c.name;
        const auto tagline = AppNameFormatter::suffix(name);
        ASSERT_EQ(tagline.has_value(), c.tagline.has_value()) << c.name;
        if (tagline)
            EXPECT_EQ(*tagline, QString::fromUtf8(*c.tagline)) << c.name;
    }
    // Trimming would leave nothing to show, so a blank name is returned unchanged.
    EXPECT_EQ(AppNameFormatter::displayName(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_FALSE(AppNameFormatter::suffix(QStringLiteral("   ")));
}
