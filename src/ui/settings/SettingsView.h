// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Settings page: the interface language, the AI engine, the daily radar, links (legal documents, share,
// rate), the version and a word about the program, in one column at most 720 wide. The page stores nothing
// itself; its sections do. The Auto Radar screen is pushed over it.

#include "maintenance/CacheMaintenance.h"
#include "ui/kit/Page.h"
#include "ui/shared/DesktopServices.h"

#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

namespace tavlin {

class AppCommandCenter;
class HomeRegionSetting;
class AutoAuditSetting;
class ChartRefreshIntervalSetting;
class CrowdShareSetting;
class RequestPreferenceSetting;
class HttpClient;
class LanguageStore;
class LLMAccountStore;
class LLMKeychainStore;
class ReviewPromptService;
class TaskScope;
namespace kit {
class NavigationStack;
class Sheet;
class ToastModifier;
} // namespace kit

class SettingsView : public kit::Page {
    Q_OBJECT
public:
    // What the page's own sections reach: the AI engine's accounts and their keys, the rating request
    // of "Rate App", the links and share menu of its link rows, the settings its rows show and write,
    // the stores the cache section measures and clears, and the scope a clearing runs in, which outlives
    // the page.
    struct Services {
        LLMAccountStore& llmAccounts;
        const LLMKeychainStore& llmKeys;
        HttpClient& http; // what "Test Connection" of an account reaches its engine through
        ReviewPromptService& reviewPrompts;
        DesktopServices desktop;
        RequestPreferenceSetting& requestConcurrency;
        RequestPreferenceSetting& snapshotHour;
        CrowdShareSetting& crowdSharing;
        AutoAuditSetting& autoAudit;
        ChartRefreshIntervalSetting& chartRefreshInterval;
        CacheStores caches;
        TaskScope& clearing;
    };

    // The radar's own parts the page shows, made where the program is put together: the settings section,
    // given what opens the Auto Radar screen, and that screen.
    struct RadarParts {
        std::function<QWidget*(std::function<void()> openAutoRadar)> section;
        std::function<QWidget*()> autoRadar;
    };

    // `versionText` is the program's version and build, "1.0 (1)".
    SettingsView(LanguageStore& language, AppCommandCenter& commands, HomeRegionSetting& homeRegion,
                 QString versionText, Services services, RadarParts radar, QWidget* parent = nullptr);

    enum class LegalDestination { privacy, terms };
    static QUrl legalAddress(LegalDestination destination);

    // Opens the language list over the window; choosing another language closes it.
    kit::Sheet* presentLanguages();
    // Pushes the Auto Radar screen over the page.
    void openAutoRadar();

private:
    QWidget* content();

    LanguageStore& language_;
    AppCommandCenter& commands_;
    HomeRegionSetting& homeRegion_;
    QString versionText_;
    Services services_;
    RadarParts radar_;
    kit::NavigationStack* stack_;
};

// The twenty interface languages by their own names, a check mark on the one in use.
class LanguageListView : public QWidget {
    Q_OBJECT
public:
    explicit LanguageListView(LanguageStore& language, QWidget* parent = nullptr);

Q_SIGNALS:
    void dismissRequested();
};

} // namespace tavlin
