// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/pipeline/TavlinCloneAgent.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavlin;

// The board is driven by hand here, with no pipeline behind it, so each state checked below comes
// from the board's own transitions.
TEST(OfficeMissionBoard, StagesDriveTheAgents) {
    OfficeMissionBoard board(OfficePreview::agents());
    QSignalSpy stages(&board, &OfficeMissionBoard::stageChanged);
    // A prompt that trims to nothing leaves the board idle. The second call shows the trimming on
    // real text: "  habit tracker\n" is kept as "habit tracker".
    board.begin(QStringLiteral(" \n "));
    EXPECT_EQ(board.stage(), OfficeMissionStage::idle);
    board.begin(QStringLiteral("  habit tracker\n"));
    EXPECT_EQ(board.prompt(), QStringLiteral("habit tracker"));
    board.enter(OfficeMissionStage::forensics);
    board.setProgress(0.5);
    const auto agents = board.agents();
    // A fatal check, because the indexes below reach 3 and would read past the end of a shorter
    // list.
    ASSERT_EQ(agents.size(), 4u);
    EXPECT_EQ(agents[1].taskKey, QStringLiteral("office.task.mining"));
    EXPECT_EQ(agents[1].letterKind, OfficeLetterKind::review);
    EXPECT_EQ(agents[1].progress, 0.5);
    EXPECT_EQ(agents[3].letterKind, OfficeLetterKind::pricing);
    EXPECT_EQ(agents[0].workState, OfficeWorkState::office);
    EXPECT_EQ(agents[2].letterKind, OfficeLetterKind::brief);
    // Only an end stage can finish a mission: scouting is ignored and forensics stays.
    board.finish(OfficeMissionStage::scouting);
    EXPECT_EQ(board.stage(), OfficeMissionStage::forensics);
    // Waiting for the user at a gate still counts as running.
    board.enter(OfficeMissionStage::awaitingRivalConfirm);
    EXPECT_TRUE(board.isRunning());
    board.finish(OfficeMissionStage::rejected);
    EXPECT_FALSE(board.isRunning());
    // Finishing takes the progress from 0.5 back to 0 but keeps the prompt.
    EXPECT_EQ(board.progress(), 0);
    EXPECT_EQ(board.prompt(), QStringLiteral("habit tracker"));
    // Setting the current stage again must not signal, so the count is compared with the one just
    // before.
    const auto count = stages.count();
    board.setStage(OfficeMissionStage::rejected);
    EXPECT_EQ(stages.count(), count);
    EXPECT_FALSE(missionStageFromName(QStringLiteral("Done")));
}

TEST(OfficeRoster, ChatterRotationAndHolograms) {
    const auto& scout = OfficePreview::agents()[0];
    // With 4 lines, turn 3 gives 01 and turn 4 gives 02. Turn -5 gives 03, as turn 5 would, so the
    // rotation goes by the size of a negative turn. With no lines at all the key falls back to 01.
    EXPECT_EQ(OfficeChatterRotation::lineKey(scout, 3, 4), QStringLiteral("office.scout.chatter.01"));
    EXPECT_EQ(OfficeChatterRotation::lineKey(scout, 4, 4), QStringLiteral("office.scout.chatter.02"));
    EXPECT_EQ(OfficeChatterRotation::lineKey(scout, -5, 4), QStringLiteral("office.scout.chatter.03"));
    EXPECT_EQ(OfficeChatterRotation::lineKey(scout, 7, 0), QStringLiteral("office.scout.chatter.01"));
    int holograms = 0;
    for (const auto& agent : OfficePreview::agents())
        holograms += agent.isHologram(OfficeShiftMode::afternoon) ? 1 : 0;
    EXPECT_EQ(holograms, 2);
}
