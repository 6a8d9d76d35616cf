// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Menus of actions, shown without waiting for them: a pop-up under the button that opens it, a pop-up at a
// point, and the context menu of a widget (right click or the menu key). Titles are plain text: an "&"
// stays an "&".
//
//   popUpMenuUnder(button, {{localized("Clear All Reports"), "trash", clearAll}});
//   attachContextMenu(row, [=] { return std::vector<MenuItem>{{localized("Remove"), "star.slash.fill",
//   remove}}; });
//   MenuItem{.title = localized("Delete"), .symbol = Symbol("trash"), .action = remove, .destructive = true}

#include "graphics/Palette.h"
#include "graphics/Symbol.h"

#include <QIcon>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tavlin::kit {

struct MenuItem {
    QString title;
    std::optional<Symbol> symbol;
    std::function<void()> action;
    bool enabled = true;
    // An item that deletes or clears: drawn in the danger colour.
    bool destructive = false;
    // When not empty, the item opens these as a submenu instead of acting.
    std::vector<MenuItem> submenu = {};
};

// A symbol as a menu item's icon, in the primary text colour of `widget` (or `ink`).
QIcon menuIcon(Symbol symbol, const QWidget* widget, Color ink = Color::textPrimary);
// Whether `action` is a destructive item; the style draws it in the danger colour.
bool isDestructive(const QAction* action);
// `text` as a menu shows it, with no mnemonic.
QString plainMenuText(QString text);
void addMenuItems(QMenu& menu, const std::vector<MenuItem>& items, const QWidget* style);
// Shows the items at `globalPosition`; the menu deletes itself when it closes. Nothing for no items.
void popUpMenu(QWidget* anchor, const QPoint& globalPosition, const std::vector<MenuItem>& items);
// Shows `menu` just under `button` (above it when the screen has no room below), the two lined up at their
// leading edges: the left ones, or the right ones in a right-to-left layout. Every menu a button opens
// opens this way.
void popUpUnder(QMenu& menu, const QWidget& button);
// Shows the items under `button` as `popUpUnder` does; the menu deletes itself when it closes.
void popUpMenuUnder(QWidget* button, const std::vector<MenuItem>& items);
// Opens the items `makeItems` gives whenever `widget` asks for its context menu.
void attachContextMenu(QWidget* widget, std::function<std::vector<MenuItem>()> makeItems);

} // namespace tavlin::kit
