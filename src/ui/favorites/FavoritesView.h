// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Favorites page: the saved apps, newest first, with their live ranks; an add bar that searches the
// store as the user types; adding by id, link or a found app; removing; opening one in the inspector in its
// own storefront. Adds and forced refreshes run in the view model, so they finish when the page goes.

#include "core/TaskScope.h"
#include "favorites/FavoriteApp.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/Page.h"
#include "ui/shared/RegionPickerView.h"

#include <QSet>
#include <QWidget>
#include <memory>
#include <optional>

class QStackedLayout;
class QVBoxLayout;

namespace tavlin {

class AppCommandCenter;
class AppSearchViewModel;
class FavoritesAddBar;
class FavoritesListModel;
class FavoritesListView;
class FavoritesStore;
class FavoritesViewModel;
class HomeRegionSetting;
class Hosts;
class ImageMemoryCache;
class InspectorStore;
class TavlinOnlineAPIService;
namespace kit {
template <class T>
class Bound;
class ToastModifier;
} // namespace kit

struct FavoritesPageServices {
    FavoritesStore& favorites;
    FavoritesViewModel& viewModel;
    AppCommandCenter& commands;
    InspectorStore& inspector;
    HomeRegionSetting& homeRegion;
    RegionPickerView::Services regionPicker;
    ImageMemoryCache& images;
    const Hosts& hosts; // the store's pages a favourite links to
    TavlinOnlineAPIService& storeClient;
    AppSearchViewModel* search = nullptr; // none: a model of the page's own on `storeClient`
};

class FavoritesView : public kit::Page {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds debounce{250};

    explicit FavoritesView(FavoritesPageServices services, QWidget* parent = nullptr);
    ~FavoritesView() override;

    // The storefront a new favourite is saved in: the chosen one, else home, else the system's.
    StoreRegion addRegion() const;
    // The storefront a favourite is shown and opened in.
    StoreRegion region(const FavoriteApp& favorite) const;
    // The favourite as a chart row, for the inspector.
    RankingApp rankedApp(const FavoriteApp& favorite, const StoreRegion& region) const;

private:
    struct Shown;

    void setInput(const QString& text);
    void setDebouncedInput(const QString& text);
    void setAddRegionCode(const QString& code);
    void restartSearch();
    void add(const QString& text, std::optional<QString> appId);
    void remove(const FavoriteApp& favorite);
    void open(const FavoriteApp& favorite);
    void showAddError(const QString& message);
    void refreshRanks();
    void refreshContent();
    void refreshBar();
    void buildHeader();
    QString pageSubtitle() const;
    std::vector<FavoriteApp> newestFirst() const;

    FavoritesPageServices services_;
    std::unique_ptr<AppSearchViewModel> ownedSearch_;
    AppSearchViewModel* search_;
    FavoritesAddBar* bar_;
    QWidget* header_ = nullptr;
    QVBoxLayout* headerSlot_;
    QStackedLayout* content_;
    QWidget* emptyState_;
    QWidget* page_;
    kit::Bound<Shown>* searchPart_;
    FavoritesListModel* rows_;
    FavoritesListView* list_;

    QString input_;
    QString debouncedInput_;
    QString addRegionCode_;
    std::optional<QString> addingAppId_;
    int retryToken_ = 0;
    QString searchKey_;

    TaskScope debounceWork_;
    TaskScope removals_;
};

} // namespace tavlin
