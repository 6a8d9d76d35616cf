// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarSyncService.h"

#include "backend/CrowdShareSetting.h"
#include "backend/DeviceSignedTransport.h"
#include "core/Clock.h"
#include "core/Completion.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/Defaults.h"

namespace tavlin {

namespace {

// Turns a radar run into a JSON body and sends it through the transport, with uploads queued so
// that one runs at a time. upload() waits for its turn, checks the settings, region, slot and the
// stored marker, then has makeBody() copy the run into the payload structs and sends the result.
// The marker is written after the send has succeeded, so a failed slot can be tried again. busy_
// and waiting_ hold the queue, and passTurn() hands the turn on however an upload ends.
struct RadarQualityPayload {
    bool passed = false;
    std::int64_t strong_finding_count = 0;
    std::int64_t top_score = 0;
    std::vector<QString> failed_sources;
    bool llm_fell_back = false;
};
BOOST_DESCRIBE_STRUCT(RadarQualityPayload, (),
                      (passed, strong_finding_count, top_score, failed_sources, llm_fell_back))

struct RadarFindingPayload {
    QString id;
    QString kind;
    std::optional<std::int64_t> app_id;
    QString name;
    QString developer;
    QString region;
    QString category;
    std::int64_t score = 0;
    std::optional<std::int64_t> rank;
    std::int64_t delta = 0;
    QString strength;
    QString theme_key;
    QString store_url;

    explicit RadarFindingPayload(const DailyRadarFinding& finding)
        : id(finding.id())
        , kind(QString::fromUtf8(rawValue(finding.kind)))
        , name(finding.name)
        , developer(finding.developer)
        , region(finding.regionCode.toLower())
        , category(finding.category)
        , score(finding.score)
        , delta(finding.delta)
        , strength(QString::fromUtf8(rawValue(finding.strength)))
        , theme_key(finding.themeKey)
        , store_url(finding.storeURLString) {
        // The app id is text in the finding; text that is no integer, or a number below 1 such as
        // "0", leaves app_id empty.
        if (const auto number = parseInteger(finding.appId); number && *number > 0)
            app_id = *number;
        // Ranks 1 through 100 are passed on; 0 or 101 leaves the field empty and the finding is
        // still sent.
        if (finding.rank && *finding.rank >= 1 && *finding.rank <= 100)
            rank = finding.rank;
    }
};
BOOST_DESCRIBE_STRUCT(RadarFindingPayload, (),
                      (id, kind, app_id, name, developer, region, category, score, rank, delta, strength,
                       theme_key, store_url))

struct RadarSummaryUploadBody {
    std::int64_t v = 1;
    QString date;
    QString region;
    QString slot;
    QString generated_at;
    QString status;
    bool llm_used = false;
    QString headline;
    std::vector<QString> bullets;
    double confidence = 0;
    std::int64_t scanned_regions = 0;
    std::int64_t scanned_charts = 0;
    std::vector<QString> sources;
    std::optional<RadarQualityPayload> quality;
    std::vector<RadarFindingPayload> findings;
};
BOOST_DESCRIBE_STRUCT(RadarSummaryUploadBody, (),
                      (v, date, region, slot, generated_at, status, llm_used, headline, bullets, confidence,
                       scanned_regions, scanned_charts, sources, quality, findings))

QString internetTime(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

} // namespace

std::optional<QByteArray> DailyRadarSyncService::makeBody(const DailyRadarRun& run, const QString& region,
                                                          const QString& slot) {
    RadarSummaryUploadBody body;
    // The date is the UTC day of the start, which can differ from the local day: a run started on
    // 2026-03-05 at 01:00 in UTC+8 is dated 2026-03-04.
    body.date = run.startedAt.toUTC().date().toString(QStringLiteral("yyyy-MM-dd"));
    body.region = region;
    body.slot = slot;
    // A run without a finish time is stamped with its start.
    body.generated_at = internetTime(run.finishedAt.value_or(run.startedAt));
    body.status = QString::fromUtf8(rawValue(run.status));
    // Without a quality gate nothing tells whether the model answered, so this stays false, and
    // quality below stays empty.
    body.llm_used = run.qualityGate && !run.qualityGate->llmFellBack;
    body.headline = run.conclusion.headline;
    body.bullets = run.conclusion.bullets;
    // JSON has no form for NaN or infinity, so a non-finite confidence is replaced before
    // serializing.
    body.confidence = finiteOr(run.conclusion.confidence);
    body.scanned_regions = run.conclusion.scannedRegionCount;
    body.scanned_charts = run.conclusion.scannedChartCount;
    body.sources = run.conclusion.sourcesUsed;
    if (const auto& gate = run.qualityGate)
        body.quality = RadarQualityPayload{gate->passed, gate->strongFindingCount, gate->topScore,
                                           gate->failedSources, gate->llmFellBack};
    for (const DailyRadarFinding& finding : run.findings)
        body.findings.emplace_back(finding);
    try {
        return json::serialize(json::toValue(body));
    } catch (const std::exception&) {
        // upload() takes the empty result as a failure and returns false without sending or
        // setting the marker.
        return std::nullopt;
    }
}

// Gives the turn to the longest waiting caller that can still take it. A waiter whose resolve()
// returns false is dropped and the next one is tried; if none is left, busy_ stays false.
void DailyRadarSyncService::passTurn() {
    busy_ = false;
    while (!waiting_.empty()) {
        auto next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.resolve()) {
            // The turn stays taken between waking the waiter and the waiter running on, so a new
            // call in between queues up and does not overtake it.
            busy_ = true;
            return;
        }
    }
}

Task<bool> DailyRadarSyncService::upload(DailyRadarRun run, DailyRadarConfig config, bool force,
                                         std::stop_token token) {
    // One upload at a time: a second call waits its turn, so one slot is never sent twice at once.
    if (busy_) {
        Completion<void> turn(token);
        waiting_.push_back(turn.resolver());
        co_await turn;
    }
    busy_ = true;
    // Passes the turn on at every exit below, early returns and exceptions included. It is
    // declared after the wait, so a call that leaves the wait by an exception does not give away a
    // turn it never had.
    struct Release {
        DailyRadarSyncService& service;
        ~Release() { service.passTurn(); }
    } release{*this};

    if (!config.isEnabled || !sharing_.isEnabled())
        co_return false;
    // The first region code stands for the whole run: one over "US" and "JP" is sent as "us".
    const QString region = run.regionCodes.empty() ? QString() : run.regionCodes.front().toLower();
    if (region.isEmpty())
        co_return false;
    const QString slot = run.slotKey.value_or(QString());
    if (slot.isEmpty())
        co_return false;
    const QString marker = markerPrefix + slot;
    // Read after the wait, so a second call for the same slot sees the marker the first one has
    // just set. force skips this check but not the settings checks above.
    if (!force && defaults_.boolean(marker).value_or(false))
        co_return false;
    const auto body = makeBody(run, region, slot);
    if (!body)
        co_return false;
    try {
        co_await transport_.send(path, *body, QStringLiteral("radar/") + region + QLatin1Char('/') + slot,
                                 token);
    } catch (const Cancelled&) {
        // Cancellation goes on to the caller and is not logged as a failed upload; the marker
        // stays unset.
        throw;
    } catch (const std::exception& error) {
        qCWarning(logNetwork).noquote()
            << "✕ 雷达摘要上报失败" << region + QLatin1Char('/') + slot << error.what();
        co_return false;
    }
    defaults_.setBoolean(marker, true);
    qCInfo(logNetwork).noquote() << "✓ 雷达摘要已上报" << region + QLatin1Char('/') + slot;
    co_return true;
}

} // namespace tavlin
