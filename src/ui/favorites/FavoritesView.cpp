// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesView.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "favorites/FavoritesStore.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "store/AppStoreLinks.h"
#include "store/HomeRegionSetting.h"
#include "ui/favorites/FavoritesAddBar.h"
#include "ui/favorites/FavoritesListModel.h"
#include "ui/favorites/FavoritesListView.h"
#include "ui/favorites/FavoritesSearchResults.h"
#include "ui/favorites/FavoritesViewModel.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Page.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/AppSearchViewModel.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RegionPickerView.h"

#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Joins the favourites store, the rank readings and the app search into one page. Typed text
// settles through a debounce, then restartSearch() asks for results; adding, removing and
// refreshing go to the services, whose signals lead back to refreshContent(). That method
// recomputes the rows, the search part and the visible page from current state, so handlers change
// state first and call it afterwards. The add region, the settled text and the id being added are
// held here and shared by the search, the add bar and the results.
const QString searchSurface = QStringLiteral("favorites_add");

StoreRegion catalogueRegion(const QString& code, const QString& fallback) {
    // A code the catalogue does not know, such as one stored with an old favourite, falls back to
    // the home region, and that in turn to the system default.
    return StoreRegion::of(code).value_or(StoreRegion::orSystemDefault(fallback));
}

} // namespace

// What the part above the saved favourites is drawn from: the search results while there is search text,
// and the heading that sets the favourites apart from them. It is rebuilt only when one of these changes;
// the favourites below are a list of their own.
struct FavoritesView::Shown {
    QString debouncedInput;
    kit::LoadState state = kit::LoadState::idle();
    std::vector<RankingApp> results;
    // Kept as a code and turned back into a region when the part is built.
    QString addRegion;
    QSet<QString> favoriteKeys;
    std::optional<QString> addingAppId;
    bool isAdding = false;
    // Only decides whether the "Favorites" heading is needed beneath the results.
    bool hasFavorites = false;
    // Compares every field. Anything new that the builder reads must become a field here, or a
    // change to it alone would leave the old widgets standing.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Uses the search model passed in the services, or owns one when there is none. `search_` reads
// `ownedSearch_`, so the latter has to be declared first in the class.
FavoritesView::FavoritesView(FavoritesPageServices services, QWidget* parent)
    : Page(parent)
    , services_(services)
    , ownedSearch_(services.search ? nullptr : std::make_unique<AppSearchViewModel>(services.storeClient))
    , search_(services.search ? services.search : ownedSearch_.get())
    , bar_(new FavoritesAddBar(this)) {
    setObjectName(QStringLiteral("favoritesPage"));
    headerSlot_ = headerSlot(QMargins(16, 16, 16, 12));
    headerSlot(QMargins(16, 0, 16, 12))->addWidget(bar_);

    auto* body = new QWidget(this);
    content_ = new QStackedLayout(body);
    emptyState_ =
        EmptyStateView{localized("No Favorites"),
                       localized("Search by name, App ID or App Store link, then pick a region to track."),
                       "star"}
            .build();
    // Runs for each new Shown and takes the search state from its argument, not from the members.
    // With no settled text it yields an empty column.
    searchPart_ = new Bound<Shown>([this](const Shown& shown) -> View {
        std::vector<View> sections;
        if (!shown.debouncedInput.isEmpty())
            sections.emplace_back(FavoritesSearchResults{
                services_.images, shown.state, shown.results, StoreRegion::orSystemDefault(shown.addRegion),
                shown.favoriteKeys, shown.addingAppId, shown.isAdding,
                [this](const RankingApp& app) { add(app.appId, app.appId); },
                [this] {
                    // Text and region are unchanged on Retry; the raised token alone makes
                    // restartSearch() see a new search.
                    ++retryToken_;
                    restartSearch();
                }});
        if (!shown.debouncedInput.isEmpty() && shown.hasFavorites)
            sections.emplace_back(Text{localized("Favorites"), Font::eyebrow, Color::textTertiary}.lines(1));
        return Column{{.spacing = 16}, std::move(sections)};
    });
    // The model comes before the list, which holds a reference to it. The handlers below turn a
    // row number back into its favourite through this model.
    rows_ = new FavoritesListModel(services_.images, this);
    list_ = new FavoritesListView(*rows_);
    connect(list_, &FavoritesListView::openRequested, this,
            [this](int row) { open(rows_->row(row).favorite); });
    connect(list_, &FavoritesListView::removeRequested, this,
            [this](int row) { remove(rows_->row(row).favorite); });
    page_ = ScrollPage{{.maxWidth = 1120,
                        .padding = {.top = 0, .leading = 16, .bottom = 24, .trailing = 16},
                        .spacing = 16,
                        .name = QStringLiteral("favoritesScroll")},
                       View(searchPart_),
                       View(list_)}
                .build();
    content_->addWidget(emptyState_);
    content_->addWidget(page_);
    setBody(body);

    connect(bar_, &FavoritesAddBar::inputEdited, this, &FavoritesView::setInput);
    connect(bar_, &FavoritesAddBar::regionPicked, this, &FavoritesView::setAddRegionCode);
    // No id is passed, so add() looks for one in the typed text.
    connect(bar_, &FavoritesAddBar::addRequested, this, [this] { add(input_, std::nullopt); });
    // The picker reads the region through a function, so it sees the current code and not the one
    // from when it was opened.
    connect(bar_, &FavoritesAddBar::allRegionsRequested, this, [this] {
        RegionPickerView::present(this,
                                  RegionBinding{[this] { return addRegionCode_; },
                                                [this](const QString& code) { setAddRegionCode(code); }},
                                  services_.regionPicker);
    });
    // The header is rebuilt as well, because its subtitle counts the favourites.
    connect(&services_.favorites, &FavoritesStore::changed, this, [this] {
        buildHeader();
        refreshContent();
    });
    connect(&services_.viewModel, &FavoritesViewModel::ranksChanged, this, &FavoritesView::refreshContent);
    connect(&services_.viewModel, &FavoritesViewModel::refreshingChanged, this,
            &FavoritesView::refreshContent);
    connect(&services_.viewModel, &FavoritesViewModel::addingChanged, this, [this] {
        refreshBar();
        refreshContent();
    });
    connect(search_, &AppSearchViewModel::stateChanged, this, &FavoritesView::refreshContent);
    connect(search_, &AppSearchViewModel::resultsChanged, this, &FavoritesView::refreshContent);
    connect(&services_.commands, &AppCommandCenter::refreshTokenChanged, this, &FavoritesView::refreshRanks);
    // The home region is the fallback for unknown codes, so the add region and the rows may both
    // resolve differently now. The chosen add region code itself stays as it is.
    connect(&services_.homeRegion, &HomeRegionSetting::changed, this, [this] {
        refreshBar();
        restartSearch();
        refreshContent();
    });

    // Comes before the first refreshBar(), which hands the code to the bar.
    if (addRegionCode_.isEmpty())
        addRegionCode_ = services_.homeRegion.code();
    buildHeader();
    refreshBar();
    refreshContent();
    restartSearch();
}

FavoritesView::~FavoritesView() = default;

StoreRegion FavoritesView::addRegion() const {
    return catalogueRegion(addRegionCode_, services_.homeRegion.code());
}

StoreRegion FavoritesView::region(const FavoriteApp& favorite) const {
    return catalogueRegion(favorite.regionCode, services_.homeRegion.code());
}

// Gives the inspector an app built from the saved data. The rank is the live overall one if there
// is a reading, else the rank saved with the favourite, else 0: saved at 40 with no live rank
// gives 40.
RankingApp FavoritesView::rankedApp(const FavoriteApp& favorite, const StoreRegion& region) const {
    const auto& ranks = services_.viewModel.ranks();
    const auto snapshot = ranks.find(favorite.identityKey());
    RankingApp app;
    app.appId = QString::number(favorite.appId);
    app.rank = snapshot != ranks.end() && snapshot->overallRank ? *snapshot->overallRank
                                                                : favorite.savedRank.value_or(0);
    app.name = favorite.name;
    app.developer = favorite.developer;
    app.category = favorite.genreName;
    app.artworkURLString = favorite.artworkURLString;
    if (const auto url = AppStoreLinks::app(favorite.appId, region, services_.hosts))
        app.storeURLString = url->toString();
    return app;
}

std::vector<FavoriteApp> FavoritesView::newestFirst() const {
    std::vector<FavoriteApp> favorites = services_.favorites.favorites();
    // Favourites added at the same moment keep the store's order, so rows do not swap places
    // between refreshes.
    std::ranges::stable_sort(favorites, std::greater{}, &FavoriteApp::addedAt);
    return favorites;
}

QString FavoritesView::pageSubtitle() const {
    return localizedCount("%d favorite tracked", "%d favorites tracked",
                          qint64(services_.favorites.favorites().size())) +
           QStringLiteral(" · ") + localized("The same app can be saved once per region.");
}

void FavoritesView::buildHeader() {
    QWidget* header = PageHeader{localized("Favorites"), {.subtitle = pageSubtitle()}}.build();
    if (header_)
        header_->deleteLater();
    header_ = header;
    headerSlot_->addWidget(header_);
}

void FavoritesView::setInput(const QString& text) {
    input_ = text;
    // The bar reacts to each keystroke, since whether an id can be added depends on the raw text;
    // only the search waits for the debounce.
    refreshBar();
    // Each edit drops the previous wait, so the search starts only after a pause in typing.
    debounceWork_.stop();
    debounceWork_.spawn([this](std::stop_token token) -> Task<void> {
        co_await sleepFor(debounce, token);
        // Reads the member when the wait ends, so it settles on the latest text. Trimming means
        // that an added trailing space starts no new search.
        setDebouncedInput(input_.trimmed());
    });
}

void FavoritesView::setDebouncedInput(const QString& text) {
    // Typing something and undoing it within the debounce ends here, without a rebuild.
    if (text == debouncedInput_)
        return;
    debouncedInput_ = text;
    restartSearch();
    refreshContent();
}

void FavoritesView::setAddRegionCode(const QString& code) {
    if (code == addRegionCode_)
        return;
    addRegionCode_ = code;
    refreshBar();
    restartSearch();
    refreshContent();
}

// A new search whenever the settled text, the add region or Retry changes; the old one is dropped.
void FavoritesView::restartSearch() {
    // For example "maps|us|0" becomes "maps|us|1" on Retry. An equal key means that nothing
    // relevant changed, so callers may call this freely without restarting a running search. The
    // resolved region is used, so two codes that fall back to the same region count as one.
    const QString key = debouncedInput_ + u'|' + addRegion().code() + u'|' + QString::number(retryToken_);
    if (key == searchKey_)
        return;
    searchKey_ = key;
    search_->find(debouncedInput_, addRegion(), searchSurface);
}

// Serves both the bar and a result row; a row passes its id as text and as `appId`. Blank text, or
// a call while an add is running, does nothing, so only one add runs at a time.
void FavoritesView::add(const QString& text, std::optional<QString> appId) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || services_.viewModel.isAdding())
        return;
    if (!appId)
        if (const auto found = AppStoreLinks::extractAppId(trimmed))
            appId = QString::number(*found);
    // Set before the refresh, so the matching result row shows its spinner at once. It stays empty
    // when the text holds no id.
    addingAppId_ = appId;
    refreshContent();
    // The add may finish after the page is gone; the guarded pointer turns the callback into a
    // no-op then.
    services_.viewModel.startAdd(trimmed, addRegion(),
                                 [page = QPointer<FavoritesView>(this)](std::optional<QString> failure) {
                                     if (!page)
                                         return;
                                     // Cleared on success and failure alike, before the final
                                     // refresh, or the row would keep its spinner.
                                     page->addingAppId_.reset();
                                     if (failure) {
                                         page->showAddError(*failure);
                                     } else {
                                         // The raw text and the waiting debounce go before the
                                         // settled text is emptied. This closes the results
                                         // immediately instead of after the delay, and nothing
                                         // typed earlier can bring them back.
                                         page->bar_->setInput({});
                                         page->input_.clear();
                                         page->debounceWork_.stop();
                                         page->setDebouncedInput({});
                                         page->showToast(localized("Added to Favorites"));
                                     }
                                     // On failure the typed text is kept, so the bar is ready for
                                     // another attempt.
                                     page->refreshBar();
                                     page->refreshContent();
                                 });
}

void FavoritesView::remove(const FavoriteApp& favorite) {
    // Captures the record id by value, because the favourite is only a reference and the removal
    // runs on after this call returns.
    removals_.spawn([this, recordId = favorite.recordId](std::stop_token token) -> Task<void> {
        std::optional<QString> failure;
        try {
            co_await services_.favorites.remove(recordId);
        } catch (const FavoritesSaveError& error) {
            // The message is kept for later, so that the stop check below covers both outcomes
            // before the page is touched.
            failure = error.description();
        }
        throwIfStopped(token);
        if (failure)
            showToast(failure, kit::ToastKind::failure);
        else
            showToast(localized("Removed from Favorites"));
    });
}

void FavoritesView::open(const FavoriteApp& favorite) {
    // Resolved once, so the store link and the inspector use the same region.
    const StoreRegion shownIn = region(favorite);
    services_.inspector.inspect(rankedApp(favorite, shownIn), shownIn);
}

void FavoritesView::showAddError(const QString& message) {
    Alert::present(this, localized("Unable to Add"), message, {{localized("OK"), AlertRole::cancel}});
}

void FavoritesView::refreshRanks() {
    services_.viewModel.startRefresh(services_.favorites.favorites(), services_.homeRegion.resolved(), true);
}

void FavoritesView::refreshBar() {
    bar_->setRegionCode(addRegionCode_);
    bar_->setAdding(services_.viewModel.isAdding());
    // Enabled only when the text holds an app id or a link with one; an app searched by name is
    // added from its result row.
    bar_->setCanAdd(!services_.viewModel.isAdding() && AppStoreLinks::extractAppId(input_).has_value());
}

// Safe to call after any change, since it derives everything from current state. Rows are matched
// to readings by identity key, so the same app saved for two regions gets a reading for each.
void FavoritesView::refreshContent() {
    const std::vector<FavoriteApp> favorites = newestFirst();
    const FavoritesViewModel::Ranks& ranks = services_.viewModel.ranks();
    const bool refreshing = services_.viewModel.isRefreshing();
    std::vector<FavoritesRow> rows;
    rows.reserve(favorites.size());
    for (const FavoriteApp& favorite : favorites) {
        const auto snapshot = ranks.find(favorite.identityKey());
        // The refreshing flag is the same for all rows, but only those without a reading show a
        // spinner; the others keep their last ranks during a refresh.
        rows.push_back({favorite, region(favorite),
                        snapshot == ranks.end() ? std::nullopt : std::optional(*snapshot), refreshing});
    }
    rows_->setRows(std::move(rows));
    // Hidden when empty, so a search without any favourites shows the results alone.
    list_->setVisible(!favorites.empty());

    Shown shown;
    shown.debouncedInput = debouncedInput_;
    shown.state = search_->state();
    shown.results = search_->results();
    shown.addRegion = addRegion().code();
    shown.favoriteKeys = services_.favorites.identityKeys();
    shown.addingAppId = addingAppId_;
    shown.isAdding = services_.viewModel.isAdding();
    shown.hasFavorites = !favorites.empty();
    // Passing an equal value leaves the widgets in place, so frequent rank signals do not rebuild
    // the results.
    searchPart_->set(shown);
    searchPart_->setVisible(!debouncedInput_.isEmpty());
    // The empty state needs both no favourites and no settled text; a search on an empty page
    // still has to show its results.
    content_->setCurrentWidget(favorites.empty() && debouncedInput_.isEmpty() ? emptyState_ : page_);
}

} // namespace tavlin
