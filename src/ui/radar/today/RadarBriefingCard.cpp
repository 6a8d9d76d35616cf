// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarBriefingCard.h"

#include "graphics/Typography.h"
#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/radar/today/RadarCardParts.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

// Builds one card widget from three finished sentences and an export action. build() stacks a
// header row over three blocks, and block() gives each of them the same shape: a symbol with a
// small title over the body text, inside the shared inset. The sentences are read while the card
// is built, so a changed sentence needs a new card.
View block(Symbol symbol, const QString& title, const QString& body) {
    return RadarInset{Column{{.spacing = 4, .align = Align::fill},
                             RadarTitleLabel{symbol, title, Font::micro, Color::textSecondary},
                             Text{body, Font::subheadline, Color::textPrimary}}};
}

} // namespace

// The header pairs the title with the export button, and the Stretch between them takes the spare
// width. The blocks follow in reading order: direction, surge, then risk.
QWidget* RadarBriefingCard::build() const {
    QWidget* card = Card{Column{{.spacing = 12},
                                Row{{.spacing = 8, .align = Align::center},
                                    RadarTitleLabel{"text.badge.checkmark", localized("AI Daily Briefing"),
                                                    Font::headline},
                                    Stretch{},
                                    Button{localized("Export .md"), onExport, ButtonKind::secondary}
                                        .symbol("square.and.arrow.up")
                                        .name(QStringLiteral("radarBriefingExport"))},
                                block("chart.line.uptrend.xyaxis", localized("Market Direction"), direction),
                                block("bolt.fill", localized("Surge Signals"), surge),
                                block("exclamationmark.triangle", localized("Risk Watch"), risk)}}
                        .build();
    // The name goes on the finished widget, where findChild() and style rules can reach it.
    card->setObjectName(QStringLiteral("radarBriefingCard"));
    return card;
}

} // namespace tavlin
