// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/PageHeader.h"

#include "core/Format.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tavlin::kit {

namespace {

// The small rounded bar before a section's title.
class SectionMark : public QWidget {
public:
    SectionMark() { setFixedSize(3, 10); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, Color::label, 0.18));
        // The radius is half the width of 3, which makes both ends fully round.
        painter.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
    }
};

} // namespace

// Builds the title line first, then stacks the subtitle under it, and last sets that block against
// the trailing controls. Parts that are not given add no widget, so no spacing is left for them.
QWidget* PageHeader::build() const {
    QWidget* title = Text{title_, Font::pageTitle}.lines(1).name(QStringLiteral("pageTitle")).build();
    // The title keeps its full width before the suffix gives up any of its own, up to a width that no
    // title of ours reaches: a longer name from outside elides instead of pushing the trailing controls
    // off the page.
    constexpr int widestKeptTitle = 280;
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A title that asks for 150 gets a minimum of 150 and is never cut; one that asks for 400 gets
    // 280 and may shrink down to that.
    title->setMinimumWidth(std::min(title->sizeHint().width(), widestKeptTitle));
    std::vector<View> titleLine{View(title)};
    if (parts_.suffix) {
        titleLine.emplace_back(Text{QStringLiteral("·"), Font::pageTitle, Color::textTertiary}.lines(1));
        titleLine.emplace_back(Text{*parts_.suffix, Font::pageTitle, Color::textSecondary}.lines(1));
    }
    // Takes the spare width, so the title and suffix stay together at the leading side.
    titleLine.emplace_back(Stretch{});

    std::vector<View> block{Row{{.spacing = 4, .align = Align::center}, std::move(titleLine)}};
    if (parts_.subtitle)
        block.emplace_back(Text{*parts_.subtitle, Font::system(12), Color::textTertiary}.lines(2));
    const View titleBlock = Column{{.spacing = 2}, std::move(block)};
    // The controls sit beside the title while both fit, else under it: a narrow window cuts neither.
    QWidget* header = parts_.trailing ? BesideOrBelow{{.spacing = 12}, titleBlock, *parts_.trailing}.build()
                                      : titleBlock.build();
    header->setObjectName(QStringLiteral("pageHeader"));
    return header;
}

QWidget* SectionLabel::build() const {
    return Row{{.spacing = 6, .align = Align::center, .padding = {.leading = 4}},
               View(new SectionMark),
               Text{title_, Font::eyebrow, Color::textTertiary}.uppercase().tracking(1.2).lines(1),
               Stretch{}}
        .build();
}

std::array<StarFill, 5> starFills(double rating) {
    std::array<StarFill, 5> fills{};
    for (int i = 0; i < 5; ++i) {
        const double f = rating - i;
        fills[std::size_t(i)] = !std::isfinite(rating) ? StarFill::empty
                                : f >= 0.75            ? StarFill::full
                                : f >= 0.25            ? StarFill::half
                                                       : StarFill::empty;
    }
    // The loop leaves every star empty for a rating that is not finite. Positive infinity is
    // turned to full here; NaN and negative infinity stay empty.
    if (std::isinf(rating) && rating > 0)
        fills.fill(StarFill::full);
    return fills;
}

// NaN is read as 0.0, in keeping with the empty stars it shows.
QString ratingAccessibleText(double rating) {
    return formatLocalized(u"%.1f", std::isfinite(rating) ? rating : 0.0);
}

QWidget* StarRating::build() const {
    std::vector<View> stars;
    for (const StarFill fill : starFills(rating_)) {
        switch (fill) {
        case StarFill::full:
            stars.emplace_back(SymbolIcon{"star.fill", size_, Color::accent});
            break;
        case StarFill::half:
            stars.emplace_back(SymbolIcon{"star.leadinghalf.filled", size_, Color::accent});
            break;
        case StarFill::empty:
            stars.emplace_back(SymbolIcon{"star", size_, Color::textTertiary});
            break;
        }
    }
    QWidget* row = Row{{.spacing = 2, .align = Align::center}, std::move(stars)}.build();
    // The name carries the number itself, which is finer than the stars: 4.3 shows as four and a
    // half stars but is read as 4.3.
    row->setAccessibleName(ratingAccessibleText(rating_));
    // Fixed both ways, so a layout with room to spare does not stretch the row and pull the stars
    // apart.
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return row;
}

} // namespace tavlin::kit
