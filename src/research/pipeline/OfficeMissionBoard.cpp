// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/pipeline/OfficeMissionBoard.h"

#include "core/Numbers.h"
#include "core/RawValue.h"

namespace tavlin {

// Holds the mission's stage, progress and prompt, and signals a change only when the stored value
// differs. enter(), begin() and finish() go through the setters, so they share that rule.
// assignments() maps a stage to agent ids and tasks, and agents() joins that table with the roster
// on request, so an agent's work follows the stage without being stored.
bool isTerminal(OfficeMissionStage stage) {
    return stage == OfficeMissionStage::done || stage == OfficeMissionStage::rejected ||
           stage == OfficeMissionStage::failed;
}

std::optional<OfficeMissionStage> missionStageFromName(const QString& name) {
    return fromRawValue<OfficeMissionStage>(QStringView(name));
}

// The lists are built once and live until the program ends, so callers may keep the reference. The
// agent ids must match ids in the roster, or agents() shows nobody at work on that task.
const std::vector<OfficeMissionAssignment>& assignments(OfficeMissionStage stage) {
    using Letter = OfficeLetterKind;
    static const std::vector<OfficeMissionAssignment> none;
    static const std::vector<OfficeMissionAssignment> decomposing{
        {QStringLiteral("miner"), QStringLiteral("office.task.decomposing"), Letter::term}};
    static const std::vector<OfficeMissionAssignment> scouting{
        {QStringLiteral("scout"), QStringLiteral("office.task.scouting"), Letter::region}};
    static const std::vector<OfficeMissionAssignment> forensics{
        {QStringLiteral("miner"), QStringLiteral("office.task.mining"), Letter::review},
        {QStringLiteral("analyst"), QStringLiteral("office.task.pricing"), Letter::pricing}};
    static const std::vector<OfficeMissionAssignment> drafting{
        {QStringLiteral("strategist"), QStringLiteral("office.task.drafting"), Letter::brief}};
    static const std::vector<OfficeMissionAssignment> auditing{
        {QStringLiteral("analyst"), QStringLiteral("office.task.auditing"), Letter::audit}};
    switch (stage) {
    case OfficeMissionStage::decomposing:
        return decomposing;
    case OfficeMissionStage::scouting:
        return scouting;
    case OfficeMissionStage::forensics:
        return forensics;
    case OfficeMissionStage::drafting:
        return drafting;
    case OfficeMissionStage::auditing:
        return auditing;
    // The idle, awaitingDirection, awaitingRivalConfirm, done, rejected and failed stages end up
    // here. A new stage without its own case would too.
    default:
        return none;
    }
}

OfficeMissionBoard::OfficeMissionBoard(std::vector<TavlinCloneAgent> roster, QObject* parent)
    : QObject(parent)
    , roster_(std::move(roster)) {}

void OfficeMissionBoard::setStage(OfficeMissionStage stage) {
    if (stage == stage_)
        return;
    // Stored before the signal, so a directly connected slot that calls stage() or agents() sees
    // the new stage.
    stage_ = stage;
    Q_EMIT stageChanged(stage);
}

void OfficeMissionBoard::setProgress(double progress) {
    // Clamping comes before the comparison: 1.7 becomes 1.0, and if the progress is already 1.0 no
    // signal follows.
    progress = clampTo(progress, 0.0, 1.0);
    if (progress == progress_)
        return;
    progress_ = progress;
    Q_EMIT progressChanged(progress);
}

void OfficeMissionBoard::setPrompt(const QString& prompt) {
    if (prompt == prompt_)
        return;
    prompt_ = prompt;
    Q_EMIT promptChanged(prompt);
}

void OfficeMissionBoard::enter(OfficeMissionStage stage) {
    // The stage goes first, so going from drafting at 0.8 to auditing lets a stageChanged slot
    // still read 0.8. Entering the current stage sends no stageChanged but still resets the
    // progress.
    setStage(stage);
    setProgress(0);
}

void OfficeMissionBoard::begin(const QString& prompt) {
    const QString trimmed = prompt.trimmed();
    if (trimmed.isEmpty())
        return;
    setPrompt(trimmed);
    // Unlike in enter(), the progress is reset before the stage moves, so a stageChanged slot
    // already finds the new prompt and 0.
    setProgress(0);
    setStage(OfficeMissionStage::decomposing);
}

void OfficeMissionBoard::finish(OfficeMissionStage stage) {
    if (!isTerminal(stage))
        return;
    enter(stage);
}

std::vector<TavlinCloneAgent> OfficeMissionBoard::agents() const {
    const auto& work = assignments(stage_);
    std::vector<TavlinCloneAgent> result;
    // Works on a copy, so the roster keeps its own values. The analyst carries the audit letter
    // while auditing and the roster's pricing letter again once the stage has no work for it.
    for (TavlinCloneAgent agent : roster_) {
        const auto found = std::ranges::find(work, agent.id, &OfficeMissionAssignment::agentID);
        if (found != work.end()) {
            agent.workState = OfficeWorkState::working;
            agent.taskKey = found->taskKey;
            agent.letterKind = found->letterKind;
            agent.progress = progress_;
        } else {
            agent.workState = OfficeWorkState::office;
            agent.taskKey.clear();
            agent.progress = 0;
        }
        result.push_back(std::move(agent));
    }
    return result;
}

bool OfficeMissionBoard::isRunning() const {
    return stage_ != OfficeMissionStage::idle && !isTerminal(stage_);
}

} // namespace tavlin
