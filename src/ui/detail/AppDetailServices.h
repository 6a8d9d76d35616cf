#pragma once
// What an app's detail reaches outside itself, wherever it is shown: the saved favourites, the review
// scans with their saved reports and the analysis that reads them again, the rating request a search may
// make, the translation of its texts, and the desktop.

#include "translation/Translating.h"
#include "ui/shared/DesktopServices.h"

namespace tavlin {

class FavoritesStore;
class ReviewPromptService;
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
};

} // namespace tavlin
