#pragma once
// A radar finding handed to the AI product manager as the seed of a research mission, the inbox the
// research screen takes it from, and the hand-off that marks the finding and drops the seed there.

#include "radar/DailyRadarModels.h"

#include <QObject>
#include <variant>

namespace tavlin {

class DailyRadarStore;

struct DailyRadarMissionSeed {
    QString findingId;
    QString appId;
    QString appName;
    QString developer;
    QString category;
    std::optional<std::int64_t> categoryId;
    QString regionFocus;
    QString regionName;
    std::optional<QString> priceModelHint;
    std::vector<QString> terms;
    QString evidenceDigest;
    std::vector<QString> sourceFindings;
    std::int64_t score = 0;
    std::optional<std::int64_t> rank;
    QDateTime generatedAt;

    DailyRadarMissionSeed() = default;
    DailyRadarMissionSeed(const DailyRadarFinding& finding, const QDateTime& generatedAt);

    QString preferredPrompt() const;

    static std::vector<QString> termsOf(const DailyRadarFinding& finding);
    static QString describe(const DailyRadarFinding& finding, const QString& regionName);

    friend bool operator==(const DailyRadarMissionSeed&, const DailyRadarMissionSeed&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarMissionSeed, (),
                      (findingId, appId, appName, developer, category, categoryId, regionFocus, regionName,
                       priceModelHint, terms, evidenceDigest, sourceFindings, score, rank, generatedAt))

class MissionSeedInbox : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<DailyRadarMissionSeed>& pending() const { return pending_; }
    std::int64_t revision() const { return revision_; }

    void deliver(const DailyRadarMissionSeed& seed);
    // The seed waiting, which leaves the inbox.
    std::optional<DailyRadarMissionSeed> take();

Q_SIGNALS:
    void pendingChanged();
    void revisionChanged(std::int64_t revision);

private:
    std::optional<DailyRadarMissionSeed> pending_;
    std::int64_t revision_ = 0;
};

namespace DailyRadarHandoff {

struct Delivered {
    DailyRadarMissionSeed seed;
};
struct MissingFinding {};
struct AlreadyHandedOff {};
using Outcome = std::variant<Delivered, MissingFinding, AlreadyHandedOff>;

// `runId` names the run the finding was shown in; without it (or when it is gone) the newest run is used.
// Finding ids repeat within a run, so `findingIndex`, the finding's position in that run, picks the one.
Outcome deliver(const QString& findingId, std::optional<QUuid> runId, const QDateTime& at,
                std::optional<std::size_t> findingIndex, DailyRadarStore& store, MissionSeedInbox& inbox);

} // namespace DailyRadarHandoff

} // namespace tavlin
