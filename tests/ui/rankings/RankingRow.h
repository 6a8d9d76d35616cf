// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A chart row of the rankings tests: the app of this id ("App <id>") at this rank.

#include "store/RankingApp.h"

namespace tavlin::test {

inline RankingApp app(const char* id, std::int64_t rank) {
    RankingApp row;
    row.appId = QString::fromLatin1(id);
    row.rank = rank;
    row.name = QStringLiteral("App ") + row.appId;
    return row;
}

} // namespace tavlin::test
