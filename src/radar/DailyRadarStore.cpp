// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "platform/StoredRecord.h"
#include "store/StoreRegion.h"

#include <algorithm>

namespace tavlin {

namespace {

// The stored value, or nothing when it is missing or can't be decoded; an undecodable value is copied
// aside before it can be overwritten.
template <class T>
std::optional<T> load(Defaults& defaults, const QString& key) {
    StoredRecord<T> stored(defaults, key);
    std::optional<T> value = stored.read();
    stored.setAsideUndecodable();
    return value;
}

// Used only while loading, when a run still marked as running was cut short by the end of an
// earlier session. Its real end is unknown, so the start stands in for it.
std::vector<DailyRadarRun> repaired(std::vector<DailyRadarRun> runs) {
    for (DailyRadarRun& run : runs) {
        if (run.status != DailyRadarRunStatus::running)
            continue;
        run.status = DailyRadarRunStatus::cancelled;
        if (!run.finishedAt)
            run.finishedAt = run.startedAt;
    }
    // Newest first is the order the rest relies on: beginRun() inserts at the front and drops from
    // the back, and the service reads the front as the newest run.
    std::stable_sort(runs.begin(), runs.end(), [](const DailyRadarRun& a, const DailyRadarRun& b) {
        return a.startedAt > b.startedAt;
    });
    return runs;
}

} // namespace

// Each value that can't be loaded falls back to its own default without touching the others.
// Repairs to the runs stay in memory until the next setRuns() writes them.
DailyRadarStore::DailyRadarStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , config_(load<DailyRadarConfig>(defaults, configKey)
                  .value_or(DailyRadarConfig::defaultConfig())
                  .normalized())
    , runs_(repaired(
          load<std::vector<DailyRadarRun>>(defaults, runsKey).value_or(std::vector<DailyRadarRun>{})))
    , rotation_(load<RadarRegionRotation>(defaults, rotationKey)
                    .value_or(RadarRegionRotation::empty(Clock::shared().now())))
    , themeMemory_(load<DailyRadarThemeMemory>(defaults, themeMemoryKey).value_or(DailyRadarThemeMemory{})) {}

void DailyRadarStore::updateConfig(const DailyRadarConfig& config) {
    const DailyRadarConfig normalized = config.normalized();
    // Compared before the assignment, normalized against normalized, so input that differs only in
    // what normalizing evens out is no change. The value is written and configUpdated sent in
    // either case.
    const bool changed = normalized != config_;
    config_ = normalized;
    defaults_.setBytes(configKey, json::encode(config_));
    if (changed)
        Q_EMIT configChanged();
    Q_EMIT configUpdated();
}

// All changes to the runs pass through here, which keeps memory, storage and signal together.
// Callers edit a copy and hand it in, because a list altered in place would compare equal and send
// no signal.
void DailyRadarStore::setRuns(std::vector<DailyRadarRun> runs) {
    const bool changed = runs != runs_;
    runs_ = std::move(runs);
    defaults_.setBytes(runsKey, json::encode(runs_));
    if (changed)
        Q_EMIT runsChanged();
}

void DailyRadarStore::clearRuns() {
    setRuns({});
}

void DailyRadarStore::removeRun(const QUuid& id) {
    std::vector<DailyRadarRun> kept;
    // An unknown id leaves an equal list, so runsChanged is not sent.
    std::copy_if(runs_.begin(), runs_.end(), std::back_inserter(kept),
                 [&](const DailyRadarRun& run) { return run.id != id; });
    setRuns(std::move(kept));
}

std::optional<DailyRadarRun> DailyRadarStore::run(const QString& slotKey) const {
    // The list is newest first, so the newest run with this key is found. Runs without a slot key
    // never match.
    for (const DailyRadarRun& stored : runs_)
        if (stored.slotKey && *stored.slotKey == slotKey)
            return stored;
    return std::nullopt;
}

std::optional<DailyRadarRun> DailyRadarStore::run(const QUuid& id) const {
    for (const DailyRadarRun& stored : runs_)
        if (stored.id == id)
            return stored;
    return std::nullopt;
}

std::int64_t DailyRadarStore::scheduledRunCount(const QString& dayKey) const {
    const QTimeZone zone = Clock::shared().timeZone();
    return std::count_if(runs_.begin(), runs_.end(), [&](const DailyRadarRun& run) {
        // The service marks forced runs with this suffix. A run without a slot key counts as
        // scheduled, and the status plays no part.
        const bool forced = run.slotKey && run.slotKey->endsWith(QLatin1String("-f"));
        return !forced && RadarSlot::dayKey(run.startedAt, zone) == dayKey;
    });
}

DailyRadarRun DailyRadarStore::beginRun(DailyRadarTrigger trigger, std::vector<QString> regionCodes,
                                        std::optional<QString> slotKey) {
    const QDateTime now = Clock::shared().now();
    DailyRadarRun run;
    run.id = QUuid::createUuid();
    run.startedAt = now;
    run.status = DailyRadarRunStatus::running;
    run.trigger = trigger;
    run.regionCodes = std::move(regionCodes);
    run.conclusion.generatedAt = now;
    run.slotKey = std::move(slotKey);
    std::vector<DailyRadarRun> runs = runs_;
    // Inserted at the front before the list is cut, so the oldest runs fall out and the new one
    // stays.
    runs.insert(runs.begin(), run);
    if (runs.size() > runLimit)
        runs.resize(runLimit);
    setRuns(std::move(runs));
    // A separate copy: later changes to it reach the store only through finishRun(), which finds
    // the record by its id.
    return run;
}

void DailyRadarStore::finishRun(const DailyRadarRun& run) {
    const auto found = std::find_if(runs_.begin(), runs_.end(),
                                    [&](const DailyRadarRun& stored) { return stored.id == run.id; });
    // A run removed or cleared while in progress is not brought back, and the time of the last run
    // stays as it was.
    if (found == runs_.end())
        return;
    std::vector<DailyRadarRun> runs = runs_;
    runs[static_cast<std::size_t>(found - runs_.begin())] = run;
    setRuns(std::move(runs));
    // Only a succeeded run moves lastRunAt; degraded and failed ones are stored but leave the
    // configuration alone.
    if (run.status != DailyRadarRunStatus::succeeded)
        return;
    DailyRadarConfig config = config_;
    config.lastRunAt = run.finishedAt.value_or(Clock::shared().now());
    updateConfig(config);
}

bool DailyRadarStore::markHandedOff(const QString& findingId, const QUuid& runId, const QDateTime& at,
                                    std::optional<std::size_t> findingIndex) {
    const auto stored =
        std::find_if(runs_.begin(), runs_.end(), [&](const DailyRadarRun& run) { return run.id == runId; });
    if (stored == runs_.end() || stored->findings.empty())
        return false;
    const std::vector<DailyRadarFinding>& findings = stored->findings;
    std::optional<std::size_t> target;
    // The index is only a hint and must still point at the right id. If findings 2 and 5 share an
    // id, hint 5 marks the second of them, while no hint or a stale one marks finding 2.
    if (findingIndex && *findingIndex < findings.size() && findings[*findingIndex].id() == findingId)
        target = findingIndex;
    for (std::size_t index = 0; !target && index < findings.size(); ++index)
        if (findings[index].id() == findingId)
            target = index;
    if (!target)
        return false;
    std::vector<DailyRadarRun> runs = runs_;
    // The copy has the same order as runs_, so the position found there is valid here.
    runs[static_cast<std::size_t>(stored - runs_.begin())].findings[*target].handedOffAt = at;
    setRuns(std::move(runs));
    return true;
}

QString DailyRadarStore::takeRegion(const QString& dayKey, const QDateTime& now,
                                    const std::vector<QString>& preferred) {
    RadarRegionRotation rotation = rotation_;
    // The first request of another day starts with an empty list, so each storefront is available
    // again.
    if (rotation.servedDayKey != dayKey) {
        rotation.servedDayKey = dayKey;
        rotation.servedToday.clear();
    }
    bool taken = false;
    // Takes the first known code not yet served today. With "de" and "us" preferred, the first
    // call of a day gives "de", the second "us", and the third leaves the choice to the rotation.
    for (const QString& code : preferred) {
        if (!StoreRegion::of(code))
            continue;
        if (std::find(rotation.servedToday.begin(), rotation.servedToday.end(), code) !=
            rotation.servedToday.end())
            continue;
        rotation.servedToday.push_back(code);
        taken = true;
        break;
    }
    if (!taken)
        rotation.servedToday.push_back(rotation.nextAvailable(now));
    // Compared while rotation_ still holds the old state; the move below overwrites it.
    const bool changed = rotation != rotation_;
    rotation_ = std::move(rotation);
    defaults_.setBytes(rotationKey, json::encode(rotation_));
    if (changed)
        Q_EMIT rotationChanged();
    // The code chosen above was appended last, so back() is this call's region.
    return rotation_.servedToday.empty() ? StoreRegionCatalog::systemDefaultCode()
                                         : rotation_.servedToday.back();
}

void DailyRadarStore::recordThemes(const std::vector<QString>& keys, const QDateTime& at) {
    // No keys means no write and no signal.
    if (keys.empty())
        return;
    themeMemory_.registerKeys(keys, at);
    defaults_.setBytes(themeMemoryKey, json::encode(themeMemory_));
    Q_EMIT themeMemoryChanged();
}

} // namespace tavlin
