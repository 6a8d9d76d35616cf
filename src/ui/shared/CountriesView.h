// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Store Portal": every storefront, searchable, with the recent and popular ones on top. A choice records
// the storefront in the region history and opens it; the list stays open. In `dataRegion` mode a choice
// first becomes the bound region, which the list shows as "Current".
//
//   CountriesView::present(this, homeRegion, CountriesView::Mode::storefront);

#include "store/RegionBinding.h"
#include "store/StoreRegion.h"

#include <QStringList>
#include <QWidget>
#include <functional>

namespace tavlin {

class Hosts;
class LinkOpener;
class RegionHistoryStore;
class RegionSearch;

namespace kit {
class Sheet;
template <class T>
class Bound;
} // namespace kit

class CountriesView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { dataRegion, storefront };

    struct Services {
        RegionHistoryStore& history;
        const LinkOpener& opener;
        const Hosts& hosts;
        // Shows the tip jar; the heart button is offered only when there is one.
        std::function<void()> openTipJar = {};
    };

    CountriesView(RegionBinding regionCode, Mode mode, Services services, QWidget* parent = nullptr);

    // Shows a fresh list as a sheet over the window of `anchor`.
    static kit::Sheet* present(QWidget* anchor, RegionBinding regionCode, Mode mode, Services services);

    // The bound code in lower case when it is a storefront, else the system's default storefront.
    static QString currentCode(const QString& regionCode);

    void select(const StoreRegion& region);

Q_SIGNALS:
    void dismissRequested();

private:
    struct Shown {
        QString query;
        QStringList history;
        QString current;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    void refresh();
    QWidget* header(const QString& current);
    QWidget* content(const Shown& shown);

    RegionBinding regionCode_;
    Mode mode_;
    Services services_;
    RegionSearch* search_;
    kit::Bound<QString>* header_;
    kit::Bound<Shown>* list_;
};

} // namespace tavlin
