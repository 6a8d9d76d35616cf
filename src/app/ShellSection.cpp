#include "app/ShellSection.h"

#include "favorites/FavoritesStore.h"
#include "ui/rankings/RankingsView.h"
#include "ui/shared/HomeRegionSetting.h"

namespace tavlin {

namespace {

QWidget* topCharts(const PageContext& context) {
    auto* page = new RankingsView(
        {.favorites = FavoritesStore::shared(), .commands = context.commands, .inspector = context.inspector},
        context.homeRegion.code());
    QObject::connect(&context.homeRegion, &HomeRegionSetting::codeChanged, page,
                     &RankingsView::setRegionCode);
    return page;
}

} // namespace

std::vector<ShellSection> shellSections() {
    return {
        {AppTab::rankings, topCharts},
    };
}

ShellOffers shellOffers() {
    return {.appSearch = false, .inspector = false};
}

} // namespace tavlin
