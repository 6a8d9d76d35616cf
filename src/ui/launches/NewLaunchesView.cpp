// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/launches/NewLaunchesView.h"

#include "core/DateText.h"
#include "language/Localized.h"
#include "ui/kit/Bound.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Page.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/TileButton.h"
#include "ui/launches/LaunchDetailView.h"
#include "ui/launches/NewLaunchesRow.h"
#include "ui/launches/NewLaunchesViewModel.h"
#include "ui/shared/AppCommandCenter.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Shows the ranked launches under a header with the period picker and the refresh button, and
// pushes a detail page over them when a row is opened. A choice or a refresh goes to the view
// model, whose signals come back here. Each signal about the list, its state or its time copies
// the model's current values into Header or Content, and the two bound widgets build their views
// from those values alone. The widgets therefore have to exist before the first signal is
// connected.
constexpr int contentWidth = 720;

// The picker's titles, this index and the picker's callback all follow the order of
// allLaunchPeriods, which is what leads an index back to the period it was made from.
int indexOf(LaunchPeriod period) {
    return int(std::ranges::find(allLaunchPeriods, period) - allLaunchPeriods.begin());
}

// Holds `content` to the page's width, centred in whatever room there is.
QWidget* centred(QWidget* content) {
    auto* frame = new QWidget;
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins({});
    // The side stretches of 0 get nothing until the content, with its stretch of 1, has reached
    // its maximum: in 1000 pixels the content takes 720 and each side 140.
    layout->addStretch(0);
    content->setMaximumWidth(contentWidth);
    layout->addWidget(content, 1);
    layout->addStretch(0);
    return frame;
}

} // namespace

// All that the header's builder reads, compared as a whole. Anything new the header is to show
// belongs in here, or a change to it would go unnoticed.
struct NewLaunchesView::Header {
    std::optional<QDateTime> lastSyncedAt;
    LaunchPeriod period = LaunchPeriod::today;
    bool loading = false;
    friend bool operator==(const Header&, const Header&) = default;
};

// The list travels with its state because the posts are shown only when the state is loaded.
struct NewLaunchesView::Content {
    LoadState state = LoadState::idle();
    std::vector<LaunchPost> posts;
    friend bool operator==(const Content&, const Content&) = default;
};

NewLaunchesView::NewLaunchesView(AppCommandCenter& commands, DesktopServices desktop,
                                 std::unique_ptr<NewLaunchesViewModel> viewModel, QWidget* parent)
    : QWidget(parent)
    , commands_(commands)
    , desktop_(desktop)
    , viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("newLaunchesPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // buildRoot also sets header_ and content_, which the handlers and the first refresh below use
    // without a check.
    root_ = buildRoot();
    stack_ = new NavigationStack(root_, this);
    layout->addWidget(stack_);

    // The header needs the state too, for its refresh button, so both parts follow it.
    connect(viewModel_.get(), &NewLaunchesViewModel::stateChanged, this, [this] {
        refreshHeader();
        refreshContent();
    });
    connect(viewModel_.get(), &NewLaunchesViewModel::postsChanged, this, &NewLaunchesView::refreshContent);
    connect(viewModel_.get(), &NewLaunchesViewModel::lastSyncedAtChanged, this,
            &NewLaunchesView::refreshHeader);
    // Sent only while an older list is on show; the message appears over that list instead of
    // replacing it.
    connect(viewModel_.get(), &NewLaunchesViewModel::refreshFailed, this,
            [this](const QString& message) { root_->showToast(message, ToastKind::failure); });
    // Only changes of the counter reload; its value when the page appears does not.
    connect(&commands_, &AppCommandCenter::refreshTokenChanged, this, &NewLaunchesView::refresh);
    refreshHeader();
    // Set at once and not through updateLater, so the page has its content before the first load
    // begins.
    content_->set({viewModel_->state(), viewModel_->posts()});
    loadPeriod();
}

NewLaunchesView::~NewLaunchesView() = default;

QString NewLaunchesView::subtitle(const std::optional<QDateTime>& lastSyncedAt) {
    if (!lastSyncedAt)
        return localized("Trending new products from Product Hunt, refreshed every day.");
    return localized("Last synced") + QStringLiteral(" · ") +
           dateText(*lastSyncedAt, DateStyle::abbreviatedWithTime);
}

QString NewLaunchesView::periodTitle(LaunchPeriod period) {
    switch (period) {
    case LaunchPeriod::today:
        return localized("Today");
    case LaunchPeriod::week:
        return localized("This Week");
    case LaunchPeriod::month:
        return localized("This Month");
    case LaunchPeriod::year:
        return localized("This Year");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new period lacks its title.
    return {};
}

// Choosing the current period again does nothing; loading it anew is left to refresh(). period_
// has to change before the two calls, since both read it.
void NewLaunchesView::setPeriod(LaunchPeriod period) {
    if (period == period_)
        return;
    period_ = period;
    refreshHeader();
    loadPeriod();
}

// The detail page holds its own copy of the launch, so it keeps its content when the list
// underneath is replaced.
void NewLaunchesView::open(const LaunchPost& post) {
    auto* detail = new LaunchDetailView(post, desktop_);
    connect(detail, &LaunchDetailView::backRequested, stack_, &NavigationStack::pop);
    stack_->push(detail);
}

void NewLaunchesView::loadPeriod() {
    viewModel_->show(period_);
}

void NewLaunchesView::refresh() {
    viewModel_->refresh(period_);
}

Page* NewLaunchesView::buildRoot() {
    auto* root = new Page;
    root->setObjectName(QStringLiteral("newLaunchesRoot"));

    header_ = new Bound<Header>([this](const Header& shown) -> View {
        QStringList titles;
        for (const LaunchPeriod period : allLaunchPeriods)
            titles.append(periodTitle(period));
        QWidget* picker = Segmented{titles, indexOf(shown.period),
                                    [this](int index) {
                                        // Clamped so that an index outside the list cannot read
                                        // past it: -1 would choose the first period.
                                        setPeriod(allLaunchPeriods[std::size_t(
                                            std::clamp(index, 0, int(allLaunchPeriods.size()) - 1))]);
                                    },
                                    localized("Period")}
                              .build();
        picker->setObjectName(QStringLiteral("launchPeriod"));
        picker->setToolTip(localized("Period"));
        QWidget* reload = TileButton{"arrow.clockwise", localized("Refresh"), [this] { refresh(); }}
                              .name(QStringLiteral("launchRefresh"))
                              .build();
        // Disabled only in the loading state. While an older list stays visible during a fetch the
        // state is loaded, and the button can still be used.
        reload->setEnabled(!shown.loading);
        return PageHeader{
            localized("Product Hunt"),
            {.subtitle = subtitle(shown.lastSyncedAt),
             .trailing = Row{{.spacing = 8, .align = Align::center}, View(picker), View(reload)}}};
    });
    auto* headerFrame = centred(header_);
    // Replaces the zero margins set by centred(), so the space lies around the header's maximum
    // width and not within it.
    headerFrame->layout()->setContentsMargins(16, 16, 16, 12);
    root->addHeader(headerFrame);

    content_ = new Bound<Content>([this](const Content& shown) -> View {
        switch (shown.state.kind()) {
        // Idle looks the same as loading, so the page does not flash an empty state before its
        // first load.
        case LoadState::Kind::idle:
        case LoadState::Kind::loading:
            return LoadingStateView{localized("Loading launches…")};
        case LoadState::Kind::failed:
            // Trying again goes through refresh(), so the fresh cached copy is not consulted.
            return ErrorStateView{shown.state.message(), [this] { refresh(); }};
        case LoadState::Kind::loaded:
            break;
        }
        // Only reached once loaded, so an empty list here is a real answer and not one still to
        // come.
        if (shown.posts.empty())
            return EmptyStateView{
                localized("No Launches"),
                localized("There are no launches in this period yet. Try another period or refresh later."),
                "flame"};
        std::vector<View> rows;
        // The rank is the position in the list, beginning at 1. The callback copies the launch
        // because `shown` is only a reference lent to this builder.
        for (std::size_t i = 0; i < shown.posts.size(); ++i)
            rows.emplace_back(NewLaunchesRow{desktop_, shown.posts[i], int(i) + 1,
                                             [this, post = shown.posts[i]] { open(post); }});
        return ScrollPage{{.maxWidth = contentWidth,
                           .padding = {.top = 0, .leading = 16, .bottom = 24, .trailing = 16},
                           .spacing = 0,
                           .name = QStringLiteral("launchScroll")},
                          Column{{.spacing = 2, .name = QStringLiteral("launchList")}, std::move(rows)}};
    });
    root->setBody(content_);
    return root;
}

void NewLaunchesView::refreshHeader() {
    header_->set(
        {viewModel_->lastSyncedAt(), period_, viewModel_->state().kind() == LoadState::Kind::loading});
}

// The list that arrives with an answer is built in a turn of its own, after the frame the page has drawn
// by then.
void NewLaunchesView::refreshContent() {
    // The model is read when the update runs and not when it is asked for, so several signals in a
    // row all end with the newest state and list.
    content_->updateLater([this] { content_->set({viewModel_->state(), viewModel_->posts()}); });
}

} // namespace tavlin
