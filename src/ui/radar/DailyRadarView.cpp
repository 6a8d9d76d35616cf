// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarView.h"

#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileButton.h"
#include "ui/radar/DailyRadarConfigSection.h"
#include "ui/radar/DailyRadarRunDetailView.h"
#include "ui/radar/DailyRadarRunRow.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Draws the Auto Radar screen and keeps its two overview cards in step with the store and the
// service. A change signal from either one gathers a new Shown snapshot, and the cards are built
// from that snapshot alone. Choosing a history row emits runChosen, which the screen answers by
// pushing the run's detail view. Deleting and clearing go straight to the store, and the cards
// follow through its change signal rather than being edited in place.
class Divider : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    // The colour is looked up at each paint instead of being stored, so a repaint uses whatever
    // the palette gives at that moment.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color(this, Color::stroke)); }
};

// The title is put in front of the caller's rows, so it shares their 12-pixel spacing and a card
// with no rows would still show its heading.
View cardChrome(QString title, std::vector<View> rows, QString name) {
    rows.insert(rows.begin(), Text{std::move(title), Font::headline, Color::textPrimary}.lines(1));
    return Card{{.padding = Insets::all(16), .name = std::move(name)},
                Column{{.spacing = 12}, std::move(rows)}};
}

} // namespace

QString radarStageText(DailyRadarStage stage) {
    switch (stage) {
    case DailyRadarStage::scanningCharts:
        return localized("Scanning charts…");
    case DailyRadarStage::scanningTreasure:
        return localized("Scanning review treasures…");
    case DailyRadarStage::concluding:
        return localized("Building conclusion…");
    // A finished run reads the same as no run, because its outcome is shown by the conclusion card
    // and not by the stage text.
    case DailyRadarStage::idle:
    case DailyRadarStage::finished:
        return localized("Idle");
    }
    return localized("Idle");
}

DailyRadarOverviewSections::DailyRadarOverviewSections(DailyRadarStore& store, DailyRadarService& service,
                                                       QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , service_(service) {
    setObjectName(QStringLiteral("radarOverview"));
    // The view must exist before refresh runs, since refresh uses the pointer without a check.
    view_ = new Bound<Shown>([this](const Shown& shown) { return View(cards(shown)); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(view_);
    // All three values are read together on every signal, whichever one changed, so a snapshot
    // never mixes a new value with one remembered from an earlier call.
    const auto refresh = [this] { view_->set({store_.runs(), service_.isRunning(), service_.stage()}); };
    connect(&store_, &DailyRadarStore::runsChanged, this, refresh);
    connect(&service_, &DailyRadarService::isRunningChanged, this, refresh);
    connect(&service_, &DailyRadarService::stageChanged, this, refresh);
    // The connections report later changes only; this call fills the cards for the first time.
    refresh();
}

QWidget* DailyRadarOverviewSections::cards(const Shown& shown) {
    return Column{{.spacing = 16}, View(conclusionCard(shown)), View(historyCard(shown))}.build();
}

QWidget* DailyRadarOverviewSections::conclusionCard(const Shown& shown) {
    // The order of the tests matters: a run in progress hides the previous conclusion, and the
    // hint about no scan appears only when nothing is running and the history is empty. The first
    // run in the list is taken as the latest, so the card depends on the store's order.
    View content = [&]() -> View {
        if (shown.isRunning)
            return Row{{.spacing = 8, .align = Align::center},
                       View(new Spinner(14)),
                       Text{radarStageText(shown.stage), Font::body, Color::textSecondary}.lines(1).name(
                           QStringLiteral("radarStage")),
                       Stretch{}};
        if (!shown.runs.empty())
            return View(new DailyRadarConclusionView(shown.runs.front()));
        return Text{localized("No scan has run yet. Enable the daily scan or press Run Now."),
                    Font::subheadline, Color::textSecondary}
            .name(QStringLiteral("radarNoScan"));
    }();
    return cardChrome(localized("Latest Conclusion"), {std::move(content)},
                      QStringLiteral("radarConclusionCard"))
        .build();
}

QWidget* DailyRadarOverviewSections::historyCard(const Shown& shown) {
    std::vector<View> rows;
    if (shown.runs.empty()) {
        rows.emplace_back(Text{localized("No runs recorded."), Font::subheadline, Color::textSecondary}.name(
            QStringLiteral("radarNoRuns")));
    } else {
        std::vector<View> list;
        // Reading the last run is valid only because the empty list was handled above. Its id
        // marks the row that gets no divider, so three runs are parted by two lines.
        const QUuid lastId = shown.runs.back().id;
        for (const DailyRadarRun& run : shown.runs) {
            // The click handler holds its own copy of the run, because the loop variable refers
            // into a snapshot that a later refresh may replace.
            QWidget* row =
                Pressable{Column{{.padding = Insets::symmetric(0, 6)}, View(new DailyRadarRunRow(run))},
                          [this, run] { Q_EMIT runChosen(run); }, runHeadline(run)}
                    .build();
            row->setObjectName(QStringLiteral("radarHistoryRow"));
            // The menu keeps only the id. Deleting by id still hits the right run after the list
            // has shifted, which a stored position would not.
            attachContextMenu(row, [this, id = run.id] {
                return std::vector<MenuItem>{{.title = localized("Delete"),
                                              .symbol = Symbol("trash"),
                                              .action = [this, id] { store_.removeRun(id); },
                                              .destructive = true}};
            });
            list.emplace_back(row);
            if (run.id != lastId)
                list.emplace_back(new Divider);
        }
        rows.emplace_back(
            Column{{.spacing = 0, .name = QStringLiteral("radarHistoryRows")}, std::move(list)});
    }
    return cardChrome(localized("History"), std::move(rows), QStringLiteral("radarHistoryCard")).build();
}

// The store reference is taken from the member environment_, not from the parameter. Members are
// initialised in the order of their declaration, so environment_ has to stay declared before
// store_.
DailyRadarView::DailyRadarView(const DailyRadarEnvironment& environment, DailyRadarService& service,
                               HomeRegionSetting& homeRegion, QWidget* parent)
    : QWidget(parent)
    , environment_(environment)
    , store_(environment_.store) {
    setObjectName(QStringLiteral("autoRadarScreen"));
    auto* overview = new DailyRadarOverviewSections(store_, service);
    connect(overview, &DailyRadarOverviewSections::runChosen, this, &DailyRadarView::openRun);
    // presentMenu finds this button again by its name, so the two strings must stay equal.
    QWidget* menu = TileButton{"ellipsis.circle", localized("More"), [this] { presentMenu(); }}
                        .name(QStringLiteral("autoRadarMenu"))
                        .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{localized("Auto Radar"), {View(menu)}}.build());
    // The stretch factor of 1 gives the page the height that the navigation bar leaves over.
    layout->addWidget(
        ScrollPage{{.maxWidth = 720,
                    .padding = {16, 16, 32, 16},
                    .spacing = 16,
                    .name = QStringLiteral("autoRadarPage")},
                   View(overview),
                   View(new DailyRadarConfigSection(store_, homeRegion, environment_.regionPicker))}
            .build(),
        1);
}

void DailyRadarView::openRun(const DailyRadarRun& run) {
    // Outside a navigation stack there is nowhere to push, and the call does nothing. The detail
    // view is created only once a stack is found.
    if (NavigationStack* stack = enclosingStack(this))
        stack->push(new DailyRadarRunDetailView(run, environment_));
}

void DailyRadarView::presentMenu() {
    auto* button = findChild<QWidget*>(QStringLiteral("autoRadarMenu"));
    // The enabled flag is worked out each time the menu opens, so an empty history greys out the
    // command without any signal to follow.
    popUpMenuUnder(button, {{.title = localized("Clear History"),
                             .symbol = Symbol("trash"),
                             .action = [this] { store_.clearRuns(); },
                             .enabled = !store_.runs().empty(),
                             .destructive = true}});
}

} // namespace tavlin
