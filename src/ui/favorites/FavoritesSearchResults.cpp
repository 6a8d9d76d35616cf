// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesSearchResults.h"

#include "favorites/FavoriteApp.h"
#include "language/Localized.h"
#include "store/AppGenre.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Button.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

// Builds the widget tree for one state of the app search and keeps nothing afterwards: a change is
// shown by filling in a new value and building again. build() makes the header, then picks one
// body from the load state, calling row() for each result. row() combines the saved keys with the
// running add to choose both the mark at the end of the row and whether it can be clicked. Clicks
// and Retry leave through the two callbacks, so the saving itself happens elsewhere.
QString genreTitle(const QString& category) {
    const auto genre = AppGenre::match(category);
    return genre ? genre->localizedName() : category;
}

} // namespace

bool FavoritesSearchResults::isSaved(const RankingApp& app) const {
    // The key joins id and storefront, so an app saved for one region can still be added for
    // another. An id that is not a number counts as not saved.
    const auto id = app.numericAppId();
    return id && favoriteKeys.contains(identityKey(*id, addRegion.code()));
}

QWidget* FavoritesSearchResults::build() const {
    std::vector<View> header{
        Text{localized("Results"), Font::eyebrow, Color::textTertiary}.lines(1),
        // Flag and code are laid out as a row, so that a right-to-left reader meets the flag first.
        Row{{.spacing = 3, .align = Align::center},
            Text{addRegion.flag(), Font::caption, Color::textSecondary}.lines(1),
            Text{addRegion.code().toUpper(), Font::caption, Color::textSecondary}.lines(1)},
        Stretch{}};
    // Counted only once loaded, so no number stands beside a running or failed search; an empty
    // result shows 0.
    if (state.kind() == LoadState::Kind::loaded)
        header.emplace_back(
            Text{QString::number(results.size()), Font::caption.digits(), Color::textSecondary}.lines(1).name(
                QStringLiteral("resultCount")));
    std::vector<View> section{Row{{.spacing = 6, .align = Align::center}, std::move(header)}};

    switch (state.kind()) {
    // Idle looks the same as loading, so there is no blank moment before a search starts.
    case LoadState::Kind::idle:
    case LoadState::Kind::loading:
        section.emplace_back(Row{{.spacing = 8, .align = Align::center},
                                 View(new Spinner(14)),
                                 Text{localized("Searching…"), Font::caption, Color::textSecondary}.lines(1),
                                 Stretch{}});
        break;
    case LoadState::Kind::failed:
        section.emplace_back(Column{
            {.spacing = 8, .align = Align::leading},
            Text{state.message(), Font::caption, Color::textSecondary},
            Button{localized("Retry"), onRetry, ButtonKind::secondary}.name(QStringLiteral("searchRetry"))});
        break;
    case LoadState::Kind::loaded:
        // With no results the loop below adds nothing, so this line is the whole body.
        if (results.empty())
            section.emplace_back(Text{localized("No apps found. Try another name or check the App ID."),
                                      Font::caption, Color::textSecondary});
        for (const RankingApp& app : results)
            section.emplace_back(row(app));
        break;
    }
    return Column{{.spacing = 4, .name = QStringLiteral("favoritesResults")}, std::move(section)}.build();
}

QWidget* FavoritesSearchResults::row(const RankingApp& app) const {
    const bool saved = isSaved(app);
    // Compared as text, so the id set by the caller must be spelled exactly as in the result.
    const bool addingThis = addingAppId && *addingAppId == app.appId;
    std::vector<View> detail{Text{app.developer, Font::caption, Color::textSecondary}.lines(1)};
    if (!app.category.isEmpty())
        detail.emplace_back(Text{genreTitle(app.category), Font::caption2, Color::textSecondary}.lines(1));
    detail.emplace_back(Stretch{});
    // The running add is tested before saved, so its spinner stays until the add ends, even if the
    // favourite is already stored by then.
    const View mark = addingThis ? View(new Spinner(14))
                      : saved    ? View(SymbolIcon{"star.fill", 15, Color::accent})
                                 : View(SymbolIcon{"plus.circle.fill", 15, Color::textSecondary});
    // The click handler holds its own copies of the callback and the app, because the widget
    // outlives this struct.
    QWidget* row = Pressable{Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(8, 6)},
                                 AppIcon{images, app.artworkURLString, 54, 12},
                                 Column{{.spacing = 2},
                                        Text{AppNameFormatter::displayName(app.name), Font::appName}.lines(1),
                                        Row{{.spacing = 6, .align = Align::center}, std::move(detail)}},
                                 Spacer{4},
                                 mark},
                             [onAdd = onAdd, app] { onAdd(app); }, AppNameFormatter::displayName(app.name)}
                       .build();
    row->setObjectName(QStringLiteral("result-") + app.appId);
    // Any running add disables every row, not just the one being added.
    row->setEnabled(!saved && !isAdding);
    return row;
}

} // namespace tavlin
