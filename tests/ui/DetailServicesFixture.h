// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What an app's detail uses, built by hand over a store client and chart service of the test's own: the
// review scans and saved reports, the rating prompt, translation, the test desktop, the rank scanner and
// the home storefront. Nothing here runs until a screen asks. A test without a store of its own takes
// StoreServicesFixture's, on the hosts file of the test home.

#include "core/Clock.h"
#include "core/Random.h"
#include "favorites/FavoritesStore.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/ReviewPromptService.h"
#include "store/AppRankScanner.h"
#include "store/ChartService.h"
#include "store/HomeRegionSetting.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/TextEngine.h"
#include "tests/ui/DesktopFixture.h"
#include "tests/ui/StoreServicesFixture.h"
#include "translation/TranslationService.h"
#include "translation/TranslationStore.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"
#include "treasure/TreasureHistoryStore.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/detail/AppDetailServices.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QTemporaryDir>

namespace tavlin::test {

struct DetailServicesFixture {
    DetailServicesFixture(Defaults& defaults, FileWriter& files, HttpClient& http,
                          TavlinOnlineAPIService& store, ChartService& charts)
        : store(store)
        , rankScanner(charts, store, Clock::shared(), Random::shared())
        , treasureCache(folder.path() + QStringLiteral("/treasure"), files)
        , treasureHistory(defaults)
        , treasureScans({store, treasureCache, treasureHistory, analyzer,
                         [](const QString&, const QString&) {}, Clock::shared(), Random::shared()})
        , reviewPrompts(defaults, testDesktop.links, Clock::shared())
        , llmAccounts(defaults, llmKeys)
        , translation(ApertiumTranslator{}, LocalLLMTranslator(llmAccounts, llmKeys, http))
        , homeRegion(defaults) {}

    // With favourites of the test's own.
    AppDetailServices detail(FavoritesStore& favorites) {
        return {favorites,     treasureScans, treasureHistory, reviewPrompts, analyzer,
                translating(), desktop(),     store,           rankScanner,   homeRegion};
    }
    TreasureReportServices treasureReports() { return {analyzer, translating(), desktop(), homeRegion}; }
    Translating translating() { return {translation.engine(), translations}; }
    DesktopServices desktop() { return testDesktop.services(); }

    QTemporaryDir folder;
    TavlinOnlineAPIService& store;
    TestDesktop testDesktop;
    AppRankScanner rankScanner;
    TreasureFeatureStore features;
    TreasureAnalyzer analyzer{test::textEngine(), features, Clock::shared()};
    ReviewTreasureCache treasureCache;
    TreasureHistoryStore treasureHistory;
    TreasureScanCoordinator treasureScans;
    ReviewPromptService reviewPrompts;
    LLMKeychainStore llmKeys;
    LLMAccountStore llmAccounts;
    TranslationStore translations;
    TranslationService translation;
    HomeRegionSetting homeRegion;
};

} // namespace tavlin::test
