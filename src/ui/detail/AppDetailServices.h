#pragma once
// What an app's detail reaches outside itself, wherever it is shown: the saved favourites, the review
// scans with their saved reports, and the desktop.

#include "ui/shared/DesktopServices.h"

namespace tavlin {

class FavoritesStore;
class TreasureHistoryStore;
class TreasureScanCoordinator;

struct AppDetailServices {
    FavoritesStore& favorites;
    TreasureScanCoordinator& treasureScans;
    TreasureHistoryStore& treasureHistory;
    DesktopServices desktop;
};

} // namespace tavlin
