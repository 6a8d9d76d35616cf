// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionCharterCard.h"

#include "research/model/MissionCharterFormat.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionCharterPanels.h"
#include "ui/research/ReportPlate.h"

namespace tavlin {

using namespace kit;

namespace {

// The tag, title and note are prepared once and go into both the one-line and the stacked
// arrangement. They are therefore views and not finished widgets, since a widget can have only one
// parent.
View header() {
    const View tag =
        Unsqueezed{TagCapsule{QStringLiteral("PRODUCT CHARTER & GTM"), Font::micro, Color::onAccent}.filled(
            Color::accentFill)};
    const View title = Text{localized("Product charter & go-to-market"), Font::headline, Color::textPrimary};
    const View anchored =
        Row{{.spacing = 4, .align = Align::center},
            Stretch{},
            SymbolIcon{"checkmark.seal", Font::micro.size + 1, Color::textTertiary},
            Text{localized("Every target is anchored to public competitor data and review rules"),
                 Font::micro, Color::textTertiary}
                .align(Qt::AlignTrailing)};
    return Column{
        {.spacing = 4},
        FirstThatFits{
            Row{{.spacing = 8, .align = Align::center}, tag, title, Spacer{8}, Stretch{}, anchored},
            Column{{.spacing = 4}, Row{{.spacing = 8, .align = Align::center}, tag, title}, anchored}},
        Text{
            localized("Everything above converges here: what to build, how it earns, and how the first users "
                      "arrive."),
            Font::micro, Color::textSecondary}};
}

// The search-listing panel, made when its turn comes.
struct ASOPanel {
    // Held by value, because build() runs in a later turn and must not depend on the card still
    // being there.
    MissionCharter::ASO aso;
    QWidget* build() const { return new MissionCharterASOPanel(aso); }
};

} // namespace

// The order of the segments is kept. The formatted share becomes the row's headline, which the
// numbered panel draws as a pill when it contains a percent sign.
std::vector<MissionCharterNumberedPanel::Row>
MissionCharterCard::segmentRows(const std::vector<MissionCharter::Segment>& segments) {
    std::vector<MissionCharterNumberedPanel::Row> rows;
    rows.reserve(segments.size());
    for (const MissionCharter::Segment& segment : segments)
        rows.push_back({MissionCharterFormat::percent(segment.share), segment.name, segment.detail});
    return rows;
}

// The number is the position in the list, so the first play gets "1", which the panel draws as
// "1.".
std::vector<MissionCharterNumberedPanel::Row>
MissionCharterCard::playRows(const std::vector<MissionCharter::Play>& plays) {
    std::vector<MissionCharterNumberedPanel::Row> rows;
    rows.reserve(plays.size());
    for (std::size_t i = 0; i < plays.size(); ++i)
        rows.push_back({QString::number(i + 1), plays[i].channel, plays[i].tactic});
    return rows;
}

// Below its header, each panel of the charter is built in a turn of its own.
QWidget* MissionCharterCard::build() const {
    // Panel numbers are fixed in the panels themselves, so leaving one out does not renumber the
    // rest: without a roadmap the card goes from 02 to 04.
    std::vector<View> parts{header()};
    // The product name alone decides this panel; alternates or a pitch without a name do not bring
    // it up.
    if (!charter.naming.productName.isEmpty())
        parts.emplace_back(Later{MissionCharterNamingPanel{charter.naming}});
    if (!charter.revenue.tiers.empty())
        parts.emplace_back(Later{MissionCharterRevenuePanel{charter.revenue}});
    if (!charter.roadmap.empty())
        parts.emplace_back(Later{MissionCharterRoadmapPanel{charter.roadmap}});
    // Collected first, since the arrangement depends on how many of the two there are. Segments go
    // in before plays, which puts 04 on the left of 05.
    std::vector<View> growth;
    if (!charter.segments.empty())
        growth.emplace_back(MissionCharterNumberedPanel{
            QStringLiteral("04"), textKey("Audience coverage map"), segmentRows(charter.segments)});
    if (!charter.plays.empty())
        growth.emplace_back(MissionCharterNumberedPanel{
            QStringLiteral("05"), textKey("Fastest go-to-market plays"), playRows(charter.plays)});
    // Both panels share one turn and equal halves of the row. A single panel takes the full width
    // instead.
    if (growth.size() == 2)
        parts.emplace_back(Later{ProportionalRow{{.spans = {1, 1}, .spacing = 12}, growth[0], growth[1]}});
    else if (growth.size() == 1)
        parts.emplace_back(Later{growth[0]});
    // The listing is optional, so its presence is tested before it is read.
    if (charter.aso && !charter.aso->isEmpty())
        parts.emplace_back(Later{ASOPanel{*charter.aso}});
    return Column{{.spacing = 16, .name = QStringLiteral("charterCard")}, std::move(parts)}.build();
}

} // namespace tavlin
