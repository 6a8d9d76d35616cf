#pragma once
// What an app's detail reaches outside itself, wherever it is shown: the saved favourites, the review
// scans with their saved reports, the rating request a search may make, and the store client with the
// scanner of the app's ranks.

namespace tavlin {

class AppRankScanner;
class FavoritesStore;
class ReviewPromptService;
class TavlinOnlineAPIService;
class TreasureHistoryStore;
class TreasureScanCoordinator;

struct AppDetailServices {
    FavoritesStore& favorites;
    TreasureScanCoordinator& treasureScans;
    TreasureHistoryStore& treasureHistory;
    ReviewPromptService& reviewPrompts;
    TavlinOnlineAPIService& storeClient;
    AppRankScanner& rankScanner;
};

} // namespace tavlin
