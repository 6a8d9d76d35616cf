// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/HomeRegionSetting.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;

// Checks that the home region keeps the text it was given, even when no region matches it, and
// turns it into a usable region only in resolved(). Before anything is set, code() gives the
// system default.
TEST(HomeRegionSetting, KeepsTheStoredTextAndResolvesOnlyCatalogueCodes) {
    QTemporaryDir folder;
    StorageStatus storage;
    Database database(folder.path() + QStringLiteral("/tavlin.sqlite"), storage);
    Defaults defaults(database);
    HomeRegionSetting home(defaults);
    const QString fallback = StoreRegionCatalog::systemDefaultCode();
    EXPECT_EQ(home.code(), fallback);
    int changes = 0;
    QObject::connect(&home, &HomeRegionSetting::changed, [&] { ++changes; });
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("JP"), QStringLiteral("jp")},
        {QStringLiteral("xx"), fallback},
        {QString(), fallback},
    };
    for (const auto& [stored, resolved] : cases) {
        home.setCode(stored);
        // "JP" stays in capitals here, while resolved() gives "jp".
        EXPECT_EQ(home.code(), stored);
        EXPECT_EQ(home.resolved().code(), resolved) << stored.toStdString();
    }
    // The last case stored this same text, so the three cases account for all three signals.
    home.setCode(QString());
    EXPECT_EQ(changes, 3);
}
