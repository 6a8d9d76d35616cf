// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The research mission as the rest of the program sees it: its stage, the progress of that stage, its
// prompt, and the four office agents with their work derived from the stage. It holds no mission data and
// starts no work; the pipeline and the report runner tell it what happens. GUI thread.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QObject>
#include <QString>
#include <boost/describe/enum.hpp>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(OfficeMissionStage, idle, decomposing, awaitingDirection, scouting,
                        awaitingRivalConfirm, forensics, drafting, auditing, done, rejected, failed)

bool isTerminal(OfficeMissionStage stage);
// Exact, case-sensitive.
std::optional<OfficeMissionStage> missionStageFromName(const QString& name);

struct OfficeMissionAssignment {
    QString agentID;
    QString taskKey;
    OfficeLetterKind letterKind = OfficeLetterKind::region;

    friend bool operator==(const OfficeMissionAssignment&, const OfficeMissionAssignment&) = default;
};

// Who works on what in a stage; empty while the mission waits or has ended.
const std::vector<OfficeMissionAssignment>& assignments(OfficeMissionStage stage);

class OfficeMissionBoard : public QObject {
    Q_OBJECT

public:
    explicit OfficeMissionBoard(std::vector<TavlinCloneAgent> roster, QObject* parent = nullptr);

    const std::vector<TavlinCloneAgent>& roster() const { return roster_; }
    OfficeMissionStage stage() const { return stage_; }
    double progress() const { return progress_; }
    const QString& prompt() const { return prompt_; }

    void setStage(OfficeMissionStage stage);
    void setProgress(double progress);
    void setPrompt(const QString& prompt);
    // A stage change with its progress back to 0.
    void enter(OfficeMissionStage stage);

    // A blank prompt changes nothing; otherwise the trimmed prompt, progress 0 and `decomposing`.
    void begin(const QString& prompt);
    // Only a terminal stage; the prompt stays.
    void finish(OfficeMissionStage stage);

    std::vector<TavlinCloneAgent> agents() const;
    // Also while the mission waits for the user.
    bool isRunning() const;

Q_SIGNALS:
    void stageChanged(tavlin::OfficeMissionStage stage);
    void progressChanged(double progress);
    void promptChanged(const QString& prompt);

private:
    std::vector<TavlinCloneAgent> roster_;
    OfficeMissionStage stage_ = OfficeMissionStage::idle;
    double progress_ = 0;
    QString prompt_;
};

} // namespace tavlin
