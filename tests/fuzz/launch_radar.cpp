// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The research launch radar's two sources: the launch feed and the news search answer.

#include "FuzzSupport.h"
#include "research/evidence/MissionLaunchRadarService.h"

using namespace tavlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 3);
    switch (input.kind) {
    case 0:
        (void)MissionLaunchRadarService::launchSignals(input.bytes);
        break;
    case 1:
        (void)MissionLaunchRadarService::newsSignals(input.bytes, QStringLiteral("https://news.example"));
        break;
    default:
        (void)missionLaunchPlainText(input.text());
        (void)decodeNumericEntities(input.text());
        break;
    }
    return 0;
}
