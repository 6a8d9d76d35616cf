// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The rivals a mission has locked in, one row each with icon, short name, genre and why it was picked,
// in the order given; a sentence in place of the list until there are some. Read-only.

#include "research/model/MissionCompetitor.h"

#include <QString>
#include <vector>

class QWidget;

namespace tavlin {

class ImageMemoryCache;

class AICompetitorsCard {
public:
    AICompetitorsCard(ImageMemoryCache& images, std::vector<MissionCompetitor> competitors)
        : images_(images)
        , competitors_(std::move(competitors)) {}

    // The genre's title in the interface language when the text names a store genre, else the text.
    static QString genreText(const QString& category);
    QWidget* build() const;

private:
    ImageMemoryCache& images_;
    std::vector<MissionCompetitor> competitors_;
};

} // namespace tavlin
