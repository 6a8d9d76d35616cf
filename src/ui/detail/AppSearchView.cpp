// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppSearchView.h"

#include "core/Clock.h"
#include "favorites/FavoritesStore.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "platform/ReviewPromptService.h"
#include "ui/detail/AppDetailScreen.h"
#include "ui/detail/AppRowList.h"
#include "ui/detail/FavoriteState.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppSearchViewModel.h"

#include <QLineEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;
using namespace std::chrono_literals;

// Runs a search sheet: typed text is debounced, sent to the view model, and answered with either
// the result list or a page that explains the state. The model's state and result signals lead to
// refresh, which rebuilds the page from the model and the settled query. Details are pushed on a
// navigation stack over the search page, so the query and results remain underneath. Favourites
// come from a shared store and are narrowed to the sheet's region before the list gets them.
AppSearchView::AppSearchView(StoreRegion region, const AppDetailServices& services, QWidget* parent)
    : QWidget(parent)
    , region_(std::move(region))
    , services_(services)
    , favorites_(services_.favorites)
    , model_(std::make_unique<AppSearchViewModel>(services_.storeClient))
    , list_(new AppRowList(services.desktop.images)) {
    setObjectName(QStringLiteral("appSearch"));
    // The sheet asks for room for the field and a screenful of results (sizeHint), and makes do with fewer
    // in a low window, where the results scroll by themselves.
    setMinimumSize(520, 360);
    list_->setObjectName(QStringLiteral("searchResults"));
    connect(list_, &AppRowList::chosen, this, &AppSearchView::openDetail);

    QWidget* field = SearchField{localized("Search by name, App ID or link"),
                                 [this](const QString& text) { setQuery(text); }}
                         .name(QStringLiteral("searchField"))
                         .build();
    // Down moves into the results; Return opens the first result, Up from the first goes back to the field.
    auto* searchField = static_cast<SearchFieldView*>(field);
    connect(searchField, &SearchFieldView::movedDown, this, [this] { focusResults(); });
    connect(searchField, &QLineEdit::returnPressed, this, [this] {
        // The list is hidden while a state page is in front, so Return cannot open a result the
        // reader does not see.
        if (!model_->results().empty() && list_->isVisible())
            openDetail(model_->results().front());
    });
    list_->setFieldAbove(field);
    QWidget* top =
        Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(16, 12)},
            Text{localized("Search Apps"), Font::pageTitle}.lines(1),
            Stretch{},
            Button{localized("Close"), [this] { Q_EMIT closeRequested(); }, ButtonKind::secondary}.name(
                QStringLiteral("searchClose"))}
            .build();
    // Left empty here; each refresh fills it with the title and the number of results.
    header_ = new QWidget;
    auto* headerLayout = new QVBoxLayout(header_);
    headerLayout->setContentsMargins(16, 4, 16, 0);

    auto* body = new QWidget;
    pages_ = new QStackedLayout(body);
    auto* resultsPage = new QWidget;
    auto* resultsLayout = new QVBoxLayout(resultsPage);
    resultsLayout->setContentsMargins(12, 0, 12, 24);
    resultsLayout->addWidget(header_);
    resultsLayout->addWidget(list_, 1);
    // Added first so that it has index 0, which refresh relies on to return to the results. State
    // pages come after it and are removed again.
    pages_->addWidget(resultsPage);

    auto* root = new QWidget;
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins({});
    rootLayout->setSpacing(0);
    rootLayout->addWidget(top);
    auto* fieldRow = new QVBoxLayout;
    fieldRow->setContentsMargins(16, 0, 16, 8);
    fieldRow->addWidget(field);
    rootLayout->addLayout(fieldRow);
    rootLayout->addWidget(body, 1);
    root->setFocusProxy(field);

    stack_ = new NavigationStack(root);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(stack_);
    // Focus given to the view lands in the search field; present relies on this when it calls
    // setFocus on the view.
    setFocusProxy(field);

    connect(model_.get(), &AppSearchViewModel::stateChanged, this, &AppSearchView::refresh);
    connect(model_.get(), &AppSearchViewModel::resultsChanged, this, &AppSearchView::refresh);
    connect(model_.get(), &AppSearchViewModel::answered, this, &AppSearchView::promptForRatingAfterAFind);
    connect(&favorites_, &FavoritesStore::changed, this, &AppSearchView::refreshFavorites);
    // The favourites are in place before the first search. That search has an empty query, so the
    // sheet opens with the page that invites typing.
    refreshFavorites();
    runSearch();
}

QSize AppSearchView::sizeHint() const {
    // Takes the larger value in each direction: a layout hint of 480 by 600 becomes 520 by 600.
    return QWidget::sizeHint().expandedTo(QSize(520, 560));
}

AppSearchView::~AppSearchView() {
    // The waiting task uses members of this view, so it is stopped before they are destroyed.
    debounce_.stop();
}

// Returns the sheet that shows the search, new or already open. An open sheet keeps the region it
// was made with; the region passed in is used only for a new one. Only visible sheets directly
// under the anchor's window count as open.
Sheet* AppSearchView::present(QWidget* anchor, StoreRegion region, const AppDetailServices& services) {
    // One search sheet at a time: asking again brings the open one forward with its field focused.
    if (anchor)
        for (auto* open : anchor->window()->findChildren<Sheet*>(QStringLiteral("searchSheet"),
                                                                 Qt::FindDirectChildrenOnly))
            if (open->isVisible()) {
                open->raise();
                if (auto* view = open->findChild<AppSearchView*>())
                    view->focusField();
                return open;
            }
    auto* view = new AppSearchView(std::move(region), services);
    Sheet* sheet = Sheet::present(anchor, {.width = 560, .name = QStringLiteral("searchSheet")}, View(view));
    QPointer<Sheet> guard = sheet;
    // The sheet is both the connection's context and the guarded pointer, so a close request after
    // it has gone does nothing.
    connect(view, &AppSearchView::closeRequested, sheet, [guard] {
        if (guard)
            guard->close();
    });
    view->setFocus();
    return sheet;
}

// Each edit stops the pending wait and starts another. Typing "map" with 100 ms between the
// letters gives one search, 250 ms after the "p".
void AppSearchView::setQuery(const QString& query) {
    query_ = query;
    debounce_.stop();
    debounce_.spawn([this](std::stop_token token) -> Task<void> {
        co_await sleepFor(250ms, token);
        // The text is trimmed and compared with the last settled query, so adding a space to
        // "map", or changing it and changing it back within the wait, does not search again.
        const QString settled = query_.trimmed();
        if (settled == debouncedQuery_)
            co_return;
        debouncedQuery_ = settled;
        runSearch();
    });
}

// Searches at once with the last settled query, past both the wait and the check for equal text.
void AppSearchView::retry() {
    ++retryToken_;
    runSearch();
}

void AppSearchView::runSearch() {
    // Refreshed before the search because the settled query also decides which page is shown, and
    // no signal of the model reports a change of it.
    refresh();
    model_->find(debouncedQuery_, region_, QStringLiteral("app_search"));
}

// Only the newest search answers, so its term is the one shown.
void AppSearchView::promptForRatingAfterAFind() {
    if (!debouncedQuery_.isEmpty() && model_->state() == LoadState::loaded() && !model_->results().empty())
        // The rating request outlives the sheet; the service asks at most once in 30 days.
        services_.reviewPrompts.requestIfEligibleAfter(600ms, QStringLiteral("app_search"));
}

void AppSearchView::refreshFavorites() {
    QSet<std::int64_t> ids;
    // The same app kept as a favourite in another region gets no star here.
    for (const FavoriteApp& favorite : favorites_.favorites())
        if (favorite.regionCode == region_.code())
            ids.insert(favorite.appId);
    list_->rows().setFavoriteIds(std::move(ids));
}

// Replaces the state page and the header on every call. A null state_ after the branches means
// there are results to show.
void AppSearchView::refresh() {
    if (state_) {
        pages_->removeWidget(state_);
        // Deleted later, not at once: "Try Again" sits on this page and leads here from its own
        // click, so the button must outlive the call.
        state_->deleteLater();
        state_ = nullptr;
    }
    const LoadState& state = model_->state();
    // Checked first, so a cleared field shows the invitation whatever state or results the model
    // still holds.
    if (debouncedQuery_.isEmpty()) {
        state_ = EmptyStateView{localized("Search the App Store"),
                                localized("Type an app name, a numeric App ID or paste an App Store link."),
                                "magnifyingglass"}
                     .build();
    } else if (state.kind() == LoadState::Kind::idle || state.kind() == LoadState::Kind::loading) {
        state_ = LoadingStateView{localized("Searching…")}.build();
    } else if (state.kind() == LoadState::Kind::failed) {
        state_ =
            Column{{.spacing = 12, .align = Align::center},
                   Stretch{},
                   EmptyStateView{localized("Search Failed"), state.message(), "exclamationmark.triangle"},
                   Button{localized("Try Again"), [this] { retry(); }}.name(QStringLiteral("searchTryAgain")),
                   Stretch{}}
                .build();
    } else if (model_->results().empty()) {
        state_ =
            EmptyStateView{localized("No Apps Found"),
                           localized("Try a different name or check the numeric App ID."), "magnifyingglass"}
                .build();
    }
    // Called for every state; the list model ignores an equal list, so a repeated refresh keeps
    // the current row.
    list_->rows().setApps(model_->results());
    // Removes only the layout item; the widget it held is deleted below. On the first call there
    // is no item, and deleting the null pointer does nothing.
    delete header_->layout()->takeAt(0);
    const auto children = header_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
    header_->layout()->addWidget(
        Row{{.spacing = 8, .align = Align::center},
            Text{localized("Results"), Font::micro, Color::textSecondary}.lines(1),
            Stretch{},
            Text{QString::number(model_->results().size()), Font::digit, Color::textTertiary}.lines(1).name(
                QStringLiteral("resultsCount"))}
            .build());
    if (state_) {
        pages_->addWidget(state_);
        pages_->setCurrentWidget(state_);
    } else {
        pages_->setCurrentIndex(0);
    }
}

void AppSearchView::focusResults() {
    // While a state page is in front the focus stays where it is, since the list cannot be seen.
    if (list_->model()->rowCount() == 0 || !list_->isVisible())
        return;
    list_->setFocus(Qt::TabFocusReason);
    // The first row becomes current only if none is, so coming back from the field returns to the
    // row left before.
    if (!list_->currentIndex().isValid())
        list_->setCurrentIndex(list_->model()->index(0, 0));
}

void AppSearchView::focusField() {
    // With a detail page on the stack the field is covered, so the focus is not taken from that
    // page.
    if (stack_->depth() > 0)
        return;
    if (auto* field = findChild<QLineEdit*>(QStringLiteral("searchField"))) {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    }
}

// Used for a chosen row and for Return in the field. The favourite state is made for this app in
// the sheet's region and handed to the new screen, and the signal goes out after the screen has
// been pushed.
void AppSearchView::openDetail(const RankingApp& app) {
    auto* favorite = new FavoriteState(favorites_, app, region_.code());
    auto* screen = new AppDetailScreen(app, region_, favorite, true, services_);
    stack_->push(screen);
    Q_EMIT detailOpened(app);
}

} // namespace tavlin
