// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Top Charts page: pick a chart, a category and, for new releases, a variant; see that chart of the
// home storefront as hero cards over the rankings table; star favourites, inspect an app, open its detail.
// The page owns its view model and reloads when the app's refresh counter moves. Nothing here is stored.
//
//   auto* page = new RankingsView({.favorites = favorites, .commands = commands,
//                                  .inspector = inspector}, settings.homeRegionCode());
//   connect(&settings, &Settings::homeRegionChanged, page, &RankingsView::setRegionCode);

#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/Page.h"
#include "ui/shared/RankingsViewModel.h"

#include <QWidget>
#include <memory>
#include <optional>

class QStackedLayout;
class QVBoxLayout;

namespace tavlin {

class AppCommandCenter;
class FavoritesStore;
class ImageMemoryCache;
class InspectorStore;
class RankingsWorkspace;
class TaskScope;

namespace kit {
class ToastModifier;
}

struct RankingsPageServices {
    FavoritesStore& favorites;
    AppCommandCenter& commands;
    InspectorStore& inspector;
    ChartSources charts;
    ImageMemoryCache& images;
    RankingsViewModel* viewModel = nullptr; // the page makes its own over `charts` when none
};

class RankingsView : public kit::Page {
    Q_OBJECT
public:
    RankingsView(RankingsPageServices services, QString homeRegionCode, QWidget* parent = nullptr);
    ~RankingsView() override;

    // The stored home region; a code that is not a storefront shows the system default one.
    void setRegionCode(const QString& code);
    // The home code in lower case when it is a storefront, else the system default.
    StoreRegion pageRegion() const;

    ChartFeed feed() const { return feed_; }
    void setFeed(ChartFeed feed);
    void setGenre(const AppGenre& genre);
    void setNewRelease(NewReleaseFeed variant);

    RankingsViewModel& viewModel() const { return *model_; }
    RankingsWorkspace& workspace() const { return *workspace_; }

    // The star of a row: saves or removes the favourite, then says which; a save that failed changes
    // nothing and shows why.
    void toggleFavorite(const RankingApp& app);

Q_SIGNALS:
    // The shell pushes the app's detail screen.
    void openRequested(const tavlin::RankingApp& app, const tavlin::StoreRegion& region);

private:
    void buildHeader();
    void reload();
    void showContent();
    void refreshWorkspace();
    QWidget* pickers();
    void syncPickers();
    QWidget* stateView();

    RankingsPageServices services_;
    std::unique_ptr<RankingsViewModel> ownedModel_;
    RankingsViewModel* model_;
    ImageMemoryCache& images_;
    QString homeRegionCode_;
    ChartFeed feed_ = ChartFeed::free;
    NewReleaseFeed newRelease_ = NewReleaseFeed::all;
    AppGenre genre_;
    std::optional<QString> selection_;

    QVBoxLayout* headerSlot_;
    QWidget* header_ = nullptr;
    QStackedLayout* content_;
    RankingsWorkspace* workspace_;
    QWidget* stateView_ = nullptr;
    std::unique_ptr<TaskScope> saves_;
};

} // namespace tavlin
