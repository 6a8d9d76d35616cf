// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The user's verdicts on radar findings, and the score multiplier per theme they give: themes liked in the
// last seven days score 10 % higher, rejected ones 10 % lower. GUI thread.

#include "radar/DailyRadarModels.h"

#include <QObject>

namespace tavlin {

class Defaults;

BOOST_DEFINE_ENUM_CLASS(DailyRadarFeedbackVerdict, useful, useless, adopted)

struct DailyRadarFeedback {
    QString id;
    QString findingId;
    QString themeKey;
    QString appName;
    DailyRadarFeedbackVerdict verdict = DailyRadarFeedbackVerdict::useful;
    std::int64_t baseScore = 0;
    QDateTime createdAt;

    friend bool operator==(const DailyRadarFeedback&, const DailyRadarFeedback&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarFeedback, (),
                      (id, findingId, themeKey, appName, verdict, baseScore, createdAt))

class DailyRadarFeedbackStore : public QObject {
    Q_OBJECT

public:
    static inline const QString key = QStringLiteral("tavlin.dailyRadar.feedback");
    static constexpr std::size_t entryLimit = 400;

    explicit DailyRadarFeedbackStore(Defaults& defaults, QObject* parent = nullptr);

    const std::vector<DailyRadarFeedback>& entries() const { return entries_; } // newest first

    DailyRadarFeedback record(const DailyRadarFinding& finding, DailyRadarFeedbackVerdict verdict,
                              const QDateTime& at);
    std::optional<DailyRadarFeedbackVerdict> verdict(const QString& findingId) const;
    double multiplier(const QString& themeKey, const QDateTime& now) const;
    std::vector<DailyRadarFinding> adjusted(std::vector<DailyRadarFinding> findings,
                                            const QDateTime& now) const;

Q_SIGNALS:
    void entriesChanged();

private:
    Defaults& defaults_;
    std::vector<DailyRadarFeedback> entries_;
};

} // namespace tavlin
