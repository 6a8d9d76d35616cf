// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The two loops that run while the main window is active, that is shown and not minimised (keyboard focus
// does not matter): the favourites' live ranks are refreshed at once and then every chart-cache refresh
// interval, and, while crowd sharing is on, the background storefront scanner runs. Each loop is bound to
// a key of its inputs and starts afresh whenever its key changes: the favourites loop on activity, the
// interval, the stored home code and the set of favourites; the scan loop on activity and the sharing
// switch. Entering the Favorites section refreshes once more, on its own. The loops sleep on the shared
// clock and stop when this object goes or stop() is called.

#include "core/Task.h"
#include "core/TaskScope.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <stop_token>

class QWidget;

namespace tavlin {

class AppCommandCenter;
class ChartRefreshIntervalSetting;
class CrowdShareSetting;
class FavoritesStore;
class HomeRegionSetting;

class BackgroundLoops : public QObject {
    Q_OBJECT
public:
    // Why a refresh runs; it changes nothing in the refresh.
    enum class Source { automatic, timer, entering };

    struct Inputs {
        FavoritesStore& favorites;
        HomeRegionSetting& homeRegion;
        ChartRefreshIntervalSetting& chartRefreshInterval;
        CrowdShareSetting& crowdSharing;
        AppCommandCenter& commands;
    };
    struct Work {
        // Refreshes the ranks of every favourite; throws nothing but Cancelled.
        std::function<Task<void>(Source, std::stop_token)> refreshFavorites;
        // The storefront scanner; returns when the token stops.
        std::function<Task<void>(std::stop_token)> scan;
    };

    BackgroundLoops(QWidget& window, Inputs inputs, Work work, QObject* parent = nullptr);
    ~BackgroundLoops() override;

    bool isActive() const { return active_; }
    // The identities of the favourites, "<appId>-<regionCode>", sorted and joined with ",".
    static QString favoriteSignature(const FavoritesStore& favorites);
    QString autoRefreshKey() const;
    QString scanKey() const;

    // Ends both loops for good (the program is quitting).
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void restartFavoritesLoop();
    void restartScanLoop();
    Task<void> favoritesLoop(std::stop_token token);
    Task<void> scanLoop(std::stop_token token);
    void refreshOnEntering();
    bool crowdShareEnabled() const;

    QPointer<QWidget> window_;
    Inputs inputs_;
    Work work_;
    bool active_ = false;
    bool stopped_ = false;
    QString signature_;
    QString favoritesKey_;
    QString scanKey_;
    TaskScope favoritesLoop_;
    TaskScope scanLoop_;
    TaskScope entering_;
};

} // namespace tavlin
