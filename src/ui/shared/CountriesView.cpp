// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/CountriesView.h"

#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "store/RegionHistoryStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/shared/RegionSearch.h"
#include "ui/shared/RegionSections.h"
#include "ui/shared/StorefrontMenu.h"

namespace tavlin {

using namespace kit;

namespace {

// Shows the storefronts as a header and a list, each rebuilt from a plain value handed to its
// Bound. refresh() is the one place that makes those values, from the region binding, the applied
// query and the history. The constructor, a choice, a newly applied query and a change of the
// history all lead there. The mode decides whether a choice also writes the binding, and what the
// header and the list offer.
constexpr int sheetWidth = 520;
constexpr int sheetContentHeight = 520;

} // namespace

CountriesView::CountriesView(RegionBinding regionCode, Mode mode, Services services, QWidget* parent)
    : QWidget(parent)
    , regionCode_(std::move(regionCode))
    , mode_(mode)
    , services_(std::move(services))
    , search_(new RegionSearch(this)) {
    setObjectName(QStringLiteral("storeRegionList"));
    // The header depends on the current code alone, while the list also takes the query and the
    // history, so typing a search hands the header the same value as before.
    auto* top = new Bound<QString>([this](const QString& current) { return View(header(current)); });
    header_ = top;
    auto* list = new Bound<Shown>([this](const Shown& shown) { return View(content(shown)); });
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list_ = list;
    layOutRegionSheet(*this, top,
                      regionSearchField(objectName(), localized("Search region or code"), search_), list,
                      sheetContentHeight);
    connect(search_, &RegionSearch::applied, this, &CountriesView::refresh);
    connect(&services_.history, &RegionHistoryStore::codesChanged, this, &CountriesView::refresh);
    // Gives the header and the list their first values; until then neither has been set.
    refresh();
}

Sheet* CountriesView::present(QWidget* anchor, RegionBinding regionCode, Mode mode, Services services) {
    auto* list = new CountriesView(std::move(regionCode), mode, std::move(services));
    Sheet* sheet =
        Sheet::present(anchor, {.width = sheetWidth, .name = QStringLiteral("storeRegionSheet")}, View(list));
    // Done reaches the sheet through `dismissRequested`. When no sheet could be shown, the list
    // has no parent and is deleted here, and the caller gets null.
    if (sheet)
        connect(list, &CountriesView::dismissRequested, sheet, &Sheet::close);
    else
        delete list;
    return sheet;
}

QString CountriesView::currentCode(const QString& regionCode) {
    return StoreRegion::orSystemDefault(regionCode).code();
}

void CountriesView::select(const StoreRegion& region) {
    // The binding is written before the choice is recorded, so that a refresh set off by the
    // history's signal already finds the new region as current.
    if (mode_ == Mode::dataRegion)
        regionCode_.set(region.code());
    StorefrontMenu::recordAndOpen(region, services_.history, services_.hosts, services_.opener);
    // Nothing here listens to the binding, so a choice that leaves the history unchanged needs
    // this call to show the new current region.
    refresh();
}

void CountriesView::refresh() {
    // The bound code may be empty or unknown; from here on, header and list work with the code of
    // a real storefront.
    const QString current = currentCode(regionCode_.get());
    header_->set(current);
    list_->set({search_->appliedQuery(), services_.history.codes(), current});
}

QWidget* CountriesView::header(const QString& current) {
    PageHeaderParts parts;
    if (mode_ == Mode::dataRegion) {
        const StoreRegion region = StoreRegion::orSystemDefault(current);
        parts.subtitle = region.flag() + u' ' + region.localizedName();
        if (services_.openTipJar) {
            QWidget* heart = Button{QString(), services_.openTipJar, ButtonKind::plain}
                                 .symbol("heart")
                                 .name(QStringLiteral("supportButton"))
                                 .build();
            // The button has a symbol and an empty title, so these two texts are its only words.
            heart->setAccessibleName(localized("Support"));
            heart->setToolTip(localized("Support"));
            parts.trailing = View(heart);
        }
    } else {
        // Only storefront mode has a Done button; in `dataRegion` mode the header doesn't emit
        // `dismissRequested`.
        parts.trailing =
            Button{localized("Done"), [this] { Q_EMIT dismissRequested(); }, ButtonKind::secondary}.name(
                QStringLiteral("storeRegionDone"));
    }
    return PageHeader{localized("Store Portal"), std::move(parts)}.build();
}

QWidget* CountriesView::content(const Shown& shown) {
    // Without any region there is nothing to divide into sections, whatever the mode or query.
    if (search_->allRegions().empty())
        return noRegionsView();
    const bool picksData = mode_ == Mode::dataRegion;
    // In storefront mode the current region is not a choice made in this list, so an empty code is
    // passed in its place.
    RegionSections sections(objectName(), RegionRowStyle::portal, picksData ? shown.current : QString(),
                            [this](const StoreRegion& region) { select(region); });
    // Only whether the query is empty matters here, as the regions themselves come from `search_`.
    // The text is part of Shown so that each new query makes a different value.
    const bool searching = !shown.query.isEmpty();
    if (!searching) {
        if (picksData)
            sections.add(localized("Current"), "current", {StoreRegion::orSystemDefault(shown.current)});
        // The history section is left out when it would have no rows, as before the first choice.
        if (const auto recent = historyRegions(shown.history, shown.current); !recent.empty())
            sections.add(localized("History"), "history", recent);
        std::vector<StoreRegion> popular;
        // In `dataRegion` mode the current region already stands on top, so it is not repeated:
        // with "us" current, a popular "us" is skipped. Storefront mode has no such section and
        // keeps it.
        for (const StoreRegion& region : search_->popularRegions())
            if (!picksData || region.code() != shown.current)
                popular.push_back(region);
        sections.add(localized("Popular"), "popular", popular);
    }
    sections.addCatalogue(search_->allRegions(), searching);
    sections.addNote(Text{localized("Opening the App Store switches your storefront to the selected region."),
                          Font::caption, Color::textSecondary});
    return sections.build();
}

} // namespace tavlin
