// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AILandscapeCard.h"

#include "core/Format.h"
#include "graphics/images/AppIconCache.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/AICompetitorsCard.h"
#include "ui/research/AIGateACard.h"
#include "ui/shared/AppIcon.h"

namespace tavlin {

using namespace kit;

namespace {

// Builds a read-only card with one inset row per rival, each made by the file-local `row` and
// stacked under a shared heading. Genre and rating wording comes from the static helpers of two
// other cards, so a change to those helpers changes these rows as well. The image cache is kept by
// reference and handed on to each icon, so it has to outlive the card object and its `build` call.
View row(ImageMemoryCache& images, const MissionLandscape& landscape) {
    std::vector<View> text{
        Row{{.spacing = 8, .align = Align::center},
            Text{AppNameFormatter::displayName(landscape.name), Font::rowTitle, Color::textPrimary}.lines(1),
            Spacer{4},
            Unsqueezed{
                TagCapsule{landscape.pricingText(), Font::micro, AILandscapeCard::priceColor(landscape)}
                    .filled(Color::chip)}},
        Row{{.spacing = 8, .align = Align::center},
            SymbolLabel{"square.grid.2x2", AICompetitorsCard::genreText(landscape.category), Font::micro,
                        Color::textTertiary},
            SymbolLabel{"star.fill", AIGateACard::ratingText(landscape.averageRating), Font::micro,
                        Color::textTertiary},
            Stretch{}}};
    // Without a summary the row keeps its two fixed lines, name with price and genre with rating,
    // rather than gaining a blank third one. A long summary is held to three lines so that one
    // rival cannot push the others far down.
    if (!landscape.summary.isEmpty())
        text.emplace_back(Text{landscape.summary, Font::caption, Color::textSecondary}.lines(3));
    return Backdrop{
        {.fill = Color::inset, .stroke = std::nullopt, .cornerRadius = 8, .padding = Insets::all(12)},
        Row{{.spacing = 12, .align = Align::leading},
            AppIcon{images, landscape.iconURLString, 32, 12}.cachedAs(
                AppIconCache::iconName(landscape.appId)),
            Column{{.spacing = 2}, std::move(text)}}};
}

} // namespace

// The number decides, not the text of the price tag: 4.99 gives the primary colour, while 0, like
// anything else that does not compare above zero, gives the up-trend colour.
Color AILandscapeCard::priceColor(const MissionLandscape& landscape) {
    return landscape.priceValue > 0 ? Color::textPrimary : Color::trendUp;
}

QWidget* AILandscapeCard::build() const {
    std::vector<View> rows;
    for (const MissionLandscape& landscape : landscapes_)
        rows.emplace_back(row(images_, landscape));
    // The heading does not depend on the rows: for an empty list the card is still built, with
    // nothing below its heading. A caller that wants no card in that case has to leave it out
    // itself.
    return Card{{.cornerRadius = 12, .name = QStringLiteral("landscapeCard")},
                Column{{.spacing = 12},
                       SymbolLabel{"square.grid.2x2", localized("Rival Landscape")},
                       Column{{.spacing = 8}, std::move(rows)}}}
        .build();
}

} // namespace tavlin
