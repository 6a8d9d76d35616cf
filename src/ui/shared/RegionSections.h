// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The list of a region sheet, section after section, and the frame the sheets share: a header, the search
// field and the list below them.
//
//   RegionSections sections(RegionRowStyle::picker, selected, [=](const StoreRegion& r) { select(r); });
//   sections.add(localized("Popular"), "popular", search.popularRegions());
//   sections.addCatalogue(search.allRegions(), searching);
//   return sections.build();

#include "ui/kit/View.h"
#include "ui/shared/RegionRow.h"

#include <functional>
#include <vector>

namespace tavlin {

class RegionSearch;

class RegionSections {
public:
    // Rows of `style` in the sheet named `sheet`, whose name begins each row's and the list's; the row of
    // `marked` (none when empty) carries the check mark.
    RegionSections(QString sheet, RegionRowStyle style, QString marked,
                   std::function<void(const StoreRegion&)> choose);

    // A captioned section; `key` names its rows ("<sheet>.<key>.<code>") apart from the same storefront's
    // rows in other sections.
    void add(const QString& title, const char* key, const std::vector<StoreRegion>& regions);
    // Every storefront, or the results of an applied search.
    void addCatalogue(const std::vector<StoreRegion>& regions, bool searching);
    void addNote(kit::View note) { rows_.push_back(std::move(note)); }
    // The sections in a scrolling list.
    QWidget* build();

private:
    QString sheet_;
    RegionRowStyle style_;
    QString marked_;
    std::function<void(const StoreRegion&)> choose_;
    std::vector<kit::View> rows_;
};

// What a region list shows when the catalogue has no storefront.
QWidget* noRegionsView();

// The search field of the region sheet named `sheet` ("<sheet>.search"), feeding `search`.
QWidget* regionSearchField(const QString& sheet, const QString& prompt, RegionSearch* search);

// Lays `sheet` out as `header` above `field` above `list`, which takes the height left; the field takes the
// focus when the sheet does.
void layOutRegionSheet(QWidget& sheet, QWidget* header, QWidget* field, QWidget* list, int minimumHeight);

} // namespace tavlin
