// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarFindingRow.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/WebAddress.h"
#include "graphics/images/AppIconCache.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "radar/DailyRadarHandoff.h"
#include "store/StoreRegion.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFeedbackMenu.h"
#include "ui/radar/DailyRadarFindingDetailView.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankingCells.h"

#include <QVBoxLayout>
#include <limits>

namespace tavlin {

using namespace kit;

namespace {

// The places moved with the language's sign, then the rank reached.
ProgramText movement(std::int64_t places, std::int64_t rank) {
    return formatLocalized(u"%+d → #%d", places, rank);
}

} // namespace

// The row keeps its own copy of the finding, so it shows the state the finding had when the row
// was made. An index passed without a run has no effect, since the index is read only in handOff,
// which returns early when there is no run.
DailyRadarFindingRow::DailyRadarFindingRow(DailyRadarFinding finding, std::optional<QUuid> runId,
                                           std::optional<std::size_t> findingIndex,
                                           const DailyRadarEnvironment& environment, QWidget* parent)
    : QWidget(parent)
    , finding_(std::move(finding))
    , runId_(runId)
    , findingIndex_(findingIndex)
    , environment_(environment) {
    setObjectName(QStringLiteral("findingRow"));
    QWidget* row =
        Pressable{
            Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(0, 6)},
                AppIcon{environment_.images, finding_.artworkURLString, 32, 12}.cachedAs(
                    AppIconCache::iconName(finding_.appId)),
                Column{{.spacing = 2},
                       Text{finding_.name, Font::body}.lines(1).name(QStringLiteral("findingName")),
                       Text{subtitle(finding_), Font::caption, Color::textSecondary}.lines(1).name(
                           QStringLiteral("findingSubtitle"))},
                Stretch{},
                Spacer{8},
                Row{{.spacing = 4, .align = Align::center},
                    SymbolIcon{kindSymbol(finding_.kind), 10, Color::textSecondary},
                    Text{rankText(finding_), Font::caption.digits(), Color::textSecondary}.lines(1).name(
                        QStringLiteral("findingRankText"))}},
            [this] { openDetail(); }, finding_.name}
            .build();
    row->setObjectName(QStringLiteral("findingRowButton"));
    // The menu is passed as a function that calls back into this row, so its entries are put
    // together when that function runs and not in the constructor.
    attachContextMenu(row, [this] { return menuItems(); });
    auto* layout = new QVBoxLayout(this);
    // The row's own padding is the only space around the content; layout margins would add to it.
    layout->setContentsMargins({});
    layout->addWidget(row);
}

Symbol DailyRadarFindingRow::kindSymbol(DailyRadarFindingKind kind) {
    // Each kind has its own case and there is no default, so a compiler can warn when a new kind
    // is added without a symbol. The return after the switch serves only a value outside the
    // listed kinds.
    switch (kind) {
    case DailyRadarFindingKind::rising:
        return "arrow.up.right";
    case DailyRadarFindingKind::newEntry:
        return "sparkles";
    case DailyRadarFindingKind::dropped:
        return "arrow.down.right";
    case DailyRadarFindingKind::treasure:
        return "binoculars.fill";
    case DailyRadarFindingKind::crossRegionGap:
        return "globe.asia.australia";
    case DailyRadarFindingKind::mediaSurge:
        return "flame";
    case DailyRadarFindingKind::dormantCompetitor:
        return "moon.zzz";
    }
    return "binoculars.fill";
}

QString DailyRadarFindingRow::regionMark(const QString& regionCode) {
    return StoreRegion::flagOrCode(regionCode);
}

// Only rising, new and dropped findings look at the rank, and each falls back to a plain word when
// it is missing. The other kinds show their name even if a rank is set.
ProgramText DailyRadarFindingRow::rankText(const DailyRadarFinding& finding) {
    const auto& rank = finding.rank;
    switch (finding.kind) {
    case DailyRadarFindingKind::rising:
        // The delta is shown with the sign it was stored with, unlike a dropped finding, whose
        // sign is normalised below.
        return rank ? movement(finding.delta, *rank) : localized("Up");
    case DailyRadarFindingKind::newEntry:
        return rank ? formatLocalized(localized("New #%d"), *rank) : localized("New");
    case DailyRadarFindingKind::dropped: {
        // This takes the absolute value of the delta. The smallest 64-bit value has no positive
        // counterpart and negating it would overflow, so it becomes the largest value instead.
        const std::int64_t lost = finding.delta == std::numeric_limits<std::int64_t>::min()
                                      ? std::numeric_limits<std::int64_t>::max()
                                      : (finding.delta < 0 ? -finding.delta : finding.delta);
        // The loss is negated again so that a drop reads as a minus whichever way the delta was
        // stored: both 7 and -7 give a loss of 7 and are shown as -7.
        return rank ? movement(-lost, *rank) : localized("Down");
    }
    case DailyRadarFindingKind::treasure:
        return localized("Treasure");
    case DailyRadarFindingKind::crossRegionGap:
        return localized("Cross-region gap");
    case DailyRadarFindingKind::mediaSurge:
        return localized("Media buzz");
    case DailyRadarFindingKind::dormantCompetitor:
        return localized("Dormant");
    }
    return {};
}

ProgramText DailyRadarFindingRow::subtitle(const DailyRadarFinding& finding) {
    ProgramText text = joined({regionMark(finding.regionCode), categoryText(finding.category)}, u" ");
    // A detail that is present but empty counts as missing, so the line never ends in a bare
    // separator.
    if (finding.detail && !finding.detail->isEmpty())
        text += u" · " + ProgramText::value(*finding.detail);
    return text;
}

std::vector<MenuItem> DailyRadarFindingRow::menuItems() {
    std::vector<MenuItem> items;
    // The store entry is offered only when the finding's string yields a web address. Its action
    // keeps a pointer to the link opener, which therefore has to outlive the menu.
    if (const auto store = webAddress(finding_.storeURLString))
        items.push_back({localized("Open in App Store"), Symbol("arrow.up.forward.app"),
                         [links = &environment_.links, url = *store] { links->openWebAddress(url); }});
    // After a hand-off the entry stays in the menu under its other title but is disabled; the last
    // value of the item is its enabled flag.
    if (runId_) {
        const bool handedOff = finding_.isHandedOff();
        items.push_back({handedOff ? localized("Handed Off") : localized("Send to AI Product Manager"),
                         Symbol("brain.head.profile"), [this] { handOff(); }, !handedOff});
    }
    items.push_back(DailyRadarFeedbackMenu{finding_, environment_.feedback}.item());
    return items;
}

void DailyRadarFindingRow::openDetail() {
    DailyRadarFindingDetailView::present(this, finding_);
}

void DailyRadarFindingRow::handOff() {
    // The method is public, so it checks for the run itself and does not rely on the menu having
    // left the entry out.
    if (!runId_)
        return;
    // The index goes along with the id because the id alone can match several findings of the run.
    // It may be empty and is passed on that way.
    const auto outcome = DailyRadarHandoff::deliver(finding_.id(), runId_, Clock::shared().now(),
                                                    findingIndex_, environment_.store, environment_.inbox);
    if (std::holds_alternative<DailyRadarHandoff::Delivered>(outcome))
        environment_.commands.setSelectedTab(AppTab::aiProductManager);
}

} // namespace tavlin
