// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarConfigSection.h"

#include "core/DateText.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "store/AppGenre.h"
#include "store/HomeRegionSetting.h"
#include "store/StoreRegion.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/Picker.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Stepper.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Switch.h"
#include "ui/kit/Text.h"
#include "ui/shared/RegionPickerView.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Pads to two digits, so 7 gives 07:00. Callers pass an hour already brought into 0 to 23.
QString hourText(std::int64_t hour) {
    return format(u"%02d:00", hour);
}

// The config holds 64-bit numbers while the picker and the stepper take int. A value beyond int
// stops at its nearest end and does not wrap into an unrelated number.
int clampedInt(std::int64_t value) {
    return saturatingCast<int>(value);
}

// Lays out title, controls and caption in that order. The controls are moved out of the vector,
// which the caller therefore gives up.
View card(const QString& title, std::vector<View> controls, const QString& caption, const QString& name) {
    std::vector<View> children{Text{title, Font::headline, Color::textPrimary}};
    for (View& control : controls)
        children.push_back(std::move(control));
    children.push_back(Text{caption, Font::caption, Color::textSecondary}.lines(0));
    return Card{{.cornerRadius = 12, .name = name}, Column{{.spacing = 10}, std::move(children)}};
}

View valueText(const QString& text) {
    return Text{text, Font::body, Color::textSecondary}.lines(1);
}

} // namespace

// Lists the hours of a day's scans, wrapping past midnight: a start at 22, an interval of 5 and a
// count of 3 give 22:00, 03:00 and 08:00. The count is held to 1 to 24, so the text has at least
// one hour.
QString radarSlotSummary(const DailyRadarConfig& config) {
    const std::int64_t count = std::clamp<std::int64_t>(config.dailyBatchCount, 1, 24);
    // Reducing the step to less than a day changes no hour shown and keeps step * i small, at most
    // 23 * 23, however large the stored interval is.
    const std::int64_t step = std::max<std::int64_t>(config.batchIntervalHours, 1) % 24;
    // The remainder of a negative number is negative in C++, so 24 is added before the second
    // remainder: -2 becomes 22, and 9 stays 9.
    const std::int64_t start = ((config.windowStartHour % 24) + 24) % 24;
    QStringList hours;
    for (std::int64_t i = 0; i < count; ++i)
        hours << hourText((start + step * i) % 24);
    return hours.join(QStringLiteral(" · "));
}

// Being switched off comes before any earlier scan, so a disabled radar does not show its last
// time. Until the first scan, the text names the start of the window, for example 09:00.
QString radarNextStepText(const DailyRadarConfig& config) {
    if (!config.isEnabled)
        return localized("Disabled");
    if (!config.lastRunAt)
        return formatLocalized(localized("Waiting for %@"),
                               hourText(((config.windowStartHour % 24) + 24) % 24));
    return formatLocalized(localized("Last scan %@"),
                           dateText(*config.lastRunAt, DateStyle::abbreviatedWithTime));
}

QString radarScanRegionLabel(const DailyRadarConfig& config) {
    // An empty list of codes means all regions. Otherwise the label names the first code's region.
    if (!config.regionCodes.empty()) {
        if (const auto region = StoreRegion::of(config.regionCodes.front()))
            return region->flag() + u' ' + region->localizedName();
    }
    return localized("All Regions");
}

DailyRadarConfig withFeed(DailyRadarConfig config, ChartFeed feed, bool on) {
    // Erasing first keeps the feed from appearing twice when it is switched on again. A feed
    // switched on goes to the end of the list.
    std::erase(config.feeds, feed);
    if (on)
        config.feeds.push_back(feed);
    return config;
}

// Switching on empties the list, which stands for all regions. Switching off leaves the home
// region alone; a region picked earlier is not brought back.
DailyRadarConfig withAllRegions(DailyRadarConfig config, bool on, const QString& homeCode) {
    config.regionCodes = on ? std::vector<QString>{} : std::vector<QString>{homeCode};
    return config;
}

DailyRadarConfigSection::DailyRadarConfigSection(DailyRadarStore& store, HomeRegionSetting& homeRegion,
                                                 RegionPickerView::Services regionPicker, QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , homeRegion_(homeRegion)
    , regionPicker_(regionPicker) {
    setObjectName(QStringLiteral("radarConfigSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // All three cards are built from one config value, so a change of one setting that shows in
    // several rows, such as the daily scan switch, reaches them together.
    cards_ = new Bound<DailyRadarConfig>([this](const DailyRadarConfig& config) -> View {
        return Column{{.spacing = 12},
                      View(scheduleCard(config)),
                      View(coverageCard(config)),
                      View(intelligenceCard(config))};
    });
    layout->addWidget(cards_);
    const auto refresh = [this] { cards_->set(store_.config()); };
    connect(&store_, &DailyRadarStore::configChanged, this, refresh);
    // The signal tells only of later changes, so the first config is set by hand.
    refresh();
}

void DailyRadarConfigSection::edit(const std::function<void(DailyRadarConfig&)>& change) {
    // A copy and not a reference, since it is compared with the store's config after the update.
    const DailyRadarConfig before = store_.config();
    DailyRadarConfig copy = before;
    change(copy);
    // An accepted change comes back through configChanged and redraws the cards. A control
    // therefore never edits the view itself.
    store_.updateConfig(copy);
    // The store may keep what it had (the only feed switched off stays on): the switches show it again.
    if (store_.config() == before)
        cards_->rebuild();
}

QWidget* DailyRadarConfigSection::scheduleCard(const DailyRadarConfig& config) {
    QWidget* slots = FormRow{localized("Schedule"), valueText(radarSlotSummary(config))}
                         .symbol("clock.arrow.circlepath")
                         .build();
    slots->setObjectName(QStringLiteral("radarSlots"));
    // The hours grey out while the daily scan is off. The next step row stays as it is, because it
    // then says that the radar is disabled.
    slots->setEnabled(config.isEnabled);
    QWidget* next = FormRow{localized("Next Step"), valueText(radarNextStepText(config))}.build();
    next->setObjectName(QStringLiteral("radarNextStep"));
    return card(
               localized("Schedule"),
               {FormRow{localized("Daily Scan"),
                        Switch{config.isEnabled,
                               [this](bool on) { edit([on](auto& c) { c.isEnabled = on; }); },
                               localized("Daily Scan")}},
                View(slots), View(next)},
               localized("The app registers as a login item and keeps a lightweight background check running "
                         "while enabled."),
               QStringLiteral("radarScheduleCard"))
        .build();
}

QWidget* DailyRadarConfigSection::coverageCard(const DailyRadarConfig& config) {
    const QString home = homeRegion_.code();
    std::vector<View> controls{
        FormRow{localized("All Regions"), Switch{config.regionCodes.empty(),
                                                 [this](bool on) {
                                                     // Read at the moment of the click, so a home region
                                                     // changed since the card was built is the one used.
                                                     const QString homeCode = homeRegion_.code();
                                                     edit([&](auto& c) {
                                                         c = withAllRegions(c, on, homeCode);
                                                     });
                                                 },
                                                 localized("All Regions")}},
        FormRow{localized("Scan Region"),
                Button{radarScanRegionLabel(config), [this] { presentRegionPicker(); }, ButtonKind::secondary}
                    .name(QStringLiteral("radarScanRegion"))}};
    // Each switch keeps its own copy of the feed, as it outlives the loop. The inner lambda may
    // capture by reference because edit() calls it before returning.
    for (const ChartFeed feed : marketFeeds)
        controls.emplace_back(
            FormRow{localizedName(feed),
                    Switch{std::ranges::find(config.feeds, feed) != config.feeds.end(),
                           [this, feed](bool on) { edit([&](auto& c) { c = withFeed(c, feed, on); }); },
                           localizedName(feed)}});
    std::vector<PickerChoice> genres;
    for (const AppGenre& genre : AppGenre::all())
        genres.push_back({genre.localizedName(), genre.id});
    // The picker shows one genre, the first of the list, or id 0 when the list is empty. A choice
    // replaces the whole list with that one id.
    const std::int64_t genre = config.genreIds.empty() ? 0 : config.genreIds.front();
    controls.emplace_back(FormRow{localized("Category"),
                                  Picker{genres, QVariant(clampedInt(genre)),
                                         [this](const QVariant& id) {
                                             edit([&](auto& c) { c.genreIds = {std::int64_t(id.toInt())}; });
                                         },
                                         localized("Category")}
                                      .name(QStringLiteral("radarCategory"))});
    // A stored value outside the range is shown at the nearest end: 80 findings appear as 50. The
    // store keeps 80 until the user steps. The setter is captured by value, because the stepper
    // calls it long after this function has returned.
    const auto stepperRow = [&](const QString& title, std::int64_t value, StepRange range,
                                std::function<void(DailyRadarConfig&, int)> set) {
        // The stepper shows its value between its buttons.
        return FormRow{title, Stepper{std::clamp(clampedInt(value), range.minimum, range.maximum), range,
                                      [this, set](int v) { edit([&](auto& c) { set(c, v); }); }, title}};
    };
    controls.emplace_back(stepperRow(localized("Max Findings"), config.maxFindings, {5, 50},
                                     [](auto& c, int v) { c.maxFindings = v; }));
    controls.emplace_back(stepperRow(localized("Treasure Candidates"), config.treasureAppLimit, {0, 10},
                                     [](auto& c, int v) { c.treasureAppLimit = v; }));
    controls.emplace_back(FormRow{
        localized("Include Favorites"),
        Switch{config.includeFavorites, [this](bool on) { edit([on](auto& c) { c.includeFavorites = on; }); },
               localized("Include Favorites")}});
    controls.emplace_back(
        FormRow{localized("Notify When Finished"),
                Switch{config.notifyWhenFinished,
                       [this](bool on) { edit([on](auto& c) { c.notifyWhenFinished = on; }); },
                       localized("Notify When Finished")}});
    return card(localized("Coverage"), std::move(controls),
                localized(
                    "Auto Radar scans one region every 5 hours. It reads local caches first and only fills "
                    "gaps online, without interrupting you."),
                QStringLiteral("radarCoverageCard"))
        .build();
}

QWidget* DailyRadarConfigSection::intelligenceCard(const DailyRadarConfig& config) {
    return card(localized("Intelligence"),
                {FormRow{
                    localized("Semantic Clustering"),
                    Switch{config.llmSemanticClusteringEnabled,
                           [this](bool on) { edit([on](auto& c) { c.llmSemanticClusteringEnabled = on; }); },
                           localized("Semantic Clustering")}}},
                localized("Each batch allows one LLM call. When semantic clustering uses it, the brief falls "
                          "back to local rules."),
                QStringLiteral("radarIntelligenceCard"))
        .build();
}

// The picker reads the current region from the store whenever it asks, and gets the home region
// while all regions are scanned. A pick stores a list of one code, which also turns the All
// Regions switch off, as that switch shows whether the list is empty.
void DailyRadarConfigSection::presentRegionPicker() {
    RegionPickerView::present(
        this,
        RegionBinding{[this] {
                          const auto& codes = store_.config().regionCodes;
                          return codes.empty() ? homeRegion_.code() : codes.front();
                      },
                      [this](const QString& code) { edit([&](auto& c) { c.regionCodes = {code}; }); }},
        regionPicker_);
}

} // namespace tavlin
