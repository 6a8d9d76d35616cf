// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/launches/NewLaunchesRow.h"

#include "core/NumberText.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/launches/LaunchLinks.h"
#include "ui/shared/AppIcon.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

namespace {

// Builds one row of the ranked list as a tree of kit views inside a single pressable area, with a
// context menu attached to the finished widget. The row is built once from the values it holds and
// does not follow later changes, so a changed launch needs a new row.
constexpr int rankWidth = 26;
constexpr int pictureEdge = 44;

// A missing value leaves the metric out, while a value of 0 is still shown.
std::optional<View> metric(Symbol symbol, std::optional<std::int64_t> value) {
    if (!value)
        return std::nullopt;
    return Row{{.spacing = 2, .align = Align::center},
               SymbolIcon{symbol, 9, Color::textTertiary},
               Text{integerText(*value), Font::digit, Color::textTertiary}.lines(1)};
}

View metrics(const LaunchPost& post) {
    std::vector<View> parts;
    if (auto votes = metric("arrowtriangle.up", post.votesCount))
        parts.push_back(std::move(*votes));
    if (auto comments = metric("bubble.left", post.commentsCount))
        parts.push_back(std::move(*comments));
    if (!post.topics.empty())
        parts.emplace_back(Text{post.topics.front(), Font::caption, Color::textTertiary}.lines(1));
    // Takes up the width left over, so the parts stay together at the leading edge however many
    // there are.
    parts.emplace_back(Stretch{});
    return Row{{.spacing = 12, .align = Align::center, .name = QStringLiteral("launchMetrics")},
               std::move(parts)};
}

QWidget* rankLabel(int rank) {
    QWidget* label = Text{QString::number(rank), Font::rank, Color::textTertiary}
                         .lines(1)
                         .align(Qt::AlignTrailing)
                         .build();
    // The same width for each rank keeps pictures and names in line from 1 to 100.
    label->setFixedWidth(rankWidth);
    return label;
}

} // namespace

QWidget* NewLaunchesRow::build() const {
    std::vector<View> text{Text{post.name, Font::rowTitle}.lines(1)};
    text.emplace_back(Text{post.tagline, Font::caption, Color::textSecondary}.lines(1));
    text.emplace_back(metrics(post));
    QWidget* row = Pressable{Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(8, 6)},
                                 View(rankLabel(rank)),
                                 AppIcon{desktop.images, post.thumbnailURLString.value_or(QString()),
                                         pictureEdge, 12, post.name},
                                 Column{{.spacing = 2, .align = Align::fill}, std::move(text)},
                                 Spacer{8}},
                             onOpen, post.name}
                       .build();
    // The name carries the rank and not the launch, so the first row is "launchRow-1" whatever it
    // shows.
    row->setObjectName(QStringLiteral("launchRow-") + QString::number(rank));
    // The launch is copied because the menu can be asked for after this NewLaunchesRow is gone;
    // the link opener is only referenced and must outlive the widget. No `copied` callback is
    // passed, so copying from here brings no confirmation.
    attachContextMenu(row,
                      [&links = desktop.links, post = post] { return LaunchLinks::menuItems(links, post); });
    return row;
}

} // namespace tavlin
