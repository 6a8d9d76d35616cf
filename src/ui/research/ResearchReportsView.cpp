// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/ResearchReportsView.h"

#include "core/DateText.h"
#include "core/Format.h"
#include "language/Localized.h"
#include "research/model/MissionHistoryStore.h"
#include "treasure/TreasureHistoryStore.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Bound.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/LazyColumn.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/research/MissionReportDetailView.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/treasure/TreasurePresentation.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Lists the saved mission reports and app scans as the bottom page of a navigation stack, and
// opens, removes or clears them. Both stores announce their changes, and refresh() then reads them
// anew into a header count and a Shown value from which the list is drawn. Removing and clearing
// act on the stores alone, never on the rows. No report is listed until both stores have loaded. A
// row keeps the id of its report, which is looked up again when the row is opened.
constexpr int rowIconEdge = 46;
constexpr std::size_t shownDots = 3;

// The quadrants of a report's leading tags, one small dot each.
class QuadrantDots : public QWidget {
public:
    static constexpr int edge = 6;
    static constexpr int gap = 4;

    explicit QuadrantDots(std::vector<TreasureQuadrant> quadrants)
        : quadrants_(std::move(quadrants)) {
        const int count = int(quadrants_.size());
        // Three dots take 3 × 6 + 2 × 4 = 26 pixels. Without dots the width is 0; the sum alone
        // would give -4.
        setFixedSize(count == 0 ? 0 : count * edge + (count - 1) * gap, edge);
        setObjectName(QStringLiteral("quadrantDots"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const LeadingEdge leading(*this);
        for (std::size_t i = 0; i < quadrants_.size(); ++i) {
            painter.setBrush(color(this, quadrantColor(quadrants_[i])));
            // Dots start 10 pixels apart, at 0, 10 and 20. The place is mirrored in a
            // right-to-left layout, so the first tag's dot stays at the leading side.
            painter.drawEllipse(leading.place(QRectF(qreal(i) * (edge + gap), 0, edge, edge)));
        }
    }

private:
    std::vector<TreasureQuadrant> quadrants_;
};

// Each text is held to one line, so a long title or prompt cannot make its row taller than the
// others.
QWidget* textColumn(const QString& title, const QString& detail, const QDateTime& savedAt) {
    return Column{
        {.spacing = 2},
        Text{title, Font::headline, Color::textPrimary}.lines(1),
        Text{detail, Font::caption, Color::textSecondary}.lines(1),
        Text{dateText(savedAt, DateStyle::abbreviatedWithTime), Font::caption2, Color::textTertiary}.lines(1)}
        .build();
}

} // namespace

// A row's own copy of what it shows, so it stays good when the store changes its entries. The
// default comparison takes in each field, so a field added here counts as a change without further
// work.
struct ResearchReportsView::MissionLine {
    QUuid id;
    QString title;
    QString prompt;
    QDateTime savedAt;
    friend bool operator==(const MissionLine&, const MissionLine&) = default;
};

struct ResearchReportsView::TreasureLine {
    QUuid id;
    QString appName;
    QString artworkURLString;
    // Already worded for the reader by summaryLine, so the comparison sees a changed count as a
    // changed text.
    QString summary;
    std::vector<TreasureQuadrant> dots;
    QDateTime savedAt;
    friend bool operator==(const TreasureLine&, const TreasureLine&) = default;
};

// What the list is drawn from: only what a row shows, so that a change elsewhere in a report rebuilds
// nothing.
struct ResearchReportsView::Shown {
    bool loading = false;
    std::vector<MissionLine> missions;
    std::vector<TreasureLine> treasures;
    friend bool operator==(const Shown&, const Shown&) = default;
};

ResearchReportsView::ResearchReportsView(Stores stores, QWidget* parent)
    : QWidget(parent)
    , stores_(stores) {
    setObjectName(QStringLiteral("researchReports"));
    // The header and the list share one root page, so a report pushed on the stack takes the place
    // of both.
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("researchReportsRoot"));
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins({});
    rootLayout->setSpacing(0);

    // Bound to the total alone. The builder makes a new menu button each time it runs, so no
    // pointer to the button should be kept.
    header_ = new Bound<int>([this](const int& total) -> View {
        return Column{{.spacing = 0, .padding = {.top = 16, .leading = 16, .bottom = 12, .trailing = 16}},
                      PageHeader{localized("Research Reports"),
                                 {.subtitle = localizedCount("%d report saved locally",
                                                             "%d reports saved locally", total),
                                  .trailing = View(clearMenu())}}};
    });
    rootLayout->addWidget(header_);

    content_ = new Bound<Shown>([this](const Shown& shown) -> View {
        // Asked first, because the lists are empty while loading and would otherwise pass for an
        // empty library.
        if (shown.loading)
            return LoadingStateView{};
        if (shown.missions.empty() && shown.treasures.empty())
            return EmptyStateView{localized("Research Reports"),
                                  localized("Generated research reports will appear here."), "doc.text"};
        // A long library builds its rows as the reader scrolls to them, a page at a time.
        std::vector<View> sections;
        // Takes the number of rows and a function that makes one, not the rows themselves, which
        // is what lets the column build them late.
        const auto section = [](const char* name, QString title, std::size_t count, LazyView::MakeItem row) {
            return Column{{.spacing = 2, .name = QLatin1StringView(name)},
                          SectionLabel{std::move(title)},
                          LazyColumn{{.spacing = 2}, count, std::move(row)}};
        };
        // Each row maker keeps its own copy of the lines: it runs later, as the reader scrolls,
        // when `shown` may no longer exist. A section without entries is left out together with
        // its title.
        if (!shown.missions.empty())
            sections.emplace_back(section(
                "missionReports", localized("AI Research Reports"), shown.missions.size(),
                [this, lines = shown.missions](std::size_t i) { return View(missionRow(lines[i])); }));
        if (!shown.treasures.empty())
            sections.emplace_back(section(
                "treasureReports", localized("Recent Scans"), shown.treasures.size(),
                [this, lines = shown.treasures](std::size_t i) { return View(treasureRow(lines[i])); }));
        return ScrollPage{{.padding = {.top = 0, .leading = 16, .bottom = 24, .trailing = 16},
                           .spacing = 16,
                           .name = QStringLiteral("reportsList")},
                          std::move(sections)};
    });
    rootLayout->addWidget(content_, 1);

    stack_ = new NavigationStack(root, this);
    stack_->setObjectName(QStringLiteral("reportsStack"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(stack_);

    // Connected before the first refresh, which may start the loading, so that no announcement of
    // the stores is missed.
    connect(&stores_.missions, &MissionHistoryStore::entriesChanged, this, &ResearchReportsView::refresh);
    connect(&stores_.treasures, &TreasureHistoryStore::entriesChanged, this, &ResearchReportsView::refresh);
    // The first fill of the header and the list; until then neither has been given a value.
    refresh();
}

ResearchReportsView::~ResearchReportsView() = default;

QString ResearchReportsView::summaryLine(const TreasureReport& report) {
    // Each half chooses its own plural, so one review in three regions reads "1 Review · 3
    // Regions" in English.
    return localizedCount("%lld Review", "%lld Reviews", report.reviewCount) + QStringLiteral(" · ") +
           localizedCount("%lld Region", "%lld Regions", report.regionCount);
}

std::vector<TreasureQuadrant> ResearchReportsView::dotQuadrants(const TreasureReport& report) {
    std::vector<TreasureQuadrant> quadrants;
    // Five tags give three dots and one tag gives one. Tags that share a quadrant each keep their
    // dot, in the order of the tags.
    for (std::size_t i = 0; i < std::min(report.tags.size(), shownDots); ++i)
        quadrants.push_back(report.tags[i].quadrant);
    return quadrants;
}

int ResearchReportsView::totalCount() const {
    // Asked of the stores on every refresh, also while the list still shows that it is loading.
    return int(stores_.missions.count() + stores_.treasures.count());
}

// The saved reports are decoded off the GUI thread before the list is drawn from them.
ResearchReportsView::Shown ResearchReportsView::shown() const {
    Shown shown;
    // One store that is not ready holds back the whole list, so the two sections appear together.
    // Every refresh until then asks both stores to load again, so loadInBackground has to bear
    // repeated calls, also on a store that is already loaded.
    if (!stores_.missions.isLoaded() || !stores_.treasures.isLoaded()) {
        stores_.missions.loadInBackground();
        stores_.treasures.loadInBackground();
        shown.loading = true;
        return shown;
    }
    // The rows keep the order of the store; nothing is sorted here.
    for (const MissionHistoryEntry& entry : stores_.missions.entries())
        shown.missions.push_back({entry.id, entry.report.title, entry.prompt, entry.savedAt});
    // These entries are outlines, enough for a row. The full report is fetched by openTreasure.
    for (const TreasureHistoryOutline& entry : stores_.treasures.entries())
        shown.treasures.push_back({entry.id, entry.outline.app.name, entry.outline.app.artworkURLString,
                                   summaryLine(entry.outline), dotQuadrants(entry.outline), entry.savedAt});
    return shown;
}

void ResearchReportsView::refresh() {
    // The header and the list are bound separately, so a refresh has to set both or the count
    // would no longer match the rows.
    header_->set(totalCount());
    content_->set(shown());
}

void ResearchReportsView::open(const ReportLibraryRoute& route) {
    // Whatever is not a mission is taken to be a scan. A third kind of route would make std::get
    // throw, so it needs a branch of its own here.
    if (const auto* mission = std::get_if<MissionHistoryEntry>(&route))
        stack_->push(new MissionReportDetailView(*mission, stores_.reports.desktop, stores_.exports));
    else
        stack_->push(treasureReportPage(std::get<TreasureHistoryEntry>(route), stores_.reports));
}

void ResearchReportsView::openMission(const QUuid& id) {
    const auto& entries = stores_.missions.entries();
    const auto found = std::ranges::find(entries, id, &MissionHistoryEntry::id);
    // A report removed since its row or menu was made is no longer found, and then nothing opens.
    if (found != entries.end())
        open(*found);
}

// The whole report is decoded off the GUI thread; its page owns it and lets it go when it closes.
void ResearchReportsView::openTreasure(const QUuid& id) {
    // Stops the request before it, so that a click on a second row while the first is still being
    // decoded leaves only the second one wanted.
    opening_.stop();
    opening_.spawn([this, id](std::stop_token token) -> Task<void> {
        // Without an entry nothing is pushed and the list stays as it is. A found one is moved
        // along, as a whole report is costly to copy.
        if (auto entry = co_await stores_.treasures.entry(id, token))
            open(std::move(*entry));
    });
}

// The rows are not touched here; they go when the stores announce the change and refresh() runs.
void ResearchReportsView::clearAll() {
    stores_.treasures.clearAll();
    stores_.missions.clearAll();
}

QWidget* ResearchReportsView::clearMenu() {
    const QString title = localized("Report Actions");
    auto* button = new PressableArea(Row{{.spacing = 0, .padding = Insets::all(6)},
                                         SymbolIcon{"ellipsis.circle", 13, Color::textSecondary}}
                                         .build(),
                                     title);
    button->setObjectName(QStringLiteral("reportActions"));
    button->setToolTip(title);
    // Keeps the button at its own size in the header instead of letting it stretch.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The menu is put together at the click, so whether clearing is enabled follows the count at
    // that moment. The button is the context object, so the connection ends when a rebuilt header
    // drops it.
    connect(button, &QAbstractButton::clicked, button, [this, button] {
        popUpMenuUnder(button, {{.title = localized("Clear All Reports"),
                                 .symbol = Symbol("trash"),
                                 .action = [this] { clearAll(); },
                                 .enabled = totalCount() > 0,
                                 .destructive = true}});
    });
    return button;
}

QWidget* ResearchReportsView::missionRow(const MissionLine& line) {
    // The padding of (46 - 20) / 2 = 13 around the 20 wide symbol makes a tile of rowIconEdge, the
    // size of the app icons in treasureRow, so the texts of both sections start at the same place.
    QWidget* row = Pressable{Row{{.spacing = 12, .align = Align::leading, .padding = Insets::symmetric(8, 6)},
                                 Backdrop{{.fill = Color::chip,
                                           .stroke = std::nullopt,
                                           .cornerRadius = 12,
                                           .padding = Insets::all((rowIconEdge - 20) / 2)},
                                          SymbolIcon{"doc.text", 20, Color::accent}},
                                 View(textColumn(line.title, line.prompt, line.savedAt)),
                                 Spacer{8},
                                 Stretch{}},
                             [this, id = line.id] { openMission(id); }, line.title}
                       .build();
    // The id makes the name different for every row, even for reports of the same title.
    row->setObjectName(QStringLiteral("missionReportRow-") + line.id.toString(QUuid::WithoutBraces));
    // Each action holds its own copy of the id and not the line, as it may run after the function
    // that lists the items has returned. Opening from the menu takes the same path as a click on
    // the row.
    attachContextMenu(row, [this, id = line.id] {
        return std::vector<MenuItem>{
            {localized("Open Report"), "doc.text.magnifyingglass", [this, id] { openMission(id); }},
            {.title = localized("Remove"),
             .symbol = Symbol("trash"),
             .action = [this, id] { stores_.missions.remove(id); },
             .destructive = true}};
    });
    return row;
}

QWidget* ResearchReportsView::treasureRow(const TreasureLine& line) {
    // The stretch takes the spare width and so pushes the dots to the trailing edge, whatever the
    // length of the name. A report without tags still gets the dots widget, with no width.
    QWidget* row =
        Pressable{Row{{.spacing = 12, .align = Align::leading, .padding = Insets::symmetric(8, 6)},
                      AppIcon{stores_.reports.desktop.images, line.artworkURLString, rowIconEdge, 12},
                      View(textColumn(line.appName, line.summary, line.savedAt)),
                      Spacer{8},
                      Stretch{},
                      // Level with the middle of the name.
                      Column{{.spacing = 0, .padding = {.top = 5}}, View(new QuadrantDots(line.dots))}},
                  [this, id = line.id] { openTreasure(id); }, line.appName}
            .build();
    row->setObjectName(QStringLiteral("treasureReportRow-") + line.id.toString(QUuid::WithoutBraces));
    // The same two items as for a mission, but acting on the store of the scans; an id handed to
    // the other store would not name the same report.
    attachContextMenu(row, [this, id = line.id] {
        return std::vector<MenuItem>{
            {localized("Open Report"), "doc.text.magnifyingglass", [this, id] { openTreasure(id); }},
            {.title = localized("Remove"),
             .symbol = Symbol("trash"),
             .action = [this, id] { stores_.treasures.remove(id); },
             .destructive = true}};
    });
    return row;
}

} // namespace tavlin
