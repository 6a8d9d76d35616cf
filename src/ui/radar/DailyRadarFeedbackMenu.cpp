// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarFeedbackMenu.h"

#include "core/Clock.h"
#include "language/Localized.h"

namespace tavlin {

namespace {

// The order of the items in the submenu; a verdict not listed here cannot be chosen.
constexpr DailyRadarFeedbackVerdict verdicts[] = {DailyRadarFeedbackVerdict::useful,
                                                  DailyRadarFeedbackVerdict::useless,
                                                  DailyRadarFeedbackVerdict::adopted};

} // namespace

DailyRadarFeedbackMenu::DailyRadarFeedbackMenu(DailyRadarFinding finding, DailyRadarFeedbackStore& store)
    : finding_(std::move(finding))
    , store_(store) {}

QString DailyRadarFeedbackMenu::title(DailyRadarFeedbackVerdict verdict) {
    switch (verdict) {
    case DailyRadarFeedbackVerdict::useful:
        return localized("Mark as Useful");
    case DailyRadarFeedbackVerdict::useless:
        return localized("Mark as Not Useful");
    case DailyRadarFeedbackVerdict::adopted:
        return localized("Mark as Adopted");
    }
    // Reached only by a value outside the three verdicts.
    return {};
}

Symbol DailyRadarFeedbackMenu::symbol(DailyRadarFeedbackVerdict verdict) {
    switch (verdict) {
    case DailyRadarFeedbackVerdict::useful:
        return "hand.thumbsup";
    case DailyRadarFeedbackVerdict::useless:
        return "hand.thumbsdown";
    case DailyRadarFeedbackVerdict::adopted:
        break;
    }
    return "checkmark.seal";
}

// The recorded verdict is read when the item is made, so build a new item each time the menu
// opens; an old one keeps its disabled choice.
kit::MenuItem DailyRadarFeedbackMenu::item() const {
    const std::optional<DailyRadarFeedbackVerdict> recorded = store_.verdict(finding_.id());
    std::vector<kit::MenuItem> choices;
    for (const DailyRadarFeedbackVerdict verdict : verdicts) {
        // The action holds the store's address and a copy of the finding, not this object, which
        // is often a temporary that is gone before the click. The store must outlive the menu. The
        // time is taken at the click, not when the menu is built. With nothing recorded, the empty
        // optional differs from every verdict and all three items are enabled.
        DailyRadarFeedbackStore* store = &store_;
        choices.push_back({.title = title(verdict),
                           .symbol = symbol(verdict),
                           .action = [store, finding = finding_,
                                      verdict] { store->record(finding, verdict, Clock::shared().now()); },
                           .enabled = recorded != verdict});
    }
    return {
        .title = localized("Feedback"), .symbol = std::nullopt, .action = {}, .submenu = std::move(choices)};
}

} // namespace tavlin
