// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The app a request is about, when the founder names one, found by fixed text patterns with no network
// and no model: a name with its maker and 出品 in parentheses, a name with "by" and its maker in
// parentheses, a quoted name, or a CamelCase app name. Pure; safe on any thread.

#include "research/model/MissionTerms.h"

#include <optional>

namespace tavlin::MissionAnchorExtractor {

std::optional<MissionAnchorHint> extract(const QString& request);

} // namespace tavlin::MissionAnchorExtractor
