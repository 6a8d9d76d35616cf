// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Files and settings the program wrote earlier, as they may come back: truncated, edited or from another
// version. Whatever decodes must encode again into something that decodes, or a save would lose it.

#include "FuzzSupport.h"
#include "backend/KeychainStore.h"
#include "backend/RegionScanScheduler.h"
#include "core/Json.h"
#include "llm/LLMAccount.h"
#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarThemeMemory.h"
#include "radar/RadarSchedule.h"
#include "research/model/CompetitorPreference.h"
#include "research/model/MissionHistoryEntry.h"
#include "store/RankingApp.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/TreasureReport.h"

#include <cstdlib>
#include <vector>

using namespace tavlin;

namespace {

template <class Record>
void readAndWriteBack(QByteArrayView bytes) {
    const auto decoded = json::decode<Record>(bytes);
    if (!decoded)
        return;
    if (!json::decode<Record>(json::encode(*decoded)))
        std::abort();
}

using Reader = void (*)(QByteArrayView);
constexpr Reader readers[] = {
    readAndWriteBack<std::vector<MissionHistoryEntry>>,
    readAndWriteBack<std::vector<TreasureHistoryEntry>>,
    readAndWriteBack<std::vector<LLMAccount>>,
    readAndWriteBack<std::vector<DailyRadarRun>>,
    readAndWriteBack<DailyRadarConfig>,
    readAndWriteBack<std::vector<CompetitorPreference>>,
    readAndWriteBack<TreasureCachePayload>,
    readAndWriteBack<DailyRadarThemeMemory>,
    readAndWriteBack<RadarRegionRotation>,
    readAndWriteBack<ScanState>,
    readAndWriteBack<DeviceCredential>,
    readAndWriteBack<std::vector<RankingApp>>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, static_cast<int>(std::size(readers)));
    readers[input.kind](input.bytes);
    return 0;
}
