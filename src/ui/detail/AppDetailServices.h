#pragma once
// What an app's detail reaches outside itself, wherever it is shown: the saved favourites, and the review
// scans with their saved reports.

namespace tavlin {

class FavoritesStore;
class TreasureHistoryStore;
class TreasureScanCoordinator;

struct AppDetailServices {
    FavoritesStore& favorites;
    TreasureScanCoordinator& treasureScans;
    TreasureHistoryStore& treasureHistory;
};

} // namespace tavlin
