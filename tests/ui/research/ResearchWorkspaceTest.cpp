// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/AppPaths.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "tests/support/RunTask.h"
#include "tests/ui/DesktopFixture.h"
#include "tests/ui/research/ResearchServicesFixture.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Text.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AIProductManagerView.h"
#include "ui/research/EvidenceLayout.h"
#include "ui/research/MissionDirectionCard.h"
#include "ui/research/MissionDirectionDeck.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
using Stage = OfficeMissionStage;

// Maps eleven stages to the step that the page marks as running. Two stages can share a step:
// waiting for the rivals to be confirmed still counts as step 2 with scouting, and auditing stays
// on step 4 with drafting. done gives 5, one past the last step with work in it, while idle,
// rejected and failed give no index. A stage without a row here goes unchecked, so a new one needs
// its own.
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

// Ratings are cut to one decimal. An absent rating, zero, NaN and infinity read alike, as a dash,
// so that a broken number never reaches the row as text.
TEST(AIGateACard, RowTextsShowMissingValuesAsADash) {
    EXPECT_EQ(AIGateACard::ratingText(4.56), QStringLiteral("4.6"));
    // 4.25 is exact in binary and therefore a true tie between 4.2 and 4.3. The expected text
    // takes the even digit; rounding half up would give 4.3 and fail here.
    EXPECT_EQ(AIGateACard::ratingText(4.25), QStringLiteral("4.2"));
    for (const std::optional<double> missing : {std::optional<double>(), std::optional(0.0),
                                                std::optional(std::numeric_limits<double>::quiet_NaN()),
                                                std::optional(std::numeric_limits<double>::infinity())})
        EXPECT_EQ(AIGateACard::ratingText(missing), QStringLiteral("\u2014"));
    // Of five terms the first three are joined and the last two are dropped without an ellipsis.
    // No terms give an empty text, not a dash.
    EXPECT_EQ(AIGateACard::termsText({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}),
              QStringLiteral("a · b · c"));
    EXPECT_TRUE(AIGateACard::termsText({}).isEmpty());
}

// The pairs sit on both sides of each limit: 80 is the lowest fit with the accent, 79 the highest
// with the warning colour, 65 the lowest with it, and 64 falls back to the secondary text colour.
TEST(MissionDirectionCard, HeadlineColourFollowsTheFitAndMissingValuesShowADash) {
    for (const auto& [fit, tint] : {std::pair{100, Color::accent}, std::pair{80, Color::accent},
                                    std::pair{79, Color::warning}, std::pair{65, Color::warning},
                                    std::pair{64, Color::textSecondary}, std::pair{0, Color::textSecondary}})
        EXPECT_EQ(MissionDirectionCard::headlineColor(fit), tint) << fit;
    const QString dash = QStringLiteral("\u2014");
    MissionDirectionRival rival;
    // Zero stands for no rating, as on the gate card. The rank and the two texts keep their
    // defaults, so the four values, in the order rank, rating, price, update, read as dashes.
    rival.averageRating = 0.0;
    EXPECT_EQ(MissionDirectionCard::valueTexts(rival), (std::array{dash, dash, dash, dash}));
    rival.rank = 3;
    // Rounded to one decimal, 4.46 reads 4.5; the rank gains a # and the two texts pass through
    // unchanged.
    rival.averageRating = 4.46;
    rival.priceText = u"Free"_qs;
    rival.updateText = u"Updated 2 days ago"_qs;
    EXPECT_EQ(MissionDirectionCard::valueTexts(rival),
              (std::array{u"#3"_qs, u"4.5"_qs, u"Free"_qs, u"Updated 2 days ago"_qs}));
}

TEST(MissionDirectionDeck, TrackBadgesAndBenchmarksReadAsTheyAreJoined) {
    // Index 0 is the primary track and 1 to 3 are the backups B to D. Index 4 has no letter left
    // and falls back to the primary label instead of running past the known ones.
    const QString labels[] = {u"Primary track"_qs, u"Backup B"_qs, u"Backup C"_qs, u"Backup D"_qs,
                              u"Primary track"_qs};
    for (std::size_t index = 0; index < std::size(labels); ++index)
        EXPECT_EQ(MissionDirectionDeck::trackLabel(index), labels[index]) << index;
    MissionDirection direction;
    direction.fitScore = 67;
    EXPECT_EQ(MissionDirectionDeck::badgeText(direction, 1), u"Backup B · Fit 67"_qs);
    // Without benchmarks the whole line is empty, so the "Benchmarks" prefix is never shown with
    // nothing after it. With them, the names keep their given order.
    EXPECT_TRUE(MissionDirectionDeck::benchmarkText(direction).isEmpty());
    direction.benchmarks = {u"Notion"_qs, u"Bear"_qs, u"Craft"_qs};
    EXPECT_EQ(MissionDirectionDeck::benchmarkText(direction), u"Benchmarks · Notion / Bear / Craft"_qs);
}

namespace {

// canConfirm is on in both variants, so whether the confirm button is enabled depends in these
// tests on isAdding and on the card's own state.
AIGateACard::Inputs confirmable(bool isAdding) {
    AIGateACard::Inputs inputs;
    inputs.isAdding = isAdding;
    inputs.canConfirm = true;
    return inputs;
}

// Holds a card whose callbacks write into the fixture. Declaration order matters: the card is
// built from desktop.images and its callbacks use sent, answer and confirms through this, so these
// members come first and are destroyed after the card.
struct GateFixture {
    std::vector<QString> sent;
    // What onAdd reports to the card. A test sets it to false to play an add that failed.
    bool answer = true;
    int confirms = 0;
    test::TestDesktop desktop;
    AIGateACard card{desktop.images,
                     {.onToggle = [](const MissionCompetitor&) {},
                      .onAdd = [this](QString text) -> Task<bool> {
                          sent.push_back(text);
                          co_return answer;
                      },
                      .onForget = [] {},
                      .onConfirm = [this] { ++confirms; }}};

    GateFixture() { card.setInputs(confirmable(false)); }
    // Widgets are found by object name. A renamed one gives null here, and the tests use the
    // result without checking it.
    QLineEdit* link() { return card.findChild<QLineEdit*>(QStringLiteral("rivalLink")); }
    QAbstractButton* button(const char* name) {
        return card.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
};

} // namespace

// Submits by three ways, the direct call, the Return key and the Add button, which must treat the
// link alike.
TEST(AIGateACard, SendsTheTrimmedLinkAndKeepsItWhenTheAddFails) {
    GateFixture gate;
    gate.link()->setText(u"  \n "_qs);
    gate.card.submitLink();
    EXPECT_TRUE(gate.sent.empty()) << "a blank link is never sent";
    EXPECT_FALSE(gate.button("addRival")->isEnabled());

    gate.link()->setText(u"  https://apps.apple.com/us/app/x/id42 \n"_qs);
    QTest::keyClick(gate.link(), Qt::Key_Return);
    // onAdd is a coroutine and the card acts on its answer, so pending events are run before the
    // result is looked at.
    test::drainEvents();
    // Exactly one entry also shows that the blank attempt above left nothing behind, and that
    // Return submitted once.
    ASSERT_EQ(gate.sent, std::vector<QString>{u"https://apps.apple.com/us/app/x/id42"_qs});
    EXPECT_TRUE(gate.link()->text().isEmpty()) << "an added rival clears the field";

    gate.answer = false;
    gate.link()->setText(u"no link here"_qs);
    gate.button("addRival")->click();
    test::drainEvents();
    EXPECT_EQ(gate.link()->text(), u"no link here"_qs);
    // The alert hangs on the card's window, not on the card, so the search starts from window().
    EXPECT_NE(gate.card.window()->findChild<QWidget*>(QStringLiteral("alert")), nullptr);
    // A failed add has to release the card too, or the user could not correct the kept text and
    // try again.
    EXPECT_FALSE(gate.card.isBusy());
}

TEST(AIGateACard, AnAddOfTheCallerKeepsTheCardBusy) {
    GateFixture gate;
    // The starting point: with confirmable(false) the button is enabled, so the change below comes
    // from isAdding alone.
    ASSERT_TRUE(gate.button("confirmRivals")->isEnabled());
    gate.card.setInputs(confirmable(true));
    EXPECT_FALSE(gate.link()->isEnabled());
    EXPECT_FALSE(gate.button("confirmRivals")->isEnabled());
    EXPECT_TRUE(gate.button("addRival")->isHidden()) << "a spinner stands in for Add";
    gate.card.setInputs(confirmable(false));
    // QAbstractButton::click() does nothing on a disabled button, so a count of 1 also proves that
    // the card was released when isAdding went back to false.
    gate.button("confirmRivals")->click();
    EXPECT_EQ(gate.confirms, 1);
}

TEST(EvidenceLayout, PutsTheColumnBesideTheReportOnlyWhereBothFit) {
    QWidget area;
    // Created with area as its parent, the layout installs itself there; the widgets added below
    // become children of area and are deleted with it.
    auto* layout = new EvidenceLayout(&area);
    layout->setContentsMargins({});
    auto* column = new QWidget;
    auto* report = new QWidget;
    // Different fixed heights tell the two arrangements apart: side by side the taller one
    // decides, stacked they add up.
    column->setFixedHeight(300);
    report->setFixedHeight(200);
    layout->addWidget(column);
    layout->addWidget(report);

    // The limit itself still counts as wide enough, and the height is the larger of 300 and 200.
    EXPECT_EQ(layout->heightForWidth(EvidenceLayout::sideBySideWidth), 300);
    // 1216 less the gap of 16 leaves 1200. Five twelfths are 500 for the column and 700 remain for
    // the report, which starts at 500 + 16 = 516 and keeps its own height of 200.
    layout->setGeometry(QRect(0, 0, 1216, 300));
    EXPECT_EQ(column->geometry(), QRect(0, 0, 500, 300)) << "five twelfths of the width less the gap";
    EXPECT_EQ(report->geometry(), QRect(516, 0, 700, 200));

    // One pixel below the limit the two are stacked at full width: 300 + 16 + 200 = 516 in height,
    // with the report starting at 316.
    const int narrow = EvidenceLayout::sideBySideWidth - 1;
    EXPECT_EQ(layout->heightForWidth(narrow), 300 + 16 + 200);
    layout->setGeometry(QRect(0, 0, narrow, 516));
    EXPECT_EQ(column->geometry(), QRect(0, 0, narrow, 300));
    EXPECT_EQ(report->geometry(), QRect(0, 316, narrow, 200));
}

namespace {

// The page on a pipeline of its own, which stays idle: nothing here starts a mission.
struct PageFixture {
    // Declared first because pipeline refers into it and the page is built from it; it is
    // therefore destroyed after the page.
    test::ResearchServicesFixture services;
    MissionPipeline& pipeline = services.pipeline;
    AIProductManagerView page{services.page()};
    // Initialised after page, whose children it searches. Moving it above page would search an
    // object that does not exist yet.
    QPlainTextEdit* editor = page.findChild<QPlainTextEdit*>(QStringLiteral("researchPrompt"));

    PageFixture() {
        // The scroll test depends on this height: the page's content has to be taller than 600 for
        // the scroll bar to have a range.
        page.resize(1000, 600);
        page.show();
        test::drainEvents();
    }
    // The body runs while the page and the services still exist, so the page can handle the return
    // to idle and the emptied prompt in the drain before its members are destroyed.
    ~PageFixture() {
        pipeline.board().enter(Stage::idle);
        pipeline.board().setPrompt({});
        test::drainEvents();
    }
    // Null while no alert is open, which the export test uses as its sign of success.
    QWidget* alert() const { return page.window()->findChild<QWidget*>(QStringLiteral("alert")); }
};

} // namespace

TEST(ResearchWorkspace, ProgressRebuildsNothingAndAStageChangeKeepsTheRequestItsSelectionAndTheScroll) {
    PageFixture fixture;
    fixture.editor->setPlainText(u"A budget planner for students"_qs);
    QTextCursor cursor = fixture.editor->textCursor();
    // Positions 2 to 8 cover the six letters of "budget", the selection that has to survive the
    // stage changes below.
    cursor.setPosition(2);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    fixture.editor->setTextCursor(cursor);
    fixture.editor->setFocus();
    auto* scroll =
        fixture.page.findChild<QScrollArea*>(QStringLiteral("researchScroll"))->verticalScrollBar();
    // A scroll bar clamps its value to the maximum, so without this room the 40 set next would not
    // hold and the later comparison would mean nothing.
    ASSERT_GT(scroll->maximum(), 40) << "the page is taller than its window";
    scroll->setValue(40);

    // Notes how often each bound part has been rebuilt so far. The counts must be equal
    // afterwards, so even one rebuild caused by progress fails the test.
    std::vector<std::pair<kit::BoundBase*, int>> parts;
    for (auto* bound : fixture.page.findChildren<kit::BoundBase*>())
        parts.emplace_back(bound, bound->rebuilds());
    for (const double progress : {0.1, 0.4, 0.8})
        fixture.pipeline.board().setProgress(progress);
    test::drainEvents();
    for (const auto& [bound, rebuilds] : parts)
        EXPECT_EQ(bound->rebuilds(), rebuilds) << bound->metaObject()->className();
    // While a step runs its share is shown under the steps, still without a rebuild.
    fixture.pipeline.board().enter(Stage::forensics);
    fixture.pipeline.board().setProgress(0.4);
    test::drainEvents();
    auto* share = fixture.page.findChild<kit::TextView*>(QStringLiteral("stepProgress"));
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->isHidden());
    EXPECT_EQ(share->text(), u"40%"_qs);
    // The same label is read again after the return to idle, so it must be hidden and not deleted.
    fixture.pipeline.board().enter(Stage::idle);
    test::drainEvents();
    EXPECT_TRUE(share->isHidden());

    // From here the stage changes what the page shows. The text, its selection, the focus and the
    // scroll offset are checked separately, as a recreated editor could keep the text and still
    // lose the others.
    fixture.pipeline.board().enter(Stage::scouting);
    test::drainEvents();
    EXPECT_EQ(fixture.editor->toPlainText(), u"A budget planner for students"_qs);
    EXPECT_EQ(fixture.editor->textCursor().selectedText(), u"budget"_qs);
    // QWidget::focusWidget() names the child that last took the focus even if the window is not
    // the active one, so the check does not depend on the window system activating it.
    EXPECT_EQ(fixture.page.focusWidget(), fixture.editor);
    EXPECT_EQ(scroll->value(), 40);

    // A gate that waits for the user comes into view by itself; the request stays as typed.
    fixture.pipeline.board().enter(Stage::awaitingDirection);
    test::drainEvents();
    auto* deck = fixture.page.findChild<QWidget*>(QStringLiteral("directionDeck"));
    ASSERT_NE(deck, nullptr);
    auto* area = fixture.page.findChild<QScrollArea*>(QStringLiteral("researchScroll"));
    // The deck's top edge in viewport coordinates: from 0 to below the viewport's height means
    // that the edge is visible. The lower part of a tall deck may still reach beyond the view.
    const int top = deck->mapTo(area->viewport(), QPoint(0, 0)).y();
    EXPECT_TRUE(top >= 0 && top < area->viewport()->height()) << top;
    EXPECT_EQ(fixture.editor->textCursor().selectedText(), u"budget"_qs);
}

TEST(ResearchWorkspace, ExportsTheMissionsOwnRequestAndSaysWhenAnExportFailed) {
    PageFixture fixture;
    std::vector<QString> written;
    int failures = 0;
    QObject::connect(&fixture.page, &AIProductManagerView::exported,
                     [&](const QString& path) { written.push_back(path); });
    QObject::connect(&fixture.page, &AIProductManagerView::exportFailed, [&] { ++failures; });

    // The field empties when the page is left; the draft carries the request the mission ran with.
    fixture.pipeline.board().setPrompt(u"Meal plans for night-shift nurses"_qs);
    fixture.page.exportDraft(MissionReportExportFormat::markdown);
    // The path arrives by signal once the file is written, so the test keeps the event loop
    // running until then. The file is opened only after that.
    ASSERT_TRUE(test::spinUntil([&] { return written.size() == 1u; })) << "written off the GUI thread";
    QFile draft(written.front());
    ASSERT_TRUE(draft.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(draft.readAll()).contains(u"Meal plans for night-shift nurses"_qs));
    EXPECT_EQ(fixture.alert(), nullptr);

    fixture.page.exportDraft(MissionReportExportFormat::pdf);
    // Checked without waiting: the failure has to be emitted before exportDraft returns.
    EXPECT_EQ(failures, 1) << "a PDF needs a report, and says so at once";
    ASSERT_NE(fixture.alert(), nullptr);
    EXPECT_TRUE(fixture.alert()->findChildren<kit::TextView*>().size() >= 2);
    fixture.alert()->findChild<QAbstractButton*>()->click();
    test::drainEvents();

    // A temporary folder that cannot be made fails the draft; nothing is offered.
    const auto folder = AppPaths::temporaryDir();
    ASSERT_TRUE(folder);
    // The folder is replaced by a plain file of the same name. No directory can be created on a
    // path that a file occupies, so the next export fails at making its folder.
    ASSERT_TRUE(QDir(*folder).removeRecursively());
    QFile blocker(*folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fixture.page.exportDraft(MissionReportExportFormat::markdown);
    EXPECT_EQ(failures, 2);
    // Still the one path from the first export: neither of the failed ones announced a file.
    EXPECT_EQ(written.size(), 1u);
    // Frees the path again, so that later users of the temporary folder can create it.
    QFile::remove(*folder);
}
