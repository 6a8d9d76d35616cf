// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionLaunchCard.h"

#include "core/Format.h"
#include "core/WebAddress.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/research/ReportPlate.h"

#include <QStringList>

namespace tavlin {

using namespace kit;

namespace {

// Builds a dark card that lists launches under a header and a caveat. build() puts a note for each
// unread source first and then passes each signal through row(), which joins the source, the
// figures from metrics() when there are some, the title and a summary when it is not empty. A
// title with a web address opens it through the LinkOpener, which is held by reference up to the
// moment of the press, so the opener must outlive the built widget.
View sourceLabel(MissionLaunchSignal::Source source) {
    switch (source) {
    case MissionLaunchSignal::Source::productHunt:
        return SymbolLabel{"shippingbox", localized("Product Hunt"), Font::micro, Color::onDarkSecondary};
    case MissionLaunchSignal::Source::hackerNews:
        break;
    }
    return SymbolLabel{"flame", localized("Hacker News"), Font::micro, Color::onDarkSecondary};
}

// Only a web address becomes a link; anything else leaves the title as plain text.
View title(const LinkOpener& links, const MissionLaunchSignal& signal) {
    const Text text = Text{signal.title, Font::rowTitle, Color::onDarkPrimary};
    const std::optional<QUrl> address = webAddress(signal.urlString);
    if (!address)
        return text;
    // The press comes long after this function has returned, so the closure keeps its own copy of
    // the address, while the opener is captured by reference.
    return Pressable{text, [&links, url = *address] { links.openWebAddress(url); }, signal.title};
}

// The source note goes below the title when both do not fit on one line.
View header() {
    // Both arrangements below use the same title and note, so their wording cannot drift apart
    // between wide and narrow cards.
    const View title = SymbolLabel{"globe", localized("External leading-indicator cross-check"),
                                   Font::headline, Color::accentFill};
    // The feed names do not pass through localized() and read the same in every language.
    const View note =
        Text{QStringLiteral("HN Algolia + PH Feed"), Font::micro, Color::onDarkSecondary}.lines(1);
    return FirstThatFits{Row{{.spacing = 4, .align = Align::center}, title, Spacer{8}, Stretch{}, note},
                         Column{{.spacing = 2}, title, note}};
}

// The stretch after the source pushes the figures to the far end of the first line. Without
// figures that line holds the source alone, and without a summary the row ends at the title.
View row(const LinkOpener& links, const MissionLaunchSignal& signal) {
    std::vector<View> top{sourceLabel(signal.source), Stretch{}};
    if (const std::optional<QString> figures = MissionLaunchCard::metrics(signal))
        top.emplace_back(Unsqueezed{Text{*figures, Font::digit, Color::onDarkSecondary}.lines(1)});
    std::vector<View> lines{View(Row{{.spacing = 4, .align = Align::center}, std::move(top)}),
                            title(links, signal)};
    if (!signal.summary.isEmpty())
        lines.emplace_back(Text{signal.summary, Font::caption, Color::onDarkSecondary}.lines(2));
    return Column{{.spacing = 2}, std::move(lines)};
}

} // namespace

// The test is for presence, not for a value above zero: a known count of 0 still gives a part.
// With 120 points and no comment count the result is "120 points", without a separator.
std::optional<QString> MissionLaunchCard::metrics(const MissionLaunchSignal& signal) {
    QStringList parts;
    if (signal.points)
        parts.append(localizedCount("%lld point", "%lld points", *signal.points));
    if (signal.commentCount)
        parts.append(localizedCount("%lld comment", "%lld comments", *signal.commentCount));
    // Returning no value instead of an empty string lets row() leave the figures out altogether.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" · "));
}

QWidget* MissionLaunchCard::build() const {
    std::vector<View> rows;
    rows.reserve(digest.signals.size() + digest.unreadSources.size());
    // Unread sources come before the signals, so a reader learns that a feed is absent before
    // reading the list. They are added even when there are no signals.
    for (const MissionLaunchSignal::Source source : digest.unreadSources)
        rows.push_back(
            Row{{.spacing = 6, .align = Align::center, .name = QStringLiteral("launchUnread")},
                SymbolIcon{"exclamationmark.triangle", 11, Color::onDarkSecondary},
                Text{MissionLaunchSignal::unreadNote(source), Font::caption, Color::onDarkSecondary}});
    // Signals are neither sorted, merged nor cut here; the digest decides the order and the
    // number.
    for (const MissionLaunchSignal& signal : digest.signals)
        rows.push_back(row(links, signal));
    // The caveat sits in the same tight column as the header, 4 apart, and so stays with the
    // title; the rows follow at the wider spacing of 12.
    return ReportPlate{
        darkPanelStyle(QStringLiteral("launchCard")),
        Column{
            {.spacing = 12},
            Column{{.spacing = 4},
                   header(),
                   Text{localized("Independent evidence source #2 · directional market reference from "
                                  "Product Hunt and Hacker News, not evidence of demand in this category."),
                        Font::micro, Color::onDarkTertiary}},
            Column{{.spacing = 12}, std::move(rows)}}}
        .build();
}

} // namespace tavlin
