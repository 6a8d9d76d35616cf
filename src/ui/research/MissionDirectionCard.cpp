// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionDirectionCard.h"

#include "core/Format.h"
#include "language/LanguageBundle.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/research/AIGateACard.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Builds the preview of one direction from top to bottom: headline row, summary, three tinted
// panels and the grid of rivals. Static helpers turn scores, roles and absent values into colours
// and texts, with the dash below standing in for an absent value, and rivalGrid() calls them for
// each row it lays out. Tinted wraps the painted panel as a view, so it can be nested in the kit's
// columns and grids.
const QString emDash = QStringLiteral("\u2014");

// A rounded panel filled with a tint at an opacity, resolved at paint time.
class TintedPanel : public QWidget {
public:
    TintedPanel(QWidget* content, Color tint, qreal opacity)
        : tint_(tint)
        , opacity_(opacity) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        // Adding the content to the layout makes it a child of this panel, so it is deleted along
        // with the panel.
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, tint_, opacity_));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    Color tint_;
    qreal opacity_;
};

// A description of a panel rather than a widget: nothing is created until build() runs, and each
// call makes a new TintedPanel around newly built content.
struct Tinted {
    View content;
    Color tint;
    qreal opacity = 1.0;
    QWidget* build() const { return new TintedPanel(content.build(), tint, opacity); }
};

// The title takes the tint at full strength while the background uses the same tint at 0.1. An
// empty list leaves the title alone in its panel.
View bulletPanel(const QString& title, const std::vector<QString>& items, Color tint) {
    std::vector<View> lines{View(Text{title, Font::micro, tint}.lines(1))};
    for (const QString& item : items)
        lines.emplace_back(Text{QStringLiteral("· ") + item, Font::caption, Color::textSecondary});
    lines.emplace_back(Stretch{}); // a panel taller than its items keeps them at the top
    return Tinted{Column{{.spacing = 4}, std::move(lines)}, tint, 0.1};
}

// Row 0 holds the headers and the rivals follow from row 1. Column 0 carries name and role, and
// columns 1 to 4 carry the texts of valueTexts(), whose order must match the headers.
QWidget* rivalGrid(const std::vector<MissionDirectionRival>& matrix) {
    auto* grid = new QWidget;
    auto* layout = new QGridLayout;
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(8);
    const TextKey headers[] = {textKey("Competitor & tier"), textKey("Rank"), textKey("Rating"),
                               textKey("Pricing"), textKey("Momentum")};
    for (int column = 0; column < 5; ++column)
        layout->addWidget(Text{localized(headers[column]), Font::micro, Color::textTertiary}.lines(1).build(),
                          0, column, Qt::AlignLeading);
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        const MissionDirectionRival& rival = matrix[i];
        // The index is capped before it is narrowed to int, so the conversion cannot overflow:
        // index 4 gives row 5, and 10,000 or more gives row 10,001.
        const int row = int(std::min<std::size_t>(i, 10'000)) + 1;
        std::vector<View> name{
            View(Text{AppNameFormatter::displayName(rival.name), Font::rowTitle}.lines(1))};
        if (rival.isDormant)
            name.emplace_back(Pill{localized("Dormant"), Color::warning});
        layout->addWidget(
            Column{{.spacing = 2},
                   Row{{.spacing = 4, .align = Align::center}, std::move(name)},
                   Text{MissionDirectionCard::roleText(rival.role), Font::caption, Color::textTertiary}}
                .build(),
            row, 0, Qt::AlignLeading);
        // Text 0 goes to grid column 1, since the name already occupies column 0.
        const auto values = MissionDirectionCard::valueTexts(rival);
        for (int column = 0; column < 4; ++column)
            layout->addWidget(Text{values[std::size_t(column)], Font::caption.digits(), Color::textSecondary}
                                  .lines(1)
                                  .build(),
                              row, column + 1, Qt::AlignLeading);
    }
    // Column 5 holds no widget. It takes the spare width, which keeps the five real columns
    // together at the leading edge.
    layout->setColumnStretch(5, 1);
    grid->setLayout(layout);
    return new TintedPanel(grid, Color::inset, 0.6);
}

} // namespace

// Both limits are inclusive: 80 gives the accent, 79 and 65 the warning colour, and 64 or anything
// lower, negative scores included, the secondary text colour.
Color MissionDirectionCard::headlineColor(std::int64_t fitScore) {
    if (fitScore >= 80)
        return Color::accent;
    if (fitScore >= 65)
        return Color::warning;
    return Color::textSecondary;
}

// A rank below 1 counts as no rank and becomes a dash, while 3 becomes "#3". A missing price or
// update text also becomes a dash. Reordering these values means reordering the headers in
// rivalGrid() too.
std::array<QString, 4> MissionDirectionCard::valueTexts(const MissionDirectionRival& rival) {
    return {rival.rank >= 1 ? QStringLiteral("#") + QString::number(rival.rank) : emDash,
            AIGateACard::ratingText(rival.averageRating), rival.priceText.value_or(emDash),
            rival.updateText.value_or(emDash)};
}

QString MissionDirectionCard::roleText(MissionDirectionRole role) {
    switch (role) {
    case MissionDirectionRole::leader:
        return localized("Leader");
    case MissionDirectionRole::challenger:
        return localized("Challenger");
    case MissionDirectionRole::niche:
        return localized("Niche player");
    }
    // Reached only by a value outside the three roles. Without a default case, a compiler that
    // checks enum switches can point out a newly added role.
    return {};
}

QWidget* MissionDirectionCard::build() const {
    const MissionDirectionVerdict& verdict = direction.verdict;
    // The fit score decides only the pill's colour. Its wording comes from the verdict's headline
    // key, so the two can vary independently.
    const Color headline = headlineColor(direction.fitScore);
    // The UTF-8 bytes of the headline key are a temporary that lives until this whole expression
    // ends, so the view passed to lookup() stays valid during the call. Storing that view in a
    // variable first would leave it dangling.
    return Column{
        {.spacing = 12, .name = QStringLiteral("directionCard")},
        Row{{.spacing = 8, .align = Align::center},
            Text{localized("30-second verdict"), Font::headline}.lines(1),
            Stretch{},
            Pill{LanguageBundle::shared().lookup(QUtf8StringView(verdict.headlineKey.toUtf8())), headline}},
        Tinted{Text{verdict.summary, Font::subheadline, Color::textPrimary}, Color::inset},
        AdaptiveGrid{
            {.minimumColumn = 190, .spacing = 8},
            {bulletPanel(localized("Must have"), verdict.mustHave, Color::trendUp),
             bulletPanel(localized("Must drop"), verdict.mustDrop, Color::danger),
             Tinted{Column{{.spacing = 4},
                           Text{localized("Differentiation wedge"), Font::micro, Color::accent}.lines(1),
                           Text{verdict.wedge, Font::caption, Color::textSecondary}},
                    Color::accentSoft}}},
        Column{{.spacing = 8},
               Row{{.spacing = 8, .align = Align::center},
                   Column{{.spacing = 2},
                          Text{localized("Competitor grid (2 + 2 + 1)"), Font::rowTitle},
                          Text{localized("Same vertical only · dormant incumbents included"), Font::caption,
                               Color::textSecondary}},
                   Stretch{},
                   Pill{localizedCount("%d rival · 3 tiers", "%d rivals · 3 tiers",
                                       qint64(direction.matrix.size())),
                        Color::textSecondary}},
               View(rivalGrid(direction.matrix))}}
        .build();
}

} // namespace tavlin
