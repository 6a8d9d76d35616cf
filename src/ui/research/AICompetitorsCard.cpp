// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AICompetitorsCard.h"

#include "graphics/images/AppIconCache.h"
#include "language/Localized.h"
#include "store/AppGenre.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"

namespace tavlin {

using namespace kit;

QString AICompetitorsCard::genreText(const QString& category) {
    const auto genre = AppGenre::match(category);
    return genre ? genre->localizedName() : category;
}

QWidget* AICompetitorsCard::build() const {
    std::vector<View> parts{SymbolLabel{"scope", localized("Locked Competitors")}};
    if (competitors_.empty()) {
        parts.emplace_back(Text{localized("Confirm rivals to lock them before mining."), Font::caption,
                                Color::textSecondary});
    } else {
        std::vector<View> rows;
        for (const MissionCompetitor& competitor : competitors_)
            rows.emplace_back(Row{
                {.spacing = 8, .align = Align::center},
                AppIcon{images_, competitor.artworkURLString, 32, 12}.cachedAs(
                    AppIconCache::iconName(competitor.appId)),
                Column{
                    {.spacing = 1},
                    Text{AppNameFormatter::displayName(competitor.name), Font::rowTitle, Color::textPrimary}
                        .lines(1),
                    Text{genreText(competitor.category), Font::caption, Color::textSecondary}.lines(1)},
                Spacer{4},
                Unsqueezed{Pill{displayText(competitor.reason), Color::accent}}});
        parts.emplace_back(Column{{.spacing = 8, .name = QStringLiteral("lockedRows")}, std::move(rows)});
    }
    return Card{{.cornerRadius = 12, .name = QStringLiteral("competitorsCard")},
                Column{{.spacing = 12}, std::move(parts)}}
        .build();
}

} // namespace tavlin
