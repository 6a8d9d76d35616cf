// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarOpportunityBrief.h"

#include "core/Format.h"
#include "core/WebAddress.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/radar/DailyRadarFeedbackMenu.h"
#include "ui/radar/DailyRadarFindingRow.h"
#include "ui/radar/DailyRadarInsetBox.h"
#include "ui/radar/DailyRadarSignalStyle.h"
#include "ui/radar/DailyRadarWrappingRow.h"
#include "ui/shared/RankingCells.h"

#include <QPainter>
#include <QStringList>

namespace tavlin {

using namespace kit;

namespace {

constexpr std::size_t highlightLimit = 3;
constexpr std::size_t evidenceLimit = 2;
constexpr int cardMinimumWidth = 250;
constexpr const char16_t* separator = u" \u00B7 ";

// The cards side by side in equal columns, each as tall as the tallest of its line, so that their buttons
// line up. A card is never narrower than its button needs: where the width cannot hold them all, they
// take fewer columns and more lines.
class EqualColumnsLayout final : public GridLayout {
public:
    EqualColumnsLayout(int spacing, int minimumCell)
        : GridLayout(spacing)
        , minimumCell_(minimumCell) {}
    // The preferred size is that of all cards on a single line: three cards 260 wide with a gap of
    // 12 ask for 780 + 24 = 804, at the height of the tallest. An empty layout counts no gaps,
    // hence the lower bound of 0.
    QSize sizeHint() const override {
        int width = 0, height = 0;
        for (QLayoutItem* item : items_) {
            width += item->sizeHint().width();
            height = std::max(height, item->sizeHint().height());
        }
        return {width + gap_ * std::max(0, count() - 1), height};
    }
    // One cell is the least width, so a parent can shrink the cards down to a single column.
    QSize minimumSize() const override { return {minimumCell_, 0}; }

private:
    int columnsFor(int width) const override {
        // There are never more columns than cards, so two cards share the full width even where
        // four would fit. The inner maximum keeps the upper bound at 1 for an empty layout,
        // because std::clamp needs its lower bound not to exceed the upper.
        return std::clamp(adaptiveColumns(width, minimumCell_, gap_), 1, std::max(1, count()));
    }
    int minimumCell_;
};

struct EqualColumns {
    int spacing;
    int minimumCell;
    std::vector<View> cells;
    QWidget* build() const { return holding(new EqualColumnsLayout(spacing, minimumCell), cells); }
};

// The count of strong findings on a filled capsule.
class CountCapsule final : public QWidget {
public:
    explicit CountCapsule(QString text)
        : text_(std::move(text)) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The text is painted by hand and not held by a label, so assistive tools can learn it
        // only through this name.
        setAccessibleName(text_);
        setObjectName(QStringLiteral("radarBriefCount"));
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text_) + 16 + 1, metrics.height() + 6};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, Color::accentFill));
        // A radius of half the height turns the short sides into half circles, which makes the
        // capsule.
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        painter.setFont(font());
        // The pen was switched off for the fill and has to be set again, or the text would not be
        // drawn.
        painter.setPen(color(this, Color::onAccent));
        painter.drawText(shape, Qt::AlignCenter | Qt::TextSingleLine, text_);
    }

private:
    // This hides QWidget::font, so the size hint and the painting use the same font. If they
    // differed, the text could outgrow the capsule measured for it.
    static QFont font() { return toQFont(Font::system(10, QFont::DemiBold)); }
    QString text_;
};

struct Capsule {
    QString text;
    QWidget* build() const { return new CountCapsule(text); }
};

// A bordered button that shows only its symbol; the help is its tooltip and accessible name.
struct IconButton {
    Symbol symbol;
    QString help;
    std::function<void()> action;
    QString name;
    QWidget* build() const {
        QWidget* button = Button{QString(), action, ButtonKind::secondary}.symbol(symbol).name(name).build();
        button->setToolTip(help);
        button->setAccessibleName(help);
        return button;
    }
};

// The card's button and its context menu both take their title from here, so the two read the
// same.
QString handOffTitle(bool handedOff) {
    return handedOff ? localized("Handed Off") : localized("Send to AI Product Manager");
}

} // namespace

ProgramText DailyRadarOpportunityCard::kindLabel(DailyRadarFindingKind kind) {
    // The dormant kind leaves the switch and takes the label at the end, which also covers a value
    // outside the listed kinds, so every path returns a label.
    switch (kind) {
    case DailyRadarFindingKind::rising:
        return localized("Rising");
    case DailyRadarFindingKind::newEntry:
        return localized("New Entry");
    case DailyRadarFindingKind::dropped:
        return localized("Dropping");
    case DailyRadarFindingKind::treasure:
        return localized("Review Treasure");
    case DailyRadarFindingKind::crossRegionGap:
        return localized("Cross-region gap");
    case DailyRadarFindingKind::mediaSurge:
        return localized("Media Surge");
    case DailyRadarFindingKind::dormantCompetitor:
        break;
    }
    return localized("Dormant Competitor");
}

// Several kinds share a colour, so colour alone does not identify a kind; the badge also carries
// its label and symbol. As in kindLabel, the dormant kind uses the return at the end.
Color DailyRadarOpportunityCard::kindColor(DailyRadarFindingKind kind) {
    switch (kind) {
    case DailyRadarFindingKind::rising:
    case DailyRadarFindingKind::crossRegionGap:
        return Color::accent;
    case DailyRadarFindingKind::newEntry:
    case DailyRadarFindingKind::mediaSurge:
        return Color::cobalt;
    case DailyRadarFindingKind::dropped:
    case DailyRadarFindingKind::treasure:
        return Color::rose;
    case DailyRadarFindingKind::dormantCompetitor:
        break;
    }
    return Color::amber;
}

ProgramText DailyRadarOpportunityCard::badgeText(const DailyRadarFinding& finding) {
    return joined({DailyRadarFindingRow::regionMark(finding.regionCode), kindLabel(finding.kind)}, separator);
}

ProgramText DailyRadarOpportunityCard::metaText(const DailyRadarFinding& finding) {
    // Region and category are always put in the list, the rest only when present, so joining
    // leaves no empty slot for a missing rank or detail. A finding at rank 12 without a detail
    // gives region, category and "#12".
    std::vector<TextPiece> items{DailyRadarFindingRow::regionMark(finding.regionCode),
                                 categoryText(finding.category)};
    if (finding.rank)
        items.emplace_back(u'#' + QString::number(*finding.rank));
    if (finding.detail && !finding.detail->isEmpty())
        items.emplace_back(*finding.detail);
    return joined(items, separator);
}

// The insight is preferred, then the detail. An empty result tells build to leave out the
// description row altogether.
QString DailyRadarOpportunityCard::descriptionText(const DailyRadarFinding& finding) {
    if (!finding.insight.isEmpty())
        return finding.insight;
    if (finding.detail && !finding.detail->isEmpty())
        return *finding.detail;
    return {};
}

// This is static and works from its arguments alone, so the context menu can call it after the
// card object that built the widget is gone.
std::vector<MenuItem> DailyRadarOpportunityCard::menuItems(const DailyRadarFindingLocation& location,
                                                           const DailyRadarEnvironment& environment) {
    std::vector<MenuItem> items;
    if (const std::optional<QUrl> url = webAddress(location.finding.storeURLString))
        items.push_back({.title = localized("Open in App Store"),
                         .symbol = "arrow.up.forward.app",
                         .action = [links = &environment.links, url = *url] { links->openWebAddress(url); }});
    // The action copies the location and the environment because it runs later, when the
    // references passed in here may no longer be valid. The result of the hand-off is not used.
    items.push_back({.title = handOffTitle(location.finding.isHandedOff()),
                     .symbol = "brain.head.profile",
                     .action =
                         [location, environment] {
                             handOffFinding(location, environment.commands, environment.store,
                                            environment.inbox);
                         },
                     .enabled = !location.finding.isHandedOff()});
    items.push_back(DailyRadarFeedbackMenu(location.finding, environment.feedback).item());
    return items;
}

// The widget outlives this object, which highlightCards creates as a temporary. The callbacks
// below therefore copy the members they need; capturing this would leave them with a dangling
// pointer.
QWidget* DailyRadarOpportunityCard::build() const {
    const DailyRadarFinding& finding = location_.finding;
    const View badge = Pill{badgeText(finding), kindColor(finding.kind)}.symbol(
        DailyRadarFindingRow::kindSymbol(finding.kind));
    const View score = Text{localized("Opportunity Score") + u' ' + QString::number(finding.score),
                            Font::system(11, QFont::DemiBold), Color::textSecondary}
                           .lines(1)
                           .name(QStringLiteral("radarOpportunityScore"));
    std::vector<View> rows{// The score goes under the badge when a narrow card cannot hold both on one line.
                           FirstThatFits{Row{{.spacing = 4, .align = Align::center}, badge, Stretch{}, score},
                                         Column{{.spacing = 6, .align = Align::leading}, badge, score}},
                           Text{finding.name, Font::system(15, QFont::DemiBold), Color::textPrimary}.lines(2),
                           Text{metaText(finding), Font::system(11), Color::textSecondary}.lines(1).name(
                               QStringLiteral("radarOpportunityMeta"))};
    if (const QString description = descriptionText(finding); !description.isEmpty())
        rows.emplace_back(Text{description, Font::system(12), Color::textSecondary}.lines(5));
    std::vector<View> evidence;
    // The smaller of the limit and the list's size bounds the loop: five evidence lines show the
    // first two in stored order, one shows one, and none skips the loop.
    for (std::size_t i = 0; i < std::min(evidenceLimit, finding.evidence.size()); ++i)
        evidence.emplace_back(DailyRadarInsetBox{
            Insets::symmetric(8, 6),
            Row{{.spacing = 4, .align = Align::leading},
                SymbolIcon{DailyRadarSignalStyle::symbol(finding.evidence[i].source), 10,
                           Color::textTertiary},
                Text{finding.evidence[i].text, Font::system(11), Color::textSecondary}.lines(2)}});
    // An empty column would still be a row of the card, so it is added only when there is evidence
    // to show.
    if (!evidence.empty())
        rows.emplace_back(
            Column{{.spacing = 4, .name = QStringLiteral("radarOpportunityEvidence")}, std::move(evidence)});
    // The stretch takes up the spare height and pushes the button to the bottom. Cards on one line
    // are equally tall, so their buttons line up however much text each card has.
    rows.emplace_back(Stretch{});
    // The state is read once while building, so the title and the enabled state of the button
    // change only when the card is built again.
    const bool handedOff = finding.isHandedOff();
    rows.emplace_back(Row{{.spacing = 0, .align = Align::center},
                          Stretch{},
                          Button{handOffTitle(handedOff),
                                 [location = location_, environment = environment_] {
                                     handOffFinding(location, environment.commands, environment.store,
                                                    environment.inbox);
                                 }}
                              .symbol("brain.head.profile")
                              .enabled(!handedOff)
                              .name(QStringLiteral("radarOpportunityHandOff")),
                          Stretch{}});
    QWidget* card = Card{{.cornerRadius = 12}, Column{{.spacing = 12}, std::move(rows)}}.build();
    card->setAccessibleName(finding.name);
    // The menu entries are made by a call to menuItems from copies of the location and
    // environment, the same values the button uses.
    attachContextMenu(card, [location = location_, environment = environment_] {
        return menuItems(location, environment);
    });
    return card;
}

std::vector<DailyRadarFindingLocation>
DailyRadarOpportunityBrief::highlights(const std::optional<DailyRadarRun>& run) {
    if (!run)
        return {};
    // All findings are ranked before the cut, because the best three can stand anywhere in the
    // stored list.
    std::vector<DailyRadarFindingLocation> ranked = DailyRadarFindingLocation::ranked(*run);
    // The size is checked first because resize also grows a vector: a run with one finding would
    // otherwise gain two default-made locations and show cards for them.
    if (ranked.size() > highlightLimit)
        ranked.resize(highlightLimit);
    return ranked;
}

// This counts the whole run, not just the findings shown as cards, so a run with seven strong
// findings reports 7 above three cards. Without a run the count is 0.
std::int64_t DailyRadarOpportunityBrief::strongCount(const std::optional<DailyRadarRun>& run) {
    if (!run)
        return 0;
    return std::ranges::count(run->findings, DailyRadarStrength::strong, &DailyRadarFinding::strength);
}

// The header reads only the stored state, so a new count, a running refresh or a folded trail
// needs a brief made from the new state. The refresh button is disabled while a run is in
// progress.
View DailyRadarOpportunityBrief::header() const {
    const View titleBlock = Column{
        {.spacing = 6},
        DailyRadarWrappingRow{
            {.spacing = 8},
            {Text{localized("Auto Radar · Today's Opportunity Brief"), Font::system(17, QFont::DemiBold),
                  Color::textPrimary}
                 .lines(1),
             Capsule{localizedCount("Captured %lld high-certainty market gap",
                                    "Captured %lld high-certainty market gaps", strongCount(state_.run))}}},
        Text{localized(
                 "Auto cross-scans local 175-region chart caches, review pain signals, and Hacker News & "
                 "Product Hunt media streams."),
             Font::system(12), Color::textTertiary}
            .lines(2)};
    // Every arrangement carries the same names; only one of them is shown.
    std::vector<View> buttons{
        Button{localized("Refresh Intel Now"), actions_.refresh, ButtonKind::secondary}
            .symbol("arrow.clockwise")
            .enabled(!state_.isRunning)
            .name(QStringLiteral("radarBriefRefresh")),
        Button{state_.isEvidenceExpanded ? localized("Collapse the three-source evidence trail")
                                         : localized("Expand the three-source evidence trail"),
               actions_.toggleEvidence}
            .symbol(state_.isEvidenceExpanded ? Symbol("chevron.up") : Symbol("chevron.down"))
            .name(QStringLiteral("radarBriefEvidence"))};
    // An empty function tests false here, which leaves the button out and avoids one that would
    // throw when its action is called.
    if (actions_.collapse)
        buttons.emplace_back(IconButton{"chevron.up", localized("Collapse"), actions_.collapse,
                                        QStringLiteral("radarBriefCollapse")});
    // The first arrangement sets the title and buttons side by side. When the width cannot hold
    // that, the second puts the title on top and lets the buttons wrap below it.
    return FirstThatFits{Row{{.spacing = 12, .align = Align::center},
                             titleBlock,
                             Stretch{},
                             Row{{.spacing = 8, .align = Align::center}, buttons}},
                         Column{{.spacing = 8, .align = Align::fill},
                                titleBlock,
                                DailyRadarWrappingRow{{.spacing = 8}, buttons}}};
}

View DailyRadarOpportunityBrief::highlightCards(const std::optional<DailyRadarRun>& run,
                                                const DailyRadarEnvironment& environment) {
    std::vector<View> cards;
    for (const DailyRadarFindingLocation& location : highlights(run)) {
        QWidget* card = DailyRadarOpportunityCard{location, environment}.build();
        // The number is the count of cards before this one is added, so the names run from
        // radarOpportunityCard-0 to at most radarOpportunityCard-2, in ranked order.
        card->setObjectName(QStringLiteral("radarOpportunityCard-%1").arg(cards.size()));
        cards.emplace_back(card);
    }
    // Both a missing run and a run without findings end up here, since highlights returns an empty
    // list for each.
    if (cards.empty())
        return Text{localized("No opportunities captured in the latest batch yet."), Font::subheadline,
                    Color::textSecondary}
            .name(QStringLiteral("radarBriefEmpty"));
    return EqualColumns{12, cardMinimumWidth, std::move(cards)};
}

} // namespace tavlin
