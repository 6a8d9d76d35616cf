// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RegionSections.h"

#include "language/Localized.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/StateViews.h"
#include "ui/shared/RegionSearch.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;
using namespace Qt::StringLiterals;

// Only stores the settings; rows are made by the add calls and become widgets in build().
RegionSections::RegionSections(QString sheet, RegionRowStyle style, QString marked,
                               std::function<void(const StoreRegion&)> choose)
    : sheet_(std::move(sheet))
    , style_(style)
    , marked_(std::move(marked))
    , choose_(std::move(choose)) {}

// Appends a caption, one row per storefront and a closing gap, so sections appear in the order of
// the calls. An empty `regions` still leaves its caption and gap.
void RegionSections::add(const QString& title, const char* key, const std::vector<StoreRegion>& regions) {
    rows_.emplace_back(regionSectionHeader(title));
    for (const StoreRegion& region : regions)
        rows_.emplace_back(RegionRow{region, style_, !marked_.isEmpty() && region.code() == marked_,
                                     [choose = choose_, region] { choose(region); },
                                     sheet_ + u'.' + QLatin1StringView(key) + u'.' + region.code()});
    rows_.emplace_back(Spacer{8});
}

// `searching` selects just the caption and the key; the caller passes `regions` already filtered.
void RegionSections::addCatalogue(const std::vector<StoreRegion>& regions, bool searching) {
    add(searching ? localized("Results") : localized("All Regions"), searching ? "results" : "all", regions);
}

// Moves the rows out, so a RegionSections is good for one build().
QWidget* RegionSections::build() {
    return ScrollPage{{.maxWidth = QWIDGETSIZE_MAX,
                       .padding = Insets::symmetric(0, 2),
                       .spacing = 2,
                       .name = sheet_ + u".list"_s},
                      std::move(rows_)}
        .build();
}

QWidget* noRegionsView() {
    return EmptyStateView{localized("No Regions Found"),
                          localized("Try another region name or two-letter code."), "globe"}
        .build();
}

QWidget* regionSearchField(const QString& sheet, const QString& prompt, RegionSearch* search) {
    // The field keeps the bare pointer, so `search` must live as long as the field can report
    // text.
    return SearchField{prompt, [search](const QString& text) { search->setQuery(text); }}
        .name(sheet + u".search"_s)
        .build();
}

void layOutRegionSheet(QWidget& sheet, QWidget* header, QWidget* field, QWidget* list, int minimumHeight) {
    auto* layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins({});
    layout->setSpacing(12);
    layout->addWidget(header);
    layout->addWidget(field);
    layout->addWidget(list, 1);
    sheet.setMinimumHeight(minimumHeight);
    // The sheet opens ready for typing.
    sheet.setFocusProxy(field);
}

} // namespace tavlin
