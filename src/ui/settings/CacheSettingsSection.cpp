// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/settings/CacheSettingsSection.h"

#include "backend/CrowdShareSetting.h"
#include "core/ByteCount.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/SettingRows.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/TileButton.h"
#include "ui/settings/RequestPreferenceSetting.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Picks the icon of a category's row. A new category needs a case here and in title().
Symbol symbolOf(CacheCategory category) {
    switch (category) {
    case CacheCategory::icons:
        return "app.badge";
    case CacheCategory::descriptions:
        return "text.below.photo";
    case CacheCategory::charts:
        return "chart.bar";
    case CacheCategory::history:
        return "clock.arrow.circlepath";
    case CacheCategory::reviews:
        return "text.bubble";
    case CacheCategory::treasure:
        return "sparkles";
    case CacheCategory::researchReports:
        return "doc.text.magnifyingglass";
    case CacheCategory::launches:
        return "flame";
    }
    // A value without a case gets the drive symbol that the "Cache" total row uses.
    return "internaldrive";
}

// The constructor makes a picker choice of every entry in allIntervals, so an interval without a
// case here would appear with an empty title.
QString intervalTitle(ChartRefreshIntervalSetting::RefreshInterval interval) {
    using Interval = ChartRefreshIntervalSetting::RefreshInterval;
    switch (interval) {
    case Interval::tenMinutes:
        return localized("10 minutes");
    case Interval::thirtyMinutes:
        return localized("30 minutes");
    case Interval::oneHour:
        return localized("1 hour");
    case Interval::sixHours:
        return localized("6 hours");
    case Interval::oneDay:
        return localized("1 day");
    }
    return {};
}

// No value means not measured yet and shows a spinner. A measured usage of zero bytes is a value
// like any other and goes through fileSizeText(), which is handed the "Zero kB" wording.
View usageText(const std::optional<CacheUsage>& usage) {
    if (!usage)
        return View(new Spinner(12));
    return Text{fileSizeText(usage->bytes, localized("Zero kB")), Font::body.digits(), Color::textSecondary}
        .lines(1);
}

// Expects a title that is already localized, since the text is shown as given.
View label(const QString& title, Symbol symbol) {
    return Row{{.spacing = 8, .align = Align::center},
               SymbolIcon{symbol, 14, Color::textSecondary},
               Text{title, Font::body}.lines(1)};
}

} // namespace

// The row is given the setting itself, so there is no change handler here.
QWidget* CrowdshareSettingsSection::build() const {
    return FormSection{
        {.header = localized("Participation"),
         .footer = {localized("Fetch public App Store chart history to cover more regions. Turning "
                              "this off will lose the daily data sync benefit.")},
         .name = QStringLiteral("crowdshareSection")},
        {SwitchRow{sharing, localized("Sync Server Data")}.symbol("arrow.triangle.2.circlepath")}}
        .build();
}

QWidget* RequestSafetySettingsSection::build() const {
    std::vector<PickerRow<qint64>::Choice> counts;
    // The title and the stored value come from the same number, so the two cannot drift apart when
    // the choices change.
    for (const int value : {2, 4, 6, 8})
        counts.push_back({QString::number(value), value});
    std::vector<PickerRow<qint64>::Choice> hours;
    // The stored value is the bare hour and just the title is padded: 6 is offered as "06:00", 20
    // as "20:00".
    for (const int hour : {6, 8, 12, 20})
        hours.push_back({format(u"%02d:00", hour), hour});
    return FormSection{
        {.header = localized("Request Concurrency"),
         .footer = {localized(
             "Lower concurrency and off-peak snapshots effectively improve data fetch success.")},
         .name = QStringLiteral("requestSection")},
        {PickerRow{concurrency, counts, localized("Concurrent Requests")}
             .symbol("arrow.triangle.branch")
             .name(QStringLiteral("concurrencyPicker")),
         PickerRow{snapshotHour, hours, localized("Snapshot Time")}
             .symbol("clock.arrow.circlepath")
             .name(QStringLiteral("snapshotHourPicker"))}}
        .build();
}

// Clearing runs in a scope handed in by the caller, unlike measuring and counting, which use the
// section's own. The callback below builds all rows from a Shown, so a change to shown_ becomes
// visible through apply().
CacheSettingsSection::CacheSettingsSection(ChartRefreshIntervalSetting& refreshInterval, CacheStores stores,
                                           TaskScope& clearing, std::function<void(const QString&)> showToast,
                                           QWidget* parent)
    : QWidget(parent)
    , refreshInterval_(refreshInterval)
    , stores_(stores)
    , showToast_(std::move(showToast))
    , clearing_(clearing) {
    setObjectName(QStringLiteral("cacheSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    view_ = new Bound<Shown>([this](const Shown& shown) -> View {
        // Sums what has been measured so far. The additions saturate, so huge sizes stop at the
        // limit instead of wrapping round to a small or negative total.
        CacheUsage total;
        for (const CacheUsage& usage : shown.usages) {
            total.bytes = saturatingAdd(total.bytes, usage.bytes);
            total.entries = saturatingAdd(total.entries, usage.entries);
        }
        // While sizes are being measured or a clearing runs, the trash buttons and "Clear All" are
        // disabled.
        const bool busy = shown.isLoading || shown.isClearing;
        // The total stays a spinner until every category is in, because a partial sum would look
        // like a final one.
        std::vector<View> rows{
            FormRow{localized("Cache"), usageText(shown.isLoading ? std::nullopt : std::optional(total))}
                .symbol("internaldrive")};
        for (const CacheCategory category : allCacheCategories) {
            // A category not yet measured yields a default usage here; the contains() test below
            // tells it from one measured as empty.
            const CacheUsage usage = shown.usages.value(category);
            // Enabled when the category holds bytes and nothing is in progress, so an empty
            // category offers nothing to clear.
            auto* trash = new TileButtonView("trash", localized("Clear"), false);
            trash->setObjectName(QStringLiteral("clear-") + rawValue(category));
            trash->setEnabled(!busy && usage.bytes > 0);
            connect(trash, &QAbstractButton::clicked, this, [this, category] { confirmClear(category); });
            // During loading a row shows its size as soon as its own category is in the hash. With
            // just the icons measured, that row has a size and the others have spinners; after
            // loading, a category missing from the hash shows as zero.
            QWidget* row =
                Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 6)},
                    label(title(category), symbolOf(category)),
                    Stretch{},
                    usageText(shown.isLoading && !shown.usages.contains(category) ? std::nullopt
                                                                                  : std::optional(usage)),
                    View(trash)}
                    .build();
            row->setObjectName(QStringLiteral("cacheRow-") + rawValue(category));
            // The menu leads to the same question as the trash button and is left off a row with
            // nothing to clear.
            if (usage.bytes > 0)
                attachContextMenu(row, [this, category] {
                    return std::vector<MenuItem>{
                        {localized("Clear"), "trash", [this, category] { confirmClear(category); }}};
                });
            rows.emplace_back(row);
        }
        // No category stands for all of them, here and through confirmClear(), askToClear() and
        // clear().
        QWidget* clearAll =
            Button{localized("Clear All"), [this] { confirmClear(std::nullopt); }, ButtonKind::destructive}
                .symbol("trash")
                .name(QStringLiteral("clearAllCaches"))
                .enabled(!busy && total.bytes > 0)
                .build();
        rows.emplace_back(Row{{.spacing = 0, .padding = Insets::symmetric(0, 6)}, View(clearAll), Stretch{}});
        std::vector<PickerRow<double>::Choice> intervals;
        // The picker stores the interval as seconds; the title beside each value is for display.
        for (const auto interval : ChartRefreshIntervalSetting::allIntervals)
            intervals.push_back({intervalTitle(interval), ChartRefreshIntervalSetting::seconds(interval)});
        rows.emplace_back(PickerRow{refreshInterval_, intervals, localized("Refresh Interval")}
                              .symbol("arrow.clockwise")
                              .name(QStringLiteral("refreshIntervalPicker")));
        return FormSection{
            {.footer = {localized(
                 "Chart data is cached on this device and refreshes automatically while the app is "
                 "active.")}},
            std::move(rows)};
    });
    layout->addWidget(view_);
    // Makes the first build, before anything is measured. The sizes arrive once showEvent() starts
    // refreshUsage().
    apply();
}

// Names a category in its row. The confirmation's wording for saved missions follows the name
// given here to researchReports, so the two should change together.
QString CacheSettingsSection::title(CacheCategory category) {
    switch (category) {
    case CacheCategory::icons:
        return localized("App Icons");
    case CacheCategory::descriptions:
        return localized("Descriptions & Screenshots");
    case CacheCategory::charts:
        return localized("Charts");
    case CacheCategory::history:
        return localized("Rank History");
    case CacheCategory::reviews:
        return localized("Reviews");
    case CacheCategory::treasure:
        return localized("Treasure Reports");
    case CacheCategory::researchReports:
        return localized("AI Research Reports");
    case CacheCategory::launches:
        return localized("Product Hunt");
    }
    return {};
}

void CacheSettingsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Measures again on every show, since the caches may have changed while the page was hidden.
    refreshUsage();
}

void CacheSettingsSection::hideEvent(QHideEvent* event) {
    // Measuring serves the visible page alone, so it stops on hiding and starts over at the next
    // show. A clearing is not touched.
    measuring_.stop();
    QWidget::hideEvent(event);
}

// Each category is shown once it is measured, so that a slow one (a long rank history counted for the
// first time, a large folder) holds back none of the others; those measured within one frame are shown
// in one rebuild after it.
void CacheSettingsSection::refreshUsage() {
    // Ends a measuring still under way, so that two runs do not write their sizes into shown_ in
    // turn. The loading flag is not raised again here, so once a first run has finished, later
    // ones leave the earlier sizes on view until new ones replace them.
    measuring_.stop();
    measuring_.spawn([this](std::stop_token token) -> Task<void> {
        // The callback fills the hash piece by piece while this waits; the complete result then
        // replaces the hash as a whole.
        shown_.usages = co_await CacheMaintenance::categoryUsages(
            stores_, token, [this](CacheCategory category, const CacheUsage& usage) {
                // The size is stored at once and the rebuild deferred, so one apply() shows all
                // the sizes that came in before it.
                shown_.usages.insert(category, usage);
                view_->updateLater([this] { apply(); });
            });
        // Lowered after the last category, which lets the total replace its spinner and the
        // buttons be enabled.
        shown_.isLoading = false;
        apply();
        Q_EMIT measured();
    });
}

// Where saved missions go too, they are counted first, so that the question says how many; the other
// categories are asked about at once.
void CacheSettingsSection::confirmClear(std::optional<CacheCategory> target) {
    // The target may be empty, for "Clear All", so the check covers that case as well as single
    // categories.
    if (!CacheMaintenance::deletesSavedMissions(target)) {
        // A count of zero leaves the sentence about saved reports out of the question.
        askToClear(target, 0);
        return;
    }
    // Drops a count begun by an earlier click, so that its question does not appear beside the new
    // one.
    counting_.stop();
    counting_.spawn([this, target](std::stop_token token) -> Task<void> {
        askToClear(target, co_await CacheMaintenance::savedMissionCount(stores_, token));
    });
}

// Nothing is removed until the destructive button is pressed; Cancel has no handler. The target is
// captured by value, as the answer comes after this function's parameters are gone.
void CacheSettingsSection::askToClear(std::optional<CacheCategory> target, std::int64_t savedMissions) {
    Alert::present(this, localized("Clear Cache?"), confirmationText(savedMissions),
                   {{localized("Cancel"), AlertRole::cancel},
                    {localized("Clear"), AlertRole::destructive, [this, target] { clear(target); }}});
}

// The missions are named as their row is, "AI Research Reports".
QString CacheSettingsSection::confirmationText(std::int64_t savedMissions) {
    QString cached = localized("Cached data on this device will be removed.");
    // With 0 the first sentence stands alone. With 3 the English text is "Cached data on this
    // device will be removed. Your 3 saved AI research reports will be deleted too."
    if (savedMissions <= 0)
        return cached;
    // One report reads without its count; the count form still serves the languages whose singular
    // also names 21, 31 and so on.
    const QString alsoDeleted =
        savedMissions == 1
            ? localized("Your saved AI research report will be deleted too.")
            : localizedCount("Your %lld saved AI research report will be deleted too.",
                             "Your %lld saved AI research reports will be deleted too.", savedMissions);
    // Sentences ending in an ideographic full stop follow each other without a space.
    return cached.endsWith(u'。') ? cached + alsoDeleted : cached + QLatin1Char(' ') + alsoDeleted;
}

// Every category in order for "Clear All", even those already empty; then the new sizes and the toast. The
// clearing the user asked for runs to its end when the page goes meanwhile; only quitting stops it.
void CacheSettingsSection::clear(std::optional<CacheCategory> target) {
    // Set and applied before the task is spawned, so the buttons are already disabled while it
    // works.
    shown_.isClearing = true;
    apply();
    // The task captures a QPointer and its own copy of the stores instead of the section, because
    // the page may be destroyed while it waits. Code above the page check must therefore keep to
    // these captures.
    clearing_.spawn([page = QPointer(this), target, stores = stores_](std::stop_token token) -> Task<void> {
        if (target) {
            co_await CacheMaintenance::clear(*target, stores, token);
        } else {
            for (const CacheCategory category : allCacheCategories) {
                throwIfStopped(token); // not every category's clearing looks at the token
                co_await CacheMaintenance::clear(category, stores, token);
            }
        }
        // The QPointer turns null when the page is destroyed; the clearing is done by then and
        // there is nobody left to tell. No wait follows this check, so the page stays valid for
        // the lines below.
        if (!page)
            co_return;
        page->shown_.isClearing = false;
        page->showToast_(localized("Cache cleared"));
        // Lifts the busy state with the sizes known so far; refreshUsage() then measures what is
        // left after the clearing.
        page->apply();
        page->refreshUsage();
    });
}

void CacheSettingsSection::apply() {
    // Changes to shown_ reach the screen through here, so code that edits it must call this
    // afterwards, directly or through updateLater().
    view_->set(shown_);
}

} // namespace tavlin
