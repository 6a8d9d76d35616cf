// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIKeywordClustersCard.h"

#include "core/NumberText.h"
#include "language/Localized.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QGraphicsOpacityEffect>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Shows each cluster as a tinted chip under one heading, or a single sentence when the list is
// empty. The card's `build` copies every cluster into its own chip, and the chip picks its tint
// from the quadrant. Both the chip and the card ask `isWeak`, so faded chips and the note below
// the grid follow the same test and appear together. The chips are plain views until the outer
// card is built at the end, which turns the whole tree into widgets in one go.
struct WeakMark {
    QWidget* build() const {
        QWidget* mark = SymbolIcon{"questionmark.circle.fill", 9, Color::textTertiary}.build();
        mark->setToolTip(localized("Weak signal"));
        mark->setAccessibleName(localized("Weak signal"));
        return mark;
    }
};

struct ClusterChip {
    MissionCluster cluster;

    QWidget* build() const {
        const bool weak = AIKeywordClustersCard::isWeak(cluster);
        const Color tint = quadrantColor(cluster.quadrant);
        std::vector<View> content{
            View(Text{cluster.term, Font::micro, tint}.lines(2).align(Qt::AlignHCenter)),
            View(Unsqueezed{
                Text{integerText(cluster.reviewCount), Font::micro, Color::textTertiary}.lines(1)})};
        // Has to come before the row below takes `content` by move; the mark then stands last,
        // after the term and the count.
        if (weak)
            content.emplace_back(Unsqueezed{WeakMark{}});
        // A weak chip is dimmed twice: its tint is halved here, and the effect below then paints
        // the whole chip at 0.7, so the fill ends near 0.06 × 0.7 = 0.04.
        QWidget* chip = Backdrop{{.fill = tint,
                                  .fillOpacity = weak ? 0.06 : 0.12,
                                  .stroke = std::nullopt,
                                  .cornerRadius = 999,
                                  .padding = Insets::symmetric(8, 4)},
                                 Row{{.spacing = 4, .align = Align::center}, std::move(content)}}
                            .build();
        chip->setObjectName(QStringLiteral("clusterChip"));
        chip->setAccessibleName(cluster.term);
        if (weak) {
            // The effect covers the chip with its children, so term, count and mark fade together.
            // The chip takes ownership of it, and a widget holds one graphics effect at a time:
            // setting another would delete this one.
            auto* faded = new QGraphicsOpacityEffect(chip);
            faded->setOpacity(0.7);
            chip->setGraphicsEffect(faded);
        }
        return chip;
    }
};

} // namespace

QWidget* AIKeywordClustersCard::build() const {
    std::vector<View> parts{
        Column{{.spacing = 1},
               SymbolLabel{"text.word.spacing", localized("Keyword Clusters")},
               Text{localized("On-device review mining"), Font::caption, Color::textTertiary}.lines(1)}};
    if (clusters_.empty()) {
        parts.emplace_back(Text{localized("Topic clusters appear after review mining."), Font::caption,
                                Color::textSecondary});
    } else {
        std::vector<View> chips;
        for (const MissionCluster& cluster : clusters_)
            chips.emplace_back(ClusterChip{cluster});
        parts.emplace_back(AdaptiveGrid{{.minimumColumn = 96, .spacing = 8}, std::move(chips)});
        // One note serves the whole grid, however many chips are weak: with five clusters of which
        // two are weak it is added once, with none weak it is left out.
        if (std::any_of(clusters_.begin(), clusters_.end(), &AIKeywordClustersCard::isWeak))
            parts.emplace_back(
                Text{localized("Weak signal clusters are hypotheses only and are not treated as validated "
                               "evidence."),
                     Font::micro, Color::textTertiary});
    }
    return Card{{.cornerRadius = 12, .name = QStringLiteral("clustersCard")},
                Column{{.spacing = 12}, std::move(parts)}}
        .build();
}

} // namespace tavlin
