// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankingsView.h"

#include "core/TaskScope.h"
#include "favorites/FavoritesStore.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Page.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Picker.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/rankings/RankingsWorkspace.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RankingsViewModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

constexpr std::array chartFeeds{ChartFeed::free, ChartFeed::paid, ChartFeed::grossing, ChartFeed::rising,
                                ChartFeed::newReleases};
constexpr std::array newReleaseFeeds{NewReleaseFeed::all, NewReleaseFeed::free, NewReleaseFeed::paid};

AppGenre allCategories() {
    return *AppGenre::genre(0);
}

} // namespace

RankingsView::RankingsView(RankingsPageServices services, QString homeRegionCode, QWidget* parent)
    : Page(parent)
    , services_(services)
    , ownedModel_(services.viewModel ? nullptr : std::make_unique<RankingsViewModel>(services.charts))
    , model_(services.viewModel ? services.viewModel : ownedModel_.get())
    , images_(services.images)
    , homeRegionCode_(std::move(homeRegionCode))
    , genre_(allCategories())
    , saves_(std::make_unique<TaskScope>()) {
    setObjectName(QStringLiteral("rankingsPage"));
    headerSlot_ = headerSlot(QMargins(16, 12, 16, 8));
    auto* body = new QWidget(this);
    content_ = new QStackedLayout(body);
    workspace_ = new RankingsWorkspace(images_, body);
    content_->addWidget(workspace_);
    setBody(body);

    connect(model_, &RankingsViewModel::stateChanged, this, &RankingsView::showContent);
    connect(model_, &RankingsViewModel::appsChanged, this, &RankingsView::showContent);
    connect(model_, &RankingsViewModel::risingNeedsBaselineChanged, this, &RankingsView::showContent);
    connect(model_, &RankingsViewModel::rankChangesChanged, this, &RankingsView::refreshWorkspace);
    connect(model_, &RankingsViewModel::rankHistoryChanged, this, &RankingsView::refreshWorkspace);
    connect(model_, &RankingsViewModel::refreshFailed, this,
            [this](const QString& message) { showToast(message, kit::ToastKind::failure); });
    connect(&services_.favorites, &FavoritesStore::changed, this, &RankingsView::refreshWorkspace);
    connect(&services_.commands, &AppCommandCenter::refreshTokenChanged, this, [this] { model_->refresh(); });
    connect(workspace_, &RankingsWorkspace::selectionChanged, this,
            [this](const std::optional<QString>& id) { selection_ = id; });
    connect(workspace_, &RankingsWorkspace::inspectRequested, this,
            [this](const RankingApp& app) { services_.inspector.inspect(app); });
    connect(workspace_, &RankingsWorkspace::openRequested, this,
            [this](const RankingApp& app) { Q_EMIT openRequested(app, pageRegion()); });
    connect(workspace_, &RankingsWorkspace::favoriteToggleRequested, this, &RankingsView::toggleFavorite);

    buildHeader();
    showContent();
    reload();
}

RankingsView::~RankingsView() {
    saves_.reset();
}

StoreRegion RankingsView::pageRegion() const {
    return StoreRegion::orSystemDefault(homeRegionCode_);
}

void RankingsView::setRegionCode(const QString& code) {
    const QString before = pageRegion().code();
    homeRegionCode_ = code;
    if (pageRegion().code() == before)
        return;
    buildHeader();
    refreshWorkspace();
    reload();
}

void RankingsView::setFeed(ChartFeed feed) {
    if (feed == feed_)
        return;
    feed_ = feed;
    syncPickers();
    reload();
}

void RankingsView::setGenre(const AppGenre& genre) {
    if (genre.id == genre_.id)
        return;
    genre_ = genre;
    syncPickers();
    reload();
}

void RankingsView::setNewRelease(NewReleaseFeed variant) {
    if (variant == newRelease_)
        return;
    newRelease_ = variant;
    syncPickers();
    reload();
}

void RankingsView::reload() {
    model_->show(ChartRequest{pageRegion(), feed_, genre_, newRelease_});
    showContent();
}

void RankingsView::buildHeader() {
    const StoreRegion region = pageRegion();
    const QString suffix = region.flag() + QStringLiteral(" ") + region.localizedName();
    const QString subtitle = localized("Tap any row to inspect details on the right");
    // The pickers sit beside the title while they fit there at their natural width, else under it.
    QWidget* header =
        FirstThatFits{PageHeader{localized("Top Charts"),
                                 {.suffix = suffix, .subtitle = subtitle, .trailing = View(pickers())}},
                      Column{{.spacing = 8},
                             PageHeader{localized("Top Charts"), {.suffix = suffix, .subtitle = subtitle}},
                             Row{{.spacing = 0, .align = Align::center}, View(pickers()), Stretch{}}}}
            .build();
    // A long title in a narrow window is cut rather than widening the window.
    header->setMinimumWidth(240);
    if (header_)
        header_->deleteLater();
    header_ = header;
    headerSlot_->addWidget(header_);
    syncPickers();
}

QWidget* RankingsView::pickers() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(8);

    QComboBox* chart = popUpField(QStringLiteral("chartPicker"), localized("Chart"), localized("Chart Type"));
    for (ChartFeed feed : chartFeeds)
        chart->addItem(localizedName(feed), rawValue(feed));
    connect(chart, &QComboBox::activated, this,
            [this](int index) { setFeed(chartFeeds[std::size_t(index)]); });

    QComboBox* category =
        popUpField(QStringLiteral("categoryPicker"), localized("Category"), localized("Category"));
    for (const AppGenre& genre : AppGenre::all())
        category->addItem(genre.localizedName(), genre.id);
    connect(category, &QComboBox::activated, this,
            [this](int index) { setGenre(AppGenre::all()[std::size_t(index)]); });

    QComboBox* variant =
        popUpField(QStringLiteral("newReleasePicker"), localized("New Releases"), localized("New Releases"));
    for (NewReleaseFeed feed : newReleaseFeeds)
        variant->addItem(localizedName(feed), rawValue(feed));
    connect(variant, &QComboBox::activated, this,
            [this](int index) { setNewRelease(newReleaseFeeds[std::size_t(index)]); });

    layout->addWidget(chart);
    layout->addWidget(category);
    layout->addWidget(variant);
    return row;
}

void RankingsView::syncPickers() {
    // Both header layouts carry a set of pickers; the hidden one follows the shown one.
    for (QComboBox* chart : findChildren<QComboBox*>(QStringLiteral("chartPicker")))
        chart->setCurrentIndex(
            int(std::find(chartFeeds.begin(), chartFeeds.end(), feed_) - chartFeeds.begin()));
    for (QComboBox* category : findChildren<QComboBox*>(QStringLiteral("categoryPicker")))
        category->setCurrentIndex(category->findData(genre_.id));
    for (QComboBox* variant : findChildren<QComboBox*>(QStringLiteral("newReleasePicker"))) {
        variant->setCurrentIndex(int(newRelease_));
        variant->setVisible(feed_ == ChartFeed::newReleases);
    }
}

QWidget* RankingsView::stateView() {
    const LoadState& state = model_->state();
    switch (state.kind()) {
    case LoadState::Kind::idle:
    case LoadState::Kind::loading:
        return LoadingStateView{feed_ == ChartFeed::rising ? localized("Analyzing rank changes…")
                                                           : localized("Loading rankings…")}
            .build();
    case LoadState::Kind::failed:
        return ErrorStateView{state.message(), [this] { model_->retry(); }}.build();
    case LoadState::Kind::loaded:
        break;
    }
    if (feed_ == ChartFeed::rising && model_->risingNeedsBaseline())
        return EmptyStateView{
            localized("Baseline Recorded"),
            localized("Just recorded the baseline snapshot. Refresh later to see rising trends."),
            "clock.arrow.circlepath"}
            .build();
    if (feed_ == ChartFeed::newReleases)
        return EmptyStateView{localized("No New Releases"), localized("No new releases in this region."),
                              "sparkles"}
            .build();
    return EmptyStateView{localized("No Apps Found"),
                          localized("Try another category, chart type or region."),
                          "chart.bar.doc.horizontal"}
        .build();
}

void RankingsView::showContent() {
    const bool table = model_->state().kind() == LoadState::Kind::loaded && !model_->apps().empty();
    refreshWorkspace();
    if (stateView_) {
        content_->removeWidget(stateView_);
        stateView_->deleteLater();
        stateView_ = nullptr;
    }
    if (table) {
        content_->setCurrentWidget(workspace_);
        return;
    }
    stateView_ = stateView();
    stateView_->setObjectName(QStringLiteral("chartState"));
    content_->addWidget(stateView_);
    content_->setCurrentWidget(stateView_);
}

void RankingsView::refreshWorkspace() {
    RankingsTableInput input;
    input.apps = model_->apps();
    input.changes = model_->rankChanges();
    input.history = model_->rankHistory();
    const QString region = pageRegion().code();
    for (const FavoriteApp& favorite : services_.favorites.favorites())
        if (favorite.regionCode == region)
            input.favoriteIds.insert(favorite.appId);
    input.showsReleaseDate = feed_ == ChartFeed::newReleases;
    workspace_->setInput(std::move(input));
}

void RankingsView::toggleFavorite(const RankingApp& app) {
    if (!app.numericAppId())
        return;
    const bool ranksOverall = feed_ == ChartFeed::free && genre_.id == 0;
    const std::optional<std::int64_t> savedRank = ranksOverall ? std::optional(app.rank) : std::nullopt;
    // The save finishes in the store even when the page goes; the page only says how it went while it exists.
    saves_->spawn([this, app, savedRank, region = pageRegion().code()](std::stop_token token) -> Task<void> {
        try {
            const auto outcome = co_await services_.favorites.toggle(app, region, savedRank);
            throwIfStopped(token);
            if (outcome)
                showToast(*outcome == FavoriteToggle::added ? localized("Added to Favorites")
                                                            : localized("Removed from Favorites"));
        } catch (const FavoritesSaveError& error) {
            throwIfStopped(token);
            showToast(error.description(), kit::ToastKind::failure);
        }
    });
}

} // namespace tavlin
