// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// What the daily radar reads from a language model: the brief and the theme clusters.

#include "FuzzSupport.h"
#include "radar/DailyRadarBriefWriter.h"
#include "radar/DailyRadarSemanticClusterer.h"

using namespace tavlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 2);
    if (input.kind == 0)
        (void)DailyRadarBriefWriter::decode(input.text());
    else
        (void)DailyRadarSemanticClusterer::decode(input.text());
    return 0;
}
