// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppReviewsView.h"

#include "core/DateText.h"
#include "core/Format.h"
#include "core/NumberText.h"
#include "language/LanguageBundle.h"
#include "language/Localized.h"
#include "store/AppReview.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/detail/AppReviewsViewModel.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/shared/translation/TranslateAllBar.h"
#include "ui/shared/translation/TranslationTextView.h"

#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Builds the reviews page of one app from snapshots of its model and filters it by stars without
// rebuilding it. When the model changes, its values are packed into a Shown and handed to a Bound
// widget, whose builder picks a loading, error, empty or list page. While it builds the list, the
// builder records the rows, the filter title and the translate bar, and applyFilter later shows,
// hides and updates these. The constructor connects the model before it starts the load, so the
// load's signals reach the page.
QString stars(std::int64_t count) {
    // The count is clamped before it becomes a length: 7 gives five stars, and -1 gives an empty
    // string.
    return QString(int(std::clamp<std::int64_t>(count, 0, 5)), QChar(0x2605));
}

// One snapshot of the model's values, so that the builder works from a single argument. The
// defaulted equality compares field by field, the reviews included.
struct Shown {
    kit::LoadState state = kit::LoadState::idle();
    std::vector<AppReview> reviews;
    double average = 0;
    std::int64_t count = 0;
    // Set when the review page failed although the rating arrived, so the state can be loaded
    // while this holds a message.
    std::optional<QString> reviewsError;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// The stretches at both ends keep the line centred. Letter spacing is widened only when the flag
// is not an emoji.
View regionLine(const StoreRegion& region) {
    return Row{{.spacing = 4, .align = Align::center},
               Stretch{},
               Text{region.flag(), Font::caption, Color::textPrimary}.lines(1).tracking(
                   region.flagEmoji() ? 0 : 0.6),
               Text{region.localizedName(), Font::caption, Color::textTertiary}.lines(1),
               Text{region.code().toUpper(), Font::digit, Color::textTertiary}.lines(1),
               Stretch{}};
}

// The count, not the average, decides whether there is a rating: with a count of 0 the average is
// not shown at all. An average of 4.56 is written with one decimal, so it reads as 4.6, while the
// stars get the unrounded value. The region line closes the card in both cases.
View summaryCard(const Shown& shown, const StoreRegion& region) {
    std::vector<View> parts;
    if (shown.count > 0) {
        parts.push_back(Text{formatLocalized(u"%.1f", shown.average), Font::ratingHero, Color::textPrimary}
                            .lines(1)
                            .align(Qt::AlignHCenter));
        parts.push_back(Row{{.align = Align::center}, Stretch{}, StarRating{shown.average, 16}, Stretch{}});
        parts.push_back(
            Text{QStringLiteral("(") + integerText(shown.count) + u')', Font::caption, Color::textTertiary}
                .lines(1)
                .align(Qt::AlignHCenter));
    } else {
        parts.push_back(Text{localized("No Ratings Yet"), Font::headline, Color::textPrimary}.lines(1).align(
            Qt::AlignHCenter));
    }
    parts.push_back(regionLine(region));
    return Card{{.padding = Insets::all(16), .name = QStringLiteral("reviewsSummary")},
                Column{{.spacing = 8}, std::move(parts)}};
}

QString dateText(const AppReview& review) {
    if (!review.date)
        return {};
    // Qualified so that the call reaches the tavlin function of this name; the helper itself sits
    // in the nearer scope and would hide it from a plain call.
    return tavlin::dateText(*review.date, DateStyle::abbreviated);
}

// Title and version are left out when empty, while a missing date becomes empty text, so the
// author line keeps its layout. The card's name carries the review id, which tells the rows apart.
View reviewRow(const AppReview& review, const QString& appId, const Translating& translating) {
    std::vector<View> header;
    if (!review.title.isEmpty())
        header.push_back(Text{review.title, Font::rowTitle, Color::textPrimary}.lines(2));
    // Added even without a title, so the stars stay at the trailing edge.
    header.push_back(Stretch{});
    header.push_back(StarRating{double(review.rating), 10});
    std::vector<View> parts{
        Row{{.spacing = 8, .align = Align::leading}, std::move(header)},
        Row{{.spacing = 4, .align = Align::center},
            Text{review.author, Font::caption, Color::textSecondary}.lines(1),
            Stretch{},
            Text{dateText(review), Font::caption, Color::textTertiary}.lines(1)},
        View(new TranslationTextView(
            review.content, appId, QStringLiteral("app_reviews"),
            {.font = Font::subheadline, .color = Color::textSecondary, .lineSpacing = 3}, translating))};
    if (!review.version.isEmpty())
        parts.push_back(Text{u'v' + review.version, Font::micro, Color::textTertiary}.lines(1));
    return Card{{.flat = true, .padding = Insets::all(16), .name = QStringLiteral("review-") + review.id},
                Column{{.spacing = 8}, std::move(parts)}};
}

} // namespace

std::map<std::int64_t, int> ratingCounts(const std::vector<AppReview>& reviews) {
    std::map<std::int64_t, int> counts;
    // The map's operator creates a missing entry at 0 before it is raised, so ratings of 5, 3 and
    // 5 give {3: 1, 5: 2}.
    for (const AppReview& review : reviews)
        ++counts[review.rating];
    return counts;
}

std::vector<AppReview> filteredReviews(const std::vector<AppReview>& reviews,
                                       std::optional<std::int64_t> filter) {
    // Tests whether a filter is present, not its value: a filter of 0 is a filter and keeps only
    // reviews rated 0.
    if (!filter)
        return reviews;
    std::vector<AppReview> kept;
    for (const AppReview& review : reviews)
        if (review.rating == *filter)
            kept.push_back(review);
    return kept;
}

QString ratingFilterTitle(std::optional<std::int64_t> filter) {
    return filter ? stars(*filter) : localized("All Ratings");
}

AppReviewsView::AppReviewsView(QString appId, QString regionCode, TavlinOnlineAPIService& service,
                               Translating translating, QWidget* parent)
    : QWidget(parent)
    , appId_(std::move(appId))
    , region_(routeRegion(regionCode))
    , translating_(std::move(translating))
    , model_(std::make_unique<AppReviewsViewModel>(service)) {
    setObjectName(QStringLiteral("reviewsPage"));
    // The builder runs with a snapshot but also writes rows_, filterTitle_, filteredEmpty_ and
    // translateAll_, so these describe the list page built last.
    auto* content = new Bound<Shown>([this](const Shown& shown) -> View {
        switch (shown.state.kind()) {
        // Idle looks like loading because the first refresh runs before the model has been
        // started.
        case kit::LoadState::Kind::idle:
        case kit::LoadState::Kind::loading:
            return LoadingStateView{localized("Loading reviews…")};
        case kit::LoadState::Kind::failed:
            return ErrorStateView{shown.state.message(), [this] { reload(); }};
        case kit::LoadState::Kind::loaded:
            break;
        }
        std::vector<View> items{summaryCard(shown, region_)};
        // Covers two cases, told apart by reviewsError: the store gave no reviews, or the page of
        // reviews failed. The rating summary stays above the card in both, and Retry loads rating
        // and reviews again.
        if (shown.reviews.empty()) {
            items.push_back(Card{
                {.padding = Insets::all(24), .name = QStringLiteral("reviewsEmpty")},
                Column{
                    {.spacing = 8, .align = Align::center},
                    SymbolIcon{shown.reviewsError ? Symbol("exclamationmark.bubble") : Symbol("text.bubble"),
                               28, Color::textTertiary},
                    Text{shown.reviewsError.value_or(localized("No Reviews Found")), Font::headline,
                         Color::textPrimary}
                        .align(Qt::AlignHCenter),
                    Button{localized("Retry"), [this] { reload(); }}.name(QStringLiteral("reviewsRetry"))}});
            return ScrollPage{{.maxWidth = 720, .padding = Insets::all(16), .spacing = 12}, std::move(items)};
        }
        items.push_back(filterBar(ratingCounts(shown.reviews)));
        // Built for every list, even when rows are visible, so applyFilter only has to switch its
        // visibility when a rating has no reviews.
        filteredEmpty_ =
            Card{{.flat = true, .padding = Insets::all(16), .name = QStringLiteral("reviewsFilteredEmpty")},
                 Text{localized("No Reviews for This Rating"), Font::caption, Color::textSecondary}}
                .build();
        items.emplace_back(filteredEmpty_.data());
        // Every row is built once per page: a star filter only shows and hides them, so a row keeps its
        // translation and the bar keeps translating across filters.
        rows_.clear();
        for (const AppReview& review : shown.reviews) {
            QWidget* row = reviewRow(review, appId_, translating_).build();
            // The id is kept beside the widget so that applyFilter can find the review again. The
            // QPointer turns null when the page holding the row is destroyed.
            rows_.emplace_back(review.id, row);
            items.emplace_back(row);
        }
        return ScrollPage{{.maxWidth = 720,
                           .padding = Insets::all(16),
                           .spacing = 12,
                           .name = QStringLiteral("reviewsList")},
                          std::move(items)};
    });
    content_ = content;
    // The filter is applied after the snapshot is handed over, because the builder is what fills
    // the rows and pointers applyFilter works on. A filter chosen earlier therefore also holds for
    // a reloaded list.
    refresh_ = [this, content] {
        content->set({model_->state(), model_->reviews(), model_->averageRating(), model_->ratingCount(),
                      model_->reviewsError()});
        applyFilter();
    };
    connect(model_.get(), &AppReviewsViewModel::changed, this, &AppReviewsView::refresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{localized("Ratings & Reviews")}.build());
    layout->addWidget(content, 1);
    // Fills the page from the idle model first. The load starts last, when the connection and the
    // layout are in place.
    refresh();
    model_->start(appId_, region_);
}

// Defined here, where AppReviewsViewModel is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
AppReviewsView::~AppReviewsView() = default;

void AppReviewsView::setRatingFilter(std::optional<std::int64_t> stars) {
    if (ratingFilter_ == stars)
        return;
    ratingFilter_ = stars;
    applyFilter();
}

// Makes the chip that opens the star menu and the translate bar beside it. The counts are those of
// the whole loaded page, so they stay the same when a filter hides rows.
QWidget* AppReviewsView::filterBar(const std::map<std::int64_t, int>& counts) {
    auto* title = new TextView(ratingFilterTitle(ratingFilter_), {.font = Font::micro, .maxLines = 1});
    filterTitle_ = title;
    auto* chip = Backdrop{{.fill = Color::glass,
                           .stroke = Color::cardStroke,
                           .cornerRadius = 100,
                           .padding = Insets::symmetric(12, 8)},
                          Row{{.spacing = 4, .align = Align::center},
                              View(title),
                              SymbolIcon{"chevron.down", 10, Color::textTertiary}}}
                     .build();
    auto* menuButton = new PressableArea(chip, localized("All Ratings"));
    menuButton->setObjectName(QStringLiteral("ratingFilter"));
    // The button is the connection's context, so the connection ends with it. The counts are
    // captured by value because the builder's map is gone by the time of a click.
    connect(menuButton, &QAbstractButton::clicked, menuButton, [this, menuButton, counts] {
        const auto checked = [this](std::optional<std::int64_t> entry) {
            // Comparing optionals makes the "All Ratings" entry match when no filter is set. The
            // menu is built on each click, so the checkmark follows the current filter.
            return ratingFilter_ == entry ? std::optional<Symbol>(Symbol("checkmark")) : std::nullopt;
        };
        std::vector<MenuItem> items{
            {localized("All Ratings"), checked(std::nullopt), [this] { setRatingFilter(std::nullopt); }}};
        for (std::int64_t star = 5; star >= 1; --star) {
            // A rating without reviews has no entry in the map and is listed with 0. With {5: 3,
            // 4: 1} the menu shows 3, 1, 0, 0, 0 from five stars down to one.
            const auto found = counts.find(star);
            items.push_back(
                {stars(star) + QStringLiteral("  ") + integerText(found == counts.end() ? 0 : found->second),
                 checked(star), [this, star] { setRatingFilter(star); }});
        }
        popUpMenuUnder(menuButton, items);
    });
    // Once the reader has asked for it, every later list (another star, a reload) translates by itself.
    auto* translateAll = new TranslateAllBar(
        appId_, QStringLiteral("app_reviews"), [this] { autoTranslate_ = true; }, translating_);
    translateAll->setObjectName(QStringLiteral("translateAll"));
    translateAll_ = translateAll;
    return Row{{.spacing = 8, .align = Align::center}, View(menuButton), Stretch{}, View(translateAll)}
        .build();
}

void AppReviewsView::applyFilter() {
    // filterBar stores a TextView here, which is what makes the cast valid; the null check covers
    // a page without a filter bar.
    if (filterTitle_)
        static_cast<TextView*>(filterTitle_.data())->setText(ratingFilterTitle(ratingFilter_));
    const std::vector<AppReview>& reviews = model_->reviews();
    QStringList texts;
    for (const auto& [id, row] : rows_) {
        const auto review = std::ranges::find(reviews, id, &AppReview::id);
        // A row is shown only if its review is still in the model and matches the filter. With
        // ratings 5, 3, 5 and a filter of 5, the first and third rows stay and two texts are
        // collected.
        const bool shown = review != reviews.end() && (!ratingFilter_ || review->rating == *ratingFilter_);
        if (row)
            row->setVisible(shown);
        if (shown)
            texts.append(review->content);
    }
    // No collected text means no visible row, so the list of texts also decides whether the notice
    // appears.
    if (filteredEmpty_)
        filteredEmpty_->setVisible(texts.isEmpty());
    if (translateAll_) {
        auto* bar = static_cast<TranslateAllBar*>(translateAll_.data());
        // Set before the texts, so the bar already knows whether to start by itself when the new
        // list reaches it.
        bar->setAutoStart(autoTranslate_);
        bar->setTexts(texts);
    }
}

// The closure keeps the typed Bound<Shown> pointer. Shown exists only in this source, so the class
// itself can hold just the base pointer.
void AppReviewsView::refresh() {
    refresh_();
}

void AppReviewsView::reload() {
    // Goes through retry rather than start, because the model skips a load whose app and region it
    // already holds.
    model_->retry(appId_, region_);
}

} // namespace tavlin
