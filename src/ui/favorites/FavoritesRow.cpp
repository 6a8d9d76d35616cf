#include "ui/favorites/FavoritesRow.h"

#include "language/Localized.h"
#include "store/AppGenre.h"
#include "store/AppIconCache.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankDeltaBadge.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

constexpr int iconEdge = 54;

QString rankText(const QString& label, std::int64_t rank) {
    return label + QStringLiteral(" #") + QString::number(rank);
}

std::vector<View> metaLine(const FavoritesRow& row) {
    std::vector<View> parts{
        Text{row.region.flag() + u' ' + row.region.code().toUpper(), Font::caption, Color::textSecondary}
            .lines(1)};
    if (row.favorite.savedRank)
        parts.emplace_back(
            Text{rankText(localized("Saved"), *row.favorite.savedRank), Font::caption2, Color::textSecondary}
                .lines(1));
    if (!row.snapshot) {
        if (row.isRefreshing)
            parts.emplace_back(
                Text{localized("Updating ranks…"), Font::caption2, Color::textTertiary}.lines(1));
    } else if (row.snapshot->genreRank) {
        std::vector<View> genre{
            Text{rankText(FavoritesRow::genreLabel(row.favorite.genreName), *row.snapshot->genreRank),
                 Font::caption2, Color::textSecondary}
                .lines(1)};
        if (const auto baseline = FavoritesRow::usableBaseline(row.snapshot->genreBaseline))
            genre.emplace_back(RankDeltaBadge{*baseline - *row.snapshot->genreRank, false});
        parts.emplace_back(Row{{.spacing = 3, .align = Align::center}, std::move(genre)});
    } else if (!row.snapshot->overallRank) {
        parts.emplace_back(Text{localized("Not in Top 100"), Font::caption2, Color::textTertiary}.lines(1));
    }
    parts.emplace_back(Stretch{});
    return parts;
}

View statusColumn(const FavoritesRow& row) {
    if (!row.snapshot)
        return row.isRefreshing ? View(new Spinner(14)) : View(Spacer{0});
    if (!row.snapshot->overallRank)
        return Spacer{0};
    std::vector<View> lines{
        Text{rankText(localized("Overall"), *row.snapshot->overallRank), Font::caption2, Color::textSecondary}
            .lines(1)
            .align(Qt::AlignTrailing)};
    if (const auto baseline = FavoritesRow::usableBaseline(row.snapshot->overallBaseline))
        lines.emplace_back(Row{{.spacing = 0, .align = Align::center},
                               Stretch{},
                               RankDeltaBadge{*baseline - *row.snapshot->overallRank, false}});
    return Column{{.spacing = 4, .align = Align::trailing}, std::move(lines)};
}

} // namespace

QString FavoritesRow::genreLabel(const QString& genreName) {
    if (const auto genre = AppGenre::match(genreName))
        return genre->localizedName();
    return genreName.isEmpty() ? localized("Category") : genreName;
}

std::optional<std::int64_t> FavoritesRow::usableBaseline(std::optional<std::int64_t> baseline) {
    return baseline && *baseline >= 1 ? baseline : std::nullopt;
}

QWidget* FavoritesRow::build() const {
    std::vector<View> text{Text{AppNameFormatter::displayName(favorite.name), Typography::appName}.lines(1)};
    if (!favorite.developer.isEmpty())
        text.emplace_back(Text{favorite.developer, Font::caption, Color::textSecondary}.lines(1));
    text.emplace_back(Row{{.spacing = 8, .align = Align::center}, metaLine(*this)});
    QWidget* status = statusColumn(*this).build();
    status->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    QWidget* row = Pressable{Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(8, 6)},
                                 AppIcon{favorite.artworkURLString, iconEdge, 12}.cachedAs(
                                     AppIconCache::iconName(favorite.appId)),
                                 Column{{.spacing = 2, .align = Align::fill}, std::move(text)},
                                 Spacer{4},
                                 View(status)},
                             onOpen, AppNameFormatter::displayName(favorite.name)}
                       .build();
    row->setObjectName(QStringLiteral("favoriteRow-") + favorite.identityKey());
    attachContextMenu(row, [remove = onRemove] {
        return std::vector<MenuItem>{{localized("Remove"), "star.slash.fill", remove}};
    });
    return row;
}

} // namespace tavlin
