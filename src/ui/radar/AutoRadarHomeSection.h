// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The daily radar's block on the Today's Radar page, in two faces. Collapsed, a status card: whether the
// scheduled radar is on, how many scans it makes a day, whether one is running, the newest run's
// headline, and buttons to open the block or go to the settings. Expanded, the day's opportunity brief
// and, while its evidence trail is open, the intel feed and the preference bar.
//
// A manual run starts from the brief's refresh button and from the app's Refresh command while the
// section is on screen; it belongs to the radar service and goes on when the section goes. The launch
// media digest is fetched once per section, when the feed first shows a tab that holds media, and a
// fetch under way always finishes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "favorites/FavoriteApp.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarSignals.h"
#include "ui/radar/DailyRadarEnvironment.h"

#include <QWidget>
#include <functional>
#include <map>

class QVBoxLayout;

namespace tavlin {

class DailyRadarFeedPanel;
struct DailyRadarOpportunityBriefState;
class DailyRadarPreferenceBar;
class AutoRadarExpandedSetting;
class DailyRadarService;
class FavoritesStore;
class HomeRegionSetting;
namespace kit {
template <class T>
class Bound;
}

struct AutoRadarHomeServices {
    DailyRadarEnvironment environment;
    DailyRadarService& service;
    FavoritesStore& favorites;
    AutoRadarExpandedSetting& expanded;
    const HomeRegionSetting& homeRegion;
    std::function<Task<MissionLaunchDigest>(std::stop_token)> mediaDigest;
};

class AutoRadarHomeSection : public QWidget {
    Q_OBJECT
public:
    explicit AutoRadarHomeSection(AutoRadarHomeServices services, QWidget* parent = nullptr);
    ~AutoRadarHomeSection() override;

    bool isExpanded() const;
    void setExpanded(bool expanded);
    DailyRadarFeedTab feedTab() const { return feedTab_; }
    void setFeedTab(DailyRadarFeedTab tab);
    bool isEvidenceExpanded() const { return isEvidenceExpanded_; }
    void setEvidenceExpanded(bool expanded);
    const std::optional<MissionLaunchDigest>& mediaDigest() const { return mediaDigest_; }
    bool isLoadingMedia() const { return isLoadingMedia_; }

    // "true-all": the face and the tab, the inputs that decide whether the digest is wanted.
    QString mediaTaskKey() const;
    DailyRadarSignalStream stream() const;
    std::map<DailyRadarFeedTab, std::size_t> feedCounts() const;
    QString statusLabel() const;
    QString statusText() const;

    // Exactly one entry per tab; all is the sum of the other three.
    static std::map<DailyRadarFeedTab, std::size_t> feedCounts(const DailyRadarSignalStream& stream);
    // "Scheduled" or "Off".
    static QString statusLabel(const DailyRadarConfig& config);
    // A scan in progress, else the day's number of scans when scheduled, else the invitation to enable it.
    static QString statusText(const DailyRadarConfig& config, bool isRunning);
    // What a manual run is given: the home region as stored and, when the settings include them, the
    // favourites newest first.
    static DailyRadarInput runInput(const DailyRadarConfig& config, const QString& homeRegionCode,
                                    std::vector<FavoriteApp> favorites);

    // A forced manual run over the home region and, when the settings include them, the favourites
    // newest first; nothing while a run is in progress.
    void runNow();

private:
    struct StatusCard;

    void loadMediaIfNeeded();
    void rebuildFaces();
    void showExpandedChange();
    void refresh();
    QWidget* collapsedCard();

    AutoRadarHomeServices services_;
    DailyRadarFeedTab feedTab_ = DailyRadarFeedTab::all;
    bool isEvidenceExpanded_ = true;
    std::optional<MissionLaunchDigest> mediaDigest_;
    bool isLoadingMedia_ = false;
    QString lastMediaKey_;

    QVBoxLayout* layout_;
    kit::Bound<StatusCard>* collapsed_ = nullptr;
    QWidget* brief_ = nullptr; // the brief's header above its cards
    kit::Bound<DailyRadarOpportunityBriefState>* briefHeader_ = nullptr;
    kit::Bound<std::optional<DailyRadarRun>>* briefCards_ = nullptr;
    DailyRadarFeedPanel* feed_ = nullptr;
    DailyRadarPreferenceBar* preferences_ = nullptr;
    TaskScope media_; // last: the fetch stops before what it writes to goes
};

} // namespace tavlin
