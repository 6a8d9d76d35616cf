// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's raw-intelligence feed: the findings of one stored run and the launch radar's digest as one
// list of cards, split into chart, launch-media and review lists and combined by heat. Nothing here is
// stored; a screen rebuilds the stream whenever the run or the digest changes.

#include "radar/DailyRadarModels.h"
#include "research/model/MissionLaunchDigest.h"

namespace tavlin {

struct DailyRadarSignal {
    QString id; // source, "-" and the finding's or launch item's id
    DailyRadarSignalSource source = DailyRadarSignalSource::chart;
    QString title;
    QString summary;
    std::optional<QString> urlString;
    std::optional<QString> artworkURLString;
    std::optional<QString> regionCode;
    std::optional<std::int64_t> categoryId;
    std::optional<QString> appId;
    std::optional<QString> findingId;
    std::optional<QString> insight;
    std::optional<std::int64_t> points;
    std::optional<DataFreshness> freshness;
    std::optional<double> heat; // 0 to 1
    std::optional<QDateTime> publishedAt;

    // `capturedAt` is the run's start.
    static DailyRadarSignal fromFinding(const DailyRadarFinding& finding,
                                        std::optional<QDateTime> capturedAt);
    static DailyRadarSignal fromLaunch(const MissionLaunchSignal& media, std::optional<QString> insight,
                                       std::optional<QString> findingId);
    // "#4 · Games · detail", leaving out what the finding lacks.
    static QString summaryOf(const DailyRadarFinding& finding);

    // What a card shows as the opportunity: the insight, else the summary, else the title.
    QString opportunityCue() const;

    friend bool operator==(const DailyRadarSignal&, const DailyRadarSignal&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarSignal, (),
                      (id, source, title, summary, urlString, artworkURLString, regionCode, categoryId, appId,
                       findingId, insight, points, freshness, heat, publishedAt))

class DailyRadarSignalStream {
public:
    DailyRadarSignalStream(const std::optional<DailyRadarRun>& run,
                           const std::optional<MissionLaunchDigest>& digest);

    const std::vector<DailyRadarSignal>& chartSignals() const { return chart_; }
    const std::vector<DailyRadarSignal>& mediaSignals() const { return media_; }
    const std::vector<DailyRadarSignal>& reviewSignals() const { return review_; }
    // Every signal, hottest first; equal heat goes to the later one.
    std::vector<DailyRadarSignal> all() const;

    // The list a feed tab shows; its length is the tab's count.
    std::vector<DailyRadarSignal> signals(DailyRadarFeedTab tab) const;
    std::size_t count(DailyRadarFeedTab tab) const;

private:
    std::vector<DailyRadarSignal> chart_;
    std::vector<DailyRadarSignal> media_;
    std::vector<DailyRadarSignal> review_;
};

} // namespace tavlin
