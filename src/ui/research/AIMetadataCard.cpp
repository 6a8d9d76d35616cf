// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIMetadataCard.h"

#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/shared/RankingCells.h"

namespace tavlin {

using namespace kit;

namespace {

// Lays out store metadata as a card of up to three parts: a heading, a column of tiles with one
// per profile, and a column of keyword blocks. `build` goes through the digest once for the tiles
// and once for the four keyword lists, and skips whatever is empty, so the card shrinks with the
// data. Tiles and blocks both shorten their lists through `joined`, with a lower limit for the
// features in a tile than for a keyword block.
View keywordBlock(const QString& title, const std::vector<QString>& items) {
    return Column{{.spacing = 2},
                  Text{title, Font::micro, Color::textTertiary}.lines(1),
                  Text{AIMetadataCard::joined(items, AIMetadataCard::keywordLimit), Font::caption,
                       Color::textSecondary}};
}

// Here the title stands beside its value, where a keyword block puts it above. The value is held
// to two lines, so a long title suffix or feature list cannot stretch a tile.
View captionLine(const QString& title, const QString& value) {
    return Row{{.spacing = 4, .align = Align::leading},
               Unsqueezed{Text{title, Font::micro, Color::textTertiary}.lines(1)},
               Text{value, Font::caption, Color::textSecondary}.lines(2)};
}

// The genre, the last update and whether the app is dormant, each beside the one before where the tile is
// wide enough for both, else under it: a long genre name ("Производительность") is never cut.
View factsLine(const MissionMetadataProfile& profile) {
    // The line grows by wrapping: each optional fact takes the view built so far as its first
    // half. With an update and dormancy the result is ((genre, update), dormant), so the genre
    // comes first in every case and a missing fact leaves no gap.
    View facts =
        SymbolLabel{"square.grid.2x2", categoryText(profile.category), Font::micro, Color::textTertiary};
    if (const auto update = profile.updateLabel())
        facts =
            BesideOrBelow{{},
                          std::move(facts),
                          SymbolLabel{"clock.arrow.circlepath", *update, Font::micro, Color::textTertiary}};
    if (profile.isDormant)
        facts = BesideOrBelow{{},
                              std::move(facts),
                              Unsqueezed{TagCapsule{localized("Dormant"), Font::micro, Color::amber}
                                             .filled(Color::amber, 0.12)
                                             .padding(8, 1)}};
    return facts;
}

View row(const MissionMetadataProfile& profile) {
    std::vector<View> lines{
        Row{{.spacing = 8, .align = Align::center},
            Text{AppNameFormatter::displayName(profile.name), Font::rowTitle, Color::textPrimary}.lines(1),
            Spacer{4},
            Unsqueezed{
                TagCapsule{profile.priceLabel(), Font::micro, AIMetadataCard::priceColor(profile.priceModel)}
                    .filled(Color::chip)}},
        factsLine(profile)};
    // The two lines above are fixed and these two are optional, so a tile has two to four lines. A
    // caption with no value after it is not shown.
    if (!profile.titleSuffix.isEmpty())
        lines.emplace_back(captionLine(localized("Title keywords"), profile.titleSuffix));
    if (!profile.featureThemes.empty())
        lines.emplace_back(
            captionLine(localized("Features"),
                        AIMetadataCard::joined(profile.featureThemes, AIMetadataCard::featureLimit)));
    return Backdrop{
        {.fill = Color::inset, .stroke = std::nullopt, .cornerRadius = 8, .padding = Insets::all(12)},
        Column{{.spacing = 2}, std::move(lines)}};
}

} // namespace

// The separator goes in front of each item but the first, so none trails at the end: "a", "b", "c"
// with a limit of 2 give "a · b". An empty list or a limit of 0 gives an empty string. Nothing in
// the text tells that items were cut.
QString AIMetadataCard::joined(const std::vector<QString>& items, std::size_t limit) {
    QString text;
    for (std::size_t i = 0; i < items.size() && i < limit; ++i)
        text += (i ? QStringLiteral(" · ") : QString()) + items[i];
    return text;
}

QWidget* AIMetadataCard::build() const {
    std::vector<View> parts{SymbolLabel{"doc.text.magnifyingglass", localized("Metadata Evidence")}};
    // An empty column would still be an entry of the outer column, so it is left out when there
    // are no profiles.
    if (!digest_.profiles.empty()) {
        std::vector<View> tiles;
        for (const MissionMetadataProfile& profile : digest_.profiles)
            tiles.emplace_back(row(profile));
        parts.emplace_back(Column{{.spacing = 8}, std::move(tiles)});
    }
    // The table fixes the order of the blocks on screen. It holds pointers into `digest_` rather
    // than copies of the lists, which is fine because it lives no longer than this call.
    const std::pair<QString, const std::vector<QString>*> blocks[] = {
        {localized("Table stakes"), &digest_.sharedFeatures},
        {localized("Differentiators"), &digest_.uniqueFeatures},
        {localized("ASO title keywords"), &digest_.sharedTitleKeywords},
        {localized("Market direction"), &digest_.updateThemes}};
    std::vector<View> shown;
    // Any subset of the four may remain. With shared features and update themes alone, "Table
    // stakes" is followed directly by "Market direction"; with none, the column below is not added
    // at all.
    for (const auto& [title, items] : blocks)
        if (!items->empty())
            shown.emplace_back(keywordBlock(title, *items));
    if (!shown.empty())
        parts.emplace_back(Column{{.spacing = 8}, std::move(shown)});
    return Card{{.cornerRadius = 12, .name = QStringLiteral("metadataCard")},
                Column{{.spacing = 12}, std::move(parts)}}
        .build();
}

} // namespace tavlin
