// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionDirectionDeck.h"

#include "core/Format.h"
#include "language/Localized.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Button.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/kit/Tooltip.h"
#include "ui/research/MissionDirectionCard.h"

namespace tavlin {

using namespace kit;

// Draws the candidate directions as pressable tracks, with a preview of the current one and a
// confirm button below. build() asks shownDirection() once, and that answer drives the highlighted
// track, the preview card and whether the button is enabled. Choices go out through onSelect and
// onConfirm and change nothing here, so the caller has to store the selection and build the deck
// again to show it.
QString MissionDirectionDeck::trackLabel(std::size_t index) {
    if (index < 1 || index > 3)
        return localized("Primary track");
    // The letter is counted from A, so index 1 gives B and index 3 gives D. The range check above
    // keeps it within those three letters.
    return formatLocalized(localized("Backup %@"), QString(QChar(u'A' + char16_t(index))));
}

// In English, index 1 with a fit score of 74 reads "Backup B · Fit 74".
QString MissionDirectionDeck::badgeText(const MissionDirection& direction, std::size_t index) {
    return trackLabel(index) + QStringLiteral(" · ") +
           formatLocalized(localized("Fit %d"), qint64(direction.fitScore));
}

QString MissionDirectionDeck::benchmarkText(const MissionDirection& direction) {
    // Returning early avoids a label followed by a separator and no names.
    if (direction.benchmarks.empty())
        return {};
    QStringList names;
    for (const QString& name : direction.benchmarks)
        names.append(name);
    return localized("Benchmarks") + QStringLiteral(" · ") + names.join(QStringLiteral(" / "));
}

// An explicit selection wins even if it is not among the directions; it is then previewed while no
// track is marked, unless one shares its id. Without a selection the first direction is shown, and
// the result is empty only when there is no direction either.
std::optional<MissionDirection> MissionDirectionDeck::shownDirection() const {
    if (selected)
        return selected;
    if (!directions.empty())
        return directions.front();
    return std::nullopt;
}

QWidget* MissionDirectionDeck::build() const {
    const auto shown = shownDirection();
    std::vector<View> header{
        View(SymbolLabel{"square.stack.3d.up", localized("Candidate directions")}),
        View(Text{localized("Stage 1 · Pick the track your research agent should go deep on."), Font::caption,
                  Color::textSecondary})};
    if (retryCount >= 1)
        header.emplace_back(Row{
            {.spacing = 4, .align = Align::leading},
            SymbolIcon{"arrow.triangle.2.circlepath", 10, Color::warning},
            Text{localized("The audit sent the last track back. Here is the next one — research continues."),
                 Font::caption, Color::warning}});

    std::vector<View> tracks;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const MissionDirection& direction = directions[i];
        // The match is by id, so a selected copy still marks its track, and entries sharing an id
        // are all marked. Testing shown first keeps an empty optional from being dereferenced.
        const bool isSelected = shown && shown->id == direction.id;
        const View label =
            Backdrop{{.fill = isSelected ? Color::accentSoft : Color::inset,
                      .stroke = isSelected ? Color::accent : Color::cardStroke,
                      .cornerRadius = 8,
                      .padding = Insets::all(12)},
                     Column{{.spacing = 4},
                            Row{{.spacing = 4, .align = Align::center},
                                Unsqueezed{TagCapsule{badgeText(direction, i), Font::micro,
                                                      isSelected ? Color::onAccent : Color::textSecondary}
                                               .filled(isSelected ? Color::accentFill : Color::chip)},
                                Stretch{},
                                Text{direction.genreLabel(), Font::micro, Color::textTertiary}.lines(1)},
                            Text{direction.title, Font::rowTitle}.lines(2),
                            Text{benchmarkText(direction), Font::caption, Color::textSecondary}.lines(1)}};
        // The callback and the direction are copied into the handler because a press comes after
        // build() has returned, when this struct and its vector may be gone. The handler calls the
        // callback without testing it, so onSelect must be set.
        auto select = onSelect;
        tracks.emplace_back(
            Tooltip{localized("Preview this direction"),
                    Pressable{label, [select, direction] { select(direction); }, direction.title}});
    }

    // header and tracks are moved from here and must not be used further down.
    std::vector<View> body{
        View(Column{{.spacing = 4}, std::move(header)}),
        View(Column{{.name = QStringLiteral("trackPicker")},
                    AdaptiveGrid{{.minimumColumn = 200, .spacing = 8}, std::move(tracks)}})};
    if (shown)
        body.emplace_back(MissionDirectionCard{*shown});
    // onConfirm receives no direction, so the caller must work out the track itself, including the
    // fallback to the first one when nothing was selected. The button is disabled when there is
    // nothing to show.
    body.emplace_back(Row{{.spacing = 8, .align = Align::center},
                          Row{{.spacing = 4, .align = Align::center},
                              SymbolIcon{"info.circle", 11, Color::textSecondary},
                              Text{localized("You can switch tracks any time before the report ships."),
                                   Font::caption, Color::textSecondary}},
                          Spacer{8},
                          Stretch{},
                          Button{localized("Research this track"), onConfirm}
                              .symbol("arrow.right")
                              .enabled(shown.has_value())
                              .name(QStringLiteral("confirmDirection"))});
    return Card{{.cornerRadius = 12, .glow = true, .name = QStringLiteral("directionDeck")},
                Column{{.spacing = 12}, std::move(body)}}
        .build();
}

} // namespace tavlin
