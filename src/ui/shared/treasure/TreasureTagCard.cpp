// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureTagCard.h"

#include "graphics/Symbol.h"
#include "language/Localized.h"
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
    StripeOverlay(QWidget* card, Color tint)
        : QWidget(card)
        , tint_(tint) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        card->installEventFilter(this);
        place();
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, tint_));
        painter.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
    }

private:
    void place() {
        const QWidget* card = parentWidget();
        const int x = layoutDirection() == Qt::RightToLeft ? card->width() - 7 : 4;
        setGeometry(x, (card->height() - 36) / 2, 3, 36);
    }
    Color tint_;
};

View regionEntry(const TreasureRegionCount& region) {
    QWidget* mark = Text{regionMark(region.code), Font::system(15)}.lines(1).build();
    return Row{{.spacing = 4, .align = Align::center},
               View(mark),
               Text{groupedCount(region.count), Font::micro, Color::textTertiary}.lines(1)};
}

} // namespace

Color ratingDeltaColor(double delta) {
    if (delta > 0.05)
        return Color::accent;
    if (delta < -0.05)
        return Color::danger;
    return Color::textSecondary;
}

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
    std::vector<View> header{View(new QuadrantIcon(tag.quadrant, 24, 11)),
                             Text{tag.displayTerm, Font::rowTitle, Color::textPrimary}.lines(1)};
    for (const TagSignal& signal : tagSignals(tag))
        header.emplace_back(Pill{signal.text, signal.tint}.symbol(signal.symbol));
    header.emplace_back(Stretch{});
    const CountWords count =
        countWords(localizedPlural("%lld Mention", "%lld Mentions", tag.reviewCount), tag.reviewCount);
    std::vector<View> mentionParts;
    for (const auto& [text, font, ink] : {std::tuple{count.before, Font::caption, Color::textSecondary},
                                          std::tuple{count.figure, Font::digit, Color::textPrimary},
                                          std::tuple{count.after, Font::caption, Color::textSecondary}})
        if (!text.isEmpty())
            mentionParts.emplace_back(Text{text, font, ink}.lines(1));
    QWidget* mentions = Row{{.spacing = 2, .align = Align::center}, std::move(mentionParts)}.build();
    mentions->setObjectName(QStringLiteral("tagMentions"));
    mentions->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    header.emplace_back(mentions);

    std::vector<View> rows{Row{{.spacing = 8, .align = Align::center}, std::move(header)},
                           Row{{.spacing = 12, .align = Align::center},
                               StarRating{tag.averageRating, 10},
                               Pill{signedDelta(tag.ratingDelta), ratingDeltaColor(tag.ratingDelta)},
                               Stretch{}}};
    if (!tag.regionBreakdown.empty()) {
        std::vector<View> regions;
        for (std::size_t index = 0; index < std::min<std::size_t>(3, tag.regionBreakdown.size()); ++index)
            regions.push_back(regionEntry(tag.regionBreakdown[index]));
        regions.emplace_back(Stretch{});
        rows.emplace_back(Row{{.spacing = 12, .align = Align::center}, std::move(regions)});
    }
    rows.emplace_back(Row{{.spacing = 4, .align = Align::center},
                          Text{titleText(tag.quadrant), Font::micro, tint}.lines(1),
                          Text{QStringLiteral("·"), Font::micro, Color::textTertiary}.lines(1),
                          Text{quadrantAdvice(tag.quadrant), Font::caption, Color::textSecondary}.lines(2),
                          Stretch{}});

    QWidget* card = Card{{.flat = true}, Column{{.spacing = 8}, std::move(rows)}}.build();
    new StripeOverlay(card, tint);
    return card;
}

} // namespace tavlin
