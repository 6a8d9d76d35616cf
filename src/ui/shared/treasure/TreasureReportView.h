// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The screen of one saved Treasure report, pushed with its history entry: the report on a screen model of
// its own, loaded as a pinned snapshot each time the screen is shown, so the filters start over. It never
// fetches reviews and never starts a scan.

#include "translation/Translating.h"
#include "treasure/TreasureReport.h"
#include "ui/shared/DesktopServices.h"

#include <QWidget>
#include <memory>

namespace tavlin {

class ReviewTreasureViewModel;
class TreasureReportContent;

class Defaults;
class TreasureAnalyzer;

// What a report's screen reads its reviews with (the analysis that sorts them into tags again, and the
// translation of those shown), the desktop it shares and opens links on, and the user defaults that hold
// the home storefront.
struct TreasureReportServices {
    const TreasureAnalyzer& analyzer;
    Translating translating;
    DesktopServices desktop;
    Defaults& defaults;
};

class TreasureReportView : public QWidget {
    Q_OBJECT
public:
    TreasureReportView(TreasureHistoryEntry entry, const TreasureReportServices& services,
                       QWidget* parent = nullptr);
    // With a model made elsewhere (tests hand in their own analysis).
    TreasureReportView(TreasureHistoryEntry entry, std::unique_ptr<ReviewTreasureViewModel> model,
                       Translating translating, DesktopServices desktop, QWidget* parent = nullptr);
    ~TreasureReportView() override;

    const TreasureHistoryEntry& entry() const { return entry_; }
    ReviewTreasureViewModel& model() const { return *model_; }
    TreasureReportContent& content() const { return *content_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TreasureHistoryEntry entry_;
    std::unique_ptr<ReviewTreasureViewModel> model_;
    TreasureReportContent* content_;
};

// The report's screen as a page pushed on a navigation stack, with the way back above it.
QWidget* treasureReportPage(TreasureHistoryEntry entry, const TreasureReportServices& services);

} // namespace tavlin
