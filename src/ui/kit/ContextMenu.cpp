// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/ContextMenu.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace tavlin::kit {

namespace {
// Turns lists of item descriptions into Qt menus and opens them at a point or beside a button. The
// functions that take items build a fresh menu for each opening, so icons and colours match the
// widget at that moment. The danger mark travels on the action under this property name, written
// while the menu is filled and read back by isDestructive.
const char* const destructiveProperty = "kitDestructive";
// Between a button and the menu it opens.
constexpr int menuGap = 4;

// The menu is freed when it closes or with its anchor, whichever comes first, so callers must not
// keep the pointer.
QMenu* menuOf(QWidget* anchor, const std::vector<MenuItem>& items) {
    auto* menu = new QMenu(anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addMenuItems(*menu, items, anchor);
    return menu;
}
} // namespace

QIcon menuIcon(Symbol symbol, const QWidget* widget, Color ink) {
    return QIcon(QPixmap::fromImage(symbol.image({14, 14}, widget->devicePixelRatioF(), color(widget, ink))));
}

bool isDestructive(const QAction* action) {
    return action && action->property(destructiveProperty).toBool();
}

// Qt reads a single "&" as a mnemonic mark and a double one as a literal: "Save & Exit" becomes
// "Save && Exit" and shows as first written.
QString plainMenuText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

void addMenuItems(QMenu& menu, const std::vector<MenuItem>& items, const QWidget* style) {
    for (const MenuItem& item : items) {
        // A submenu takes precedence: the item's own action and destructive flag are not used.
        // Nested items go through the same function, to any depth.
        if (!item.submenu.empty()) {
            QMenu* sub = menu.addMenu(plainMenuText(item.title));
            if (item.symbol)
                sub->setIcon(menuIcon(*item.symbol, style));
            sub->setEnabled(item.enabled);
            addMenuItems(*sub, item.submenu, style);
            continue;
        }
        QAction* action = menu.addAction(plainMenuText(item.title));
        if (item.symbol)
            action->setIcon(
                menuIcon(*item.symbol, style, item.destructive ? Color::danger : Color::textPrimary));
        action->setProperty(destructiveProperty, item.destructive);
        action->setEnabled(item.enabled);
        if (item.action)
            QObject::connect(action, &QAction::triggered, &menu, item.action);
    }
}

void popUpMenu(QWidget* anchor, const QPoint& globalPosition, const std::vector<MenuItem>& items) {
    // Checked before the menu is built, as an empty one would have nothing to show.
    if (items.empty())
        return;
    menuOf(anchor, items)->popup(globalPosition);
}

void popUpUnder(QMenu& menu, const QWidget& button) {
    // Measured in the style and font it is shown in.
    menu.ensurePolished();
    const QSize size = menu.sizeHint();
    // In the button's coordinates. For a button 30 high and a menu 100 high the box runs from 34
    // to 134; moved above, it runs from -104 to -4, with the same gap.
    QRectF box(0, button.height() + menuGap, size.width(), size.height());
    // Above the button when the screen has no room for it below.
    if (const QScreen* screen = button.screen();
        screen && button.mapToGlobal(box.bottomLeft().toPoint()).y() > screen->availableGeometry().bottom())
        box.moveBottom(-menuGap);
    menu.popup(button.mapToGlobal(LeadingEdge(button).place(box).topLeft().toPoint()));
}

void popUpMenuUnder(QWidget* button, const std::vector<MenuItem>& items) {
    if (items.empty())
        return;
    popUpUnder(*menuOf(button, items), *button);
}

void attachContextMenu(QWidget* widget, std::function<std::vector<MenuItem>()> makeItems) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The items are made at each request, so they reflect the state at that time, and an empty
    // list opens nothing.
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, makeItems = std::move(makeItems)](const QPoint& at) {
                         popUpMenu(widget, widget->mapToGlobal(at), makeItems());
                     });
}

} // namespace tavlin::kit
