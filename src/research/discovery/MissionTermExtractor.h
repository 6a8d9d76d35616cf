// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A founder's request turned into search terms on the device, with no network and no model: its phrases
// as primary terms, word-vector neighbours of its words and the generic terms of its likely genre as broad
// terms, up to three genres, the validated home storefront and the kind of research asked for.

#include "research/model/MissionTerms.h"

namespace tavlin {

class LocalNLPProviding;

class MissionTermExtractor {
public:
    // The engine must be safe to call from any thread and outlive the extractor.
    explicit MissionTermExtractor(const LocalNLPProviding& engine);

    // Never fails. At most 8 primary terms and 12 terms in all.
    MissionTerms extract(const QString& request, const QString& homeRegionCode) const;

private:
    const LocalNLPProviding* engine_;
};

} // namespace tavlin
