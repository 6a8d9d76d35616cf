#pragma once
// What an app's detail reaches outside itself, wherever it is shown: the saved favourites, the review
// scans with their saved reports, and the rating request a search may make.

namespace tavlin {

class FavoritesStore;
class ReviewPromptService;
class TreasureHistoryStore;
class TreasureScanCoordinator;

struct AppDetailServices {
    FavoritesStore& favorites;
    TreasureScanCoordinator& treasureScans;
    TreasureHistoryStore& treasureHistory;
    ReviewPromptService& reviewPrompts;
};

} // namespace tavlin
