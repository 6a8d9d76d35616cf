// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankingHeroCard.h"

#include "store/AppNameFormatter.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankDeltaBadge.h"
#include "ui/shared/RankingCells.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

// Composes a hero card from the shared kit: the icon on the left, and beside it a column with the
// chip line, the app's name and its category. `showsReleaseDate` decides both the chip's text and
// whether the card can be highlighted, so the two agree on which chart is shown.
constexpr int heroHeight = 84;

std::vector<View> chipLine(const RankingApp& app, const std::optional<RankChange>& change,
                           bool showsReleaseDate) {
    // The chip comes first and the badge only when a change is known. The closing stretch takes up
    // the spare width, which keeps both at the leading side.
    std::vector<View> items{Pill{heroChipText(app, showsReleaseDate), Color::accent}};
    if (change)
        items.emplace_back(RankDeltaBadge{change->delta, change->isNewEntry});
    items.emplace_back(Stretch{});
    return items;
}

} // namespace

bool isHeroHighlighted(const RankingApp& app, bool showsReleaseDate) {
    return app.rank == 1 && !showsReleaseDate;
}

QString heroChipText(const RankingApp& app, bool showsReleaseDate) {
    return showsReleaseDate ? releaseDateText(app.releaseDate) : rankText(app.rank);
}

QWidget* RankingHeroCard::build() const {
    QWidget* card = Card{
        {.cornerRadius = 12, .hero = isHeroHighlighted(app, showsReleaseDate), .padding = Insets::all(12)},
        Row{{.spacing = 12, .align = Align::center},
            AppIcon{images, app.artworkURLString, 44},
            Column{{.spacing = 2},
                   Row{{.spacing = 4, .align = Align::center}, chipLine(app, change, showsReleaseDate)},
                   Text{AppNameFormatter::displayName(app.name), Font::headline}.lines(1),
                   Text{categoryText(app), Font::caption, Color::textSecondary}.lines(1)},
            Stretch{}}}.build();
    // 84 is a minimum, not a fixed size: if the content asks for 96, the card becomes 96 high
    // instead of cutting its text off.
    card->setFixedHeight(std::max(heroHeight, card->sizeHint().height()));
    return card;
}

} // namespace tavlin
