// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The card that stands in for a Treasure report while a scan of the shown app runs: the storefront being
// crawled, what the scan is doing, the reviews collected, the storefronts done, and "Stop and Show
// Results", which ends the crawl and shows the report built from what was collected. A leaf: everything
// comes from its inputs; the host rebuilds it when they change.
//
//   TreasureProgressBanner{coordinator.progress(), coordinator.scanMode(), coordinator.isFinalizing(), stop}

#include "treasure/TreasureReport.h"

#include <QWidget>
#include <functional>

namespace tavlin {

// The completed share, at most 1: the pages asked for of those planned, else the storefronts done of all,
// 0 without storefronts.
double completedFraction(const TreasureProgress& progress);
// "67%": the share in whole percent, halves away from zero.
QString completedPercentText(const TreasureProgress& progress);
// "Analyzing…", else "Deep Analysis" for a deep scan, else "Scanning Reviews".
QString bannerTitle(TreasureScanMode mode, bool isAnalyzing);

// The 7-pixel capsule track with the accent fill over `fraction` of it.
class ProgressTrackView : public QWidget {
    Q_OBJECT
public:
    explicit ProgressTrackView(double fraction, QWidget* parent = nullptr);
    double fraction() const { return fraction_; }
    QSize sizeHint() const override { return {120, 7}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_;
};

struct TreasureProgressBanner {
    TreasureProgress progress;
    TreasureScanMode scanMode = TreasureScanMode::standard;
    bool isAnalyzing = false;
    std::function<void()> onStop;
    QWidget* build() const;
};

} // namespace tavlin
