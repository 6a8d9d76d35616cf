// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RegionRow.h"

#include "ui/kit/PageHeader.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

// Builds one pressable region row: flag, name, a stretch that pushes the rest to the far side, the
// code and a mark. The style chooses the form of the flag, names and mark, while the fixed flag
// width makes the names of all rows start at the same place.
constexpr int flagBoxWidth = 26;

QWidget* inFlagBox(QWidget* flag) {
    flag->setFixedWidth(flagBoxWidth);
    return flag;
}

QWidget* flag(const StoreRegion& region, RegionRowStyle style) {
    // Only the portal style checks for an emoji and falls back to the region code in small
    // capitals' place; the picker shows whatever `flag()` gives.
    if (style == RegionRowStyle::portal && !region.flagEmoji())
        return inFlagBox(
            Text{region.code().toUpper(), Font::caption.weighted(QFont::DemiBold), Color::textSecondary}
                .lines(1)
                .align(Qt::AlignCenter)
                .build());
    return inFlagBox(Text{region.flag(), Font::title3}.lines(1).align(Qt::AlignCenter).build());
}

// The picker has a single line; otherwise the English name stands below the localized one, also
// when the two are equal.
View names(const StoreRegion& region, RegionRowStyle style) {
    if (style == RegionRowStyle::picker)
        return Text{region.localizedName()}.lines(1);
    return Column{
        {.spacing = 1, .align = Align::fill},
        Text{region.localizedName()}.lines(1),
        Text{region.localizedName(QStringLiteral("en")), Font::caption, Color::textSecondary}.lines(1)};
}

// In the picker only the current region has a mark. In the other style every row has one, a check
// for the current region and an arrow for the rest.
std::optional<View> mark(RegionRowStyle style, bool current) {
    if (style == RegionRowStyle::picker) {
        if (!current)
            return std::nullopt;
        return SymbolIcon{"checkmark.circle.fill", 12, Color::accent};
    }
    if (current)
        return SymbolIcon{"checkmark.circle.fill", 11, Color::accent};
    return SymbolIcon{"arrow.up.right", 11, Color::textTertiary};
}

} // namespace

QWidget* RegionRow::build() const {
    std::vector<View> items{
        flag(region, style), names(region, style), Stretch{},
        Text{region.code().toUpper(), Font::caption.digits(), Color::textSecondary}.lines(1)};
    // Without a mark nothing is added, and the row ends with the code.
    if (auto trailing = mark(style, current))
        items.push_back(*trailing);
    QWidget* line =
        Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(8, 5)}, std::move(items)}
            .build();
    QWidget* row = Pressable{line, action, region.localizedName()}.build();
    // The name is set on the pressable itself, not on the line inside it, so a lookup by name
    // finds the widget that takes the press.
    row->setObjectName(name);
    return row;
}

QWidget* regionSectionHeader(const QString& title) {
    return SectionLabel{title}.build();
}

} // namespace tavlin
