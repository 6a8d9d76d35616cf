// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionProductBriefCard.h"

#include "language/Localized.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/research/ReportPlate.h"

namespace tavlin {

using namespace kit;

namespace {

// Builds the product brief as one plate: the concept first, then the user, pricing, lists and
// first metric in a fixed order. build() gathers the entries one by one and adds a part only when
// it holds something, so an absent part leaves neither a label nor a gap. Single texts go through
// field() and lists through bullets(), which share the same label style. build() does not ask
// isShown() itself, so that check belongs to the caller.
View field(const QString& label, const QString& value) {
    return Column{{.spacing = 2},
                  Text{label, Font::micro, Color::textTertiary},
                  Selectable{value, Font::caption, Color::textSecondary}};
}

// Items are drawn by position: a list from the model may repeat an item.
View bullets(const QString& label, const std::vector<QString>& items, Symbol symbol) {
    // The label is the first row of the same column, so it keeps the same distance of 2 to the
    // first item as the items keep to each other.
    std::vector<View> rows{View(Text{label, Font::micro, Color::textTertiary})};
    for (const QString& item : items)
        rows.emplace_back(
            Row{{.spacing = 4, .align = Align::leading},
                Unsqueezed{Column{{.padding = {.top = 2}}, SymbolIcon{symbol, 10, Color::accent}}},
                Text{item, Font::caption, Color::textSecondary}});
    return Column{{.spacing = 2}, std::move(rows)};
}

} // namespace

// The concept alone decides: a brief with full lists but a blank concept is not shown, and one
// made of spaces counts as blank.
bool MissionProductBriefCard::isShown(const MissionReport::ProductBrief& brief) {
    return !brief.productConcept.trimmed().isEmpty();
}

QWidget* MissionProductBriefCard::build() const {
    std::vector<View> entries{
        SymbolLabel{"hammer.fill", localized("What to build"), Font::micro, Color::accent},
        View(Selectable{brief.productConcept, Font::headline, Color::textPrimary})};
    if (!brief.targetUser.isEmpty())
        entries.push_back(field(localized("Target user"), brief.targetUser));
    if (!brief.formAndPricing.isEmpty())
        entries.push_back(field(localized("Form & pricing"), brief.formAndPricing));
    // An empty list is skipped here because bullets() would still return its label.
    if (!brief.differentiators.empty())
        entries.push_back(bullets(localized("Differentiators"), brief.differentiators, "arrow.up.right"));
    if (!brief.mvpScope.empty())
        entries.push_back(bullets(localized("MVP scope"), brief.mvpScope, "shippingbox"));
    if (!brief.notDoing.empty())
        entries.push_back(bullets(localized("Not doing"), brief.notDoing, "minus.circle"));
    if (!brief.firstMetric.isEmpty())
        entries.push_back(field(localized("First metric"), brief.firstMetric));
    return ReportPlate{
        {.color = Color::inset, .stroke = Color::accentSoft, .name = QStringLiteral("productBrief")},
        Column{{.spacing = 12}, std::move(entries)}}
        .build();
}

} // namespace tavlin
