// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIProductManagerView.h"

#include "core/TaskScope.h"
#include "export/markdown/AIResearchDraftExporter.h"
#include "export/research/ResearchReportPdf.h"
#include "language/Localized.h"
#include "llm/AutoAuditSetting.h"
#include "research/model/AIResearchPreview.h"
#include "research/model/MissionSeedInbox.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/research/AICompetitorsCard.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AIKeywordClustersCard.h"
#include "ui/research/AILandscapeCard.h"
#include "ui/research/AIMetadataCard.h"
#include "ui/research/AIMissionConsole.h"
#include "ui/research/AIReportCard.h"
#include "ui/research/EvidenceLayout.h"
#include "ui/research/MissionDirectionDeck.h"
#include "ui/shared/ExportFailedAlert.h"
#include "ui/shared/office/VirtualOfficeView.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// These are the values the direction deck is drawn from. The defaulted comparison covers each
// field, so a new field the deck shows must be added here to count as a change.
struct AIProductManagerView::DeckShown {
    bool visible = false;
    std::vector<MissionDirection> directions;
    std::optional<MissionDirection> selected;
    std::int64_t retryCount = 0;
    friend bool operator==(const DeckShown&, const DeckShown&) = default;
};

// The report, or while the mission works towards one, the step it is at.
struct AIProductManagerView::ReportShown {
    std::optional<MissionReport> report;
    std::optional<int> runningStep;
    friend bool operator==(const ReportShown&, const ReportShown&) = default;
};

// The parts are built empty first and filled at the end by refreshHeader and refresh. Those two
// calls have to stay last, because refresh touches the console, deck, failure card, gate slot and
// evidence cards.
AIProductManagerView::AIProductManagerView(Services services, QWidget* parent)
    : QWidget(parent)
    , services_(services) {
    setObjectName(QStringLiteral("researchWorkspace"));
    MissionPipeline& pipeline = services_.pipeline;
    // The request is read from the console when Start is pressed, not when the callback is made.
    // That is also why the callback may name console_ while it is still being assigned.
    console_ = new AIMissionConsole([this] { services_.pipeline.start(console_->prompt()); },
                                    [this](bool on) {
                                        // The setting is stored first, since refresh reads it back
                                        // through autoAudit() to redraw the switch.
                                        services_.autoAudit.set(on);
                                        refresh();
                                    });
    // Typing only touches the header. A full refresh on each edit would redo the gate, the deck
    // and the evidence for nothing.
    connect(console_, &AIMissionConsole::promptEdited, this, &AIProductManagerView::refreshHeader);
    office_ = new VirtualOfficeView(pipeline.board());
    header_ = new Bound<bool>([this](const bool& hasPrompt) -> View {
        return PageHeader{
            localized("AI Product Manager"),
            {.subtitle = localized("Research workspace"),
             .trailing = View(
                 Button{localized("Reset"), [this] { console_->setPrompt(QString()); }, ButtonKind::plain}
                     .symbol("arrow.counterclockwise")
                     .enabled(hasPrompt)
                     .name(QStringLiteral("resetPrompt")))}};
    });

    deck_ = new Bound<DeckShown>([this](const DeckShown& shown) -> View {
        if (!shown.visible)
            return View(Nothing{});
        return MissionDirectionDeck{shown.directions, shown.selected, shown.retryCount,
                                    [this](const MissionDirection& direction) {
                                        // A press can arrive after the mission has left the
                                        // direction gate, so the stage is checked again before the
                                        // choice is passed on.
                                        if (services_.pipeline.board().stage() ==
                                            OfficeMissionStage::awaitingDirection)
                                            services_.pipeline.setSelectedDirection(direction);
                                    },
                                    [this] { services_.pipeline.confirmDirection(); }};
    });
    failure_ = new Bound<std::optional<MissionFailure>>(
        [this](const std::optional<MissionFailure>& failure) -> View {
            if (!failure)
                return View(Nothing{});
            return ErrorStateView{displayText(*failure), [this] { retry(); }};
        });
    // The rival gate comes and goes, but its slot stays in the column. refreshGate puts the card
    // in here, and its place between the deck and the failure card is kept.
    gateSlot_ = new QWidget;
    auto* gateLayout = new QVBoxLayout(gateSlot_);
    gateLayout->setContentsMargins({});

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(16);
    // The order of this list is the order on the page. buildEvidence runs while the list is made,
    // so the evidence cards exist before the first refresh.
    for (QWidget* part :
         {static_cast<QWidget*>(office_), static_cast<QWidget*>(console_), static_cast<QWidget*>(deck_),
          gateSlot_, static_cast<QWidget*>(failure_), buildEvidence()})
        column->addWidget(part);
    column->addStretch(1);

    auto* scroll = new ScrollPageView(content);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("researchScroll"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    auto* headerBox = new QVBoxLayout;
    headerBox->setContentsMargins(16, 16, 16, 12);
    headerBox->addWidget(header_);
    layout->addLayout(headerBox);
    layout->addWidget(scroll, 1);

    // Both signals lead to the same full refresh, so one step of the mission may run it twice. The
    // second run finds shownStage_ already up to date and does not scroll again.
    connect(&pipeline, &MissionPipeline::changed, this, &AIProductManagerView::refresh);
    connect(&pipeline.board(), &OfficeMissionBoard::stageChanged, this, &AIProductManagerView::refresh);
    // The share of the running step follows the work without rebuilding any part of the page.
    connect(&pipeline.board(), &OfficeMissionBoard::progressChanged, console_, [this] {
        const OfficeMissionBoard& board = services_.pipeline.board();
        // An empty share hides the progress line, so a board that has stopped leaves no stale
        // figure under the steps.
        console_->setStepProgress(board.isRunning() ? std::optional(board.progress()) : std::nullopt);
    });
    // A request that arrives while the page is hidden stays in the inbox. showEvent picks it up
    // when the page is next shown.
    connect(&services_.seeds, &MissionSeedInbox::revisionChanged, this, [this] {
        if (isVisible())
            applyPendingSeed();
    });
    // The rival gate shows how many remembered choices match the mission, so a change to the
    // stored records has to reach refreshGate.
    connect(&services_.preferences, &CompetitorPreferenceStore::recordsChanged, this,
            &AIProductManagerView::refresh);
    refreshHeader();
    refresh();
}

// The competitor column beside or above the report card, each card following its own input.
QWidget* AIProductManagerView::buildEvidence() {
    // The cards are only created here and get their first values from refreshEvidence. Each Bound
    // holds one kind of input, so a new set of clusters, for example, does not touch the
    // competitor card.
    competitors_ = new Bound<std::vector<MissionCompetitor>>(
        [&images = services_.desktop.images](const std::vector<MissionCompetitor>& locked) -> View {
            return AICompetitorsCard{images, locked};
        });
    landscapes_ = new Bound<std::vector<MissionLandscape>>(
        [&images = services_.desktop.images](const std::vector<MissionLandscape>& rows) {
            return rows.empty() ? View(Nothing{}) : View(AILandscapeCard{images, rows});
        });
    metadata_ = new Bound<MissionMetadataDigest>([](const MissionMetadataDigest& digest) {
        return digest.profiles.empty() ? View(Nothing{}) : View(AIMetadataCard{digest});
    });
    clusters_ = new Bound<std::vector<MissionCluster>>(
        [](const std::vector<MissionCluster>& found) -> View { return AIKeywordClustersCard{found}; });
    report_ = new Bound<ReportShown>([this](const ReportShown& shown) -> View {
        std::optional<AIResearchPreview::Step> running;
        // The index is not checked here. refreshEvidence passes a step only when it is below the
        // number of steps, and that rule keeps this lookup in range.
        if (shown.runningStep)
            running = AIResearchPreview::steps()[std::size_t(*shown.runningStep)];
        return AIReportCard{services_.desktop.links, shown.report,
                            [this](MissionReportExportFormat format) { exportDraft(format); }, running};
    });
    report_->setObjectName(QStringLiteral("reportSlot"));
    auto* competitorColumn = Column{{.spacing = 16, .name = QStringLiteral("competitorColumn")},
                                    View(competitors_),
                                    View(landscapes_),
                                    View(metadata_),
                                    View(clusters_)}
                                 .build();
    evidence_ = holding(new EvidenceLayout, {View(competitorColumn), View(report_)});
    evidence_->setObjectName(QStringLiteral("researchEvidence"));
    // The workspace itself can hold the keyboard focus after a gate has gone, so it needs a name
    // that assistive tools can read out.
    evidence_->setAccessibleName(localized("Research workspace"));
    return evidence_;
}

// Nothing is cancelled here. Exports run in services_.exports and hold the page through a
// QPointer, so they notice that it has gone.
AIProductManagerView::~AIProductManagerView() = default;

void AIProductManagerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyPendingSeed();
}

// Text that wraps anew moves the waiting gate: it is brought back into view.
void AIProductManagerView::resizeEvent(QResizeEvent* event) {
    // This goes by the stage last shown, not the board's current one: only a gate that refresh has
    // already put on the page can be scrolled to.
    QWidget::resizeEvent(event);
    if (shownStage_ == OfficeMissionStage::awaitingDirection)
        scrollIntoView(deck_);
    else if (shownStage_ == OfficeMissionStage::awaitingRivalConfirm)
        scrollIntoView(gateSlot_);
}

// With an empty inbox the typed text stays as it is. With a waiting request the text is replaced,
// even if the user had begun to write.
void AIProductManagerView::applyPendingSeed() {
    if (const auto seed = services_.seeds.take())
        console_->setPrompt(seed->preferredPrompt());
}

// The untrimmed text: a request of blanks can still be cleared.
void AIProductManagerView::refreshHeader() {
    header_->set(!console_->prompt().isEmpty());
}

// Steps count from 0. Several stages can share one: scouting and the rival gate are both step 2,
// drafting and auditing both step 4. Done gives the number of steps, one past the last index, so
// callers must compare with that number before using the result as an index.
std::optional<int> AIProductManagerView::currentStepIndex(OfficeMissionStage stage) {
    switch (stage) {
    case OfficeMissionStage::decomposing:
        return 0;
    case OfficeMissionStage::awaitingDirection:
        return 1;
    case OfficeMissionStage::scouting:
    case OfficeMissionStage::awaitingRivalConfirm:
        return 2;
    case OfficeMissionStage::forensics:
        return 3;
    case OfficeMissionStage::drafting:
    case OfficeMissionStage::auditing:
        return 4;
    case OfficeMissionStage::done:
        return int(AIResearchPreview::steps().size());
    case OfficeMissionStage::idle:
    case OfficeMissionStage::rejected:
    case OfficeMissionStage::failed:
        return std::nullopt;
    }
    // This is reached only by a value outside the listed stages. The switch has no default, so a
    // compiler can point out a stage that was added but not handled.
    return std::nullopt;
}

QString AIProductManagerView::prompt() const {
    return console_->prompt();
}

void AIProductManagerView::setPrompt(const QString& prompt) {
    console_->setPrompt(prompt);
}

// Only the test for blankness trims. A field of three spaces starts the board's earlier request
// again, while " budget app " is passed on with its spaces.
void AIProductManagerView::retry() {
    const QString typed = console_->prompt();
    services_.pipeline.start(typed.trimmed().isEmpty() ? services_.pipeline.board().prompt() : typed);
}

bool AIProductManagerView::autoAudit() const {
    return services_.autoAudit.value();
}

namespace {

bool isGate(OfficeMissionStage stage) {
    return stage == OfficeMissionStage::awaitingDirection ||
           stage == OfficeMissionStage::awaitingRivalConfirm;
}

} // namespace

// Redraws the page from the pipeline. The order matters: the scroll place and the focus are taken
// while the old gate is still visible, then the parts change, then the scroll position is set, and
// shownStage_ is updated last because the steps before compare against it.
void AIProductManagerView::refresh() {
    const MissionPipeline& pipeline = services_.pipeline;
    const OfficeMissionStage stage = pipeline.board().stage();
    // Where the part below a gate that goes moves up to: the gate's top, just below the header when the
    // user had scrolled past it.
    std::optional<int> place;
    if (isGate(shownStage_) && stage != shownStage_) {
        const QWidget* gate = shownStage_ == OfficeMissionStage::awaitingDirection ? deck_ : gateSlot_;
        // Both values are in the coordinates of the scrolled content. With the gate's top at 300,
        // a page scrolled to 500 is held at min(500, 284) = 284, while a page scrolled to 120
        // stays at 120. The 16 is the gap left above the gate.
        place = std::min(scroll_->verticalScrollBar()->value(),
                         gate->mapTo(scroll_->widget(), QPoint()).y() - 16);
        // This must come before the gate is hidden: hiding a widget that has the focus makes Qt
        // move the focus on by itself.
        passFocusOnFromGate();
    }
    // A start needs both the pipeline and the board to be at rest. The console adds its own
    // condition, that the request is not blank.
    console_->setState({.autoAudit = autoAudit(),
                        .currentStepIndex = currentStepIndex(stage),
                        .canStart = !pipeline.isWorking() && !pipeline.board().isRunning()});
    // The values are given by position, so they must follow the order of the fields in DeckShown.
    deck_->set(DeckShown{stage == OfficeMissionStage::awaitingDirection, pipeline.directions(),
                         pipeline.selectedDirection(), pipeline.directionRetryCount()});
    // Drawing nothing is not enough. An empty but visible widget would still get the column's 16
    // pixel spacing, while a hidden one is left out of the layout.
    deck_->setVisible(stage == OfficeMissionStage::awaitingDirection);
    refreshGate();
    failure_->set(pipeline.failure());
    failure_->setVisible(pipeline.failure().has_value());
    // This follows refreshGate, which creates or drops gate_. Asked earlier, it would show or hide
    // the slot by the previous stage.
    gateSlot_->setVisible(gate_ != nullptr);
    refreshEvidence();
    // The cards below take the gate's place and fill in there.
    if (place)
        scroll_->holdAt(*place);
    // The page scrolls only when the stage changes. A refresh within the same gate, such as after
    // toggling a rival, leaves the user's scroll position alone. shownStage_ starts as idle, so a
    // page opened on a waiting gate scrolls to it too.
    if (stage != shownStage_) {
        shownStage_ = stage;
        if (stage == OfficeMissionStage::awaitingDirection)
            scrollIntoView(deck_);
        else if (stage == OfficeMissionStage::awaitingRivalConfirm)
            scrollIntoView(gateSlot_);
    }
}

// A gate that waits for the user is brought into view once it is laid out, its top just below the header.
void AIProductManagerView::scrollIntoView(QWidget* part) {
    // The call is queued so that the layout has settled before the position is read. With the page
    // as context, Qt drops the call if the page is destroyed first, and the QPointers cover the
    // two widgets.
    QMetaObject::invokeMethod(
        this,
        [scroll = QPointer(scroll_), target = QPointer(part)] {
            // The mission may have moved on before this runs, and the gate is then hidden or
            // deleted.
            if (!scroll || !target || !target->isVisible())
                return;
            const int top = target->mapTo(scroll->widget(), QPoint(0, 0)).y();
            // A gate at 300 is scrolled to 284. One at 10 would give -6 and is held at 0.
            scroll->verticalScrollBar()->setValue(std::max(0, top - 16));
        },
        Qt::QueuedConnection);
}

// A gate that goes with the focus hands it to the workspace that follows it on the page: hidden with it,
// the focus would go on to the page's first control.
void AIProductManagerView::passFocusOnFromGate() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // gate_ is null outside the rival stage, so it is tested before use. The focus counts as the
    // gate's when it is on the card itself or on anything inside it.
    for (const QWidget* gate : {static_cast<QWidget*>(deck_), static_cast<QWidget*>(gate_)})
        if (gate && (gate == focus || gate->isAncestorOf(focus))) {
            evidence_->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// The focus a gate handed to the workspace, once the report is in, goes to the first control of the
// workspace the page shows where it stands, else to the report's Export, brought into view: Tab goes on from
// there, and the ring shows where it is.
void AIProductManagerView::passFocusOnFromEvidence() {
    // If the user has moved the focus in the meantime, it is left where they put it.
    if (QApplication::focusWidget() != evidence_)
        return;
    // This is the visible part of the page in content coordinates. Scrolled to 500 with a viewport
    // 800 high, it covers 500 up to 1300, and a control must lie wholly inside it to be chosen.
    const QRect shown(0, scroll_->verticalScrollBar()->value(), scroll_->viewport()->width(),
                      scroll_->viewport()->height());
    QWidget* target = nullptr;
    // Qt's focus chain is a ring through the whole window, so the walk ends at the first widget
    // outside the workspace.
    for (QWidget* candidate = evidence_->nextInFocusChain(); candidate && evidence_->isAncestorOf(candidate);
         candidate = candidate->nextInFocusChain())
        if (candidate->isVisible() && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus) &&
            shown.contains(QRect(candidate->mapTo(scroll_->widget(), QPoint()), candidate->size()))) {
            target = candidate;
            break;
        }
    // This is used only when nothing suitable is in view. The name is the one exportMenu gives its
    // button in the report card, so the two must stay the same. While a mission runs that button
    // is disabled and is passed over.
    for (QWidget* exporting : report_->findChildren<QWidget*>(QStringLiteral("reportExport")))
        if (!target && exporting->isVisible() && exporting->isEnabled())
            target = exporting;
    if (!target)
        return;
    // The Tab reason marks this as keyboard focus, which is what styles commonly go by when they
    // draw the ring.
    target->setFocus(Qt::TabFocusReason);
    scroll_->ensureWidgetVisible(target, 0, 16);
}

// Each card follows the mission in an event of its own: opening the page on a finished mission, or the
// evidence arriving all at once, builds them one after another.
void AIProductManagerView::refreshEvidence() {
    // The updates read the pipeline when they run, not when they are queued, so a later one shows
    // the values of that moment.
    const MissionPipeline& pipeline = services_.pipeline;
    competitors_->updateLater([this, &pipeline] { competitors_->set(pipeline.selectedCompetitors()); });
    landscapes_->updateLater([this, &pipeline] {
        landscapes_->set(pipeline.landscapes());
        // The landscape and metadata cards draw nothing without data and are hidden as well, so
        // they leave no gap in the competitor column. The competitor and cluster cards stay
        // visible when empty.
        landscapes_->setVisible(!pipeline.landscapes().empty());
    });
    metadata_->updateLater([this, &pipeline] {
        metadata_->set(pipeline.metadataDigest());
        metadata_->setVisible(!pipeline.metadataDigest().profiles.empty());
    });
    clusters_->updateLater([this, &pipeline] { clusters_->set(pipeline.clusters()); });
    report_->updateLater([this, &pipeline] {
        const std::optional<int> step = currentStepIndex(pipeline.board().stage());
        // Done yields the number of steps, so it does not count as working. With five steps,
        // drafting gives 4 and shows as running, while done gives 5 and lets the report through.
        const bool working = step && *step < int(AIResearchPreview::steps().size());
        report_->set({pipeline.report(), working ? step : std::nullopt});
        // Queued so that it runs after this update has returned. It may be queued again on later
        // updates, but it does nothing unless the workspace itself still has the focus.
        if (pipeline.board().stage() == OfficeMissionStage::done)
            QMetaObject::invokeMethod(this, &AIProductManagerView::passFocusOnFromEvidence,
                                      Qt::QueuedConnection);
    });
}

// The typed text may have been edited since the mission began, so the mission's own request comes
// first and the export matches its evidence.
QString AIProductManagerView::exportPrompt() const {
    const QString& mission = services_.pipeline.board().prompt();
    return mission.isEmpty() ? console_->prompt() : mission;
}

// An export written off the GUI thread ends on the page, or, once the page is gone, is offered all the same.
void AIProductManagerView::settleExport(const QPointer<AIProductManagerView>& page,
                                        const kit::ShareService& share,
                                        const Expected<QString, QString>& written) {
    // This function is static because the page may be gone by now. A living page also emits its
    // signals through finishExport, while without one the file is only offered or the failure
    // shown.
    if (page) {
        page->finishExport(written);
    } else if (written) {
        share.present({ShareItem::file(*written)});
    } else {
        presentExportFailed(QApplication::activeWindow());
    }
}

// Both formats gather their input here and write in a task of services_.exports. A failure found
// before the task starts goes straight to finishExport, so it ends as a failed write does.
void AIProductManagerView::exportDraft(MissionReportExportFormat format) {
    const MissionPipeline& pipeline = services_.pipeline;
    if (format == MissionReportExportFormat::markdown) {
        // The draft is put together before the task is spawned, so the writing does not read the
        // pipeline while the mission goes on.
        auto draft = AIResearchDraftExporter::prepareDraft(
            exportPrompt(), pipeline.selectedCompetitors(), pipeline.clusters(), pipeline.landscapes(),
            pipeline.metadataDigest(), pipeline.launchDigest(), pipeline.report());
        if (!draft) {
            finishExport(Expected<QString, QString>(Unexpected{draft.error()}));
            return;
        }
        // The task gets the page as a QPointer and the share service on its own, so it can finish
        // without the page. The captures live in the lambda object and not in the coroutine, so
        // that object, and the share service, must last until the task ends.
        services_.exports.spawn([page = QPointer(this), &share = services_.desktop.share,
                                 draft = std::move(draft).value()](std::stop_token token) -> Task<void> {
            const Expected<QString, QString> written = co_await AIResearchDraftExporter::write(token, draft);
            // A stopped export ends here, so no file is offered and no failure is shown.
            throwIfStopped(token);
            settleExport(page, share, written);
        });
        return;
    }
    // Markdown can be written without a report, since prepareDraft takes it as optional. The PDF
    // has nothing to print without one.
    if (!pipeline.report()) {
        finishExport(Expected<QString, QString>(Unexpected{QStringLiteral("no report yet")}));
        return;
    }
    // The request, region and report are copied, so a new mission started during the write does
    // not change the file.
    services_.exports.spawn([page = QPointer(this), &share = services_.desktop.share, prompt = exportPrompt(),
                             region = pipeline.scanRegionCode(),
                             report = *pipeline.report()](std::stop_token token) -> Task<void> {
        const Expected<QString, QString> written =
            co_await ResearchReportPdf::write(token, prompt, region, report);
        throwIfStopped(token);
        settleExport(page, share, written);
    });
}

// The error text is not shown: each failure gives the same alert, followed by the signal.
void AIProductManagerView::finishExport(const Expected<QString, QString>& written) {
    if (!written) {
        presentExportFailed(this);
        Q_EMIT exportFailed();
        return;
    }
    services_.desktop.share.present({ShareItem::file(*written)});
    Q_EMIT exported(*written);
}

// One card serves the whole rival stage. Later refreshes only hand it new inputs, so what the user
// is doing in it is not lost to a rebuild.
void AIProductManagerView::refreshGate() {
    MissionPipeline& pipeline = services_.pipeline;
    if (pipeline.board().stage() != OfficeMissionStage::awaitingRivalConfirm) {
        // A new gate starts with an empty field. The gate may be leaving from inside its own "Continue": it
        // goes once that click has returned.
        if (gate_) {
            // The card leaves the slot at once, though it is deleted later. Clearing gate_ here
            // lets refresh hide the slot in the same pass and makes the next rival stage build a
            // new card.
            gate_->hide();
            gateSlot_->layout()->removeWidget(gate_);
            gate_->setParent(nullptr);
            gate_->deleteLater();
            gate_ = nullptr;
        }
        return;
    }
    // Remembered before the card is made, because the focus is handed on only when a gate arrives
    // and not on each refresh.
    const bool arrives = !gate_;
    if (arrives) {
        // The callbacks act on the pipeline and the preferences and do not change the card. Its
        // new state comes back through refresh and setInputs.
        gate_ = new AIGateACard(
            services_.desktop.images,
            {.onToggle =
                 [this](const MissionCompetitor& competitor) {
                     services_.pipeline.toggleSelection(competitor);
                 },
             .onAdd = [this](QString text) { return services_.pipeline.addCompetitor(std::move(text)); },
             .onForget = [this] { services_.preferences.forget(services_.pipeline.scoutingTerms()); },
             .onConfirm = [this] { services_.pipeline.confirmRivals(); }});
        gateSlot_->layout()->addWidget(gate_);
    }
    AIGateACard::Inputs inputs;
    inputs.competitors = pipeline.competitors();
    inputs.anchor = pipeline.anchor();
    // The selected flags run parallel to the competitors, one for each in the same order. With
    // three rivals of which the second is excluded, they are true, false, true.
    for (const MissionCompetitor& competitor : inputs.competitors)
        inputs.selected.push_back(!pipeline.excludedCompetitorIDs().contains(competitor.appId));
    inputs.isAdding = pipeline.isAddingCompetitor();
    // With every rival excluded there is nothing to confirm, so the gate cannot be passed.
    inputs.canConfirm = !pipeline.selectedCompetitors().empty();
    // The count uses the same scouting terms as onForget, so it tells how many records that action
    // is about.
    inputs.rememberedCount = services_.preferences.count(pipeline.scoutingTerms());
    gate_->setInputs(std::move(inputs));
    // The focus the last gate handed to the workspace goes on to this one, whose rivals are the next thing
    // to press, once it is shown.
    if (arrives && QApplication::focusWidget() == evidence_)
        QMetaObject::invokeMethod(
            gate_,
            [gate = gate_, evidence = QPointer(evidence_)] {
                // The focus is checked again because the user may have moved it between the
                // queuing and this call.
                if (QApplication::focusWidget() == evidence)
                    gate->takeFocus();
            },
            Qt::QueuedConnection);
}

} // namespace tavlin
