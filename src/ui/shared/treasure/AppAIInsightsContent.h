// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The "AI Insights & Treasure" tab of an app: the ranking insight card, and the app's Treasure quadrants —
// the progress banner while a scan of this app runs, the quadrant mini map, four quadrant tiles, and a hint
// while the app has no report. No state of its own: it reads the scan coordinator and the saved-report
// history and rebuilds whenever either changes. Its actions are the banner's stop and, once there is a
// report, opening it from a quadrant tile or "Open Report" on the stack the tab sits in.
//
// The detail screen hosts it as its second tab and hands in the mini map it draws, and what an opened
// report reads its reviews with:
//
//   new AppAIInsightsContent(app, region, [](const QuadrantTerms& terms) { return new QuadrantMiniMap(terms);
//   },
//                            scans, history, reports);

#include "core/TaskScope.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "treasure/TreasureReport.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QWidget>
#include <functional>
#include <map>
#include <optional>

namespace tavlin {

class TreasureHistoryStore;
class TreasureScanCoordinator;

namespace kit {
template <class T>
class Bound;
}

using QuadrantTerms = std::map<TreasureQuadrant, QString>;

class AppAIInsightsContent : public QWidget {
    Q_OBJECT
public:
    using MiniMapFactory = std::function<QWidget*(const QuadrantTerms& terms)>;

    AppAIInsightsContent(RankingApp app, StoreRegion region, MiniMapFactory miniMap,
                         TreasureScanCoordinator& coordinator, TreasureHistoryStore& history,
                         TreasureReportServices reports, QWidget* parent = nullptr);
    ~AppAIInsightsContent() override;

    // The app's latest report: the coordinator's last one when it is this app's, else the outline of the
    // newest saved one of this app (without its reviews); none for an app without a numeric id.
    static std::optional<TreasureReport> latestReport(const RankingApp& app,
                                                      const TreasureScanCoordinator& coordinator,
                                                      const TreasureHistoryStore& history);
    // The most mentioned tag's term of each quadrant (the first of equals in report order); quadrants
    // without tags have no entry.
    static QuadrantTerms quadrantTerms(const TreasureReport& report);
    // "1,234 Reviews · 3 Regions".
    static QString reviewSummary(const TreasureReport& report);
    // "Ranked #3 in Games."; none for an app without a rank (rank 0).
    static std::optional<QString> rankInsight(const RankingApp& app);

    const RankingApp& app() const { return app_; }
    void openReport();
    const StoreRegion& region() const { return region_; }
    bool isScanningThisApp() const;

private:
    struct Shown;
    Shown shown() const;
    void refresh();

    RankingApp app_;
    StoreRegion region_;
    MiniMapFactory miniMap_;
    TreasureScanCoordinator& coordinator_;
    TreasureHistoryStore& history_;
    TreasureReportServices reports_;
    kit::Bound<Shown>* body_;
    // The saved report being decoded to be opened.
    TaskScope opening_;
};

} // namespace tavlin
