// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What an app's detail reaches outside itself, wherever it is shown: the saved favourites, the review
// scans with their saved reports and the analysis that reads them again, the rating request a search may
// make, the translation of its texts, the desktop, and the store client with the scanner of the app's
// ranks, and the user defaults.

#include "translation/Translating.h"
#include "ui/shared/DesktopServices.h"

namespace tavlin {

class AppRankScanner;
class FavoritesStore;
class HomeRegionSetting;
class ReviewPromptService;
class TavlinOnlineAPIService;
class TreasureAnalyzer;
class TreasureHistoryStore;
class TreasureScanCoordinator;

struct AppDetailServices {
    FavoritesStore& favorites;
    TreasureScanCoordinator& treasureScans;
    TreasureHistoryStore& treasureHistory;
    ReviewPromptService& reviewPrompts;
    const TreasureAnalyzer& treasureAnalyzer;
    Translating translating;
    DesktopServices desktop;
    TavlinOnlineAPIService& storeClient;
    AppRankScanner& rankScanner;
    const HomeRegionSetting& homeRegion; // where a saved review report starts its storefront
};

} // namespace tavlin
