// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/InspectorSectionCard.h"

#include "core/Format.h"
#include "core/NumberText.h"
#include "language/Localized.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Turns small value descriptions into widgets: each build() reads its struct's fields and returns
// a new widget tree. The entries section puts the others to work, wrapping a rating summary or a
// symbol with a label in an entry row and stacking the rows in one column. Rows that lead to
// another screen push their route from that column, while the store row calls the callback it was
// given.
QWidget* InspectorSectionCard::build() const {
    return Card{{.flat = true, .padding = Insets::all(12), .name = name},
                Column{{.spacing = 8, .align = Align::fill}, content}}
        .build();
}

QWidget* InspectorSectionTitle::build() const {
    // The stretch pushes the trailing text to the far end; without one the title simply stands
    // alone in the row.
    std::vector<View> parts{Text{title, Font::micro, Color::textPrimary}.lines(1), Stretch{}};
    if (trailing)
        parts.push_back(Text{*trailing, Font::digit, Color::textTertiary}.lines(1));
    return Row{{.spacing = 8, .align = Align::center}, std::move(parts)}.build();
}

QWidget* AppInspectorEntryRow::build() const {
    // An emphasized row gets a wider stroke, 1.0 against 0.5, but at 0.3 opacity, with the accent
    // colours on the fill, stroke and chevron.
    QWidget* row =
        Backdrop{{.fill = emphasized ? Color::accentSoft : Color::glass,
                  .stroke = emphasized ? Color::accent : Color::glassStroke,
                  .strokeOpacity = emphasized ? 0.3 : 1.0,
                  .strokeWidth = emphasized ? 1.0 : 0.5,
                  .padding = Insets::symmetric(12, 8)},
                 Row{{.spacing = 8, .align = Align::center},
                     content,
                     Stretch{},
                     SymbolIcon{"chevron.right", 10, emphasized ? Color::accentBright : Color::textTertiary}}}
            .build();
    QWidget* pressable = Pressable{View(row), action, accessibleName}.build();
    // The name goes on the pressable, the outermost widget, so a lookup by object name finds the
    // part that takes the click.
    pressable->setObjectName(name);
    return pressable;
}

QWidget* RatingEntry::build() const {
    // A count of zero or less shows the text alone, so an average without ratings behind it is
    // never drawn. With an average of 4.56 the number beside the stars reads 4.6.
    if (ratingCount < 1)
        return Text{localized("No Ratings Yet"), Font::caption, Color::accentBright}.lines(1).build();
    return Row{{.spacing = 8, .align = Align::center},
               StarRating{averageRating, 12},
               Text{formatLocalized(u"%.1f", averageRating), Font::digit, Color::accentBright}.lines(1),
               Text{QStringLiteral("(") + integerText(ratingCount) + QStringLiteral(")"), Font::caption,
                    Color::textSecondary}
                   .lines(1),
               Stretch{}}
        .build();
}

QWidget* AppInspectorEntriesSection::build() const {
    std::vector<View> rows;
    // Created before the rows because their actions need a widget that sits in the navigation
    // stack to push from.
    auto* column = new QWidget;
    QPointer<QWidget> anchor = column;
    // Each action keeps its own copy of the route and a guarded pointer to the column, which turns
    // null when the column is destroyed; a late call then does nothing.
    const auto push = [anchor](AppDetailRoute route) {
        return [anchor, route] {
            if (anchor)
                AppDetailRouteDestination::push(anchor, route);
        };
    };
    const auto linkLabel = [](Symbol symbol, QString text) {
        return Row{{.spacing = 8, .align = Align::center},
                   SymbolIcon{symbol, 10, Color::accentBright},
                   Text{std::move(text), Font::caption, Color::textSecondary}.lines(1)};
    };
    if (metadata) {
        rows.push_back(AppInspectorEntryRow{true, RatingEntry{metadata->averageRating, metadata->ratingCount},
                                            push({AppDetailRoute::Reviews{app.appId, region.code()}}),
                                            localized("Ratings & Reviews"), QStringLiteral("entry.reviews")});
        // The artist id is optional within the record, so it is checked before it is dereferenced.
        if (metadata->artistId)
            rows.push_back(AppInspectorEntryRow{
                false, linkLabel("square.grid.2x2", localized("More by This Developer")),
                push({AppDetailRoute::DeveloperApps{*metadata->artistId, region.code(), app.appId}}),
                localized("More by This Developer"), QStringLiteral("entry.developer")});
    }
    rows.push_back(
        AppInspectorEntryRow{false, linkLabel("arrow.up.right.square", localized("Open in App Store")),
                             onOpenStore, localized("Open in App Store"), QStringLiteral("entry.store")});
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    // The order of `rows` is the order on screen, and with no metadata the store row is the only
    // one.
    for (const View& row : rows)
        layout->addWidget(row.build());
    return column;
}

} // namespace tavlin
