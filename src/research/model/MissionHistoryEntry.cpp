// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionHistoryEntry.h"

#include "core/JsonCodec.h"

// Provides the JSON codec for a single entry and for a list.
TAVLIN_JSON_INSTANTIATE(tavlin::MissionHistoryEntry);
TAVLIN_JSON_INSTANTIATE(std::vector<tavlin::MissionHistoryEntry>);
