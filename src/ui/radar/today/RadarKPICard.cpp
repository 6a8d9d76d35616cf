// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarKPICard.h"

#include "ui/kit/Layouts.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/radar/today/RadarCardParts.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

// Turns one key-figure tile into a card widget. build() puts the title and status chip on top,
// then the figure, a divider and the footnote. When the tile has a trend, trendArrow() and
// trendText() add an arrow and a signed number beside the figure; both work from the same count of
// places, so -3 gives a down arrow and a minus sign.
Symbol trendArrow(std::int64_t places) {
    return places < 0 ? Symbol("arrow.down") : Symbol("arrow.up");
}

ProgramText trendText(std::int64_t places) {
    return formatLocalized(u"%+d", places);
}

QWidget* RadarKPICard::build() const {
    const QString title = localized(tile.title);
    // Lambdas, because the header is offered in two arrangements, one row or two lines, and each
    // needs a title and a chip of its own.
    const auto titleLabel = [&] {
        return Row{{.spacing = 4, .align = Align::center},
                   SymbolIcon{tile.systemImage, 11, tile.tint},
                   Text{title, Font::micro, Color::textSecondary}.lines(1)};
    };
    const auto chip = [&] { return Pill{localized(tile.status), tile.tint}; };
    std::vector<View> value{View(Text{tile.value, Font::heroNumber, Color::textPrimary}.lines(1))};
    // This tests whether a trend is present, not its value: a trend of 0 is still shown, with the
    // up arrow.
    if (tile.trend) {
        value.emplace_back(Row{{.spacing = 2, .align = Align::center},
                               SymbolIcon{trendArrow(*tile.trend), 10, tile.tint},
                               Text{trendText(*tile.trend), Font::digit, tile.tint}.lines(1).name(
                                   QStringLiteral("radarKpiTrend"))});
    }
    // Takes the rest of the row, so the figure and its trend stay together at the start.
    value.emplace_back(Stretch{});
    QWidget* card =
        Card{
            Column{{.spacing = 12},
                   FirstThatFits{Row{{.spacing = 4, .align = Align::center}, titleLabel(), Stretch{}, chip()},
                                 Column{{.spacing = 4, .align = Align::leading}, titleLabel(), chip()}},
                   Row{{.spacing = 4, .align = Align::trailing}, value},
                   RadarDividerLine{},
                   Text{tile.footnote, Font::caption, Color::textTertiary}}}
            .build();
    // Named after the text key, not the translated title, so the name is the same in each
    // interface language.
    card->setObjectName(QStringLiteral("radarKpi.") + QString::fromUtf8(tile.title.key));
    card->setAccessibleName(title);
    return card;
}

} // namespace tavlin
