// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/StorefrontMenu.h"

#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "store/AppStoreLinks.h"
#include "store/RegionHistoryStore.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/RegionSearch.h"

#include <QMenu>
#include <QPainter>

namespace tavlin {

using namespace kit;

namespace {

constexpr qreal cornerRadius = 8;

QWidget* label() {
    return Row{{.spacing = 4, .align = Align::center, .padding = Insets::symmetric(8, 5)},
               SymbolIcon{"storefront", 11, Color::textSecondary},
               Text{localized("Store Portal"), Font::system(12, QFont::Medium)}.lines(1),
               SymbolIcon{"chevron.down", 9, Color::textTertiary}}
        .build();
}

} // namespace

// The label widget becomes the content of the pressable area. The menu is created empty and is a
// child of this button, so it goes away with it.
StorefrontMenu::StorefrontMenu(std::function<void(const StoreRegion&)> onSelect,
                               std::function<void()> onOpenAllRegions, RegionHistoryStore& history,
                               QWidget* parent)
    : PressableArea(label(), localized("Store Portal"), parent)
    , onSelect_(std::move(onSelect))
    , onOpenAllRegions_(std::move(onOpenAllRegions))
    , history_(history)
    , menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("storefrontMenu"));
    menu_->setObjectName(QStringLiteral("storefrontMenuList"));
    setToolTip(localized("Opening the App Store switches your storefront to the selected region."));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Using clicked rather than a mouse handler lets the keyboard open the menu too.
    connect(this, &QAbstractButton::clicked, this, &StorefrontMenu::openMenu);
}

// A pure function of the history and the popular list. With history jp, us and popular us, gb it
// gives jp, us, a separator, gb, a separator and the all-regions entry.
std::vector<StorefrontMenuEntry> StorefrontMenu::entries(const QStringList& historyCodes) {
    using Kind = StorefrontMenuEntry::Kind;
    std::vector<StorefrontMenuEntry> entries;
    for (const StoreRegion& region : historyRegions(historyCodes))
        entries.push_back({Kind::storefront, region});
    // Tests the entries made, not the codes: a history whose codes are all outside the catalogue
    // leaves no separator at the top.
    if (!entries.empty())
        entries.push_back({Kind::separator});
    for (const StoreRegion& region : StoreRegionCatalog::popular())
        if (!historyCodes.contains(region.code()))
            entries.push_back({Kind::storefront, region});
    entries.push_back({Kind::separator});
    entries.push_back({Kind::allRegions});
    return entries;
}

void StorefrontMenu::recordAndOpen(const StoreRegion& region, RegionHistoryStore& history, const Hosts& hosts,
                                   const LinkOpener& opener) {
    // The pick enters the history before the storefront is opened, so the record does not depend
    // on how the opening turns out.
    history.record(region.code());
    AppStoreLinks::openStorefront(region, opener, hosts);
}

QString StorefrontMenu::itemText(const StoreRegion& region) {
    return region.flag() + u' ' + region.localizedName();
}

void StorefrontMenu::openMenu() {
    // The old actions go first; otherwise each opening would append another full set below the
    // last.
    menu_->clear();
    fill(*menu_);
    kit::popUpUnder(*menu_, *this);
}

// Translates the entries one for one into actions, in their order, reading the history at the
// moment of the call.
void StorefrontMenu::fill(QMenu& menu) const {
    for (const StorefrontMenuEntry& entry : entries(history_.codes())) {
        switch (entry.kind) {
        case StorefrontMenuEntry::Kind::storefront:
            // Dereferencing is allowed because entries() sets a region on every storefront entry;
            // the other kinds carry none. The region is copied into the action, as the entries are
            // gone once this loop ends.
            menu.addAction(plainMenuText(itemText(*entry.region)), this,
                           [this, region = *entry.region] { onSelect_(region); });
            break;
        case StorefrontMenuEntry::Kind::separator:
            menu.addSeparator();
            break;
        case StorefrontMenuEntry::Kind::allRegions: {
            // The globe is drawn for the screen's pixel ratio: 14 by 14 logical units at ratio 2
            // need 28 by 28 pixels to look sharp. Its colour is looked up on each opening, so it
            // follows the theme.
            const qreal ratio = devicePixelRatioF();
            const QImage globe =
                Symbol("globe").image(QSizeF(14, 14), ratio, color(this, Color::textSecondary));
            QAction* all = menu.addAction(plainMenuText(localized("All Regions")), this, onOpenAllRegions_);
            all->setIcon(QIcon(QPixmap::fromImage(globe)));
            all->setObjectName(QStringLiteral("allRegions"));
            break;
        }
        }
    }
}

// Draws the frame and background first and lets the base class paint over them.
void StorefrontMenu::paintEvent(QPaintEvent* event) {
    {
        // The braces around this painter end it before the base class paints, since a widget can
        // have only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen of width 1 is centred on its path, so half a unit is taken off each side. For a
        // width of 100 the path runs from 0.5 to 99.5 and the stroke fills 0 to 100 without being
        // cut off.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(color(this, Color::cardStroke), 1));
        painter.setBrush(color(this, Color::inset));
        painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
    }
    PressableArea::paintEvent(event);
}

} // namespace tavlin
