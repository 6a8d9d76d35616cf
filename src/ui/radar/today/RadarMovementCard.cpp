// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarMovementCard.h"

#include "graphics/Typography.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/radar/today/RadarBoard.h"
#include "ui/radar/today/RadarCardParts.h"
#include "ui/radar/today/RadarLayouts.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankDeltaBadge.h"
#include "ui/shared/RankingCells.h"

#include <QWidget>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Builds the movers card from a filter and the list already worked out for it. build() puts the
// title and a segmented picker over up to shownRows rows, or over a short notice when the list is
// empty, and row() makes one pressable line per app. The card changes nothing itself: a chosen
// segment goes to onFilter and a chosen app to onSelect, so the caller has to supply a new card
// for a new choice.
constexpr int pickerWidth = 200;

View row(ImageMemoryCache& images, const RankChange& change,
         const std::function<void(const RankingApp&)>& onSelect) {
    const RankingApp& app = change.app;
    const QString name = AppNameFormatter::displayName(app.name);
    // An app at rank 12 reads "#12 · " followed by its category.
    const QString place =
        QStringLiteral("#") + QString::number(app.rank) + QStringLiteral(" · ") + categoryText(app);
    // The handler captures the app by value although `app` is a reference here, since the row
    // outlives the list it was built from.
    QWidget* pressable = Pressable{Row{{.spacing = 8, .align = Align::center, .padding = {4, 0, 4, 0}},
                                       AppIcon{images, app.artworkURLString, 32, 12},
                                       Column{{.spacing = 1, .align = Align::fill},
                                              Text{name, Font::rowTitle, Color::textPrimary}.lines(1),
                                              Text{place, Font::caption, Color::textSecondary}.lines(1)},
                                       Spacer{4},
                                       RankDeltaBadge{change.delta, change.isNewEntry}},
                                   [onSelect, app] { onSelect(app); }, name}
                             .build();
    pressable->setObjectName(QStringLiteral("radarMover"));
    // The menu items are made inside the callback, so the label is translated when the callback
    // runs. The item does the same as pressing the row.
    attachContextMenu(pressable, [onSelect, app] {
        return std::vector<MenuItem>{
            {localized("Inspect"), Symbol("sidebar.right"), [onSelect, app] { onSelect(app); }}};
    });
    return pressable;
}

} // namespace

QWidget* RadarMovementCard::build() const {
    const auto label = [] {
        return RadarTitleLabel{"list.bullet.rectangle", localized("Today's Movers"), Font::headline};
    };
    // Called once for each of the two header arrangements below, so each gets its own control.
    const auto picker = [this] {
        QStringList titles;
        for (const RadarMovementFilter each : allRadarMovementFilters)
            titles.push_back(pickerLabel(each));
        // Titles are added in the order of allRadarMovementFilters, so a segment's index is also
        // the filter's index in that array: falling is 2.
        const auto index =
            std::ranges::find(allRadarMovementFilters, filter) - allRadarMovementFilters.begin();
        // The handler copies onFilter and does not capture `this`, because the card description
        // may be gone by the time a segment is chosen.
        auto onChange = onFilter;
        QWidget* control = Segmented{titles, int(index),
                                     [onChange](int chosen) {
                                         // Only 0 to 2 index the array; another value, such as -1
                                         // for no selection, is ignored.
                                         if (chosen >= 0 && chosen < int(allRadarMovementFilters.size()))
                                             onChange(allRadarMovementFilters[std::size_t(chosen)]);
                                     },
                                     localized("Movement")}
                               .build();
        control->setObjectName(QStringLiteral("radarMovementPicker"));
        control->setMaximumWidth(pickerWidth);
        return control;
    };
    std::vector<View> rows;
    // Takes the first rows in the order given: 9 changes show 6 rows, 4 show 4.
    for (std::size_t i = 0; i < std::min(shownRows, changes.size()); ++i)
        rows.push_back(row(images, changes[i], onSelect));
    // The notice depends on the chosen list alone, so one filter can show it while another has
    // rows.
    View body = changes.empty() ? View(Column{{.spacing = 0, .padding = {12, 0, 12, 0}},
                                              Text{localized("No qualifying movement in this snapshot."),
                                                   Font::caption, Color::textTertiary}
                                                  .name(QStringLiteral("radarMoversEmpty"))})
                                : View(Column{{.spacing = 4}, std::move(rows)});
    QWidget* card = Card{
        Column{
            {.spacing = 12},
            // Side by side only where the whole title fits beside the picker.
            FirstThatFits{Row{{.spacing = 8, .align = Align::center}, label(), Stretch{}, picker()},
                          Column{{.spacing = 8, .align = Align::leading}, label(), picker()}},
            body,
            Stretch{}}}.build();
    card->setObjectName(QStringLiteral("radarMovementCard"));
    return card;
}

} // namespace tavlin
