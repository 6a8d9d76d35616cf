// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/AppAIInsightsContent.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "language/Localized.h"
#include "store/AppGenre.h"
#include "treasure/TreasureHistoryStore.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Dot.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/TreasurePresentation.h"
#include "ui/shared/treasure/TreasureProgressBanner.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Builds an app's insight page from one snapshot of scan and report state. Coordinator and history
// signals lead to refresh, which takes a new snapshot with shown() and hands it to body_, whose
// callback builds the cards, tiles and banner. The static helpers turn a report or app into
// display text and hold no state. Opening a report looks it up afresh, prefers the saved entry and
// pushes a page on the enclosing navigation stack.
struct AppAIInsightsContent::Shown {
    std::optional<TreasureReport> report;
    bool scanning = false;
    TreasureProgress progress;
    TreasureScanMode scanMode = TreasureScanMode::standard;
    bool finalizing = false;
    friend bool operator==(const Shown&, const Shown&) = default;
};

namespace {

// The dot is 4 high under a top margin of 5, so its centre lies 7 pixels down. That margin is
// matched to the caption font by hand and has to change with it. The stretch below keeps the dot
// at the first line when the text wraps.
View insightLine(const QString& text, const QString& name) {
    auto* dotColumn = new QWidget;
    dotColumn->setFixedWidth(4);
    auto* layout = new QVBoxLayout(dotColumn);
    // The dot sits on the first line's middle.
    layout->setContentsMargins(0, 5, 0, 0);
    layout->addWidget(Dot{{.diameter = 4}}.build());
    layout->addStretch();
    return Row{{.spacing = 4, .align = Align::leading},
               View(dotColumn),
               Text{text, Font::caption, Color::textSecondary}.name(name)};
}

View sectionLabel(Symbol symbol, const QString& title) {
    return Row{{.spacing = 4, .align = Align::center},
               SymbolIcon{symbol, 10, Color::textSecondary},
               Text{title, Font::micro, Color::textSecondary}.lines(1),
               Stretch{}};
}

// A quadrant without a term still gets its tile, with a dash in place of the term, so the grid
// keeps its four cells. The text's name ends in the enum's number, so reordering TreasureQuadrant
// changes these names.
View tile(TreasureQuadrant quadrant, const QuadrantTerms& terms) {
    const auto found = terms.find(quadrant);
    const Color tint = quadrantColor(quadrant);
    return Panel{{.cornerRadius = 12, .padding = Insets::all(8)},
                 Column{{.spacing = 4},
                        Row{{.spacing = 2, .align = Align::center},
                            SymbolIcon{quadrantSymbol(quadrant), 10, tint},
                            Text{titleText(quadrant), Font::micro, tint}.lines(1),
                            Stretch{}},
                        Text{found == terms.end() ? QStringLiteral("—") : found->second, Font::caption,
                             Color::textPrimary}
                            .lines(1)
                            .name(QStringLiteral("quadrantTile-") + QString::number(int(quadrant)))}};
}

} // namespace

std::optional<TreasureReport> AppAIInsightsContent::latestReport(const RankingApp& app,
                                                                 const TreasureScanCoordinator& coordinator,
                                                                 const TreasureHistoryStore& history) {
    const auto id = app.numericAppId();
    if (!id)
        return std::nullopt;
    // The coordinator's report comes first, so a scan that has just finished shows even while the
    // history is still loading.
    if (const auto& last = coordinator.lastReport(); last && last->app.appId == *id)
        return last;
    // Saved reports count once they are decoded in the background (the content follows that).
    if (!history.isLoaded())
        return std::nullopt;
    // Takes the first match, so the result is the newest only as long as entries() lists the
    // newest first.
    for (const TreasureHistoryOutline& entry : history.entries())
        if (entry.outline.app.appId == *id)
            return entry.outline;
    return std::nullopt;
}

QuadrantTerms AppAIInsightsContent::quadrantTerms(const TreasureReport& report) {
    QuadrantTerms terms;
    std::map<TreasureQuadrant, double> best;
    for (const TreasureTag& tag : report.tags) {
        // The lookup lets a quadrant's first tag in even at a rate of 0. After that only a
        // strictly higher rate replaces it: rates 0.2, 0.5, 0.5 in one quadrant keep the second
        // tag's term.
        const auto found = best.find(tag.quadrant);
        if (found == best.end() || tag.mentionRate > found->second) {
            best[tag.quadrant] = tag.mentionRate;
            terms[tag.quadrant] = tag.displayTerm;
        }
    }
    return terms;
}

QString AppAIInsightsContent::reviewSummary(const TreasureReport& report) {
    return localizedCount("%lld Review", "%lld Reviews", report.reviewCount) + QStringLiteral(" · ") +
           localizedCount("%lld Region", "%lld Regions", report.regionCount);
}

std::optional<QString> AppAIInsightsContent::rankInsight(const RankingApp& app) {
    if (app.rank <= 0)
        return std::nullopt;
    // A category that matches no known genre is shown as it came, so the line never lacks a name.
    const auto genre = AppGenre::match(app.category);
    return formatLocalized(localized("Ranked #%d in %@."), app.rank,
                           genre ? genre->localizedName() : app.category);
}

AppAIInsightsContent::AppAIInsightsContent(RankingApp app, StoreRegion region, MiniMapFactory miniMap,
                                           TreasureScanCoordinator& coordinator,
                                           TreasureHistoryStore& history, TreasureReportServices reports,
                                           QWidget* parent)
    : QWidget(parent)
    , app_(std::move(app))
    , region_(std::move(region))
    , miniMap_(std::move(miniMap))
    , coordinator_(coordinator)
    , history_(history)
    , reports_(std::move(reports)) {
    setObjectName(QStringLiteral("aiInsightsContent"));
    // The callback builds the whole page from shown. Anything that can change while the widget
    // lives has to be a field of Shown to reach the page; app_ and miniMap_ are read directly
    // because they are set only in the constructor.
    body_ = new Bound<Shown>([this](const Shown& shown) {
        const QuadrantTerms terms = shown.report ? quadrantTerms(*shown.report) : QuadrantTerms{};
        std::vector<View> card;
        if (const auto rank = rankInsight(app_))
            card.push_back(insightLine(*rank, QStringLiteral("insightRank")));
        card.push_back(
            insightLine(localized("Momentum attribution will appear once the AI engine is connected."),
                        QStringLiteral("insightMomentum")));
        // This line is always there; without a report it says the analysis is pending, so the card
        // keeps its shape.
        card.push_back(insightLine(shown.report ? reviewSummary(*shown.report)
                                                : localized("Review sentiment signals are pending analysis."),
                                   QStringLiteral("insightSummary")));
        std::vector<View> quadrants{sectionLabel("square.grid.2x2", localized("Review Treasure Quadrants"))};
        if (shown.scanning)
            quadrants.emplace_back(TreasureProgressBanner{shown.progress, shown.scanMode, shown.finalizing,
                                                          [this] { coordinator_.stop(); }});
        // An empty factory simply leaves the map out. Without a report the factory is still
        // called, with an empty set of terms.
        if (miniMap_)
            quadrants.emplace_back(miniMap_(terms));
        // With a report, each tile and the button under them open it, one click from where it was made.
        const auto opening = [&](TreasureQuadrant quadrant) -> View {
            if (!shown.report)
                return tile(quadrant, terms);
            return Pressable{tile(quadrant, terms), [this] { openReport(); }, titleText(quadrant)};
        };
        quadrants.emplace_back(Column{{.spacing = 8},
                                      ProportionalRow{{.spans = {1, 1}, .spacing = 8},
                                                      opening(TreasureQuadrant::moat),
                                                      opening(TreasureQuadrant::bleeding)},
                                      ProportionalRow{{.spans = {1, 1}, .spacing = 8},
                                                      opening(TreasureQuadrant::gem),
                                                      opening(TreasureQuadrant::noise)}});
        // While a new scan of this app runs, the button is hidden, yet the tiles still open the
        // earlier report.
        if (shown.report && !shown.scanning)
            quadrants.emplace_back(
                Row{{.align = Align::center},
                    Button{localized("Open Report"), [this] { openReport(); }, ButtonKind::secondary}
                        .symbol("doc.text.magnifyingglass")
                        .name(QStringLiteral("openTreasureReport")),
                    Stretch{}});
        // The hint needs both to be absent: during a first scan the progress banner is shown
        // instead.
        if (!shown.report && !shown.scanning)
            quadrants.emplace_back(Text{localized("Treasure scans you run will appear here."), Font::caption,
                                        Color::textTertiary}
                                       .name(QStringLiteral("insightHint")));
        return View(ScrollPage{{.maxWidth = 100000,
                                .padding = Insets::all(12),
                                .spacing = 16,
                                .name = QStringLiteral("aiInsightsPage")},
                               Column{{.spacing = 8},
                                      sectionLabel("sparkles", localized("AI Ranking Insight")),
                                      Panel{{.cornerRadius = 12, .padding = Insets::all(12)},
                                            Column{{.spacing = 4}, std::move(card)}}},
                               Column{{.spacing = 8}, std::move(quadrants)}});
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(body_);
    // The loop works because all six signals share one member pointer type; a signal with other
    // parameters needs its own connect.
    for (auto changed :
         {&TreasureScanCoordinator::appChanged, &TreasureScanCoordinator::progressChanged,
          &TreasureScanCoordinator::scanModeChanged, &TreasureScanCoordinator::isScanningChanged,
          &TreasureScanCoordinator::isFinalizingChanged, &TreasureScanCoordinator::lastReportChanged})
        connect(&coordinator_, changed, this, &AppAIInsightsContent::refresh);
    // Connected before loadInBackground, so the change that announces the loaded entries cannot be
    // missed. The refresh after it fills the page with what is known already.
    connect(&history_, &TreasureHistoryStore::entriesChanged, this, &AppAIInsightsContent::refresh);
    history_.loadInBackground();
    refresh();
}

// The saved entry of the app's latest report when there is one, decoded off the GUI thread, else the
// report as it came from the scan.
void AppAIInsightsContent::openReport() {
    // Looked up again at the press, since the latest report may have changed after the page was
    // built. Without a report or an enclosing stack, nothing happens.
    const auto report = latestReport(app_, coordinator_, history_);
    if (!report || !enclosingStack(this))
        return;
    const auto& entries = history_.entries();
    // A report is matched to its saved entry by app and generation time together, as one app can
    // have several saved reports.
    const auto saved = std::ranges::find_if(entries, [&](const TreasureHistoryOutline& entry) {
        return entry.outline.app.appId == report->app.appId &&
               entry.outline.generatedAt == report->generatedAt;
    });
    if (saved == entries.end()) {
        // A report not found in the history is wrapped in an entry with a new id and the current
        // time, just for this page; nothing is saved here.
        enclosingStack(this)->push(treasureReportPage(
            TreasureHistoryEntry{QUuid::createUuid(), Clock::shared().now(), *report}, reports_));
        return;
    }
    // Stops an opening still in progress, so two quick presses are not meant to push two pages.
    // The id is copied into the task because saved points into a list that may change while it
    // waits.
    opening_.stop();
    opening_.spawn([this, id = saved->id](std::stop_token token) -> Task<void> {
        auto entry = co_await history_.entry(id, token);
        // The stack is looked up after the wait, since the widget may have been moved meanwhile.
        // If decoding gave no entry or there is no stack, no page is pushed.
        if (NavigationStack* stack = enclosingStack(this); entry && stack)
            stack->push(treasureReportPage(std::move(*entry), reports_));
    });
}

// opening_ is declared last, so it is destroyed first, while the members its task uses still
// exist.
AppAIInsightsContent::~AppAIInsightsContent() = default;

// The coordinator is shared between apps, so its app must match before its flags count. Finalizing
// counts as scanning, which keeps the banner up until the report is finished.
bool AppAIInsightsContent::isScanningThisApp() const {
    const auto id = app_.numericAppId();
    return id && coordinator_.app() && coordinator_.app()->appId == *id &&
           (coordinator_.isScanning() || coordinator_.isFinalizing());
}

AppAIInsightsContent::Shown AppAIInsightsContent::shown() const {
    // Progress, mode and finalizing keep their default values unless this app is being scanned.
    // Another app's progress therefore gives an equal snapshot each time. The initialisers follow
    // the order of Shown's fields.
    Shown shown{latestReport(app_, coordinator_, history_), isScanningThisApp(), {}, {}, false};
    if (shown.scanning) {
        shown.progress = coordinator_.progress();
        shown.scanMode = coordinator_.scanMode();
        shown.finalizing = coordinator_.isFinalizing();
    }
    return shown;
}

void AppAIInsightsContent::refresh() {
    body_->set(shown());
}

} // namespace tavlin
