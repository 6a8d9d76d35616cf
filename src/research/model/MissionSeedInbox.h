// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The seed of a research mission that a radar finding becomes, and the inbox the research screen takes it
// from. The radar fills the seed (`DailyRadarHandoff`); the research page turns it into its prompt.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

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

    QString preferredPrompt() const;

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

} // namespace tavlin
