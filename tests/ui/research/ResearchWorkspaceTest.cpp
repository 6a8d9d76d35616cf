#include "research/pipeline/OfficeMissionBoard.h"
#include "tests/support/RunTask.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AIProductManagerView.h"
#include "ui/research/MissionDirectionCard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
using Stage = OfficeMissionStage;

TEST(ResearchWorkspace, StepInProgressFollowsTheBoard) {
    const std::pair<Stage, std::optional<int>> table[] = {
        {Stage::idle, std::nullopt},
        {Stage::decomposing, 0},
        {Stage::awaitingDirection, 1},
        {Stage::scouting, 2},
        {Stage::awaitingRivalConfirm, 2},
        {Stage::forensics, 3},
        {Stage::drafting, 4},
        {Stage::auditing, 4},
        {Stage::done, 5},
        {Stage::rejected, std::nullopt},
        {Stage::failed, std::nullopt},
    };
    for (const auto& [stage, index] : table)
        EXPECT_EQ(AIProductManagerView::currentStepIndex(stage), index) << int(stage);
}

TEST(AIGateACard, RowTextsShowMissingValuesAsADash) {
    EXPECT_EQ(AIGateACard::rankText(12), QStringLiteral("#12"));
    EXPECT_EQ(AIGateACard::rankText(0), QStringLiteral("#\u2014"));
    EXPECT_EQ(AIGateACard::rankText(-3), QStringLiteral("#\u2014"));
    EXPECT_EQ(AIGateACard::ratingText(4.56), QStringLiteral("4.6"));
    EXPECT_EQ(AIGateACard::ratingText(4.25), QStringLiteral("4.2"));
    for (const std::optional<double> missing : {std::optional<double>(), std::optional(0.0),
                                                std::optional(std::numeric_limits<double>::quiet_NaN()),
                                                std::optional(std::numeric_limits<double>::infinity())})
        EXPECT_EQ(AIGateACard::ratingText(missing), QStringLiteral("\u2014"));
    EXPECT_EQ(AIGateACard::termsText({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}),
              QStringLiteral("a · b · c"));
    EXPECT_TRUE(AIGateACard::termsText({}).isEmpty());
}

TEST(MissionDirectionCard, HeadlineColourFollowsTheFitAndMissingValuesShowADash) {
    for (const auto& [fit, tint] : {std::pair{100, Color::accent}, std::pair{80, Color::accent},
                                    std::pair{79, Color::warning}, std::pair{65, Color::warning},
                                    std::pair{64, Color::textSecondary}, std::pair{0, Color::textSecondary}})
        EXPECT_EQ(MissionDirectionCard::headlineColor(fit), tint) << fit;
    const QString dash = QStringLiteral("\u2014");
    MissionDirectionRival rival;
    rival.averageRating = 0.0;
    EXPECT_EQ(MissionDirectionCard::valueTexts(rival), (std::array{dash, dash, dash, dash}));
    rival.rank = 3;
    rival.averageRating = 4.46;
    rival.priceText = u"Free"_qs;
    rival.updateText = u"Updated 2 days ago"_qs;
    EXPECT_EQ(MissionDirectionCard::valueTexts(rival),
              (std::array{u"#3"_qs, u"4.5"_qs, u"Free"_qs, u"Updated 2 days ago"_qs}));
}

namespace {

AIGateACard::Inputs confirmable(bool isAdding) {
    AIGateACard::Inputs inputs;
    inputs.isAdding = isAdding;
    inputs.canConfirm = true;
    return inputs;
}

struct GateFixture {
    std::vector<QString> sent;
    bool answer = true;
    int confirms = 0;
    AIGateACard card{{.onToggle = [](const MissionCompetitor&) {},
                      .onAdd = [this](QString text) -> Task<bool> {
                          sent.push_back(text);
                          co_return answer;
                      },
                      .onForget = [] {},
                      .onConfirm = [this] { ++confirms; }}};

    GateFixture() { card.setInputs(confirmable(false)); }
    QLineEdit* link() { return card.findChild<QLineEdit*>(QStringLiteral("rivalLink")); }
    QAbstractButton* button(const char* name) {
        return card.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
};

} // namespace

TEST(AIGateACard, SendsTheTrimmedLinkAndKeepsItWhenTheAddFails) {
    GateFixture gate;
    gate.link()->setText(u"  \n "_qs);
    gate.card.submitLink();
    EXPECT_TRUE(gate.sent.empty()) << "a blank link is never sent";
    EXPECT_FALSE(gate.button("addRival")->isEnabled());

    gate.link()->setText(u"  https://apps.apple.com/us/app/x/id42 \n"_qs);
    QTest::keyClick(gate.link(), Qt::Key_Return);
    test::drainEvents();
    ASSERT_EQ(gate.sent, std::vector<QString>{u"https://apps.apple.com/us/app/x/id42"_qs});
    EXPECT_TRUE(gate.link()->text().isEmpty()) << "an added rival clears the field";

    gate.answer = false;
    gate.link()->setText(u"no link here"_qs);
    gate.button("addRival")->click();
    test::drainEvents();
    EXPECT_EQ(gate.link()->text(), u"no link here"_qs);
    EXPECT_NE(gate.card.window()->findChild<QWidget*>(QStringLiteral("alert")), nullptr);
    EXPECT_FALSE(gate.card.isBusy());
}

TEST(AIGateACard, AnAddOfTheCallerKeepsTheCardBusy) {
    GateFixture gate;
    ASSERT_TRUE(gate.button("confirmRivals")->isEnabled());
    gate.card.setInputs(confirmable(true));
    EXPECT_FALSE(gate.link()->isEnabled());
    EXPECT_FALSE(gate.button("confirmRivals")->isEnabled());
    EXPECT_EQ(gate.button("addRival"), nullptr) << "a spinner stands in for Add";
    gate.card.setInputs(confirmable(false));
    gate.button("confirmRivals")->click();
    EXPECT_EQ(gate.confirms, 1);
}
