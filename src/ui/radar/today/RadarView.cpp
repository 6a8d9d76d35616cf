// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarView.h"

#include "core/Clock.h"
#include "core/Offload.h"
#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "store/AppGenre.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/radar/today/RadarBoard.h"
#include "ui/radar/today/RadarBriefingCard.h"
#include "ui/radar/today/RadarKPICard.h"
#include "ui/radar/today/RadarLayouts.h"
#include "ui/radar/today/RadarMovementCard.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/ExportFailedAlert.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RankingsViewModel.h"
#include "ui/shared/office/VirtualOfficeView.h"

#include <QDir>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// What the tiles, the briefing and the movers are drawn from.
struct RadarView::BoardFigures {
    // The defaulted comparison covers these four fields, so two sets are equal only when chart,
    // changes, filter and storefront all agree. Anything else a part is drawn from belongs here
    // too.
    std::vector<RankingApp> apps;
    RadarBoard::RankChanges changes;
    RadarMovementFilter movement = RadarMovementFilter::rising;
    // Filled with the resolved storefront's code, not with the stored home code as it came in.
    QString regionCode;
    friend bool operator==(const BoardFigures&, const BoardFigures&) = default;
};

namespace {

// Below this width the briefing and the movers card are stacked; from it on they share the row 7
// to 5.
constexpr int wideBriefing = 780;

// Takes a replaced part off the page at once; it is deleted once the events under way are done with it.
void retire(QVBoxLayout& slot, QWidget* part) {
    slot.removeWidget(part);
    part->hide();
    // The part may hold the very button whose click led here, such as retry in the error view, so
    // it must not be deleted on the spot.
    part->deleteLater();
}

} // namespace

RadarView::RadarView(RadarPageServices services, QString regionCode, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
    , ownedModel_(services_.viewModel ? nullptr : std::make_unique<RankingsViewModel>(services_.charts))
    , model_(services_.viewModel ? services_.viewModel : ownedModel_.get())
    , regionCode_(std::move(regionCode)) {
    setObjectName(QStringLiteral("radarPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    headerSlot_ = new QVBoxLayout;
    headerSlot_->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(headerSlot_);
    contentSlot_ = new QVBoxLayout;
    contentSlot_->setContentsMargins({});
    layout->addLayout(contentSlot_, 1);

    // Connected before the first reload, so none of its signals are missed. A change of state or
    // apps can swap the whole content, while new rank changes only refresh the figures.
    connect(model_, &RankingsViewModel::stateChanged, this, &RadarView::showContent);
    connect(model_, &RankingsViewModel::appsChanged, this, &RadarView::showContent);
    connect(model_, &RankingsViewModel::rankChangesChanged, this, &RadarView::updateBoard);
    connect(&services_.commands, &AppCommandCenter::refreshTokenChanged, this, [this] {
        // isVisible() is also false when a parent is hidden, as for a page that is not the current
        // one.
        if (isVisible())
            bumpReload();
    });

    // Content is built before the load starts, so a passed-in model that already has a chart shows
    // it at once.
    buildHeader();
    showContent();
    reload();
}

// Members are destroyed in reverse order, so exports_ goes first, while the services and the model
// its tasks use still exist.
RadarView::~RadarView() = default;

StoreRegion RadarView::pageRegion() const {
    return RadarBoard::pageRegion(regionCode_);
}

QString RadarView::loadKey() const {
    return RadarBoard::loadKey(pageRegion(), reloadToken_);
}

void RadarView::setRegionCode(const QString& code) {
    // Keys are compared, not codes, because different codes can mean the same storefront: "US" and
    // "us" both give "us|0", and the chart is then left alone.
    const QString before = loadKey();
    regionCode_ = code;
    if (loadKey() == before)
        return;
    buildHeader();
    updateBoard();
    reload();
}

void RadarView::setMovement(RadarMovementFilter movement) {
    if (movement == movement_)
        return;
    // The lists for all three filters come from the chart already loaded, so a new choice needs no
    // reload.
    movement_ = movement;
    updateBoard();
}

void RadarView::bumpReload() {
    // Raised before reload(), which tests it: the first refresh takes it from 0 to 1, and the load
    // key from "us|0" to "us|1".
    ++reloadToken_;
    reload();
}

void RadarView::reload() {
    // Once refreshed, the page keeps loading past the chart cache.
    model_->reload({pageRegion(), ChartFeed::free, *AppGenre::genre(0), NewReleaseFeed::all},
                   reloadToken_ > 0);
}

void RadarView::buildHeader() {
    QWidget* exportButton = Button{localized("Export Daily Brief"), [this] { exportBrief(); }}
                                .symbol("square.and.arrow.up")
                                .name(QStringLiteral("radarExportBrief"))
                                .build();
    QWidget* header =
        PageHeader{localized("Today's Radar"),
                   {.suffix = pageRegion().localizedName(),
                    .subtitle = localized("Compared with the previous local snapshot · Top 200 coverage"),
                    .trailing = View(exportButton)}}
            .build();
    header->setObjectName(QStringLiteral("radarHeader"));
    header->setMinimumWidth(240);
    // Null on the first call, from the constructor; later calls come from a change of storefront,
    // whose name is in the header.
    if (header_)
        retire(*headerSlot_, header_);
    header_ = header;
    headerSlot_->addWidget(header_);
}

// Picks the view for the model's state and rebuilds only when that view or its error message
// differs from what is shown. With a board on screen, another appsChanged signal just refreshes
// its figures, so the office panel and the page itself stay in place.
void RadarView::showContent() {
    const LoadState& state = model_->state();
    Shown next = Shown::loading;
    switch (state.kind()) {
    case LoadState::Kind::idle:
    case LoadState::Kind::loading:
        break;
    case LoadState::Kind::loaded:
        // A load that succeeds with no apps gets the notice, not an empty board.
        next = model_->apps().empty() ? Shown::empty : Shown::board;
        break;
    case LoadState::Kind::failed:
        next = Shown::failed;
        break;
    }
    // The message is part of the comparison, so a second failure with a different text replaces
    // the first.
    const QString message = next == Shown::failed ? state.message() : QString();
    if (next == shown_ && message == shownMessage_) {
        updateBoard();
        return;
    }
    shown_ = next;
    shownMessage_ = message;
    if (content_)
        retire(*contentSlot_, content_);
    // These pointers lead into the content just retired. They are cleared before the switch
    // because board() sets them again, and updateBoard() must not reach parts that are due for
    // deletion.
    figures_ = {};
    switch (next) {
    case Shown::none:
    case Shown::loading:
        content_ = LoadingStateView{localized("Scanning ranking movements…")}.build();
        break;
    case Shown::empty:
        content_ =
            EmptyStateView{localized("No Movement Yet"),
                           localized("Refresh later to compare this chart against the latest snapshot."),
                           "bolt.slash"}
                .build();
        break;
    case Shown::failed:
        content_ = ErrorStateView{message, [this] { bumpReload(); }}.build();
        break;
    case Shown::board:
        content_ = board();
        break;
    }
    // A board keeps its own name, "radarBoard"; the other views share this one.
    if (next != Shown::board)
        content_->setObjectName(QStringLiteral("radarState"));
    contentSlot_->addWidget(content_);
    // A new board's parts have no figures until this call. For the other views the pointers are
    // null and it does nothing.
    updateBoard();
}

// Builds the page without figures and leaves its three changing parts in figures_ for
// updateBoard() to fill. The office panel comes first, then the optional Auto Radar section, then
// the figures.
QWidget* RadarView::board() {
    auto* office = new VirtualOfficeView;
    office->setObjectName(QStringLiteral("radarOffice"));
    office->setAgents(OfficePreview::agents());
    // Three parts, each built in a turn of its own once the board is on screen.
    auto* tiles = new Bound<BoardFigures>([](const BoardFigures& input) -> View {
        std::vector<View> shown;
        for (const RadarBoard::KpiTile& tile : RadarBoard::kpiTiles(
                 RadarBoard::risingChanges(input.changes), RadarBoard::newEntries(input.changes),
                 RadarBoard::fallingChanges(input.changes)))
            shown.emplace_back(RadarKPICard{tile});
        return KpiGrid{std::move(shown), QStringLiteral("radarKpiGrid")};
    });
    auto* briefing = new Bound<BoardFigures>([this](const BoardFigures& input) -> View {
        // The storefront comes from the input, not from the page, so the text matches the set of
        // figures it was built with.
        const StoreRegion region = RadarBoard::pageRegion(input.regionCode);
        return RadarBriefingCard{RadarBoard::directionText(input.apps, region),
                                 RadarBoard::surgeText(RadarBoard::risingChanges(input.changes)),
                                 RadarBoard::riskText(RadarBoard::fallingChanges(input.changes)),
                                 [this] { exportBrief(); }};
    });
    auto* movement = new Bound<BoardFigures>([this](const BoardFigures& input) -> View {
        // The card receives only the list for the chosen filter, picked by the same rules that
        // feed the tiles.
        const auto movers =
            input.movement == RadarMovementFilter::rising       ? RadarBoard::risingChanges(input.changes)
            : input.movement == RadarMovementFilter::newEntries ? RadarBoard::newEntries(input.changes)
                                                                : RadarBoard::fallingChanges(input.changes);
        return RadarMovementCard{services_.desktop.images, input.movement,
                                 [this](RadarMovementFilter chosen) { setMovement(chosen); }, movers,
                                 [this](const RankingApp& app) { services_.inspector.inspect(app); }};
    });
    figures_ = {tiles, briefing, movement};
    QWidget* figures = Column{{.spacing = 16},
                              View(tiles),
                              ProportionalRow{{.spans = {7, 5}, .spacing = 16, .stackBelow = wideBriefing},
                                              View(briefing),
                                              View(movement)}}
                           .build();
    figures->setObjectName(QStringLiteral("radarFigures"));
    std::vector<View> items{View(office)};
    // Calling an empty std::function throws, so the section is asked for only when there is a
    // builder.
    if (services_.autoRadarSection)
        items.emplace_back(services_.autoRadarSection());
    items.emplace_back(figures);
    QWidget* page =
        ScrollPage{{.padding = {0, 16, 16, 16}, .spacing = 16, .name = QStringLiteral("radarBoard")},
                   std::move(items)}
            .build();
    return page;
}

// Each part in a turn of its own: the figures are built after the rest of the board is on screen.
void RadarView::updateBoard() {
    for (kit::Bound<BoardFigures>* part : figures_) {
        // The three pointers are set and cleared together, so one null means that no board is
        // shown.
        if (!part)
            return;
        part->updateLater([this, part] {
            // The values are read inside the callback, so a part gets the model, filter and
            // storefront of that moment and not those of the call that scheduled it.
            part->set(BoardFigures{model_->apps(), model_->rankChanges(), movement_, pageRegion().code()});
        });
    }
}

// Reads the model directly, so the brief does not depend on which view is shown or which filter is
// chosen.
QString RadarView::briefMarkdown() const {
    return RadarBoard::briefMarkdown(model_->apps(), model_->rankChanges(), pageRegion());
}

Task<Expected<QString, QString>> RadarView::writeBrief(std::stop_token token) const {
    const auto folder = AppPaths::temporaryDir();
    // Without a folder there is nowhere to write, so the error is returned before any work is
    // handed off.
    if (!folder)
        co_return Unexpected{folder.error()};
    // The name goes down to the minute, so two exports of one storefront within the same minute
    // use the same file.
    QString path =
        QDir(*folder).filePath(RadarBoard::exportFileName(pageRegion(), Clock::shared().localNow()));
    co_return co_await offload(
        std::move(token),
        [path = std::move(path), bytes = briefMarkdown().toUtf8()]() -> Expected<QString, QString> {
            if (auto written = AtomicFile::write(path, bytes); !written)
                return Unexpected{written.error()};
            return path;
        });
}

void RadarView::exportBrief() {
    exports_.spawn([this](std::stop_token token) -> Task<void> {
        const Expected<QString, QString> written = co_await writeBrief(token);
        // Checked after the wait and before the page is used again, so a stopped export opens
        // neither the share panel nor the alert.
        throwIfStopped(token);
        if (written) {
            services_.desktop.share.present({ShareItem::file(*written)});
            co_return;
        }
        // Stays true for as long as the alert is open. The connection has the page as its context,
        // so it ends with the page and the handler cannot run on a deleted one.
        exportFailed_ = true;
        kit::Sheet* alert = presentExportFailed(this);
        connect(alert, &kit::Sheet::closed, this, [this] { exportFailed_ = false; });
    });
}

} // namespace tavlin
