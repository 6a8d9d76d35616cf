// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The store overview of one app in one storefront, in one scrolling column: identity with rank and
// rating, three stat tiles, the entry rows, the global rank heat map, screenshots, the description, the
// latest version, the in-app purchases and, when the record failed to load, an error card with Retry. It
// owns the app's lookup model and rank board and runs their loads for as long as it exists: being covered
// by another screen or tab stops nothing.

#include "core/TaskScope.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "translation/Translating.h"
#include "ui/detail/AppDetailServices.h"
#include "ui/shared/DesktopServices.h"

#include <QWidget>
#include <memory>

namespace tavlin {

class AppDetailRankViewModel;
class AppInspectorViewModel;

namespace kit {
class BoundBase;
class View;
} // namespace kit

// "4.6★ (1.2K)"; the header puts "· " before it when a rank stands there.
QString ratingLineText(double averageRating, std::int64_t ratingCount);
// "45.2 MB"; "—" for none or below one byte.
QString packageSizeText(const std::optional<std::int64_t>& bytes);
// "#12"; "—" for rank 0, which means no rank.
QString currentRankTile(std::int64_t rank);

class AppInspectorStoreOverview : public QWidget {
    Q_OBJECT
public:
    AppInspectorStoreOverview(RankingApp app, StoreRegion region, int totalCount,
                              const AppDetailServices& services, QWidget* parent = nullptr);
    ~AppInspectorStoreOverview() override;

    // The same app with other listed values (a new rank): only what shows them changes.
    void setApp(const RankingApp& app);
    const RankingApp& app() const { return app_; }

    AppInspectorViewModel& model() const { return *model_; }
    AppDetailRankViewModel& rankModel() const { return *rankModel_; }

    void openInStore(const StoreRegion& region) const;

private:
    enum class Turn { now, later };

    void build();
    // A section shown from what `read` gives on each refresh, now or in a later turn of its own.
    template <class T>
    QWidget* section(Turn turn, std::function<kit::View(const T&)> view, std::function<T()> read);
    QWidget* headerSection();
    QWidget* tilesSection();
    QWidget* entriesSection();
    QWidget* heatMapSection();
    QWidget* screenshotsSection();
    QWidget* aboutSection();
    QWidget* latestVersionSection();
    QWidget* purchasesSection();
    QWidget* failureSection();
    void refresh();
    // The listed rank; for an app listed without one, its rank in this storefront once the scan read it.
    std::int64_t shownRank() const;
    void retry();

    RankingApp app_;
    StoreRegion region_;
    int totalCount_;
    Translating translating_;
    DesktopServices desktop_;
    std::unique_ptr<AppInspectorViewModel> model_;
    std::unique_ptr<AppDetailRankViewModel> rankModel_;
    std::vector<std::function<void()>> refreshers_;
    TaskScope rankLoad_;
};

} // namespace tavlin
