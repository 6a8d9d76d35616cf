// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureTagCard.h"

#include "graphics/Symbol.h"
#include "language/Localized.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/QuadrantIcon.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QEvent>
#include <QPainter>
#include <tuple>

namespace tavlin {

using namespace kit;

namespace {

// The quadrant's stripe over the card's leading edge, kept in place as the card resizes.
class StripeOverlay : public QWidget {
public:
    // The card is the overlay's parent and so owns it; no one else needs to keep or delete it.
    StripeOverlay(QWidget* card, Color tint)
        : QWidget(card)
        , tint_(tint) {
        // The stripe lies on top of the card, so without this it would take the clicks meant for
        // what is below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        card->installEventFilter(this);
        // Placed at once for the card's present size; later sizes come through the event filter.
        place();
        raise();
    }

protected:
    // Only watches: the card's resize moves the stripe, and the event is then passed on, so the
    // card still handles it. The card already has its new height when this event arrives, so
    // place() can read it directly.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen the fill alone makes up the stripe, and a radius of 1.5 on a width of 3
        // rounds its ends fully.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, tint_));
        painter.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
    }

private:
    void place() {
        const QWidget* card = parentWidget();
        // A bar 3 wide and 36 high, 4 in from the leading edge and centred vertically. A card 100
        // high puts its top at (100 - 36) / 2 = 32, and the integer division gives 32 for a height
        // of 101 too. In a card lower than 36 the top is negative and the stripe reaches past both
        // edges.
        setGeometry(LeadingEdge(*card).place(QRectF(4, (card->height() - 36) / 2, 3, 36)).toRect());
    }
    Color tint_;
};

View regionEntry(const TreasureRegionCount& region) {
    QWidget* mark = Text{regionMark(region.code), Font::system(15)}.lines(1).build();
    return Row{{.spacing = 4, .align = Align::center},
               View(mark),
               Text{groupedCount(region.count), Font::micro, Color::textTertiary}.lines(1)};
}

// The mention count with its label in the plural form the count takes, the figure in digits.
QWidget* mentionCount(std::int64_t reviews) {
    // The phrase is split around its figure because translations may put words before it, after it
    // or on both sides. Empty pieces are skipped below, so they add no spacing to the row.
    const CountWords count = countWords(localizedPlural("%lld Mention", "%lld Mentions", reviews), reviews);
    std::vector<View> parts;
    for (const auto& [text, font, ink] : {std::tuple{count.before, Font::caption, Color::textSecondary},
                                          std::tuple{count.figure, Font::digit, Color::textPrimary},
                                          std::tuple{count.after, Font::caption, Color::textSecondary}})
        if (!text.isEmpty())
            parts.emplace_back(Text{text, font, ink}.lines(1));
    QWidget* mentions = Row{{.spacing = 2, .align = Align::center}, std::move(parts)}.build();
    mentions->setObjectName(QStringLiteral("tagMentions"));
    // Fixed to its preferred width, so that the row's spare room goes to the stretch beside it.
    mentions->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return mentions;
}

} // namespace

// The limits themselves are neutral: 0.05 and -0.05 give the secondary colour, 0.06 gives accent
// and -0.06 gives danger.
Color ratingDeltaColor(double delta) {
    if (delta > 0.05)
        return Color::accent;
    if (delta < -0.05)
        return Color::danger;
    return Color::textSecondary;
}

// The flags are tested independently, so a tag can have none, one or all three signals.
// isWeakSignal is optional, and an unset value counts as false.
std::vector<TagSignal> tagSignals(const TreasureTag& tag) {
    std::vector<TagSignal> signals;
    if (tag.isSurging)
        signals.push_back({localized("Rising"), "arrow.up.right", Color::warning});
    if (tag.isWish)
        signals.push_back({localized("Wish"), "sparkles", Color::accent});
    if (tag.isWeakSignal.value_or(false))
        signals.push_back({localized("Weak signal"), "questionmark.circle", Color::textSecondary});
    return signals;
}

QWidget* TreasureTagCard::build() const {
    const Color tint = quadrantColor(tag.quadrant);
    // Makes new widgets on every call. The wide and the narrow candidate need a header each, since
    // a widget can have only one parent.
    const auto header = [this](bool withSignals) {
        std::vector<View> items{View(new QuadrantIcon(tag.quadrant, 24, 11)),
                                Text{tag.displayTerm, Font::rowTitle, Color::textPrimary}.lines(1)};
        if (withSignals)
            for (const TagSignal& signal : tagSignals(tag))
                items.emplace_back(Pill{signal.text, signal.tint}.symbol(signal.symbol));
        items.emplace_back(Stretch{});
        items.emplace_back(mentionCount(tag.reviewCount));
        return Row{{.spacing = 8, .align = Align::center}, std::move(items)};
    };
    // These pills are for the narrow layout; the wide header makes its own.
    std::vector<View> signalPills;
    for (const TagSignal& signal : tagSignals(tag))
        signalPills.emplace_back(Pill{signal.text, signal.tint}.symbol(signal.symbol));
    // Must be read before the stretch is added: after that the vector is never empty, and a tag
    // without signals would get the two-layout form.
    const bool hasSignals = !signalPills.empty();
    signalPills.emplace_back(Stretch{});
    // In a narrow column (the inspector's) the signals go to a line of their own under the term.
    View top = !hasSignals
                   ? View(header(false))
                   : View(FirstThatFits{header(true), Column{{.spacing = 6},
                                                             header(false),
                                                             Row{{.spacing = 8, .align = Align::center},
                                                                 std::move(signalPills)}}});

    std::vector<View> rows{std::move(top),
                           Row{{.spacing = 12, .align = Align::center},
                               StarRating{tag.averageRating, 10},
                               Pill{signedDelta(tag.ratingDelta), ratingDeltaColor(tag.ratingDelta)},
                               Stretch{}}};
    // Without a breakdown the row is left out altogether, so the card shows no empty gap there.
    if (!tag.regionBreakdown.empty()) {
        std::vector<View> regions;
        // Shows at most the first three regions, in the order the breakdown holds them; nothing is
        // sorted here. Five regions show three, and two show two.
        for (std::size_t index = 0; index < std::min<std::size_t>(3, tag.regionBreakdown.size()); ++index)
            regions.push_back(regionEntry(tag.regionBreakdown[index]));
        regions.emplace_back(Stretch{});
        rows.emplace_back(Row{{.spacing = 12, .align = Align::center}, std::move(regions)});
    }
    rows.emplace_back(Row{{.spacing = 4, .align = Align::center},
                          // The quadrant's name is never cut; its advice wraps beside it on as many
                          // lines as the inspector's narrow column needs.
                          Unsqueezed{Text{titleText(tag.quadrant), Font::micro, tint}.lines(1)},
                          Text{QStringLiteral("·"), Font::micro, Color::textTertiary}.lines(1),
                          Text{quadrantAdvice(tag.quadrant), Font::caption, Color::textSecondary},
                          Stretch{}});

    QWidget* card = Card{{.flat = true}, Column{{.spacing = 8}, std::move(rows)}}.build();
    // Made after the card is complete, so that raising it puts it above the card's content. The
    // card owns it, which is why the pointer is not kept.
    new StripeOverlay(card, tint);
    return card;
}

} // namespace tavlin
