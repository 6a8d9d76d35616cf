#include "ui/research/AIProductManagerView.h"

#include "platform/Defaults.h"
#include "research/model/AIResearchPreview.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/StateViews.h"
#include "ui/office/VirtualOfficeView.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AIMissionConsole.h"
#include "ui/research/MissionDirectionDeck.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

struct DeckShown {
    bool visible = false;
    std::vector<MissionDirection> directions;
    std::optional<MissionDirection> selected;
    std::int64_t retryCount = 0;
    friend bool operator==(const DeckShown&, const DeckShown&) = default;
};

class EmptyPiece : public QWidget {};

} // namespace

AIProductManagerView::AIProductManagerView(QWidget* parent)
    : AIProductManagerView(
          Services{MissionPipeline::shared(), CompetitorPreferenceStore::shared(), Defaults::shared()},
          parent) {}

AIProductManagerView::AIProductManagerView(Services services, QWidget* parent)
    : QWidget(parent)
    , services_(services) {
    setObjectName(QStringLiteral("researchWorkspace"));
    MissionPipeline& pipeline = services_.pipeline;
    console_ = new AIMissionConsole([this] { services_.pipeline.start(console_->prompt()); },
                                    [this](bool on) {
                                        services_.defaults.setBoolean(MissionPipeline::autoAuditKey, on);
                                        refresh();
                                    });
    office_ = new VirtualOfficeView(pipeline.board());

    deck_ = new Bound<DeckShown>([this](const DeckShown& shown) -> View {
        if (!shown.visible)
            return View(new EmptyPiece);
        return MissionDirectionDeck{shown.directions, shown.selected, shown.retryCount,
                                    [this](const MissionDirection& direction) {
                                        if (services_.pipeline.board().stage() ==
                                            OfficeMissionStage::awaitingDirection)
                                            services_.pipeline.setSelectedDirection(direction);
                                    },
                                    [this] { services_.pipeline.confirmDirection(); }};
    });
    failure_ = new Bound<std::optional<MissionFailure>>(
        [this](const std::optional<MissionFailure>& failure) -> View {
            if (!failure)
                return View(new EmptyPiece);
            return ErrorStateView{displayText(*failure), [this] { retry(); }};
        });
    gateSlot_ = new QWidget;
    auto* gateLayout = new QVBoxLayout(gateSlot_);
    gateLayout->setContentsMargins({});

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 24);
    column->setSpacing(16);
    for (QWidget* part : {static_cast<QWidget*>(console_), static_cast<QWidget*>(office_),
                          static_cast<QWidget*>(deck_), gateSlot_, static_cast<QWidget*>(failure_)})
        column->addWidget(part);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("researchScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroll);

    connect(&pipeline, &MissionPipeline::changed, this, &AIProductManagerView::refresh);
    connect(&pipeline.board(), &OfficeMissionBoard::stageChanged, this, &AIProductManagerView::refresh);
    connect(&services_.preferences, &CompetitorPreferenceStore::recordsChanged, this,
            &AIProductManagerView::refresh);
    refresh();
}

AIProductManagerView::~AIProductManagerView() = default;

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
    return std::nullopt;
}

QString AIProductManagerView::prompt() const {
    return console_->prompt();
}

void AIProductManagerView::setPrompt(const QString& prompt) {
    console_->setPrompt(prompt);
}

void AIProductManagerView::retry() {
    const QString typed = console_->prompt();
    services_.pipeline.start(typed.trimmed().isEmpty() ? services_.pipeline.board().prompt() : typed);
}

bool AIProductManagerView::autoAudit() const {
    return services_.defaults.boolean(MissionPipeline::autoAuditKey).value_or(true);
}

void AIProductManagerView::refresh() {
    const MissionPipeline& pipeline = services_.pipeline;
    const OfficeMissionStage stage = pipeline.board().stage();
    console_->setState({.autoAudit = autoAudit(),
                        .currentStepIndex = currentStepIndex(stage),
                        .canStart = !pipeline.isWorking() && !pipeline.board().isRunning()});
    static_cast<Bound<DeckShown>*>(deck_)->set(DeckShown{stage == OfficeMissionStage::awaitingDirection,
                                                         pipeline.directions(), pipeline.selectedDirection(),
                                                         pipeline.directionRetryCount()});
    refreshGate();
    static_cast<Bound<std::optional<MissionFailure>>*>(failure_)->set(pipeline.failure());
}

void AIProductManagerView::refreshGate() {
    MissionPipeline& pipeline = services_.pipeline;
    if (pipeline.board().stage() != OfficeMissionStage::awaitingRivalConfirm) {
        // A new gate starts with an empty field.
        delete gate_;
        gate_ = nullptr;
        return;
    }
    if (!gate_) {
        gate_ = new AIGateACard(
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
    for (const MissionCompetitor& competitor : inputs.competitors)
        inputs.selected.push_back(!pipeline.excludedCompetitorIDs().contains(competitor.appId));
    inputs.isAdding = pipeline.isAddingCompetitor();
    inputs.canConfirm = !pipeline.selectedCompetitors().empty();
    inputs.rememberedCount = services_.preferences.count(pipeline.scoutingTerms());
    gate_->setInputs(std::move(inputs));
}

} // namespace tavlin
