// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/AppLanguage.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Checks how a language identifier becomes one of the supported codes, and how a stored choice
// ranks against the preferred languages. Underscore and hyphen forms are both accepted, a region
// can decide the Chinese script (zh_TW gives zh-Hant), and an unsupported or empty identifier
// gives en.
TEST(AppLanguage, MatchesSystemIdentifiers) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW", "zh-Hant"}, {"zh-Hans-CN", "zh-Hans"},
        {"zh", "zh-Hans"},    {"zh-Hant-HK", "zh-Hant"},
        {"pt-BR", "pt"},      {"pt-PT", "pt"},
        {"en_GB", "en"},      {"es-419", "es"},
        {"nb", "en"},         {"he", "en"},
        {"sv", "en"},         {"", "en"},
    };
    for (auto [identifier, expected] : cases)
        EXPECT_EQ(AppLanguage::matched(QString::fromUtf8(identifier)), QString::fromUtf8(expected))
            << identifier;
}

TEST(AppLanguage, StoredChoiceWinsOnlyWhenSupported) {
    EXPECT_EQ(AppLanguage::currentCode(QStringLiteral("de"), {QStringLiteral("fr")}), QStringLiteral("de"));
    // An unsupported stored code is skipped rather than turned into English, so the preferred list
    // still gets its say.
    EXPECT_EQ(AppLanguage::currentCode(QStringLiteral("xx"), {QStringLiteral("zh-Hant-HK")}),
              QStringLiteral("zh-Hant"));
    EXPECT_EQ(AppLanguage::currentCode(QString(), {}), QStringLiteral("en"));
    EXPECT_EQ(AppLanguage::options().size(), 20u);
    EXPECT_EQ(AppLanguage::displayName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    EXPECT_EQ(AppLanguage::displayName(QStringLiteral("xx")), QStringLiteral("English"));
}
