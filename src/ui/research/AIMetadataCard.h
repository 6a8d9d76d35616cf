// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The official store metadata of a mission's rivals: a tile per rival (name, price, genre, last update,
// dormancy, title keywords, features) and up to four keyword blocks: the features rivals share, those that
// set single rivals apart, the words that recur in their titles and the themes of their recent updates.
// Read-only; long lists are cut to their first items.

#include "graphics/Palette.h"
#include "research/model/MissionMetadataDigest.h"

#include <QString>
#include <vector>

class QWidget;

namespace tavlin {

class AIMetadataCard {
public:
    static constexpr std::size_t keywordLimit = 10;
    static constexpr std::size_t featureLimit = 6;

    explicit AIMetadataCard(MissionMetadataDigest digest)
        : digest_(std::move(digest)) {}

    // The first `limit` items joined by " · ".
    static QString joined(const std::vector<QString>& items, std::size_t limit);
    static Color priceColor(MetadataPriceModel model) {
        return model == MetadataPriceModel::free ? Color::trendUp : Color::textPrimary;
    }
    QWidget* build() const;

private:
    MissionMetadataDigest digest_;
};

} // namespace tavlin
