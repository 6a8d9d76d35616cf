// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RegionPickerView.h"

#include "language/Localized.h"
#include "platform/ReviewPromptService.h"
#include "store/RegionHistoryStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/shared/RegionSearch.h"
#include "ui/shared/RegionSections.h"

namespace tavlin {

using namespace kit;

namespace {

// Builds the region sheet and keeps its list in step with three things: the applied query, the
// region history and the bound code. `refresh` gathers them into one `Shown` value and hands it to
// the bound list, which builds its rows through `content`. A pressed row and the Return key both
// end in `select`, which writes the code, records it and asks to be dismissed.
constexpr int sheetWidth = 460;
constexpr int sheetContentHeight = 480; // the sheet is 520 high with its padding

} // namespace

RegionPickerView::RegionPickerView(RegionBinding selectedCode, Services services, QWidget* parent)
    : QWidget(parent)
    , selectedCode_(std::move(selectedCode))
    , history_(services.history)
    , prompts_(services.prompts)
    , search_(new RegionSearch(this)) {
    setObjectName(QStringLiteral("regionPicker"));
    auto* list = new Bound<Shown>([this](const Shown& shown) { return View(content(shown)); });
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list_ = list;
    QWidget* header =
        Row{{.spacing = 8, .align = Align::center},
            Text{localized("Select Region"), Font::pageTitle}.lines(1),
            Stretch{},
            Button{localized("Close"), [this] { Q_EMIT dismissRequested(); }, ButtonKind::secondary}.name(
                QStringLiteral("regionPickerClose"))}
            .build();
    // The cast below relies on this being a `SearchFieldView`; another widget type returned here
    // would break the two connections that follow.
    QWidget* field = regionSearchField(objectName(), localized("Search by name or code"), search_);
    // Return takes the first region the typed text finds; Down moves into the list.
    auto* searchField = static_cast<SearchFieldView*>(field);
    connect(searchField, &QLineEdit::returnPressed, this, [this, searchField] {
        // With blank text the list holds regions nobody searched for, and Return would pick the
        // first of them.
        if (searchField->text().trimmed().isEmpty())
            return;
        // Applied at once so that `allRegions` answers for the text as it stands when Return is
        // pressed. When nothing matches, the sheet stays open and the choice is unchanged.
        search_->applyNow(searchField->text());
        if (!search_->allRegions().empty())
            select(search_->allRegions().front());
    });
    connect(searchField, &SearchFieldView::movedDown, this, [this] {
        // Focus goes to the first visible row found and the search ends there; with no visible row
        // it stays in the field.
        for (auto* row : list_->findChildren<PressableBase*>())
            if (row->isVisible()) {
                row->setFocus(Qt::TabFocusReason);
                return;
            }
    });
    layOutRegionSheet(*this, header, field, list, sheetContentHeight);
    connect(search_, &RegionSearch::applied, this, &RegionPickerView::refresh);
    connect(&history_, &RegionHistoryStore::codesChanged, this, &RegionPickerView::refresh);
    // The first fill, since the connections above only report later changes.
    refresh();
}

Sheet* RegionPickerView::present(QWidget* anchor, RegionBinding selectedCode, Services services) {
    auto* picker = new RegionPickerView(std::move(selectedCode), services);
    Sheet* sheet = Sheet::present(anchor, {.width = sheetWidth, .name = QStringLiteral("regionPickerSheet")},
                                  View(picker));
    // The picker is created without a parent. When no sheet comes back, nothing has taken it over,
    // so it is deleted here and the caller receives null.
    if (sheet)
        connect(picker, &RegionPickerView::dismissRequested, sheet, &Sheet::close);
    else
        delete picker;
    return sheet;
}

void RegionPickerView::select(const StoreRegion& region) {
    // The code is written before it is recorded: a change in the history runs `refresh`, which
    // reads the bound code and so finds the new one to mark.
    selectedCode_.set(region.code());
    history_.record(region.code());
    Q_EMIT dismissRequested();
    // The sheet has closed by the time this asks.
    prompts_.requestIfEligibleAfter(ratingDelay, QStringLiteral("region_change"));
}

void RegionPickerView::refresh() {
    list_->set({search_->appliedQuery(), history_.codes(), selectedCode_.get()});
}

QWidget* RegionPickerView::content(const Shown& shown) {
    // No region to list, so a placeholder takes the place of all sections.
    if (search_->allRegions().empty())
        return noRegionsView();
    RegionSections sections(objectName(), RegionRowStyle::picker, shown.selected,
                            [this](const StoreRegion& region) { select(region); });
    // Goes by the applied query, not the text in the field, and so agrees with the regions
    // `search_` returns. History and Popular are left out during a search, leaving the matches
    // alone in the list.
    const bool searching = !shown.query.isEmpty();
    if (!searching) {
        // The heading is added only when there are recent regions to put under it.
        if (const auto recent = historyRegions(shown.history, shown.selected); !recent.empty())
            sections.add(localized("History"), "history", recent);
        sections.add(localized("Popular"), "popular", search_->popularRegions());
    }
    sections.addCatalogue(search_->allRegions(), searching);
    return sections.build();
}

} // namespace tavlin
