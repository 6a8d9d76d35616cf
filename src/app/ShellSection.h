// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The sections the sidebar lists, each with the page it shows. A page is built from what it depends on
// and owns nothing of the shell; the shell deletes it when the section or the language changes.

#include "ui/radar/AutoRadarHomeSection.h"
#include "ui/shared/AppTab.h"
#include "ui/shared/CountriesView.h"
#include "ui/shared/RegionPickerView.h"

#include <functional>
#include <vector>

class QWidget;

namespace tavlin {

class AppCommandCenter;
class AppServices;
class FavoritesViewModel;
class HomeRegionSetting;
class InspectorStore;
class LanguageStore;

struct PageContext {
    AppServices& services;
    AppCommandCenter& commands;
    InspectorStore& inspector;
    HomeRegionSetting& homeRegion;
    LanguageStore& language;
    FavoritesViewModel& favorites; // the window's one, which its refresh loop keeps current
};

struct ShellSection {
    AppTab tab;
    // Builds the section's page; none leaves the detail area empty.
    std::function<QWidget*(const PageContext&)> makePage;
};

// Where the region pickers and the storefront list record a choice, in the program.
RegionPickerView::Services regionPickerServices(AppServices& services);
CountriesView::Services storefrontServices(AppServices& services);

// What the radar's section on Today's Radar works with in the program.
AutoRadarHomeServices autoRadarServices(const PageContext& context);

// The sections of the program in sidebar order, one line each.
std::vector<ShellSection> shellSections();

// What the window offers beyond its sections. Each entry point is shown only once the view that answers it
// exists, so that no button leads nowhere.
struct ShellOffers {
    bool appSearch = false; // the search field and Ctrl+K, answered by the search sheet
    bool inspector = false; // the inspector tile, answered by the inspector column
};
ShellOffers shellOffers();

} // namespace tavlin
