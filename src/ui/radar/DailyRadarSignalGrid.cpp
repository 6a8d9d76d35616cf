// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarSignalGrid.h"

#include "core/Clock.h"
#include "core/WebAddress.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/LazyColumn.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFeedbackMenu.h"
#include "ui/radar/DailyRadarInsetBox.h"
#include "ui/radar/DailyRadarSignalStyle.h"

namespace tavlin {

using namespace kit;

// Presents feed signals as a grid of cards that can be pressed or opened as a context menu. The
// grid gives a lazy view a builder that makes the card for an index. Each card wraps its content
// in a pressable and attaches a function that calls menuItems(). That in turn uses finding() to
// resolve the signal's id against the stored runs, which decides the hand-off and feedback
// entries.
std::optional<DailyRadarFindingLocation> DailyRadarSignalCard::finding(const DailyRadarSignal& signal,
                                                                       const DailyRadarStore& store) {
    if (!signal.findingId)
        return std::nullopt;
    return DailyRadarFindingLocation::find(store.runs(), *signal.findingId);
}

std::vector<MenuItem> DailyRadarSignalCard::menuItems(const DailyRadarSignal& signal,
                                                      const DailyRadarEnvironment& environment) {
    std::vector<MenuItem> items;
    // The entry is left out when the signal has no address or webAddress() refuses it. Its action
    // copies the URL but only points to the opener, which must outlive the menu.
    if (signal.urlString)
        if (const std::optional<QUrl> url = webAddress(*signal.urlString))
            items.push_back(
                {.title = localized("Open Link"),
                 .symbol = "arrow.up.forward.app",
                 .action = [links = &environment.links, url = *url] { links->openWebAddress(url); }});
    // Without an id there is nothing to hand off or rate, so the menu holds the link at most and
    // may be empty.
    if (!signal.findingId)
        return items;
    // The hand-off action carries this result with it, so it works on the finding as it was when
    // the items were made.
    const std::optional<DailyRadarFindingLocation> found = finding(signal, environment.store);
    const bool handedOff = found && found->finding.isHandedOff();
    // The entry stays enabled when the id matches no stored finding, so the action checks `found`
    // before using it.
    items.push_back({.title = handedOff ? localized("Handed Off") : localized("Send to AI Product Manager"),
                     .symbol = "brain.head.profile",
                     .action =
                         [environment, found] {
                             if (found)
                                 handOffFinding(*found, environment.commands, environment.store,
                                                environment.inbox);
                         },
                     .enabled = !handedOff});
    // Feedback needs the finding itself and not just its id, hence the stricter condition.
    if (found)
        items.push_back(DailyRadarFeedbackMenu(found->finding, environment.feedback).item());
    return items;
}

QWidget* DailyRadarSignalCard::build() const {
    std::vector<View> header{
        Pill{DailyRadarSignalStyle::badgeLabel(signal_.source), DailyRadarSignalStyle::tint(signal_.source)}
            .symbol(DailyRadarSignalStyle::symbol(signal_.source)),
        Stretch{}};
    // The line is worked out against the current time once, here, so its text stays as it is until
    // the card is built again.
    if (const auto line = DailyRadarSignalStyle::provenance(signal_, Clock::shared().now()))
        header.emplace_back(Text{*line, Font::system(11), Color::textTertiary}.lines(1));
    const View cue = DailyRadarInsetBox{
        Insets::all(10),
        Column{{.spacing = 2},
               Row{{.spacing = 2, .align = Align::center},
                   Text{QStringLiteral("\U0001F4A1"), Font::system(11)}.lines(1),
                   Text{localized("Opportunity Cue"), Font::system(10, QFont::DemiBold), Color::textSecondary}
                       .lines(1),
                   Stretch{}},
               Text{signal_.opportunityCue(), Font::system(11), Color::textSecondary}.lines(0)}};
    // The closing stretch takes up spare height, keeping the text at the top when the card is
    // taller than its content.
    QWidget* card = Card{
        {.cornerRadius = 12, .flat = true, .padding = Insets::all(12)},
        Column{
            {.spacing = 8},
            Row{{.spacing = 4, .align = Align::center}, std::move(header)},
            Text{signal_.title, Font::system(13, QFont::DemiBold), Color::textPrimary}.lines(3),
            cue,
            Stretch{}}}.build();
    QWidget* pressable = Pressable{View(card), onSelect_, signal_.title}.build();
    // The signal and environment are copied because the widget outlives this builder object, which
    // in the grid below is a temporary.
    attachContextMenu(
        pressable, [signal = signal_, environment = environment_] { return menuItems(signal, environment); });
    return pressable;
}

QWidget* DailyRadarSignalGrid::build() const {
    // Signals of one finding share an id, so cards are named by their place.
    auto* grid = new kit::LazyView(
        new kit::AdaptiveGridLayout(280, 12), signals_.size(),
        [signals = signals_, onSelect = onSelect_,
         environment = environment_](std::size_t index) -> kit::View {
            // The card's press action takes no argument, so the signal is bound to it here by
            // copy. The index stays in range because the view's count comes from the same list the
            // builder copied.
            QWidget* card =
                DailyRadarSignalCard{signals[index],
                                     [onSelect, signal = signals[index]] { onSelect(signal); }, environment}
                    .build();
            // Places count from 0, so the third card is named "radarSignalCard-2".
            card->setObjectName(QStringLiteral("radarSignalCard-%1").arg(index));
            return card;
        });
    grid->setObjectName(QStringLiteral("radarSignalGrid"));
    return grid;
}

} // namespace tavlin
