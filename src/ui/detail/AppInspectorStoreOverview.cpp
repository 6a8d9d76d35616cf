// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppInspectorStoreOverview.h"

#include "core/ByteCount.h"
#include "core/DateText.h"
#include "core/Format.h"
#include "core/NumberText.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "store/AppNameFormatter.h"
#include "store/AppStoreLinks.h"
#include "store/TavlinOnlineAPIService.h"
#include "ui/detail/AppDetailRankViewModel.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/detail/AppInspectorHeatMap.h"
#include "ui/detail/AppInspectorViewModel.h"
#include "ui/detail/InspectorSectionCard.h"
#include "ui/detail/ScreenshotGalleryView.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankingCells.h"
#include "ui/shared/translation/TranslationTextView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Shows one app's store page as a column of sections fed by two models, one for the store record
// and purchases, the other for the ranks across storefronts. Most sections pair a reader, which
// copies what they show from the models into a small value, with a function that builds a view
// from that value. Model signals lead to refresh, which runs the readers again; the heat map
// instead follows the rank model itself. The rank load runs as a task of its own, which is stopped
// before a new one starts and before the widget goes.
const QString emDash = QStringLiteral("\u2014");

// The rank inside `app` is the one shownRank chose, which can differ from the rank the app was
// listed with.
struct Header {
    RankingApp app;
    std::optional<AppLookup> record;
    bool loading = false;
    friend bool operator==(const Header&, const Header&) = default;
};

struct Tiles {
    QString flag; // of the storefront the rank is of
    std::int64_t rank = 0;
    int countries = 0;
    QString size;
    friend bool operator==(const Tiles&, const Tiles&) = default;
};

// The view reads these in order: a filled list first, then loading, then failed. With none of them
// the app has no purchases. retryAt matters in the failed case alone.
struct Purchases {
    std::vector<InAppPurchase> list;
    bool loading = false;
    bool failed = false;
    std::optional<QDateTime> retryAt;
    friend bool operator==(const Purchases&, const Purchases&) = default;
};

struct Failure {
    std::optional<QString> message;
    friend bool operator==(const Failure&, const Failure&) = default;
};

// A view function has to return some view; a section with nothing to show returns this one.
View nothing() {
    auto* empty = new QWidget;
    empty->setFixedHeight(0);
    return View(empty);
}

View statTile(const ProgramText& title, const TextPiece& value, const QString& name) {
    return Backdrop{
        {.fill = Color::inset, .stroke = Color::cardStroke, .padding = Insets::symmetric(4, 8), .name = name},
        Column{{.spacing = 2, .align = Align::center},
               Text{title, Font::micro, Color::textTertiary}.lines(1).align(Qt::AlignHCenter),
               Text{value.text(), Font::statValue, Color::textPrimary}.lines(1).align(Qt::AlignHCenter)}};
}

// The rating part of the header line: the record's, else the listed one, else a spinner while loading.
// A middle dot parts it from the rank before it; without a rank it stands alone.
View ratingPart(const Header& header, bool afterRank) {
    const QString separator = afterRank ? QStringLiteral("\u00B7 ") : QString();
    // The record wins even when it holds no ratings: a record with a count of 0 reads "No Ratings
    // Yet" although the listed app may carry a count.
    if (header.record) {
        const QString text = header.record->ratingCount < 1
                                 ? localized("No Ratings Yet")
                                 : ratingLineText(header.record->averageRating, header.record->ratingCount);
        return Text{separator + text, Font::micro, Color::textTertiary}.lines(1);
    }
    // The listed rating needs both its average and a count of at least 1; otherwise it is treated
    // as unknown rather than as unrated.
    if (header.app.averageRating && header.app.ratingCount && *header.app.ratingCount >= 1)
        return Text{separator + ratingLineText(*header.app.averageRating, *header.app.ratingCount),
                    Font::micro, Color::textTertiary}
            .lines(1);
    if (header.loading)
        return View(new Spinner(10));
    return nothing();
}

View headerView(const Header& state, ImageMemoryCache& images) {
    // The line is gathered in a list because the rank badge may be missing; ratingPart is told
    // whether it is there, so that no separator stands at the start.
    std::vector<View> line;
    // Rank 0 means the app holds no rank: no badge then.
    if (state.app.rank > 0)
        line.emplace_back(Text{localized("Overall") + QStringLiteral(" #") + QString::number(state.app.rank),
                               Font::micro, Color::accentBright}
                              .lines(1));
    line.push_back(ratingPart(state, state.app.rank > 0));
    line.emplace_back(Stretch{});
    return View(
        Row{{.spacing = 12, .align = Align::leading},
            AppIcon{images, state.app.artworkURLString, 48, 12},
            Column{{.spacing = 4},
                   Text{AppNameFormatter::displayName(state.app.name), Font::headline, Color::textPrimary}
                       .lines(2)
                       .name(QStringLiteral("overviewName")),
                   Text{state.app.developer, Font::caption, Color::textSecondary}.lines(1),
                   Row{{.spacing = 4, .align = Align::center}, std::move(line)}}});
}

View tilesView(const Tiles& state) {
    return View(Row{
        {.spacing = 8, .align = Align::fill},
        statTile(localized("Current Region"), flagLed(state.flag, currentRankTile(state.rank)),
                 QStringLiteral("tile.rank")),
        statTile(localized("Countries"), QString::number(state.countries), QStringLiteral("tile.countries")),
        statTile(localized("Package Size"), state.size, QStringLiteral("tile.size"))});
}

View screenshotsView(const QStringList& urls, ImageMemoryCache& images) {
    if (urls.isEmpty())
        return nothing();
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    for (int index = 0; index < urls.size(); ++index) {
        auto* thumbnail = new ScreenshotThumbnail(urls[index], 168, images);
        thumbnail->setObjectName(QStringLiteral("screenshot-") + QString::number(index));
        // The route is pushed from the thumbnail, so it goes to the stack this strip is shown on.
        // It carries the whole list with the pressed index, not just the one picture.
        QObject::connect(thumbnail, &ScreenshotThumbnail::pressed, thumbnail, [thumbnail, urls, index] {
            AppDetailRouteDestination::push(thumbnail, {AppDetailRoute::Screenshots{urls, index}});
        });
        row->addWidget(thumbnail);
    }
    row->addStretch();
    auto* scroller = new QScrollArea;
    scroller->setWidget(strip);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The ignored width keeps a long row of pictures from widening the page; the strip scrolls
    // inside the width it is given.
    scroller->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The height is the 168 of a thumbnail, the strip's margins of 2 above and 2 below, and room
    // for the scroll bar. With a bar 17 high that makes 189, so the bar does not cover the
    // pictures when it appears.
    scroller->setFixedHeight(168 + 4 + scroller->horizontalScrollBar()->sizeHint().height());
    // Neither the viewport nor the strip paints a background, so the card shows through. The
    // strip's flag has to be cleared after setWidget, which turns it on.
    scroller->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
    return View(InspectorSectionCard{
        {InspectorSectionTitle{localized("Screenshots"), QString::number(urls.size())}, View(scroller)},
        QStringLiteral("screenshots")});
}

// Either a version or release notes is enough for the card. With notes alone the title stands
// without a version; with a version of 2.1 it ends in "v2.1". The notes are cut after 12 lines.
View latestVersionView(const std::optional<AppLookup>& record) {
    if (!record || (record->version.isEmpty() && record->releaseNotes.isEmpty()))
        return nothing();
    std::vector<View> parts{InspectorSectionTitle{
        localized("Latest Version"),
        record->version.isEmpty() ? std::nullopt : std::optional<QString>(u'v' + record->version)}};
    if (!record->releaseNotes.isEmpty())
        parts.emplace_back(Text{record->releaseNotes, Font::caption, Color::textSecondary}.lines(12));
    return View(InspectorSectionCard{std::move(parts), QStringLiteral("latestVersion")});
}

View purchaseRow(const InAppPurchase& purchase) {
    auto* dot = new BackdropView({.fill = Color::textTertiary, .stroke = std::nullopt, .cornerRadius = 2});
    dot->setFixedSize(3, 3);
    std::vector<View> row{View(dot), Text{purchase.name, Font::caption, Color::textSecondary}.lines(2),
                          Stretch{}};
    if (!purchase.price.isEmpty())
        row.emplace_back(Text{purchase.price, Font::digit, Color::textPrimary}.lines(1));
    return View(Row{{.spacing = 4, .align = Align::center}, std::move(row)});
}

void appendPurchasesFailure(std::vector<View>& parts, const Purchases& state,
                            const std::function<void()>& retry) {
    parts.emplace_back(
        Text{localized("The In-App Purchases could not be read."), Font::caption, Color::textSecondary});
    // The store asked for a pause: a retry before it ends would send nothing.
    if (state.retryAt)
        parts.emplace_back(
            Text{formatLocalized(localized("The App Store asks for a pause. You can try again at %@."),
                                 dateText(*state.retryAt, DateStyle::time)),
                 Font::caption, Color::textSecondary});
    // The button depends on whether a pause time is set, not on the clock: it stays disabled until
    // the section is built again from a state without one.
    parts.emplace_back(
        Row{{.align = Align::leading},
            Button{localized("Retry"), retry}.enabled(!state.retryAt).name(QStringLiteral("purchasesRetry")),
            Stretch{}});
}

// A list already read stays in view during a new load or after a failed one, since it is tested
// first. "No In-App Purchases" comes last, so it is not claimed while the answer is still open.
View purchasesView(const Purchases& state, const std::function<void()>& retry) {
    std::vector<View> parts{InspectorSectionTitle{localized("In-App Purchases")}};
    if (!state.list.empty()) {
        std::vector<View> rows;
        for (const InAppPurchase& purchase : state.list)
            rows.push_back(purchaseRow(purchase));
        parts.emplace_back(Column{{.spacing = 8}, std::move(rows)});
    } else if (state.loading) {
        parts.push_back(View(new Spinner(12)));
    } else if (state.failed) {
        appendPurchasesFailure(parts, state, retry);
    } else {
        parts.emplace_back(Text{localized("No In-App Purchases"), Font::caption, Color::textTertiary});
    }
    return View(InspectorSectionCard{std::move(parts), QStringLiteral("purchases")});
}

} // namespace

QString ratingLineText(double averageRating, std::int64_t ratingCount) {
    return decimalText(averageRating, 1) + QStringLiteral("\u2605 (") + compactCountText(ratingCount) + u')';
}

// A missing size, zero and a negative one all show the dash, as none of them is a size worth
// printing.
QString packageSizeText(const std::optional<std::int64_t>& bytes) {
    if (!bytes || *bytes < 1)
        return emDash;
    return fileSizeText(*bytes, emDash);
}

QString currentRankTile(std::int64_t rank) {
    return rank > 0 ? rankText(rank) : emDash;
}

// The members come first because build already reads both models through refresh. The signals are
// connected before the record's load starts, so a change reported during start is not missed.
AppInspectorStoreOverview::AppInspectorStoreOverview(RankingApp app, StoreRegion region, int totalCount,
                                                     const AppDetailServices& services, QWidget* parent)
    : QWidget(parent)
    , app_(std::move(app))
    , region_(std::move(region))
    , totalCount_(totalCount)
    , translating_(services.translating)
    , desktop_(services.desktop)
    , model_(std::make_unique<AppInspectorViewModel>(services.storeClient))
    , rankModel_(std::make_unique<AppDetailRankViewModel>(services.rankScanner, app_, region_)) {
    setObjectName(QStringLiteral("storeOverview"));
    build();
    for (auto signal :
         {&AppInspectorViewModel::metadataChanged, &AppInspectorViewModel::inAppPurchasesChanged,
          &AppInspectorViewModel::isLoadingChanged, &AppInspectorViewModel::loadErrorChanged})
        connect(model_.get(), signal, this, &AppInspectorStoreOverview::refresh);
    connect(rankModel_.get(), &AppDetailRankViewModel::boardChanged, this,
            &AppInspectorStoreOverview::refresh);

    model_->start(app_, region_);
    // An earlier rank load is stopped before the next is spawned, so two loads do not write the
    // same model side by side. The model asks for a new run through loadTokenChanged; the direct
    // call below makes the first one.
    const auto runRankLoad = [this] {
        rankLoad_.stop();
        rankLoad_.spawn([this](std::stop_token token) { return rankModel_->performLoad(token); });
    };
    connect(rankModel_.get(), &AppDetailRankViewModel::loadTokenChanged, this, runRankLoad);
    runRankLoad();
}

AppInspectorStoreOverview::~AppInspectorStoreOverview() {
    // The rank load stops before the model it writes goes.
    rankLoad_.stop();
}

// The listed rank wins when there is one. Otherwise the board is searched for this storefront: an
// app opened with rank 0 shows 37 once the board has a row for region_ with rank 37. Until then,
// or when it is not ranked there, the result is 0, which the header shows as no badge and the tile
// as a dash.
std::int64_t AppInspectorStoreOverview::shownRank() const {
    if (app_.rank > 0)
        return app_.rank;
    for (const AppDetailRankViewModel::Row& row : rankModel_->rows())
        if (row.region.code() == region_.code())
            return row.rank;
    return 0;
}

// Replaces the listed app and reads the sections again. Neither model is started anew, so the
// record and the rank board stay those asked for with the app given to the constructor.
void AppInspectorStoreOverview::setApp(const RankingApp& app) {
    if (app == app_)
        return;
    app_ = app;
    refresh();
}

// The storefront is a parameter because a chip of the heat map opens its own one, while the
// entries section passes region_. Without a numeric id, or when no link can be made, nothing
// opens.
void AppInspectorStoreOverview::openInStore(const StoreRegion& region) const {
    const auto id = app_.numericAppId();
    if (!id)
        return;
    if (const auto url = AppStoreLinks::app(*id, region, desktop_.hosts))
        desktop_.links.openWebAddress(*url);
}

// Serves the retry button of the purchases as well as that of the failure card.
void AppInspectorStoreOverview::retry() {
    model_->retry(app_, region_);
}

// Runs the readers in the order their sections were made, so the header and tiles are up to date
// before the later sections take their turns.
void AppInspectorStoreOverview::refresh() {
    for (const auto& refresher : refreshers_)
        refresher();
}

// What shows first is built at once; each section below it in a turn of its own, after the frame of the one
// above, so that opening an app or its record arriving never holds the window for all of them.
void AppInspectorStoreOverview::build() {
    // The order here is the order on the page and also that of the refreshers, as a braced list is
    // evaluated from left to right. Moving an entry changes both.
    QWidget* const sections[] = {headerSection(),        tilesSection(),       entriesSection(),
                                 heatMapSection(),       screenshotsSection(), aboutSection(),
                                 latestVersionSection(), purchasesSection(),   failureSection()};
    refresh();
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    for (QWidget* section : sections)
        layout->addWidget(section);
    layout->addStretch();
    auto* scroll = new ScrollPageView(column);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(scroll);
}

// Makes the widget of one section and registers how it is filled. The type T ties the two
// functions together: `read` produces the value that `view` draws. Sections made with Turn::now
// are set within refresh itself, so they suit what must be visible at once.
template <class T>
QWidget* AppInspectorStoreOverview::section(Turn turn, std::function<View(const T&)> view,
                                            std::function<T()> read) {
    auto* part = new Bound<T>(std::move(view));
    if (turn == Turn::now)
        refreshers_.push_back([part, read] { part->set(read()); });
    else
        refreshers_.push_back([part, read] { part->updateLater([part, read] { part->set(read()); }); });
    return part;
}

QWidget* AppInspectorStoreOverview::headerSection() {
    return section<Header>(
        Turn::now, [&images = desktop_.images](const Header& state) { return headerView(state, images); },
        [this] {
            // The rank is replaced in a copy. Written into app_ it would pass for the listed rank,
            // and shownRank would return it from then on without looking at the board.
            RankingApp shown = app_;
            shown.rank = shownRank();
            return Header{std::move(shown), model_->metadata(), model_->isLoading()};
        });
}

QWidget* AppInspectorStoreOverview::tilesSection() {
    return section<Tiles>(Turn::now, tilesView, [this] {
        const auto& record = model_->metadata();
        // The board has a row for each storefront where the app is ranked, so their number is the
        // count of countries; it grows as storefronts are scanned. Without a record the size shows
        // its dash.
        return Tiles{region_.flag(), shownRank(), int(rankModel_->rows().size()),
                     packageSizeText(record ? record->fileSizeBytes : std::nullopt)};
    });
}

QWidget* AppInspectorStoreOverview::entriesSection() {
    return section<std::optional<AppLookup>>(
        Turn::later,
        [this](const std::optional<AppLookup>& record) {
            return View(AppInspectorEntriesSection{app_, region_, record, [this] { openInStore(region_); }});
        },
        [this] { return model_->metadata(); });
}

// Both callbacks come back to this page: "Scan All" expands the same rank model that the tiles
// read, and a chip opens the app in the chip's storefront. No refresher is registered here.
QWidget* AppInspectorStoreOverview::heatMapSection() {
    return new AppInspectorHeatMap(
        *rankModel_, totalCount_, [this] { rankModel_->expand(); },
        [this](const StoreRegion& region) { openInStore(region); });
}

QWidget* AppInspectorStoreOverview::screenshotsSection() {
    return section<QStringList>(
        Turn::later,
        [&images = desktop_.images](const QStringList& urls) { return screenshotsView(urls, images); },
        [this] {
            const auto& record = model_->metadata();
            // Without a record there are no pictures, and the empty list makes the card vanish.
            return record ? record->screenshotURLStrings : QStringList();
        });
}

// A changed description starts with fresh translation state.
QWidget* AppInspectorStoreOverview::aboutSection() {
    return section<QString>(
        Turn::later,
        [this](const QString& text) {
            // An app without any description gets no card, not an empty one.
            if (text.isEmpty())
                return nothing();
            auto* body =
                new TranslationTextView(text, app_.appId, QStringLiteral("app_detail"),
                                        {.font = Font::caption, .color = Color::textSecondary}, translating_);
            body->setObjectName(QStringLiteral("aboutText"));
            return View(InspectorSectionCard{
                {Text{localized("About"), Font::micro, Color::textPrimary}.lines(1), View(body)},
                QStringLiteral("about")});
        },
        [this] {
            const auto& record = model_->metadata();
            // The record's description is preferred; the listed one fills in before the record
            // arrives and when the record has none.
            return record && !record->summary.isEmpty() ? record->summary : app_.summary;
        });
}

QWidget* AppInspectorStoreOverview::latestVersionSection() {
    return section<std::optional<AppLookup>>(Turn::later, latestVersionView,
                                             [this] { return model_->metadata(); });
}

QWidget* AppInspectorStoreOverview::purchasesSection() {
    return section<Purchases>(
        Turn::later, [this](const Purchases& state) { return purchasesView(state, [this] { retry(); }); },
        [this] {
            // The loading flag covers the whole model, so an empty list shows its spinner while
            // the record is still being loaded too.
            return Purchases{model_->inAppPurchases(), model_->isLoading(), model_->purchasesFailed(),
                             model_->purchasesRetryAt()};
        });
}

// The error is shown just while there is no record. If a later load fails with a record in hand,
// the page keeps showing that record without this card. A retry goes through the same path as the
// purchases' button.
QWidget* AppInspectorStoreOverview::failureSection() {
    return section<Failure>(
        Turn::later,
        [this](const Failure& state) {
            if (!state.message)
                return nothing();
            return View(InspectorSectionCard{
                {Text{*state.message, Font::caption, Color::textSecondary},
                 Row{{.align = Align::leading},
                     Button{localized("Retry"), [this] { retry(); }}.name(QStringLiteral("overviewRetry")),
                     Stretch{}}},
                QStringLiteral("overviewError")});
        },
        [this] { return Failure{model_->metadata() ? std::nullopt : model_->loadError()}; });
}

} // namespace tavlin
