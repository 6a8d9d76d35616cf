#include "ui/rankings/RankingHeroCard.h"

#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankDeltaBadge.h"
#include "ui/shared/RankingCells.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

constexpr int heroHeight = 84;

std::vector<View> chipLine(const RankingApp& app, const std::optional<RankChange>& change,
                           bool showsReleaseDate) {
    std::vector<View> items{Pill{heroChipText(app, showsReleaseDate), Color::accent}};
    if (change)
        items.emplace_back(RankDeltaBadge{change->delta, change->isNewEntry});
    items.emplace_back(Stretch{});
    return items;
}

QWidget* rankSlot(const RankingApp& app) {
    QWidget* rank = Text{QString::number(app.rank), Font::callout.digits(),
                         app.rank < 4 ? Color::textPrimary : Color::textSecondary}
                        .lines(1)
                        .align(Qt::AlignRight | Qt::AlignVCenter)
                        .build();
    rank->setFixedWidth(28);
    return rank;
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
            AppIcon{app.artworkURLString, 44},
            Column{{.spacing = 2},
                   Row{{.spacing = 4, .align = Align::center}, chipLine(app, change, showsReleaseDate)},
                   Text{AppNameFormatter::displayName(app.name), Font::headline}.lines(1),
                   Text{categoryText(app), Typography::caption, Color::textSecondary}.lines(1)},
            Stretch{}}}.build();
    card->setFixedHeight(std::max(heroHeight, card->sizeHint().height()));
    return card;
}

std::optional<QString> rowChipText(const RankingApp& app, bool showsCurrentRank) {
    if (showsCurrentRank) {
        const QString current = localized("Current");
        return current + QStringLiteral(" #") + QString::number(app.rank);
    }
    if (!app.category.isEmpty())
        return categoryText(app);
    return std::nullopt;
}

QWidget* RankingRow::build() const {
    std::vector<View> line;
    if (options.showsRank)
        line.emplace_back(rankSlot(app));
    line.emplace_back(AppIcon{app.artworkURLString, 54});
    std::vector<View> details{Text{app.developer, Font::caption, Color::textSecondary}.lines(1)};
    if (const auto chip = rowChipText(app, options.showsCurrentRank))
        details.emplace_back(Pill{*chip, Color::textSecondary});
    line.emplace_back(Column{{.spacing = 2},
                             Text{AppNameFormatter::displayName(app.name), Font::body}.lines(1),
                             Row{{.spacing = 6, .align = Align::center}, std::move(details)}});
    line.emplace_back(Spacer{4});
    line.emplace_back(Stretch{});
    if (options.change)
        line.emplace_back(RankDeltaBadge{options.change->delta, options.change->isNewEntry});
    if (options.isFavorite)
        line.emplace_back(SymbolIcon{"star.fill", Font::caption.size, Color::accent});
    return Row{{.spacing = 12, .align = Align::center}, std::move(line)}.build();
}

} // namespace tavlin
