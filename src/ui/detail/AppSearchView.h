// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The "Search Apps" sheet: finds any app in the home storefront by name, numeric app id or store link,
// lists the matches, and opens an app's detail on the sheet's own stack, where its star adds it to or
// removes it from the favourites of that storefront. Typing settles for 0.25 s before a search; only the
// newest search shows.

#include "core/TaskScope.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/detail/AppDetailServices.h"

#include <QWidget>
#include <memory>

class QStackedLayout;

namespace tavlin {

class AppRowList;
class AppSearchViewModel;

namespace kit {
class NavigationStack;
class Sheet;
} // namespace kit

class AppSearchView : public QWidget {
    Q_OBJECT
public:
    AppSearchView(StoreRegion region, const AppDetailServices& services, QWidget* parent = nullptr);
    ~AppSearchView() override;
    QSize sizeHint() const override;

    // Opens the sheet over the window of `anchor`, the field focused.
    static kit::Sheet* present(QWidget* anchor, StoreRegion region, const AppDetailServices& services);

    AppSearchViewModel& model() const { return *model_; }
    kit::NavigationStack& stack() const { return *stack_; }
    void setQuery(const QString& query);
    // Moves into the results, the first one current; nothing without results.
    void focusResults();
    // The field focused with its text selected, when the results are in front.
    void focusField();
    const QString& debouncedQuery() const { return debouncedQuery_; }
    void retry();

Q_SIGNALS:
    void closeRequested();
    void detailOpened(const tavlin::RankingApp& app);

private:
    void runSearch();
    void promptForRatingAfterAFind();
    void refresh();
    void openDetail(const RankingApp& app);
    void refreshFavorites();

    StoreRegion region_;
    AppDetailServices services_;
    FavoritesStore& favorites_;
    std::unique_ptr<AppSearchViewModel> model_;
    QString query_;
    QString debouncedQuery_;
    int retryToken_ = 0;
    kit::NavigationStack* stack_;
    QStackedLayout* pages_;
    QWidget* state_ = nullptr;
    AppRowList* list_;
    class QWidget* header_;
    TaskScope debounce_;
};

} // namespace tavlin
