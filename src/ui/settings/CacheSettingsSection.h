// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Participation" (crowd sharing), "Request Concurrency" and the local caches: the size of each of the eight
// categories, clearing one or all after a confirmation, and the chart refresh interval.

#include "core/TaskScope.h"
#include "maintenance/CacheMaintenance.h"
#include "store/ChartRefreshIntervalSetting.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

namespace tavlin {

class CrowdShareSetting;
class RequestPreferenceSetting;
namespace kit {
template <class T>
class Bound;
}

struct CrowdshareSettingsSection {
    CrowdShareSetting& sharing;
    QWidget* build() const;
};

struct RequestSafetySettingsSection {
    RequestPreferenceSetting& concurrency;
    RequestPreferenceSetting& snapshotHour;
    QWidget* build() const;
};

class CacheSettingsSection : public QWidget {
    Q_OBJECT
public:
    // `showToast` shows "Cache cleared" on the settings page.
    // `stores` are measured and cleared with the files of the categories.
    // `clearing` runs a clearing, which ends even when the page has gone.
    CacheSettingsSection(ChartRefreshIntervalSetting& refreshInterval, CacheStores stores,
                         TaskScope& clearing, std::function<void(const QString&)> showToast,
                         QWidget* parent = nullptr);

    static QString title(CacheCategory category);

    struct Shown {
        QHash<CacheCategory, CacheUsage> usages; // those measured so far, until the first measurement ends
        bool isLoading = true;                   // until every category has been measured once
        bool isClearing = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    const Shown& shown() const { return shown_; }

    // A category, or every category when none; asks first, and clears only on "Clear".
    void confirmClear(std::optional<CacheCategory> target);
    // What the question says: that cached data goes, and how many saved research missions go with it.
    static QString confirmationText(std::int64_t savedMissions);

Q_SIGNALS:
    void measured();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshUsage();
    void askToClear(std::optional<CacheCategory> target, std::int64_t savedMissions);
    void clear(std::optional<CacheCategory> target);
    void apply();

    ChartRefreshIntervalSetting& refreshInterval_;
    CacheStores stores_;
    std::function<void(const QString&)> showToast_;
    kit::Bound<Shown>* view_;
    Shown shown_;
    TaskScope& clearing_;
    TaskScope measuring_;
    TaskScope counting_; // the saved missions a clearing would delete, before it is asked
};

} // namespace tavlin
