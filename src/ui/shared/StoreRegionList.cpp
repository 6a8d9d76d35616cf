/*
 * Shows a searchable list of storefronts, either as a sheet with a Done button or as the place
 * where the data region is chosen. The constructor sets up a header and a list that are rebuilt
 * from values, with the search field between them. An applied search, a change of the region
 * history and a pick all lead to refresh(), which gathers the current code, the applied query and
 * the history and hands them to both parts. The list's rows call select(), which writes the bound
 * region in data-region mode before refreshing. Sections are made in content(), which also reads
 * the filtered storefronts straight from the search object.
 */
#include "ui/shared/StoreRegionList.h"

#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "store/RegionHistoryStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/shared/RegionRow.h"
#include "ui/shared/RegionSearch.h"
#include "ui/shared/StorefrontMenu.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

constexpr int sheetWidth = 520;
constexpr int sheetContentHeight = 520;

// Joins the section and the code, as in "popular.us", so a storefront that appears in two sections
// has two different row names.
QString sectionKey(const char* section, const StoreRegion& region) {
    return QString::fromLatin1(section) + u'.' + region.code();
}

} // namespace

CountriesView::Services CountriesView::sharedServices(std::function<void()> openTipJar) {
    return {RegionHistoryStore::shared(), LinkOpener::shared(), std::move(openTipJar)};
}

CountriesView::CountriesView(RegionBinding regionCode, Mode mode, Services services, QWidget* parent)
    : QWidget(parent)
    , regionCode_(std::move(regionCode))
    , mode_(mode)
    , services_(std::move(services))
    , search_(new RegionSearch(this)) {
    setObjectName(QStringLiteral("storeRegionList"));
    // The builder runs with the code passed to set(), so the header depends on the current
    // storefront and needs no update of its own parts.
    auto* top = new Bound<QString>([this](const QString& current) { return View(header(current)); });
    header_ = top;
    // Shown carries the query, the history and the current code together, so one set() describes
    // the whole list.
    auto* list = new Bound<Shown>([this](const Shown& shown) { return View(content(shown)); });
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list_ = list;
    QWidget* field = SearchField{localized("Search region or code"),
                                 [this](const QString& text) { search_->setQuery(text); }}
                         .name(QStringLiteral("regionSearch"))
                         .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(12);
    layout->addWidget(top);
    layout->addWidget(field);
    layout->addWidget(list, 1);
    setMinimumHeight(sheetContentHeight);
    // Both signals reach the same refresh(), which reads everything anew; it does not matter which
    // of them arrived or in what order.
    connect(search_, &RegionSearch::applied, this, &CountriesView::refresh);
    connect(&services_.history, &RegionHistoryStore::codesChanged, this, &CountriesView::refresh);
    // The first fill: until this call neither the header nor the list has been given a value.
    refresh();
}

// Puts a new view into a sheet on `anchor`. The result can be null, so callers have to check it
// before use.
Sheet* CountriesView::present(QWidget* anchor, RegionBinding regionCode, Mode mode, Services services) {
    auto* list = new CountriesView(std::move(regionCode), mode, std::move(services));
    Sheet* sheet =
        Sheet::present(anchor, {.width = sheetWidth, .name = QStringLiteral("storeRegionSheet")}, View(list));
    // Done only emits dismissRequested; this connection is what closes the sheet. When no sheet
    // came up, nobody else takes the view, so it is deleted here.
    if (sheet)
        connect(list, &CountriesView::dismissRequested, sheet, &Sheet::close);
    else
        delete list;
    return sheet;
}

// Turns a stored code into one the catalogue knows: "US" becomes "us" if that is supported, while
// an empty or unknown code gives the system default.
QString CountriesView::currentCode(const QString& regionCode) {
    const QString lower = regionCode.toLower();
    return StoreRegionCatalog::isSupported(lower) ? lower : StoreRegionCatalog::systemDefaultCode();
}

void CountriesView::select(const StoreRegion& region) {
    // Only data-region mode changes the binding; in the other mode a pick leaves the bound region
    // as it was.
    if (mode_ == Mode::dataRegion)
        regionCode_.set(region.code());
    StorefrontMenu::recordAndOpen(region, services_.history, services_.opener);
    // No change signal of the binding is connected in this class, so the new current storefront
    // shows up through this explicit call.
    refresh();
}

void CountriesView::refresh() {
    const QString current = currentCode(regionCode_.get());
    // The casts rely on the constructor having stored exactly these Bound types in header_ and
    // list_; change the types in both places together.
    static_cast<Bound<QString>*>(header_)->set(current);
    static_cast<Bound<Shown>*>(list_)->set({search_->appliedQuery(), services_.history.codes(), current});
}

QWidget* CountriesView::header(const QString& current) {
    PageHeaderParts parts;
    if (mode_ == Mode::dataRegion) {
        const StoreRegion region(current);
        parts.subtitle = region.flag() + u' ' + region.localizedName();
        // The support button depends on the callback: an empty openTipJar means no button at all.
        if (services_.openTipJar) {
            QWidget* heart = Button{QString(), services_.openTipJar, ButtonKind::plain}
                                 .symbol("heart")
                                 .name(QStringLiteral("supportButton"))
                                 .build();
            // The button has a symbol and an empty title, so screen readers get their text from
            // here.
            heart->setAccessibleName(localized("Support"));
            heart->setToolTip(localized("Support"));
            parts.trailing = View(heart);
        }
    } else {
        parts.trailing =
            Button{localized("Done"), [this] { Q_EMIT dismissRequested(); }, ButtonKind::secondary}.name(
                QStringLiteral("storeRegionDone"));
    }
    return PageHeader{localized("Store Portal"), std::move(parts)}.build();
}

QWidget* CountriesView::content(const Shown& shown) {
    // Tested on the filtered catalogue, so a query without matches replaces the whole list, the
    // closing note included.
    if (search_->allRegions().empty())
        return EmptyStateView{localized("No Regions Found"),
                              localized("Try another region name or two-letter code."), "globe"}
            .build();
    const bool picksData = mode_ == Mode::dataRegion;
    std::vector<View> rows;
    auto addSection = [&](const QString& title, const char* key, const std::vector<StoreRegion>& regions) {
        rows.emplace_back(regionSectionHeader(title));
        // Each row captures its region by value, because some of the vectors passed in are
        // temporaries or locals that end with this function.
        for (const StoreRegion& region : regions)
            rows.emplace_back(RegionRow{region, RegionRowStyle::portal,
                                        picksData && region.code() == shown.current,
                                        [this, region] { select(region); }, sectionKey(key, region)});
        rows.emplace_back(Spacer{8});
    };
    // Goes by the applied query, not the typed one, so the sections stay in place until the
    // search's delay has passed.
    const bool searching = !shown.query.isEmpty();
    if (!searching) {
        if (picksData)
            addSection(localized("Current"), "current", {StoreRegion(shown.current)});
        if (const auto recent = historyRegions(shown.history, shown.current); !recent.empty())
            addSection(localized("History"), "history", recent);
        std::vector<StoreRegion> popular;
        // In data-region mode the current storefront already has a section of its own, so it is
        // left out here. With "us" current, a popular list of us, gb, jp shows gb and jp; in the
        // other mode it shows all three.
        for (const StoreRegion& region : search_->popularRegions())
            if (!picksData || region.code() != shown.current)
                popular.push_back(region);
        addSection(localized("Popular"), "popular", popular);
    }
    // The catalogue section is not thinned out: the current and popular storefronts appear in it
    // again, under different row names.
    addSection(searching ? localized("Results") : localized("All Regions"), searching ? "results" : "all",
               search_->allRegions());
    rows.emplace_back(
        Text{localized("Opening the App Store switches your storefront to the selected region."),
             Font::caption, Color::textSecondary});
    return ScrollPage{{.maxWidth = QWIDGETSIZE_MAX,
                       .padding = Insets::symmetric(0, 2),
                       .spacing = 2,
                       .name = QStringLiteral("regionList")},
                      std::move(rows)}
        .build();
}

} // namespace tavlin
