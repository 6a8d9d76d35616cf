// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionCharterPanels.h"

#include "language/Localized.h"
#include "research/model/MissionCharterFormat.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/research/ReportPlate.h"

#include <QPainter>
#include <QStringList>
#include <cmath>

namespace tavlin {

using namespace kit;

namespace {

// A release version or a tier amount from outside is kept whole up to this width, then cut.
constexpr int widestVersion = 140;
// The same kind of limit for a roadmap stage's badge, which shares its line with the version and
// the title.
constexpr int widestBadge = 90;

// A line one pixel high across the width its layout gives it, for use on the dark plates.
class Divider : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour is looked up on every paint and not stored, so a repaint picks up whatever
        // the role stands for then.
        painter.fillRect(rect(), color(this, Color::darkCardStroke));
    }
};

// The title line of a numbered panel. The index is kept from being squeezed.
View header(const QString& index, Color indexColor, const QString& title, Color titleColor,
            std::optional<View> trailing = std::nullopt) {
    std::vector<View> items{Unsqueezed{Text{index, Font::micro, indexColor}.lines(1)},
                            Text{title, Font::headline, titleColor}};
    // The spacer and stretch come only with a trailing view: they keep a gap after the title and
    // push the view to the far end.
    if (trailing) {
        items.emplace_back(Spacer{8});
        items.emplace_back(*trailing);
    }
    return Row{{.spacing = 8, .align = Align::center}, std::move(items)};
}

// A wider label column than the store listing's; it is fixed so that the delivery and tech stack
// values line up.
View namingField(const QString& label, const QString& value) {
    return Row{{.spacing = 8, .align = Align::leading},
               FixedColumn{Text{label, Font::micro, Color::onDarkTertiary}, 84},
               Selectable{value, Font::caption, Color::onDarkPrimary}};
}

// One revenue scenario: level, monthly amount and the assumption behind it. Every text colour
// depends on `highlighted`, because a highlighted card has a dark fill and the others a light
// surface; a change to the fill has to be matched in the text.
View tierCard(const MissionCharter::Tier& tier, double netUnitRevenueUSD, bool highlighted) {
    const double monthly = MissionCharterRevenuePanel::monthlyRevenue(tier, netUnitRevenueUSD);
    PlateStyle style{.padding = Insets::all(12), .name = QStringLiteral("revenueTier")};
    // The dark fill keeps the style's default colour and stroke; only the plain cards set their
    // own.
    if (highlighted)
        style.fill = PlateFill::dark;
    else {
        style.color = Color::surface;
        style.stroke = Color::stroke;
    }
    return ReportPlate{style,
                       Column{{.spacing = 4},
                              Text{MissionCharterRevenuePanel::levelText(tier.level), Font::micro,
                                   highlighted ? Color::onDarkSecondary : Color::textSecondary}
                                  .lines(1),
                              FittedText{MissionCharterRevenuePanel::amountText(monthly), Font::heroNumber,
                                         highlighted ? Color::accentFill : Color::textPrimary, 0.6},
                              FittedText{MissionCharterFormat::assumption(tier), Font::micro,
                                         highlighted ? Color::onDarkTertiary : Color::textTertiary, 0.7},
                              Stretch{}}};
}

// One roadmap stage. `isLead` changes only the look, the hero card and the accent badge, and not
// which parts are shown.
View stageCard(const MissionCharter::Stage& stage, bool isLead) {
    std::vector<View> top{
        Unsqueezed{Text{stage.version, Font::rowTitle, Color::textPrimary}.lines(1), widestVersion},
        Text{stage.title, Font::caption, Color::textSecondary}.lines(1), Spacer{2}, Stretch{}};
    // Without a badge the line ends in the stretch, so no empty capsule is drawn.
    if (!stage.badge.isEmpty()) {
        TagCapsule badge{stage.badge, Font::micro, isLead ? Color::onAccent : Color::textSecondary};
        top.emplace_back(
            Unsqueezed{badge.filled(isLead ? Color::accentFill : Color::chip).padding(4, 2), widestBadge});
    }
    std::vector<View> parts{View(Row{{.spacing = 4, .align = Align::center}, std::move(top)})};
    // Each item gets a dot 4 across with 4 of padding above it, which lowers it from the top edge
    // towards the middle of the first text line. In an item that wraps it stays at that first
    // line.
    if (!stage.items.empty()) {
        std::vector<View> items;
        items.reserve(stage.items.size());
        for (const QString& item : stage.items)
            items.emplace_back(
                Row{{.spacing = 4, .align = Align::leading},
                    Unsqueezed{Column{{.padding = {.top = 4}}, SymbolIcon{"circle.fill", 4, Color::accent}}},
                    Text{item, Font::caption, Color::textSecondary}});
        parts.emplace_back(Column{{.spacing = 4}, std::move(items)});
    }
    // Spare height goes below the items, so the contents stay at the top of a card taller than
    // they need.
    parts.emplace_back(Stretch{});
    return Card{{.cornerRadius = 12,
                 .hero = isLead,
                 .padding = Insets::all(12),
                 .name = QStringLiteral("roadmapStage")},
                Column{{.spacing = 8}, std::move(parts)}};
}

} // namespace

// Expects a product name; the charter card adds this panel only when there is one. The other
// naming fields may be empty, and each then leaves out its own part.
QWidget* MissionCharterNamingPanel::build() const {
    std::optional<View> genre;
    if (!naming.genre.isEmpty())
        genre = TagCapsule{naming.genre, Font::micro, Color::onDarkSecondary}.outlined(Color::darkCardStroke);
    const View name = Text{naming.productName, Font::heroNumber, Color::onDarkPrimary};
    // Alternates are joined into one text, so "A" and "B" read "A / B", placed beside the name or
    // under it. Without alternates the name stands alone, with no empty text next to it.
    const View nameLine =
        naming.alternates.empty()
            ? name
            : inlineOrStacked(name,
                              Text{QStringList(naming.alternates.begin(), naming.alternates.end())
                                       .join(QStringLiteral(" / ")),
                                   Font::rowTitle, Color::onDarkSecondary},
                              8, Align::trailing);
    std::vector<View> parts{header(QStringLiteral("01"), Color::accentFill,
                                   localized("Product definition & naming"), Color::onDarkPrimary, genre),
                            Column{{.spacing = 4},
                                   Text{localized("Recommended product name (with alternates)"), Font::micro,
                                        Color::onDarkTertiary},
                                   nameLine}};
    if (!naming.pitch.isEmpty())
        parts.emplace_back(Text{naming.pitch, Font::rowTitle, Color::accentFill});
    // The divider belongs to the fields below it, so it appears only when at least one of them has
    // text.
    if (!naming.timeline.isEmpty() || !naming.techStack.isEmpty()) {
        // A widget of its own, made on each build, since it can sit in only one layout.
        parts.emplace_back(new Divider);
        std::vector<View> fields;
        if (!naming.timeline.isEmpty())
            fields.push_back(namingField(localized("Delivery"), naming.timeline));
        if (!naming.techStack.isEmpty())
            fields.push_back(namingField(localized("Tech stack"), naming.techStack));
        parts.emplace_back(Column{{.spacing = 4}, std::move(fields)});
    }
    return ReportPlate{darkPanelStyle(QStringLiteral("charterNaming")),
                       Column{{.spacing = 12}, std::move(parts)}}
        .build();
}

// Estimated monthly revenue in US dollars: downloads times the share that converts, times the net
// revenue per unit. Without at least one download, or with a conversion or unit revenue that is
// not positive, the result is 0.
double MissionCharterRevenuePanel::monthlyRevenue(const MissionCharter::Tier& tier,
                                                  double netUnitRevenueUSD) {
    // Written as "not greater than 0" so that NaN is caught too; a plain "<= 0" is false for NaN
    // and would let it through to the product.
    if (tier.monthlyDownloads < 1 || !(tier.conversionPercent > 0) || !(netUnitRevenueUSD > 0))
        return 0;
    // The conversion is in percent, hence the division by 100: 2 percent of 10000 downloads is 200
    // sales, and at 3 dollars each that makes 600. Downloads are converted to double first, so the
    // product cannot overflow an integer.
    return tier.conversionPercent * double(tier.monthlyDownloads) / 100 * netUnitRevenueUSD;
}

// An infinite input or product passes the checks in monthlyRevenue, so it is caught here and shown
// as a dash. Zero is finite and is formatted as an amount. The "/ mo" follows in either case.
QString MissionCharterRevenuePanel::amountText(double monthlyRevenue) {
    const QString amount =
        std::isfinite(monthlyRevenue) ? MissionCharterFormat::usd(monthlyRevenue) : QStringLiteral("\u2014");
    return amount + QStringLiteral(" / ") + localized("mo");
}

// Picks by level and not by position, so the tiers may come in any order. With several baseline
// tiers the first one wins; with none, nothing is highlighted.
std::optional<std::size_t>
MissionCharterRevenuePanel::highlightedTier(const std::vector<MissionCharter::Tier>& tiers) {
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].level == MissionCharter::Tier::Level::baseline)
            return i;
    return std::nullopt;
}

// The optimistic case leaves the switch for the final return, which also gives the function a
// result after the switch. With no default label, compilers that check enum switches can point out
// a level added later.
QString MissionCharterRevenuePanel::levelText(MissionCharter::Tier::Level level) {
    switch (level) {
    case MissionCharter::Tier::Level::conservative:
        return localized("Conservative");
    case MissionCharter::Tier::Level::baseline:
        return localized("Baseline");
    case MissionCharter::Tier::Level::optimistic:
        break;
    }
    return localized("Optimistic");
}

QWidget* MissionCharterRevenuePanel::build() const {
    std::optional<View> pricing;
    if (!revenue.pricingModel.isEmpty())
        pricing = TagCapsule{revenue.pricingModel, Font::micro, Color::textSecondary}.filled(Color::chip);
    // Found once for the whole row, so at most one card is highlighted.
    const std::optional<std::size_t> highlighted = highlightedTier(revenue.tiers);
    std::vector<View> tiers;
    tiers.reserve(revenue.tiers.size());
    // All tiers share the one net unit revenue and differ in downloads and conversion. An empty
    // `highlighted` compares unequal to every index, so without a baseline tier all cards are
    // plain.
    for (std::size_t i = 0; i < revenue.tiers.size(); ++i)
        tiers.push_back(tierCard(revenue.tiers[i], revenue.netUnitRevenueUSD, highlighted == i));
    std::vector<View> parts{header(QStringLiteral("02"), Color::accent,
                                   localized("First-year revenue estimate"), Color::textPrimary, pricing),
                            EqualColumns{std::move(tiers), 8, 150, 3}};
    // The basis for the figures goes under the cards, and only when there is one.
    if (!revenue.basis.isEmpty())
        parts.emplace_back(Text{revenue.basis, Font::micro, Color::textTertiary});
    return ReportPlate{{.fill = PlateFill::accentSoft,
                        .stroke = Color::accent,
                        .strokeOpacity = 0.18,
                        .name = QStringLiteral("charterRevenue")},
                       Column{{.spacing = 12}, std::move(parts)}}
        .build();
}

// The first stage is the lead one by position alone, so the order of the stages in the charter
// decides which card stands out.
QWidget* MissionCharterRoadmapPanel::build() const {
    std::vector<View> cards;
    cards.reserve(stages.size());
    for (std::size_t i = 0; i < stages.size(); ++i)
        cards.push_back(stageCard(stages[i], i == 0));
    // This panel has no plate of its own, since each stage already brings its card; the heading is
    // therefore written out with colours for the report's background.
    return Column{{.spacing = 12, .name = QStringLiteral("charterRoadmap")},
                  Row{{.spacing = 8, .align = Align::center},
                      Unsqueezed{Text{QStringLiteral("03"), Font::micro, Color::accent}.lines(1)},
                      Text{localized("Feature roadmap & evolution"), Font::headline, Color::textPrimary}},
                  EqualColumns{std::move(cards), 8, 150, 4}}
        .build();
}

} // namespace tavlin
