// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/AutoRadarHomeSection.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "favorites/FavoritesStore.h"
#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "store/HomeRegionSetting.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/radar/AutoRadarExpandedSetting.h"
#include "ui/radar/DailyRadarFeedPanel.h"
#include "ui/radar/DailyRadarOpportunityBrief.h"
#include "ui/radar/DailyRadarPreferenceBar.h"
#include "ui/shared/AppCommandCenter.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

namespace tavlin {

using namespace kit;

// What refresh() hands to the collapsed card, in this field order, with equality over all five
// fields. collapsedCard() reads the store and the service itself, so anything new it shows needs a
// field here too, or a change of it would not count as a difference.
struct AutoRadarHomeSection::StatusCard {
    bool isEnabled = true;
    bool isRunning = false;
    QString label;
    QString text;
    QString headline;
    friend bool operator==(const StatusCard&, const StatusCard&) = default;
};

namespace {

// Not a member: the run belongs to the service and outlives the section that asked for it.
Task<void> startRun(DailyRadarService& service, DailyRadarConfig config, DailyRadarInput input,
                    QDateTime now) {
    // The config, the input and the time are parameters by value, so they live in the coroutine's
    // own frame while the run is awaited; only the service is held by reference and must outlive
    // the run.
    co_await service.run(std::move(config), std::move(input), DailyRadarTrigger::manual, true,
                         std::move(now));
}

// The newest run that has ended: a run just begun has found nothing yet, and the cards and the feed of
// the last one stay until it has. Before any run has ended, the one running.
std::optional<DailyRadarRun> newestRun(const DailyRadarStore& store) {
    if (store.runs().empty())
        return std::nullopt;
    // The search takes the first run that is not running, so the store's list has to be newest
    // first. With a running run ahead of two ended ones it gives the first ended one; with a
    // single running run it gives that one.
    const auto ended = std::ranges::find_if(
        store.runs(), [](const DailyRadarRun& run) { return run.status != DailyRadarRunStatus::running; });
    return ended == store.runs().end() ? store.runs().front() : *ended;
}

// The face that comes in when the section opens or folds fades in over a short, eased moment.
void fadeIn(QWidget* face) {
    // The effect starts at 0 before the animation does, so the face is not painted once at full
    // strength. Effect and animation belong to the face and go with it if it is deleted midway.
    auto* effect = new QGraphicsOpacityEffect(face);
    effect->setOpacity(0);
    face->setGraphicsEffect(effect);
    auto* fade = new QVariantAnimation(face);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(220);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(fade, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant& value) { effect->setOpacity(value.toReal()); });
    // Taking the effect off deletes it, and the face paints directly again. The animation deletes
    // itself when it stops.
    QObject::connect(fade, &QVariantAnimation::finished, face, [face] { face->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

QStringList unreadNotes(const MissionLaunchDigest& digest) {
    QStringList notes;
    for (const MissionLaunchSignal::Source source : digest.unreadSources)
        notes.append(MissionLaunchSignal::unreadNote(source));
    return notes;
}

// The button has no text of its own, so the help string serves both as its tooltip and as the name
// that assistive tools read.
View iconButton(Symbol symbol, const QString& help, std::function<void()> action, ButtonKind kind,
                const QString& name) {
    QWidget* button = Button{QString(), std::move(action), kind}.symbol(symbol).name(name).build();
    button->setToolTip(help);
    button->setAccessibleName(help);
    return View(button);
}

} // namespace

AutoRadarHomeSection::AutoRadarHomeSection(AutoRadarHomeServices services, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("autoRadarHomeSection"));
    // The layout must exist before rebuildFaces() at the end of the constructor, which puts the
    // first face into it.
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins({});
    layout_->setSpacing(16);
    DailyRadarStore& store = services_.environment.store;
    connect(&store, &DailyRadarStore::runsChanged, this, &AutoRadarHomeSection::refresh);
    connect(&store, &DailyRadarStore::configChanged, this, &AutoRadarHomeSection::refresh);
    connect(&services_.service, &DailyRadarService::isRunningChanged, this, &AutoRadarHomeSection::refresh);
    connect(&services_.expanded, &SettingSignals::changed, this, &AutoRadarHomeSection::showExpandedChange);
    // Only changes of the counter ask for a run, and only while the section is on screen.
    connect(&services_.environment.commands, &AppCommandCenter::refreshTokenChanged, this, [this] {
        if (isVisible())
            runNow();
    });
    // Also the start of the first media load: rebuildFaces() ends in refresh(), where
    // lastMediaKey_ is still empty and so differs from the current key.
    rebuildFaces();
}

// Stops the fetch while the section is still whole. A digest that comes back later meets
// throwIfStopped() and writes to no member.
AutoRadarHomeSection::~AutoRadarHomeSection() {
    media_.stop();
}

bool AutoRadarHomeSection::isExpanded() const {
    return services_.expanded.value();
}

// Only writes the setting. The faces change when its signal reaches showExpandedChange(), the same
// path a change made elsewhere takes.
void AutoRadarHomeSection::setExpanded(bool expanded) {
    services_.expanded.set(expanded);
}

// Whoever opens or folds the block, this section or another, the face that comes in fades in.
void AutoRadarHomeSection::showExpandedChange() {
    // The rebuild comes first, so the pointers below name the new faces. Those that the current
    // state does not use are null and are passed over.
    rebuildFaces();
    if (isVisible())
        for (QWidget* face : std::initializer_list<QWidget*>{collapsed_, brief_, feed_, preferences_})
            if (face)
                fadeIn(face);
}

// The refresh does two jobs: it gives the feed the new tab's signals and, because the tab is part
// of mediaTaskKey(), it may start the media load.
void AutoRadarHomeSection::setFeedTab(DailyRadarFeedTab tab) {
    if (tab == feedTab_)
        return;
    feedTab_ = tab;
    refresh();
}

// The feed and the preference bar exist only while the evidence is open, so a change needs new
// faces and not just new values.
void AutoRadarHomeSection::setEvidenceExpanded(bool expanded) {
    if (expanded == isEvidenceExpanded_)
        return;
    isEvidenceExpanded_ = expanded;
    rebuildFaces();
}

QString AutoRadarHomeSection::mediaTaskKey() const {
    return (isExpanded() ? QStringLiteral("true-") : QStringLiteral("false-")) +
           QString::fromUtf8(rawValue(feedTab_));
}

// Built anew at each call from the newest run and whatever digest has arrived; before that the
// digest is passed as an empty optional.
DailyRadarSignalStream AutoRadarHomeSection::stream() const {
    return DailyRadarSignalStream(newestRun(services_.environment.store), mediaDigest_);
}

// With 4 chart, 2 media and 1 review signals, the entry for all is 7. Taking the stream as an
// argument lets refresh() count the same stream it lists.
std::map<DailyRadarFeedTab, std::size_t>
AutoRadarHomeSection::feedCounts(const DailyRadarSignalStream& stream) {
    const std::size_t chart = stream.chartSignals().size();
    const std::size_t media = stream.mediaSignals().size();
    const std::size_t review = stream.reviewSignals().size();
    return {{DailyRadarFeedTab::all, chart + media + review},
            {DailyRadarFeedTab::chart, chart},
            {DailyRadarFeedTab::media, media},
            {DailyRadarFeedTab::review, review}};
}

std::map<DailyRadarFeedTab, std::size_t> AutoRadarHomeSection::feedCounts() const {
    return feedCounts(stream());
}

QString AutoRadarHomeSection::statusLabel(const DailyRadarConfig& config) {
    return config.isEnabled ? localized("Scheduled") : localized("Off");
}

QString AutoRadarHomeSection::statusLabel() const {
    return statusLabel(services_.environment.store.config());
}

// A scan in progress is told first, even when the schedule is off, since a manual run does not
// depend on the schedule.
QString AutoRadarHomeSection::statusText(const DailyRadarConfig& config, bool isRunning) {
    if (isRunning)
        return localized("A background scan is running.");
    if (config.isEnabled)
        return localizedCount("Runs %d scan a day, spread across the day.",
                              "Runs %d scans a day, spread across the day.", config.dailyBatchCount);
    return localized("Enable a daily background scan to keep tracking changes without opening the app.");
}

QString AutoRadarHomeSection::statusText() const {
    return statusText(services_.environment.store.config(), services_.service.isRunning());
}

DailyRadarInput AutoRadarHomeSection::runInput(const DailyRadarConfig& config, const QString& homeRegionCode,
                                               std::vector<FavoriteApp> favorites) {
    DailyRadarInput input{.selectedRegionCode = homeRegionCode, .favorites = {}};
    if (!config.includeFavorites)
        return input;
    // The list is taken by value because it is reordered here. The sort is stable, so favourites
    // added at the same moment keep the order they came in.
    std::ranges::stable_sort(favorites, std::greater{}, &FavoriteApp::addedAt);
    for (const FavoriteApp& favorite : favorites)
        input.favorites.push_back({favorite.appId, favorite.regionCode, favorite.name});
    return input;
}

void AutoRadarHomeSection::runNow() {
    // A media source that could not be read is asked again with the run.
    if (mediaDigest_ && !mediaDigest_->unreadSources.empty() && !isLoadingMedia_) {
        // The old digest has to go first, because loadMediaIfNeeded() returns at once while one is
        // held. When the section is folded or on a tab without media, nothing is fetched now; the
        // next change of mediaTaskKey() to a state that wants media does it.
        mediaDigest_.reset();
        loadMediaIfNeeded();
    }
    // Checked after the media step, so unread sources are asked again even when a scan is already
    // running and no second one starts.
    if (services_.service.isRunning())
        return;
    const DailyRadarConfig config = services_.environment.store.config();
    startRun(services_.service, config,
             runInput(config, services_.homeRegion.code(), services_.favorites.favorites()),
             Clock::shared().now());
}

// Leaves without a fetch when the block is folded, the tab holds no media, a digest is already
// held or a fetch is under way, so callers may call it freely.
void AutoRadarHomeSection::loadMediaIfNeeded() {
    if (!isExpanded())
        return;
    if (feedTab_ != DailyRadarFeedTab::media && feedTab_ != DailyRadarFeedTab::all)
        return;
    if (mediaDigest_ || isLoadingMedia_)
        return;
    // Set before the task starts, so that a call made while it is under way starts no second
    // fetch.
    isLoadingMedia_ = true;
    // In the section's own scope, which only the section's end stops: a change of tab lets it finish.
    media_.spawn([this](std::stop_token token) -> Task<void> {
        MissionLaunchDigest digest = co_await services_.mediaDigest(token);
        // The digest is shared and may come back after this section was closed.
        throwIfStopped(token);
        // The digest and the flag are both settled before refresh(), which passes them to the feed
        // together.
        mediaDigest_ = std::move(digest);
        isLoadingMedia_ = false;
        refresh();
    });
    // Shows the loading state in the feed while the fetch is under way.
    refresh();
}

void AutoRadarHomeSection::rebuildFaces() {
    // A face may go from inside a click of its own button: it leaves the layout now and is deleted later.
    for (QWidget* face : std::initializer_list<QWidget*>{collapsed_, brief_, feed_, preferences_})
        if (face) {
            layout_->removeWidget(face);
            face->hide();
            face->deleteLater();
        }
    // Cleared before the refresh() below, which would otherwise fill faces that only wait for
    // deletion. The header and the cards sit inside brief_, so they are cleared without a removal
    // of their own.
    collapsed_ = nullptr;
    brief_ = nullptr;
    briefHeader_ = nullptr;
    briefCards_ = nullptr;
    feed_ = nullptr;
    preferences_ = nullptr;
    if (!isExpanded()) {
        collapsed_ =
            new Bound<StatusCard>([this](const StatusCard&) -> View { return View(collapsedCard()); });
        layout_->addWidget(collapsed_);
    } else {
        briefHeader_ = new Bound<DailyRadarOpportunityBriefState>(
            [this](const DailyRadarOpportunityBriefState& state) -> View {
                return DailyRadarOpportunityBrief{
                    state,
                    {.refresh = [this] { runNow(); },
                     .toggleEvidence = [this] { setEvidenceExpanded(!isEvidenceExpanded_); },
                     .collapse = [this] { setExpanded(false); }},
                    services_.environment}
                    .header();
            });
        // The cards depend on the run alone. A scan that starts or an evidence trail that opens
        // changes the header's state but leaves the cards' value as it was.
        briefCards_ =
            new Bound<std::optional<DailyRadarRun>>([this](const std::optional<DailyRadarRun>& run) {
                return DailyRadarOpportunityBrief::highlightCards(run, services_.environment);
            });
        brief_ = Column{{.spacing = 16, .name = QStringLiteral("radarOpportunityBrief")},
                        View(briefHeader_),
                        View(briefCards_)}
                     .build();
        layout_->addWidget(brief_);
        // With the evidence closed, feed_ stays null and refresh() builds no signal stream for it.
        if (isEvidenceExpanded_) {
            feed_ = new DailyRadarFeedPanel(services_.environment);
            connect(feed_, &DailyRadarFeedPanel::tabSelected, this, &AutoRadarHomeSection::setFeedTab);
            layout_->addWidget(feed_);
            preferences_ = new DailyRadarPreferenceBar(services_.environment.store);
            layout_->addWidget(preferences_);
        }
    }
    // The new faces hold no values until this call, and the key check at its end notices a change
    // between folded and expanded.
    refresh();
}

// Every change of the store, the service or the section's own state ends here. It reads all values
// afresh and fills just the faces that exist, so it may run at any time and in either state.
void AutoRadarHomeSection::refresh() {
    const DailyRadarStore& store = services_.environment.store;
    if (collapsed_) {
        const std::optional<DailyRadarRun> newest = newestRun(store);
        collapsed_->set({store.config().isEnabled, services_.service.isRunning(), statusLabel(), statusText(),
                         newest ? newest->conclusion.headline : QString()});
    }
    if (brief_) {
        // The header and the cards each in a turn of their own.
        auto* header = briefHeader_;
        // The local pointer ties the later set() to the widget it was queued on, even if
        // rebuildFaces() has since put another into briefHeader_. The values are read when the
        // turn comes, not when it is queued.
        header->updateLater([this, header] {
            header->set(
                {newestRun(services_.environment.store), services_.service.isRunning(), isEvidenceExpanded_});
        });
        auto* cards = briefCards_;
        cards->updateLater([this, cards] { cards->set(newestRun(services_.environment.store)); });
    }
    if (feed_) {
        // One stream serves the counts and the list, so the number on a tab agrees with the rows
        // under it.
        const DailyRadarSignalStream signals = stream();
        // Notes on unread sources go only to the tabs that show media; chart and review get an
        // empty list.
        feed_->setState(
            {feedTab_, feedCounts(signals), signals.signals(feedTab_), isLoadingMedia_,
             mediaDigest_ && feedTab_ != DailyRadarFeedTab::chart && feedTab_ != DailyRadarFeedTab::review
                 ? unreadNotes(*mediaDigest_)
                 : QStringList()});
    }
    if (const QString key = mediaTaskKey(); key != lastMediaKey_) {
        // Stored before the call, because loadMediaIfNeeded() calls refresh() again when it starts
        // a fetch. That inner refresh finds the key unchanged and goes no further.
        lastMediaKey_ = key;
        loadMediaIfNeeded();
    }
}

QWidget* AutoRadarHomeSection::collapsedCard() {
    const DailyRadarStore& store = services_.environment.store;
    std::vector<View> rows{Row{{.spacing = 8, .align = Align::center},
                               SymbolIcon{"bolt.badge.clock", 13, Color::accent},
                               Text{localized("Auto Radar"), Font::headline}.lines(1),
                               Stretch{},
                               Text{statusLabel(), Font::caption, Color::textSecondary}.lines(1).name(
                                   QStringLiteral("autoRadarStatusLabel")),
                               iconButton(
                                   "chevron.down", localized("Expand"), [this] { setExpanded(true); },
                                   ButtonKind::plain, QStringLiteral("autoRadarExpand"))},
                           Text{statusText(), Font::caption, Color::textSecondary}.lines(0).name(
                               QStringLiteral("autoRadarStatusText"))};
    // The headline row is left out when there is no run or its headline is empty, so the card has
    // three or four rows.
    if (const std::optional<DailyRadarRun> newest = newestRun(store);
        newest && !newest->conclusion.headline.isEmpty())
        rows.emplace_back(Text{newest->conclusion.headline, Font::body, Color::textPrimary}.lines(2).name(
            QStringLiteral("autoRadarHeadline")));
    // This button and the chevron above both open the block, which replaces this very card during
    // the click; rebuildFaces() therefore defers the deletion.
    rows.emplace_back(
        Row{{.spacing = 8, .align = Align::center},
            Button{localized("Manage Auto Radar"), [this] { setExpanded(true); }}
                .symbol(store.config().isEnabled ? Symbol("slider.horizontal.3") : Symbol("arrow.right"))
                .name(QStringLiteral("autoRadarManage")),
            iconButton(
                "gearshape", localized("Settings"),
                [this] { services_.environment.commands.setSelectedTab(AppTab::settings); },
                ButtonKind::secondary, QStringLiteral("autoRadarSettings")),
            Stretch{}});
    return Card{{.cornerRadius = 12, .name = QStringLiteral("autoRadarStatusCard")},
                Column{{.spacing = 12}, std::move(rows)}}
        .build();
}

} // namespace tavlin
