#include "store/HomeRegionSetting.h"

#include "platform/Defaults.h"

#include <gtest/gtest.h>

using namespace tavlin;

TEST(HomeRegionSetting, KeepsTheStoredTextAndResolvesOnlyCatalogueCodes) {
    HomeRegionSetting home(Defaults::shared());
    const QString fallback = StoreRegionCatalog::systemDefaultCode();
    EXPECT_EQ(home.code(), fallback);
    int changes = 0;
    QObject::connect(&home, &HomeRegionSetting::codeChanged, [&] { ++changes; });
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("JP"), QStringLiteral("jp")},
        {QStringLiteral("xx"), fallback},
        {QString(), fallback},
    };
    for (const auto& [stored, resolved] : cases) {
        home.setCode(stored);
        EXPECT_EQ(home.code(), stored);
        EXPECT_EQ(home.resolved().code(), resolved) << stored.toStdString();
    }
    home.setCode(QString());
    EXPECT_EQ(changes, 3);
}
