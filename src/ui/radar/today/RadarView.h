// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Today's Radar page: the free top chart of the home storefront compared with the previous local
// snapshot, as a board of the office panel, the Auto Radar section, four key-figure tiles, the daily
// briefing and today's movers. The briefing exports as Markdown. The page owns its chart model; a Refresh
// while it is shown reloads it past the chart cache, and a hidden page ignores Refresh.
//
//   auto* page = new RadarView({.commands = commands, .inspector = inspector}, homeRegion.code());
//   connect(&homeRegion, &HomeRegionSetting::changed, page, [&] { page->setRegionCode(homeRegion.code()); });

#include "core/Expected.h"
#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/StoreRegion.h"
#include "ui/radar/today/RadarMovementFilter.h"
#include "ui/shared/DesktopServices.h"
#include "ui/shared/RankingsViewModel.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QVBoxLayout;

namespace tavlin {

class AppCommandCenter;
class InspectorStore;
namespace kit {
template <class T>
class Bound;
}

struct RadarPageServices {
    AppCommandCenter& commands;
    InspectorStore& inspector;
    DesktopServices desktop;
    ChartSources charts;
    RankingsViewModel* viewModel = nullptr; // the page makes its own over `charts` when none
    // Builds the Auto Radar section shown under the office each time the board appears; none shows none.
    std::function<QWidget*()> autoRadarSection = {};
};

class RadarView : public QWidget {
    Q_OBJECT
public:
    RadarView(RadarPageServices services, QString regionCode, QWidget* parent = nullptr);
    ~RadarView() override;

    // The stored home code; one that is no storefront shows the system default one.
    void setRegionCode(const QString& code);
    StoreRegion pageRegion() const;
    QString loadKey() const;
    int reloadToken() const { return reloadToken_; }

    RadarMovementFilter movement() const { return movement_; }
    void setMovement(RadarMovementFilter movement);

    RankingsViewModel& viewModel() const { return *model_; }

    QString briefMarkdown() const;
    // Writes the brief to the private temporary folder off the GUI thread, replacing a file of the same
    // name; the path.
    Task<Expected<QString, QString>> writeBrief(std::stop_token token) const;
    // Writes the brief and offers the file, or shows why it could not be written.
    void exportBrief();
    bool exportFailed() const { return exportFailed_; }

private:
    struct BoardFigures;

    enum class Shown { none, loading, empty, board, failed };
    void buildHeader();
    void bumpReload();
    void reload();
    void showContent();
    QWidget* board();
    void updateBoard();

    RadarPageServices services_;
    std::unique_ptr<RankingsViewModel> ownedModel_;
    RankingsViewModel* model_;
    QString regionCode_;
    int reloadToken_ = 0;
    RadarMovementFilter movement_ = RadarMovementFilter::rising;
    bool exportFailed_ = false;

    QVBoxLayout* headerSlot_;
    QWidget* header_ = nullptr;
    QVBoxLayout* contentSlot_;
    QWidget* content_ = nullptr;
    Shown shown_ = Shown::none;
    QString shownMessage_;
    // The board's key figures, briefing and movement card; none while the board is not shown.
    std::array<kit::Bound<BoardFigures>*, 3> figures_{};
    TaskScope exports_;
};

} // namespace tavlin
