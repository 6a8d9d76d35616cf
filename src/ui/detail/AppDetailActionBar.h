// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The strip of actions at the bottom of the detail screen and the inspector: "Send to AI" and "Export" on
// the store overview; on the AI insights tab the Treasure menu, which also starts, follows and stops a
// review scan of the app through the shared scan coordinator and says when its report was saved.

#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "treasure/TreasureReport.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace tavlin {

class TreasureScanCoordinator;

namespace kit {
class ShareService;
} // namespace kit

namespace AppDetailAction {
// "Analyze <short name> by <developer> as a competitor. …", in the interface language.
QString competitorPrompt(const RankingApp& app);
// Puts the prompt on the clipboard and hands "Copied to clipboard" to `onToast`.
void copyCompetitorPrompt(const RankingApp& app, const std::function<void(const QString&)>& onToast);
// Offers the app's store link to share; nothing when it is not a web address.
void shareStoreLink(const RankingApp& app, const kit::ShareService& share);
// The Treasure app of a listed app; none without a numeric id.
std::optional<TreasureApp> treasureApp(const RankingApp& app);
} // namespace AppDetailAction

class AppDetailActionsMenu : public QWidget {
    Q_OBJECT
public:
    AppDetailActionsMenu(RankingApp app, StoreRegion region, TreasureScanCoordinator& coordinator,
                         const kit::ShareService& share, std::function<void(const QString&)> onToast,
                         QWidget* parent = nullptr);

    // A scan of this app is crawling or being analysed.
    bool isActive() const;
    QString titleText() const;
    // The menu's items as they are now, for the button and for tests.
    class QMenu* makeMenu();

private:
    void refresh();

    RankingApp app_;
    StoreRegion region_;
    TreasureScanCoordinator& coordinator_;
    const kit::ShareService& share_;
    std::function<void(const QString&)> onToast_;
    QWidget* label_ = nullptr;
};

class AppDetailActionBar : public QWidget {
    Q_OBJECT
public:
    AppDetailActionBar(RankingApp app, StoreRegion region, bool showsTreasureHunt,
                       TreasureScanCoordinator& treasureScans, const kit::ShareService& share,
                       std::function<void(const QString&)> onToast, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavlin
