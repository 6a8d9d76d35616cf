// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The research workspace on the shared mission pipeline over the stand-in services, with a keyless account
// on the stand-in LLM: an idea typed and started, a direction picked, one rival dropped and one added by
// link, the mission followed to its end and its draft exported; and a mission that fails, is retried after
// the page was left, and is left again in the middle of every stage.

#include "app/ShellSection.h"
#include "export/research/ResearchReportPdf.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMProvider.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/Hosts.h"
#include "platform/StorageStatus.h"
#include "research/model/MissionFailure.h"
#include "research/model/MissionHistoryStore.h"
#include "research/model/MissionSeedInbox.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "store/AppNameFormatter.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/Storefront.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AIMissionConsole.h"
#include "ui/research/AIProductManagerView.h"
#include "ui/research/ResearchReportsView.h"
#include "ui/shared/office/VirtualOfficeView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;
using Stage = OfficeMissionStage;

namespace {

// Lives as long as the shared pipeline, which keeps the clock it was made with.
test::ManualClock& manualClock() {
    static auto* clock = [] {
        auto* made = new test::ManualClock;
        Clock::setShared(made);
        return made;
    }();
    return *clock;
}

// Spins, moving the clock through every pause of the mission, until `done` holds.
bool spinPaced(const std::function<bool()>& done) {
    for (int round = 0; round < 2000 && !done(); ++round) {
        spinUntil([&] { return done() || manualClock().sleepers() > 0; }, 20000);
        if (manualClock().sleepers() > 0)
            manualClock().advance(std::chrono::milliseconds(800));
        else if (!done())
            break;
    }
    return done();
}

bool shows(QWidget* within, const QString& text) {
    for (const auto* label : within->findChildren<kit::TextView*>())
        if (label->isVisible() && label->text().contains(text))
            return true;
    for (const auto* capsule : within->findChildren<kit::TagCapsuleView*>())
        if (capsule->isVisible() && capsule->text().contains(text))
            return true;
    return false;
}

// Scrolls the page so that `widget` is in view before a picture is taken.
void reveal(QWidget* page, QWidget* widget) {
    auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("researchScroll"));
    scroll->verticalScrollBar()->setValue(widget->mapTo(scroll->widget(), QPoint(0, 0)).y() - 16);
    test::drainEvents();
}

// Whether the top of `widget` is inside the visible part of the page.
bool topInView(QWidget* page, QWidget* widget) {
    auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("researchScroll"));
    const int top = widget->mapTo(scroll->viewport(), QPoint(0, 0)).y();
    return top >= 0 && top < scroll->viewport()->height() - 40;
}

// A picture of one card on its own, as build/screens/<name>.png.
void saveCard(QWidget* card, const QString& name) {
    EXPECT_TRUE(card->grab().save(QStringLiteral(TAVLIN_SCREENS_DIR "/%1.png").arg(name), "PNG"));
}

// The program's research section, noting the page it builds.
ShellSection researchSection(AIProductManagerView*& page) {
    for (ShellSection section : shellSections())
        if (section.tab == AppTab::aiProductManager) {
            section.makePage = [make = section.makePage, &page](const PageContext& context) {
                page = static_cast<AIProductManagerView*>(make(context));
                return page;
            };
            return section;
        }
    ADD_FAILURE() << "the program has no research section";
    return {AppTab::aiProductManager, {}};
}

void addStandInAccount(AppServices& services) {
    LLMAccountStore& accounts = services.llmAccounts;
    QString llm = services.hosts.base(Host::storeAPI)->toString();
    llm.replace(QStringLiteral("/store"), QStringLiteral("/llm/v1"));
    LLMAccount account;
    account.id = QUuid::createUuid();
    account.providerRaw = llmProvider::rawValue(LLMProvider::custom);
    account.baseURL = llm;
    account.model = QStringLiteral("stand-in");
    account.createdAt = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(test::runTask(accounts.save(account, QString())).hasValue());
}

} // namespace

TEST(ResearchJourney, TypesAnIdeaAndGoesThroughBothGates) {
    manualClock();
    AIProductManagerView* page = nullptr;
    std::vector<ShellSection> sections{researchSection(page)};
    for (ShellSection section : shellSections())
        if (section.tab == AppTab::settings)
            sections.push_back(section);
    Journey journey(sections);
    addStandInAccount(journey.appServices());
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    MissionPipeline& pipeline = journey.appServices().missionPipeline;
    auto* start = journey.find<QAbstractButton>(QStringLiteral("startResearch"));
    EXPECT_FALSE(start->isEnabled()) << "an empty request starts nothing";
    journey.screenshotsInEveryLook(QStringLiteral("research-idle"));

    auto* editor = journey.find<QPlainTextEdit>(QStringLiteral("researchPrompt"));
    // A radar finding handed over fills the field and starts nothing; Reset empties it.
    DailyRadarMissionSeed seed;
    seed.appName = QStringLiteral("Pixel Budget");
    seed.category = QStringLiteral("Finance");
    seed.terms = {QStringLiteral("budget"), QStringLiteral("roommates")};
    QTest::keyClicks(editor, QStringLiteral("typed before the seed"));
    journey.appServices().missionSeeds.deliver(seed);
    ASSERT_TRUE(spinUntil([&] { return editor->toPlainText() == seed.preferredPrompt(); }));
    EXPECT_FALSE(journey.appServices().missionSeeds.pending());
    EXPECT_EQ(pipeline.board().stage(), Stage::idle);
    journey.find<QAbstractButton>(QStringLiteral("resetPrompt"))->click();
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    ASSERT_TRUE(spinUntil(
        [&] { return !journey.find<QAbstractButton>(QStringLiteral("resetPrompt"))->isEnabled(); }));

    // A suggestion fills the request: the chip pressed keeps the focus, the page stays where it was, and
    // Start Research is where it was for the next click.
    auto* scroll = journey.find<QScrollArea>(QStringLiteral("researchScroll"));
    auto* chip = test::shown<QAbstractButton>(page, QStringLiteral("inspiration1"));
    ASSERT_NE(chip, nullptr);
    scroll->ensureWidgetVisible(chip, 0, 0);
    test::drainEvents();
    chip = test::shown<QAbstractButton>(page, QStringLiteral("inspiration1"));
    const int scrolled = scroll->verticalScrollBar()->value();
    chip->setFocus(Qt::MouseFocusReason); // as a press of the mouse gives it
    chip->click();
    test::drainEvents();
    EXPECT_FALSE(editor->toPlainText().isEmpty());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(QApplication::focusWidget(),
              test::shown<QAbstractButton>(page, QStringLiteral("inspiration1")));
    EXPECT_TRUE(journey.find<QAbstractButton>(QStringLiteral("startResearch"))->isEnabled());
    editor->clear();

    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("   "));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(journey.find<QAbstractButton>(QStringLiteral("startResearch"))->isEnabled());
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("A budget planner for students who share a flat"));
    start = journey.find<QAbstractButton>(QStringLiteral("startResearch"));
    ASSERT_TRUE(start->isEnabled());
    EXPECT_TRUE(editor->hasFocus()) << "the rebuild kept the focus in the editor";
    start->click();

    // The direction gate: pick the second track, then send the research down it.
    ASSERT_TRUE(spinPaced([&] {
        return pipeline.board().stage() == Stage::awaitingDirection || pipeline.failure();
    })) << int(pipeline.board().stage());
    ASSERT_FALSE(pipeline.failure());
    auto* deck = journey.find(QStringLiteral("directionDeck"));
    ASSERT_NE(deck, nullptr);
    // Each track: its badge beside its genre line, then its title and its benchmarks.
    const MissionDirection& primary = pipeline.directions().front();
    EXPECT_TRUE(shows(deck, QStringLiteral("Primary track · Fit %1").arg(primary.fitScore)));
    EXPECT_TRUE(shows(deck, primary.genreLabel()));
    EXPECT_TRUE(shows(deck, primary.title));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("A budget planner for students who share a flat"));
    EXPECT_TRUE(spinUntil([&] { return topInView(page, deck); })) << "the gate scrolls itself into view";
    // Until the mission has drafted its report, the report card says where the mission is, and offers
    // nothing to export.
    ASSERT_TRUE(spinUntil([&] { return test::shown(page, QStringLiteral("reportRunning")) != nullptr; }));
    EXPECT_EQ(test::shown(page, QStringLiteral("reportPreview")), nullptr);
    EXPECT_FALSE(test::shown(page, QStringLiteral("reportExport"))->isEnabled());
    journey.screenshotsInEveryLook(QStringLiteral("research-direction"));
    saveCard(deck, QStringLiteral("research-card-direction"));
    if (pipeline.directions().size() > 1) {
        auto tracks = journey.find(QStringLiteral("trackPicker"))->findChildren<kit::PressableBase*>();
        ASSERT_GE(tracks.size(), 2);
        tracks[1]->click();
        ASSERT_TRUE(spinUntil([&] { return pipeline.selectedDirection() == pipeline.directions()[1]; }));
    }
    // The gate goes with the focus: the workspace that follows it takes it, and the page stays where it was.
    auto* evidence = journey.find(QStringLiteral("researchEvidence"));
    auto* scrollBar = scroll->verticalScrollBar();
    int place = 0;
    // The cards below take the gate's place: its top, or the top of the page's view where the gate's top
    // had been scrolled past.
    const auto pressLeavingGate = [&](const QString& gate, const QString& button) {
        auto* pressed = journey.find<QAbstractButton>(button);
        pressed->setFocus(Qt::MouseFocusReason);
        const int gateTop = test::shown(page, gate)->mapTo(scroll->widget(), QPoint()).y();
        place = std::min(scrollBar->value(), gateTop - 16);
        EXPECT_GT(place, 0) << "the gate was scrolled to";
        pressed->click();
        test::drainEvents();
        EXPECT_EQ(QApplication::focusWidget(), evidence) << "after " << button.toStdString();
        EXPECT_EQ(scrollBar->value(), place) << "after " << button.toStdString();
    };
    pressLeavingGate(QStringLiteral("directionDeck"), QStringLiteral("confirmDirection"));

    // The rival gate: drop the first rival, add one by its link, and continue.
    ASSERT_TRUE(spinPaced(
        [&] { return pipeline.board().stage() == Stage::awaitingRivalConfirm || pipeline.failure(); }));
    ASSERT_FALSE(pipeline.failure());
    auto* gate = journey.find<AIGateACard>(QStringLiteral("rivalGate"));
    const auto scouted = pipeline.competitors();
    ASSERT_GE(scouted.size(), 2u);
    EXPECT_TRUE(spinUntil([&] { return topInView(page, gate); })) << "the gate scrolls itself into view";
    auto rows = journey.find(QStringLiteral("rivalRows"))->findChildren<kit::PressableBase*>();
    ASSERT_EQ(std::size_t(rows.size()), scouted.size());
    EXPECT_TRUE(spinUntil([&] { return rows[0]->hasFocus(); }))
        << "the focus the last gate handed on goes to the first rival";
    // The ring drawn around a focused row stands clear of its texts.
    for (const auto* text : rows[0]->findChildren<kit::TextView*>())
        if (text->isVisible())
            EXPECT_TRUE(rows[0]
                            ->rect()
                            .adjusted(4, 4, -4, -4)
                            .contains(QRect(text->mapTo(rows[0], QPoint()), text->size())))
                << text->text().toStdString();
    journey.screenshotsInEveryLook(QStringLiteral("research-rivals"));
    // Each rank the scan found is shown with the chart it is from.
    for (const MissionCompetitor& rival : scouted) {
        EXPECT_EQ(rival.rank >= 1, rival.rankChart.has_value()) << rival.name.toStdString();
        EXPECT_TRUE(shows(gate, rival.rankText())) << rival.rankText().toStdString();
    }
    rows[0]->click();
    ASSERT_TRUE(spinUntil([&] { return pipeline.excludedCompetitorIDs().contains(scouted[0].appId); }));
    // An app of the store that scouting did not bring, added by its link.
    std::optional<standins::InventedApp> extra;
    for (qint64 id = scouted[0].numericAppId().value_or(0) + 1;
         !extra && id < scouted[0].numericAppId().value_or(0) + 500; ++id)
        if (const auto app = standins::InventedApp::withId(id);
            app && app->isSoldIn(*standins::Storefront::named(QStringLiteral("us"))) &&
            std::none_of(scouted.begin(), scouted.end(),
                         [&](const MissionCompetitor& rival) { return rival.numericAppId() == id; }))
            extra = app;
    ASSERT_TRUE(extra);
    auto* link = journey.find<QLineEdit>(QStringLiteral("rivalLink"));
    link->setFocus();
    QTest::keyClicks(link, QStringLiteral("  https://apps.apple.com/us/app/extra/id%1  ").arg(extra->id));
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_TRUE(spinPaced([&] { return !gate->isBusy(); }));
    EXPECT_TRUE(link->text().isEmpty()) << "a rival that was added clears the field";
    ASSERT_EQ(pipeline.competitors().size(), scouted.size() + 1);
    EXPECT_EQ(pipeline.competitors().back().appId, QString::number(extra->id));
    journey.screenshotsInEveryLook(QStringLiteral("research-rivals-dropped"));
    saveCard(gate, QStringLiteral("research-card-rivals"));
    scrollBar->setValue(scrollBar->maximum()); // past the gate's top, to its Continue
    pressLeavingGate(QStringLiteral("rivalGate"), QStringLiteral("confirmRivals"));
    EXPECT_EQ(pipeline.board().stage(), Stage::forensics);

    // The office follows the evidence to the end of the mission; the gate has gone by the next turn.
    journey.screenshot(QStringLiteral("research-forensics"));
    ASSERT_TRUE(spinPaced([&] { return !pipeline.isWorking(); }));
    test::drainEvents();
    // The focus the gate handed on is on a control the page shows, which draws its ring.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused, evidence) << "the focus waits on no stop without a ring";
    EXPECT_TRUE(focused->focusPolicy() & Qt::TabFocus) << focused->objectName().toStdString();
    EXPECT_TRUE(scroll->viewport()->rect().contains(
        QRect(focused->mapTo(scroll->viewport(), QPoint()), focused->size())))
        << focused->objectName().toStdString();
    // The page stayed where the rival gate had been, unless no control was in view there: then the focus
    // is on the report's Export, brought into view.
    if (focused->objectName() != QStringLiteral("reportExport"))
        EXPECT_EQ(scrollBar->value(), place) << "the page stayed where the rival gate had been";
    // The room kept for that place is given back once the report fills it: the page ends at its last card.
    test::drainEvents();
    scrollBar->setValue(scrollBar->maximum());
    EXPECT_EQ(evidence->mapTo(scroll->viewport(), QPoint(0, evidence->height())).y() + 16,
              scroll->viewport()->height());
    reveal(page, journey.find(QStringLiteral("missionConsole")));
    journey.screenshotsInEveryLook(QStringLiteral("research-done"));
    ASSERT_EQ(pipeline.board().stage(), Stage::done) << int(pipeline.board().stage());

    // The evidence the mission gathered, under the console.
    EXPECT_FALSE(shows(evidence, QStringLiteral("Confirm rivals to lock them before mining.")));
    EXPECT_EQ(journey.find(QStringLiteral("landscapeCard"))->isVisible(), !pipeline.landscapes().empty());
    const auto locked = pipeline.selectedCompetitors();
    ASSERT_FALSE(locked.empty());
    EXPECT_TRUE(shows(journey.find(QStringLiteral("competitorsCard")),
                      AppNameFormatter::displayName(locked[0].name)));
    EXPECT_TRUE(shows(evidence, QStringLiteral("Locked Competitors")));
    reveal(page, evidence);
    journey.screenshotsInEveryLook(QStringLiteral("research-evidence"));
    // With the inspector closed the column stands beside the report's place, where the room allows.
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    test::drainEvents();
    reveal(page, evidence);
    journey.screenshotsInEveryLook(QStringLiteral("research-evidence-wide"));
    for (const char* card : {"competitorsCard", "landscapeCard", "metadataCard", "clustersCard"})
        if (auto* shown = evidence->findChild<QWidget*>(QString::fromLatin1(card));
            shown && shown->isVisible())
            saveCard(shown, QStringLiteral("research-card-") + QString::fromLatin1(card));
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();

    // A language switch builds the page again in the new language, over the same finished mission.
    const auto showsTheReport = [&] {
        test::drainEvents();
        auto* report = test::shown(page, QStringLiteral("reportStatus"));
        return report && !test::shown(page, QStringLiteral("reportPreview")) &&
               test::shown(page, QStringLiteral("lockedRows"));
    };
    ASSERT_TRUE(showsTheReport());
    // What the user had begun to type for the next mission stays in the console too.
    const QString nextIdea = QStringLiteral("Ein Budgetplaner für Paare");
    page->setPrompt(nextIdea);
    journey.language().select(QStringLiteral("de"));
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    EXPECT_TRUE(showsTheReport()) << "switched on the page";
    EXPECT_EQ(page->prompt(), nextIdea);
    page->setPrompt(QString());
    journey.commands().setSelectedTab(AppTab::settings);
    test::drainEvents();
    journey.language().select(QStringLiteral("en"));
    test::drainEvents();
    journey.commands().setSelectedTab(AppTab::aiProductManager);
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    EXPECT_TRUE(showsTheReport()) << "switched on the Settings page";

    // The draft goes to the temporary folder of this home with the request the mission ran with, also
    // once the field was emptied, and is offered to share.
    QString draftPath;
    QObject::connect(page, &AIProductManagerView::exported, [&](const QString& path) { draftPath = path; });
    journey.find<QAbstractButton>(QStringLiteral("resetPrompt"))->click();
    page->exportDraft(MissionReportExportFormat::markdown);
    ASSERT_TRUE(spinUntil([&] { return !draftPath.isEmpty(); })) << "written off the GUI thread";
    EXPECT_TRUE(draftPath.startsWith(*AppPaths::temporaryDir()));
    QFile draft(draftPath);
    ASSERT_TRUE(draft.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(draft.readAll());
    EXPECT_TRUE(markdown.contains(QStringLiteral("A budget planner for students who share a flat")));
    EXPECT_TRUE(markdown.contains(AppNameFormatter::displayName(locked[0].name)));
    auto* menu = journey.window().findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "the draft is offered to share";
    menu->close();

    // The PDF is drawn off the page's thread and written beside it.
    draftPath.clear();
    page->exportDraft(MissionReportExportFormat::pdf);
    ASSERT_TRUE(spinUntil([&] { return !draftPath.isEmpty(); }, 20000));
    EXPECT_TRUE(draftPath.endsWith(QStringLiteral(".pdf")));
    QFile pdf(draftPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(journey.window().findChild<QWidget*>(QStringLiteral("alert")), nullptr);

    // The finished mission is in the library as the next start reads it: the same file, opened afresh.
    journey.appServices().defaults.flush();
    StorageStatus storage;
    Database reopened(journey.appServices().database.path(), storage);
    Defaults reread(reopened);
    MissionHistoryStore afterRestart(reread);
    ASSERT_FALSE(afterRestart.entries().empty());
    EXPECT_EQ(afterRestart.entries().front().prompt,
              QStringLiteral("A budget planner for students who share a flat"));
    ResearchReportsView library({journey.appServices().missionHistory, journey.appServices().treasureHistory,
                                 journey.appServices().treasureReports(), journey.appServices().userWork});
    library.resize(1180, 800);
    library.show();
    test::drainEvents();
    EXPECT_TRUE(shows(&library, afterRestart.entries().front().report.title));

    // Once the saved missions are deleted, the workspace no longer shows the one it had finished.
    journey.appServices().missionHistory.clearAll();
    ASSERT_TRUE(spinUntil([&] {
        test::drainEvents();
        return test::shown(page, QStringLiteral("reportPreview")) &&
               !test::shown(page, QStringLiteral("lockedRows"));
    }));
    EXPECT_EQ(pipeline.board().stage(), Stage::idle);
    EXPECT_FALSE(pipeline.report());
}

// A theme switch leaves the page as the user had it: the office folded, the request typed.
TEST(ResearchJourney, ASwitchOfLookKeepsTheFoldedOfficeAndTheRequest) {
    AIProductManagerView* page = nullptr;
    Journey journey({researchSection(page)});
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    auto* office = journey.find<VirtualOfficeView>(QStringLiteral("virtualOffice"));
    journey.find<QWidget>(QStringLiteral("officeCollapse"))->setFocus();
    QTest::mouseClick(journey.find<QWidget>(QStringLiteral("officeCollapse")), Qt::LeftButton);
    ASSERT_TRUE(office->isCollapsed());
    auto* editor = journey.find<QPlainTextEdit>(QStringLiteral("researchPrompt"));
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("A meal planner for night-shift nurses"));
    for (int round = 0; round < 2; ++round) {
        journey.find<QAbstractButton>(QStringLiteral("toolbar.appearance"))->click();
        test::drainEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
        EXPECT_TRUE(test::shown<VirtualOfficeView>(page, QStringLiteral("virtualOffice"))->isCollapsed());
        EXPECT_EQ(page->prompt(), QStringLiteral("A meal planner for night-shift nurses"));
    }
    // A language switch, which makes the page again, keeps them too.
    journey.language().select(QStringLiteral("ja"));
    test::drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    EXPECT_TRUE(test::shown<VirtualOfficeView>(page, QStringLiteral("virtualOffice"))->isCollapsed());
    EXPECT_EQ(page->prompt(), QStringLiteral("A meal planner for night-shift nurses"));
    journey.language().select(QStringLiteral("en"));
}

TEST(ResearchJourney, AFailureIsRetriedAfterThePageWasLeftAndEveryStageCanBeLeft) {
    manualClock();
    AIProductManagerView* page = nullptr;
    Journey journey({researchSection(page), ShellSection{AppTab::favorites, {}}});
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    test::drainEvents(); // the cards are built in the turns after the page
    MissionPipeline& pipeline = journey.appServices().missionPipeline;
    const auto leave = [&] {
        journey.commands().setSelectedTab(AppTab::favorites);
        test::drainEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page = nullptr;
        EXPECT_EQ(journey.window().findChild<AIProductManagerView*>(), nullptr);
    };
    const auto comeBack = [&] {
        journey.commands().setSelectedTab(AppTab::aiProductManager);
        EXPECT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
        test::drainEvents();
    };

    // Before any mission (this test on its own) the evidence cards say what will fill them.
    if (pipeline.board().stage() == Stage::idle) {
        auto* evidence = journey.find(QStringLiteral("researchEvidence"));
        EXPECT_TRUE(shows(evidence, QStringLiteral("Confirm rivals to lock them before mining.")));
        EXPECT_TRUE(shows(evidence, QStringLiteral("Topic clusters appear after review mining.")));
        EXPECT_EQ(evidence->findChild<QWidget*>(QStringLiteral("landscapeCard")), nullptr);
        reveal(page, evidence);
        journey.screenshotsInEveryLook(QStringLiteral("research-evidence-empty"));
    }

    // Without a language model, a request of punctuation gives nothing to search for.
    LLMAccountStore& accounts = journey.appServices().llmAccounts;
    for (const LLMAccount& account : test::runTask(accounts.accounts()))
        ASSERT_TRUE(test::runTask(accounts.remove(account.id)).hasValue());
    auto* editor = journey.find<QPlainTextEdit>(QStringLiteral("researchPrompt"));
    QTest::keyClicks(editor, QStringLiteral("?!?"));
    journey.find<QAbstractButton>(QStringLiteral("startResearch"))->click();
    ASSERT_TRUE(spinPaced([&] { return pipeline.failure().has_value(); }));
    const QString sentence = displayText(*pipeline.failure());
    EXPECT_TRUE(shows(page, sentence));
    reveal(page, journey.find(QStringLiteral("retry")));
    journey.screenshotsInEveryLook(QStringLiteral("research-failed"));

    // Back on the page the field is empty; Retry runs the mission's own request again, now with a model.
    leave();
    comeBack();
    EXPECT_TRUE(journey.find<QPlainTextEdit>(QStringLiteral("researchPrompt"))->toPlainText().isEmpty());
    EXPECT_TRUE(shows(page, sentence)) << "the failure outlives the page";
    addStandInAccount(journey.appServices());
    journey.find<QAbstractButton>(QStringLiteral("retry"))->click();
    EXPECT_EQ(pipeline.board().prompt(), QStringLiteral("?!?"));
    EXPECT_FALSE(pipeline.failure());

    // Each stage goes on while the page is away, and the page that comes back shows where it stands.
    leave();
    ASSERT_TRUE(spinPaced(
        [&] { return pipeline.board().stage() == Stage::awaitingDirection || pipeline.failure(); }));
    ASSERT_FALSE(pipeline.failure());
    comeBack();
    journey.find<QAbstractButton>(QStringLiteral("confirmDirection"))->click();
    EXPECT_EQ(pipeline.board().stage(), Stage::scouting);
    leave();
    ASSERT_TRUE(spinPaced(
        [&] { return pipeline.board().stage() == Stage::awaitingRivalConfirm || pipeline.failure(); }));
    ASSERT_FALSE(pipeline.failure());
    comeBack();
    ASSERT_NE(journey.find(QStringLiteral("rivalGate")), nullptr);
    journey.find<QAbstractButton>(QStringLiteral("confirmRivals"))->click();
    EXPECT_EQ(pipeline.board().stage(), Stage::forensics);
    leave();
    // A radar finding handed over while the page is away waits for it, and starts nothing.
    DailyRadarMissionSeed seed;
    seed.appName = QStringLiteral("Quiet Hours");
    seed.category = QStringLiteral("Health & Fitness");
    journey.appServices().missionSeeds.deliver(seed);
    ASSERT_TRUE(spinPaced([&] { return !pipeline.isWorking(); }));
    EXPECT_TRUE(journey.appServices().missionSeeds.pending());
    comeBack();
    EXPECT_EQ(journey.find<QPlainTextEdit>(QStringLiteral("researchPrompt"))->toPlainText(),
              seed.preferredPrompt());
    EXPECT_FALSE(journey.appServices().missionSeeds.pending());
    EXPECT_EQ(pipeline.board().prompt(), QStringLiteral("?!?"));
    EXPECT_TRUE(pipeline.board().stage() == Stage::done || pipeline.failure())
        << int(pipeline.board().stage());
    EXPECT_TRUE(shows(page, QStringLiteral("Keyword Clusters")));

    // A PDF export started on the page ends, and is offered, after the page has gone.
    ASSERT_TRUE(pipeline.report());
    const QDir folder(*AppPaths::temporaryDir() + QStringLiteral("/") +
                      QString::fromLatin1(ResearchReportPdf::folderName));
    const auto pdfs = [&] { return folder.entryList({QStringLiteral("*.pdf")}, QDir::Files).size(); };
    const auto before = pdfs();
    page->exportDraft(MissionReportExportFormat::pdf);
    leave();
    ASSERT_TRUE(spinUntil([&] { return pdfs() > before && journey.window().findChild<QMenu*>(); }, 20000));
}
