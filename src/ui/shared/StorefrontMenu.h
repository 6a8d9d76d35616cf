// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Store Portal": the toolbar's menu of storefronts. Recent ones first, then the popular ones not among
// them, then "All Regions". It only reports the pick; what a pick does is its host's business.
//
//   new StorefrontMenu([](const StoreRegion& region) { ... }, [=] { openRegionList(); }, history);

#include "store/StoreRegion.h"
#include "ui/kit/Pressable.h"

#include <optional>

class QMenu;

namespace tavlin {

class Hosts;
class LinkOpener;
class RegionHistoryStore;

struct StorefrontMenuEntry {
    enum class Kind { storefront, separator, allRegions };
    Kind kind;
    std::optional<StoreRegion> region = {};
    friend bool operator==(const StorefrontMenuEntry&, const StorefrontMenuEntry&) = default;
};

class StorefrontMenu : public kit::PressableArea {
    Q_OBJECT
public:
    StorefrontMenu(std::function<void(const StoreRegion&)> onSelect, std::function<void()> onOpenAllRegions,
                   RegionHistoryStore& history, QWidget* parent = nullptr);

    // The menu's entries for a region history, top to bottom.
    static std::vector<StorefrontMenuEntry> entries(const QStringList& historyCodes);
    // "🇺🇸 United States": the flag (or the upper-case code), a space and the name.
    static QString itemText(const StoreRegion& region);

    // What the toolbar does with a pick, as the store region list does: records the storefront in the
    // history and opens it.
    static void recordAndOpen(const StoreRegion& region, RegionHistoryStore& history, const Hosts& hosts,
                              const LinkOpener& opener);

    // The open menu, built afresh from the history each time it opens.
    QMenu* menu() const { return menu_; }
    void openMenu();

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fill(QMenu& menu) const;

    std::function<void(const StoreRegion&)> onSelect_;
    std::function<void()> onOpenAllRegions_;
    RegionHistoryStore& history_;
    QMenu* menu_;
};

} // namespace tavlin
